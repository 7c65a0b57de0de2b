/*
 * Implements the vxhtmwiz command line. It checks the arguments, chooses the page's path, loads
 * the form into a frame without a window, and writes the page in a single commit. The OnReadXml
 * callback must be set before LoadFromFile so that it can record whether the form has no ID yet,
 * and that flag is passed to THtmlPageWriter. Every EVxError becomes a message on err and Failed,
 * and the page's path is printed on out only after a successful write.
 */
#include "htmwizcommand.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "base/vxerror.h"
#include "core/forminfo.h"
#include "core/unattended.h"
#include "core/vxframe.h"
#include "htmlpage.h"
#include "xml/xmldocument.h"

namespace HtmlWizard {

namespace {

// completeBaseName drops only the last suffix, so "/forms/order.v1.vxf" gives
// "/forms/order.v1.html".
QString DefaultOutput(const QString &form)
{
    const QFileInfo info(form);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".html"));
}

void WriteFile(const QString &fileName, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any earlier page untouched.
    QSaveFile file(fileName);
    // A short write counts as a failure, just like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EVxError(QStringLiteral("Cannot write \"%1\". %2").arg(fileName, file.errorString()));
}

} // namespace

QString Usage()
{
    return QStringLiteral("Usage: vxhtmwiz FORM.vxf [OUT.html]\n"
                          "  Writes the form (or template, .vxt) as one web page that can be filled in\n"
                          "  any browser and saves the reply as the suite's XML reply. The page goes\n"
                          "  beside the form under its name with \".html\" unless OUT is given.\n");
}

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Only one or two arguments are accepted: the form, and optionally the page.
    if (arguments.isEmpty() || arguments.size() > 2) {
        err << Usage();
        return Failed;
    }
    const QString form = arguments[0];
    if (!IsFormFileName(form)) {
        err << "Not a form or template (.vxf, .~vxf or .vxt): " << form << Qt::endl;
        return Failed;
    }
    const QString output = arguments.size() == 2 ? arguments[1] : DefaultOutput(form);
    // Comparing canonical paths catches the same file spelled as a relative path or reached
    // through a link.
    if (QFileInfo(output).canonicalFilePath() == QFileInfo(form).canonicalFilePath()) {
        err << "The page would replace the form itself: " << output << Qt::endl;
        return Failed;
    }

    TUnattendedDialogs dialogs;
    TVxFrame frame;
    bool newId = false;
    // The lambda captures newId by reference and sets it during loading, when the document's
    // Information/ID text is empty or only blanks.
    frame.OnReadXml = [&newId](TVxFrame *, TXmlDocument &document) {
        newId = document.Root().Find("Information").Find("ID").Text().trimmed().isEmpty();
    };
    try {
        frame.LoadFromFile(form);
        // Deferred calls are run here, before the dialog check and before the page is built.
        RunDeferredCalls();
        // A page of what was only partly read would pass for the whole form.
        if (dialogs.CannotReadShown()) {
            err << TFormInfo::CannotReadMessage << Qt::endl;
            return Failed;
        }
        WriteFile(output, THtmlPageWriter(frame, newId).Page());
    } catch (const EVxError &error) {
        err << error.Message() << Qt::endl;
        return Failed;
    }
    // The absolute path is printed even when OUT was given as a relative path.
    out << QFileInfo(output).absoluteFilePath() << Qt::endl;
    return Success;
}

} // namespace HtmlWizard
