/*
 * Generates the Python reply program from a template resource. Each field becomes a typed record
 * attribute, one check call per rule, an entry in the element map and a CSV column. Those blocks,
 * together with the title, ID and script name, replace the {{NAME}} placeholders in a single pass.
 * AttributeName makes element names usable as attributes, and PythonString quotes every string
 * value that is inserted.
 */
#include "pythonprogram.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "base/vxerror.h"
#include "formfields.h"

namespace {

QString PythonBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Element names are identifiers already; only Python's own words and the
// record's own fields need another name.
QString AttributeName(const QString &name)
{
    // A clash gets a trailing underscore, so "title" becomes "title_". The check is
    // case-sensitive, so "Title" is kept as it is.
    static const QSet<QString> taken{
        "False",         "None",     "True",     "and",    "as",    "assert",  "async",      "await",
        "break",         "class",    "continue", "def",    "del",   "elif",    "else",       "except",
        "finally",       "for",      "from",     "global", "if",    "import",  "in",         "is",
        "lambda",        "nonlocal", "not",      "or",     "pass",  "raise",   "return",     "try",
        "while",         "with",     "yield",    "file",   "title", "form_id", "last_saved", "last_mailed",
        "last_ftp_send", "cells",    "problems",
    };
    return taken.contains(name) ? name + QLatin1Char('_') : name;
}

QString PythonType(const QString &className)
{
    // Chosen by class name, and every type is Optional because the attribute defaults to None. Any
    // class whose name ends in Validate is typed as a float.
    if (className == QLatin1String("TVxCheckBox") || className == QLatin1String("TVxRadioButton"))
        return QStringLiteral("Optional[bool]");
    if (className == QLatin1String("TVxGrid"))
        return QStringLiteral("Optional[List[List[str]]]");
    if (className.endsWith(QLatin1String("Validate")))
        return QStringLiteral("Optional[float]");
    return QStringLiteral("Optional[str]");
}

QString RuleText(const TFormFields::TRule &rule)
{
    QStringList parts;
    parts << (rule.required ? QStringLiteral("required") : QStringLiteral("optional"));
    if (rule.className == QLatin1String("TVxTextValidate"))
        parts << QStringLiteral("%1 to %2 characters").arg(qMax(rule.minLength, 1)).arg(rule.maxLength);
    else if (rule.className == QLatin1String("TVxNumberValidate"))
        parts << (rule.allowDecimals ? QStringLiteral("a decimal number") : QStringLiteral("a whole number"))
              << (rule.allowNegative ? QStringLiteral("may be negative") : QStringLiteral("not negative"));
    else if (rule.className == QLatin1String("TVxDateValidate"))
        parts << (rule.weekNumbers ? QStringLiteral("a week number") : QStringLiteral("a date"));
    else if (rule.className == QLatin1String("TVxCheckValidate"))
        parts << QStringLiteral("ticked");
    // Example: a required TVxNumberValidate named Age, without decimals or negatives, gives "Age:
    // required, a whole number, not negative".
    return rule.validator + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString CheckCall(const TFormFields::TField &field, const TFormFields::TRule &rule)
{
    // The first argument is the literal "%1", so head keeps that placeholder. The branches below
    // then fill it with the check kind, giving for example check_text.
    const QString head = QStringLiteral("        check_%1(found, %2, self.%3, required=%4")
                             .arg("%1", PythonString(field.name), AttributeName(field.name), PythonBool(rule.required));
    if (rule.className == QLatin1String("TVxTextValidate"))
        return head.arg(QStringLiteral("text"))
            + QStringLiteral(", min_length=%1, max_length=%2)\n").arg(rule.minLength).arg(rule.maxLength);
    if (rule.className == QLatin1String("TVxNumberValidate"))
        return head.arg(QStringLiteral("number"))
            + QStringLiteral(", decimals=%1, negative=%2)\n")
                  .arg(PythonBool(rule.allowDecimals), PythonBool(rule.allowNegative));
    if (rule.className == QLatin1String("TVxDateValidate"))
        return head.arg(QStringLiteral("date"))
            + QStringLiteral(", week_numbers=%1)\n").arg(PythonBool(rule.weekNumbers));
    // Any other validator class, TVxCheckValidate included, gets a check_ticked call with no
    // further arguments.
    return head.arg(QStringLiteral("ticked")) + QStringLiteral(")\n");
}

QString Template()
{
    // Read from the Qt resource built into the program. A missing resource raises EVxError, which
    // Run reports with status 2.
    QFile file(QStringLiteral(":/vxcodewiz/replyprogram.py"));
    if (!file.open(QIODevice::ReadOnly))
        throw EVxError(QStringLiteral("The program template is missing from vxcodewiz."));
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString PythonString(const QString &text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            literal += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    return literal + QLatin1Char('"');
}

QString PythonProgram(const TFormFields &form, const QString &scriptName)
{
    QString fields, checks, elements, columns;
    for (const TFormFields::TField &field : form.fields) {
        // The first note names the class and page. Each rule then adds its own text and its own
        // check call.
        QStringList notes{ field.className + QStringLiteral(" on page ") + PythonString(field.page) };
        for (const TFormFields::TRule &rule : field.rules) {
            notes << RuleText(rule);
            checks += CheckCall(field, rule);
        }
        // The page caption is quoted by PythonString, so a caption containing a line break cannot
        // end the trailing comment early.
        fields += QStringLiteral("    %1: %2 = None  # %3\n")
                      .arg(AttributeName(field.name), PythonType(field.className), notes.join(QStringLiteral("; ")));
        // Keyed by the lowered element name, mapping to the attribute name and the class name.
        elements += QStringLiteral("    %1: (%2, %3),\n")
                        .arg(PythonString(field.name.toLower()), PythonString(AttributeName(field.name)),
                             PythonString(field.className));
        columns += QStringLiteral("    %1,\n").arg(PythonString(field.name));
    }
    // mid(2) drops the marker's "# ". The template's line holding MADE_FOR must supply it again,
    // and that line must be the template's second line, or MayReplace will not recognise the file
    // later.
    const QString madeFor = QString::fromLatin1(MadeByMarker).mid(2) + PythonString(form.title)
        + (form.id.isEmpty() ? QStringLiteral(" (no ID: its replies are told by their Title).")
                             : QStringLiteral(", ID %1.").arg(PythonString(form.id)));

    // One pass, so that a title cannot be taken for a placeholder.
    const QHash<QString, QString> parts{
        { QStringLiteral("MADE_FOR"), madeFor },
        { QStringLiteral("TITLE"), PythonString(form.title) },
        { QStringLiteral("ID"), PythonString(form.id) },
        { QStringLiteral("SCRIPT"), scriptName },
        { QStringLiteral("FIELDS"), fields },
        { QStringLiteral("CHECKS"), checks },
        { QStringLiteral("ELEMENTS"), elements },
        { QStringLiteral("COLUMNS"), columns },
    };
    const QString text = Template();
    // A placeholder is upper-case letters and underscores inside double braces, optionally
    // followed by one line break, which is captured in group 2.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Z_]+)\\}\\}(\\n?)"));
    QString program;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        // Copies the template text that lies between the previous match and this one.
        program += QStringView(text).mid(done, match.capturedStart() - done);
        // An unknown placeholder name yields an empty QString, so it disappears from the output.
        program += parts.value(match.captured(1));
        // Field, check and element lines end in their own line break.
        if (!match.captured(2).isEmpty() && !program.endsWith(QLatin1Char('\n')))
            program += QLatin1Char('\n');
        done = match.capturedEnd();
    }
    // Appends the text after the last placeholder, or the whole template when it has none.
    program += QStringView(text).mid(done);
    return program;
}
