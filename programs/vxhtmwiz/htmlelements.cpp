/*
 * Turns each element of a form into positioned HTML and, for scripts, a small JSON model.
 * Properties are read from the element's XML node and entered answers from its reply node. Markup
 * looks up the element's class in a fixed table and calls that class's writer. Each writer works
 * out its classes, style, attributes and content, and passes them to Box, which appends to the
 * string that Markup has set in m_out. One writer keeps several caches across the elements of a
 * pass: pictures keyed by their hex text, font rules collected in m_fontRules, validator pictures,
 * and page items and tabs. So the writer methods and Box must only run inside a Markup call.
 */
#include "htmlelements.h"

#include <QBuffer>
#include <QHash>
#include <QStringBuilder>

#include <charconv>
#include <cstring>

#include "base/color.h"
#include "base/fontstyles.h"
#include "controls/controlbitmaps.h"
#include "controls/verifybitmaps.h"
#include "htmlstyle.h"
#include "jsonwriter.h"
#include "xml/xmlvalues.h"

namespace {

// A property node the frame has just written, under this very name: found
// without comparing names letter by letter regardless of case.
TXmlNode Child(const TXmlNode &node, const char *name)
{
    // pugixml's child() matches the exact, case-sensitive name. When there is no such child it
    // returns an empty node rather than failing.
    return TXmlNode(node.Raw().child(name));
}

QString Text(const TXmlNode &node, const char *child)
{
    return Child(node, child).Text();
}

// Integer, Boolean and Colour each hand their default to the conversion of the child's text.
int Integer(const TXmlNode &node, const char *child, int def)
{
    return TextToInt(Child(node, child).Text(), def);
}

bool Boolean(const TXmlNode &node, const char *child, bool def)
{
    return ElementTextToBool(Child(node, child).Text(), def);
}

TColor Colour(const TXmlNode &node, const char *child, TColor def)
{
    return TextToColor(Child(node, child).Text(), def);
}

QString Attribute(const QString &name, const QString &value)
{
    // Builds ` name="value"` with a leading space, so results can be joined one after another.
    // Only the value goes through Html, so callers pass fixed names.
    return QLatin1Char(' ') % name % QLatin1String("=\"") % Html(value) % QLatin1Char('"');
}

const char *ValidatorKind(const QString &cls)
{
    // Any class not named here, including TVxCheckValidate, falls through to "check". Model calls
    // this only for classes ending in "Validate".
    if (cls == QLatin1String("TVxTextValidate"))
        return "text";
    if (cls == QLatin1String("TVxNumberValidate"))
        return "number";
    if (cls == QLatin1String("TVxDateValidate"))
        return "date";
    return "check";
}

const char *ValidatorPicture(const QString &cls)
{
    // Gives the resource name that VerifyPictureAddress loads. As in ValidatorKind, every other
    // class gets the last entry.
    if (cls == QLatin1String("TVxTextValidate"))
        return "VAL_KEYBD";
    if (cls == QLatin1String("TVxNumberValidate"))
        return "VAL_CALC";
    if (cls == QLatin1String("TVxDateValidate"))
        return "VAL_CALENDAR";
    return "VAL_MOUSE";
}

QString CssAlign(int align)
{
    // 1 is right and 2 is center. Every other value, 0 and negatives included, is left.
    switch (align) {
    case 1:
        return QStringLiteral("right");
    case 2:
        return QStringLiteral("center");
    default:
        return QStringLiteral("left");
    }
}

// An integer as text without an allocation of its own.
class Number
{
public:
    // Twelve bytes hold any int: INT_MIN is 11 characters. No terminator is written because
    // QLatin1String takes the length, which is the end pointer from to_chars minus the start.
    explicit Number(int value) : m_size(std::to_chars(m_text, m_text + sizeof m_text, value).ptr - m_text) { }
    // Valid while the number lives: to the end of the expression it is made in.
    QLatin1String Text() const { return QLatin1String(m_text, m_size); }

private:
    char m_text[12];
    qsizetype m_size;
};

QString PageTarget(int pageIndex)
{
    // A negative index writes nothing, so the element leads nowhere. Index 3 gives `
    // data-goto="3"`.
    return pageIndex >= 0 ? Attribute(QStringLiteral("data-goto"), QString::number(pageIndex)) : QString();
}

} // namespace

QString PngAddress(const QPixmap &bitmap)
{
    // The PNG is written to memory and base64-encoded into a data URL, so the page needs no
    // separate image files.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    bitmap.save(&png, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.data().toBase64());
}

QString VerifyPictureAddress(const char *resourceName)
{
    // Six pictures serve every validation button of a form.
    static QHash<QByteArray, QString> addresses;
    // operator[] inserts an empty entry on the first lookup. The isEmpty test then fills it once,
    // and the static keeps it for the rest of the program.
    QString &address = addresses[QByteArray(resourceName)];
    if (address.isEmpty())
        address = PngAddress(TransparentBitmap(VerifyBitmap(QString::fromLatin1(resourceName))));
    return address;
}

void THtmlElementWriter::Markup(const THtmlElement &element, QString &out)
{
    using Writer = void (THtmlElementWriter::*)(const THtmlElement &);
    // Built once, on the first call. Several classes share a writer: both image classes, the three
    // delivery buttons, the two attachment classes and the four validators.
    static const QHash<QString, Writer> writers = {
        { QStringLiteral("TVxLabel"), &THtmlElementWriter::Label },
        { QStringLiteral("TVxCaption"), &THtmlElementWriter::Caption },
        { QStringLiteral("TVxUmbrella"), &THtmlElementWriter::Umbrella },
        { QStringLiteral("TVxBevel"), &THtmlElementWriter::Bevel },
        { QStringLiteral("TVxShape"), &THtmlElementWriter::Shape },
        { QStringLiteral("TVxImage"), &THtmlElementWriter::Image },
        { QStringLiteral("TVxFileOpenImage"), &THtmlElementWriter::Image },
        { QStringLiteral("TVxEdit"), &THtmlElementWriter::Edit },
        { QStringLiteral("TVxMemo"), &THtmlElementWriter::Memo },
        { QStringLiteral("TVxDropDown"), &THtmlElementWriter::DropDown },
        { QStringLiteral("TVxCheckBox"), &THtmlElementWriter::CheckBox },
        { QStringLiteral("TVxRadioButton"), &THtmlElementWriter::RadioButton },
        { QStringLiteral("TVxGrid"), &THtmlElementWriter::Grid },
        { QStringLiteral("TVxWebLink"), &THtmlElementWriter::WebLink },
        { QStringLiteral("TVxHelpButton"), &THtmlElementWriter::HelpButton },
        { QStringLiteral("TVxSaveFile"), &THtmlElementWriter::ActionButton },
        { QStringLiteral("TVxSendMail"), &THtmlElementWriter::ActionButton },
        { QStringLiteral("TVxSendFtp"), &THtmlElementWriter::ActionButton },
        { QStringLiteral("TVxAttach"), &THtmlElementWriter::Attachment },
        { QStringLiteral("TVxPhoto"), &THtmlElementWriter::Attachment },
        { QStringLiteral("TVxTextValidate"), &THtmlElementWriter::Validator },
        { QStringLiteral("TVxNumberValidate"), &THtmlElementWriter::Validator },
        { QStringLiteral("TVxDateValidate"), &THtmlElementWriter::Validator },
        { QStringLiteral("TVxCheckValidate"), &THtmlElementWriter::Validator },
        { QStringLiteral("TVxPageList"), &THtmlElementWriter::PageList },
        { QStringLiteral("TVxTabRow"), &THtmlElementWriter::TabRow },
        { QStringLiteral("TVxNavButton"), &THtmlElementWriter::NavButton },
    };
    // value() gives a null member pointer for a class missing from the table, so that element
    // writes no markup at all.
    const Writer writer = writers.value(element.cls);
    if (!writer)
        return;
    // Box and the writers that append after Box reach the output only through m_out. It is set for
    // this one call and cleared afterwards.
    m_out = &out;
    (this->*writer)(element);
    m_out = nullptr;
}

void THtmlElementWriter::Model(const THtmlElement &e, TJsonWriter &json) const
{
    // Keys in alphabetical order, as the page has always listed them.
    json.BeginObject();
    json.Key("cls");
    json.String(e.cls);
    // This test covers all four validator classes, and any other class whose name ends in
    // "Validate".
    if (e.cls.endsWith(QLatin1String("Validate"))) {
        const THtmlElement *target = e.target;
        json.Key("decimals");
        json.Bool(Boolean(e.node, "AllowDecimals", false));
        json.Key("kind");
        json.String(std::string_view(ValidatorKind(e.cls)));
        json.Key("maxLength");
        json.Int(Integer(e.node, "MaxLength", 50));
        json.Key("minLength");
        json.Int(Integer(e.node, "MinLength", 0));
        json.Key("name");
        json.String(e.name);
        json.Key("negative");
        json.Bool(Boolean(e.node, "AllowNegative", false));
        json.Key("required");
        json.Bool(Boolean(e.node, "Required", false));
        json.Key("target");
        // A validator without a target writes an empty name rather than leaving the key out.
        json.String(target ? target->name : QString());
        json.Key("weeks");
        json.Bool(Boolean(e.node, "WeekNumbers", false));
    } else if (e.cls == QLatin1String("TVxRadioButton")) {
        json.Key("group");
        json.Int(Integer(e.node, "Group", 0));
        json.Key("name");
        json.String(e.name);
        json.Key("page");
        // A floating element reports page -1 instead of its own page.
        json.Int(e.floats ? -1 : e.page);
    } else if (e.cls == QLatin1String("TVxAttach") || e.cls == QLatin1String("TVxPhoto")) {
        json.Key("maxSize");
        // Unlike the other properties, MaxSize is read through Find rather than Child.
        json.Int(TextToInt(e.node.Find("MaxSize").Text(), 0));
        json.Key("name");
        json.String(e.name);
    } else {
        json.Key("name");
        json.String(e.name);
    }
    json.EndObject();
}

void THtmlElementWriter::Box(const THtmlElement &e, QLatin1String tag, const QString &classes,
                             const QString &extraStyle, const QString &attributes, const QString &content)
{
    // Thousands of elements: appended piece by piece to the page's markup,
    // without formatting or a string of their own, the numbers written on
    // the stack.
    QString &out = *m_out;
    // The opening tag carries id "vx-" plus the name, the classes after "vx-el ", the box and
    // z-index stack+1. Example: left 10, top 20, 100 by 24, stack 0 gives
    // style="left:10px;top:20px;width:100px;height:24px;z-index:1".
    out += QLatin1Char('<') % tag % QLatin1String(" id=\"vx-") % e.name % QLatin1String("\" class=\"vx-el ") % classes
        % QLatin1String("\" style=\"left:") % Number(e.box.left()).Text() % QLatin1String("px;top:")
        % Number(e.box.top()).Text() % QLatin1String("px;width:") % Number(e.box.width()).Text()
        % QLatin1String("px;height:") % Number(e.box.height()).Text() % QLatin1String("px;z-index:")
        % Number(e.stack + 1).Text();
    // Extra style goes after the position, so its declarations override the earlier ones. It
    // passes through Html because it sits inside the attribute.
    if (!extraStyle.isEmpty())
        out += QLatin1Char(';') % Html(extraStyle);
    out += QLatin1Char('"');
    // Most elements have no hint: it is converted only when there is one.
    const char *hint = e.node.Raw().child("Hint").text().get();
    if (*hint)
        out += Attribute(QStringLiteral("title"), QString::fromUtf8(hint));
    // Each attribute string must begin with its own space, as Attribute's output does.
    out += attributes % QLatin1Char('>');
    // An input has no content and no end tag.
    if (tag == QLatin1String("input"))
        return;
    // Content is written as given; each writer escapes its own text before passing it in.
    out += content % QLatin1String("</") % tag % QLatin1String(">\n");
}

const QString &THtmlElementWriter::Picture(const TXmlNode &node)
{
    // A form often shows the same picture many times. The key is the
    // document's own text, which outlives the writer's pass.
    const char *hex = node.Raw().text().get();
    // Bytes that are no picture are remembered too: a form's empty photo
    // fields all share them.
    const QByteArray key = QByteArray::fromRawData(hex, qsizetype(std::strlen(hex)));
    // fromRawData above made the key without copying the hex. Only a new key is converted, so
    // repeated pictures cost one lookup.
    auto address = m_pictures.constFind(key);
    if (address == m_pictures.constEnd())
        address = m_pictures.insert(key, PictureAddress(TextToBinary(QByteArray(hex))));
    // Callers use this reference before they call Picture again.
    return *address;
}

QString THtmlElementWriter::Font(const THtmlElement &e, TColor defaultColor)
{
    // Most elements of a form share a few fonts: each is one rule of the
    // page's style, which the elements name, rather than the same
    // declarations in thousands of style attributes.
    const TXmlNode font = Child(e.node, "Font");
    // One reused buffer holds the key: the default colour as a number, then each attribute's name
    // and value, each preceded by a NUL byte. So fonts written differently, or with different
    // defaults, get different keys.
    QByteArray &key = m_fontKey;
    key.setNum(defaultColor);
    for (pugi::xml_attribute attribute : font.Raw().attributes())
        key.append('\0').append(attribute.name()).append('\0').append(attribute.value());
    QString &name = m_fonts[key];
    // A default-constructed entry from operator[] is null, unlike any name that has been assigned,
    // so null marks a key not seen before.
    if (name.isNull()) {
        // Fonts written alike are one rule.
        const QString css = CssFont(font, defaultColor);
        // Fonts with different keys but the same CSS text share one rule, since this second map is
        // keyed by the CSS itself.
        QString &rule = m_fontClasses[css];
        if (rule.isNull()) {
            // The count is read after operator[] has inserted, so the first rule is " vx-f1". The
            // leading space lets writers append it straight onto their class list.
            rule = QStringLiteral(" vx-f%1").arg(m_fontClasses.size());
            // mid(1) drops the leading space for the selector, giving ".vx-f1{...}" on a line of
            // its own in the page's style.
            m_fontRules += QLatin1Char('.') % QStringView(rule).mid(1) % QLatin1Char('{') % css % QLatin1String("}\n");
        }
        name = rule;
    }
    return name;
}

QString THtmlElementWriter::AccessibleName(const THtmlElement &e) const
{
    // labelFor gives the id of a label element for e, or an empty string. Without one, the
    // element's own name becomes its aria-label.
    const QString label = m_context.labelFor(e);
    return label.isEmpty() ? Attribute(QStringLiteral("aria-label"), e.name)
                           : Attribute(QStringLiteral("aria-labelledby"), label);
}

void THtmlElementWriter::Label(const THtmlElement &e)
{
    return Box(e, QLatin1String("div"), QStringLiteral("vx-label") + Font(e, clBlack), QString(), QString(),
               Html(Text(e.node, "Caption")));
}

void THtmlElementWriter::Caption(const THtmlElement &e)
{
    static const char *const layouts[] = { "flex-start", "center", "flex-end" };
    // Layout picks align-items for the vertical position. Out-of-range values are clamped:
    // Alignment 5 becomes 2, center.
    const int layout = qBound(0, Integer(e.node, "Layout", 0), 2);
    const int align = qBound(0, Integer(e.node, "Alignment", 2), 2);
    const int pageIndex = Integer(e.node, "PageIndex", -1);
    // justify-content follows text-align, so one-line text lines up the same way: 1 gives
    // flex-end. A negative BorderWidth is clamped to 0. Without WordWrap, "pre" keeps spaces and
    // line breaks as written.
    const QString style = QLatin1String("background:") % CssColor(Colour(e.node, "Color", clBlue))
        % QLatin1String(";border:") % Number(qMax(0, Integer(e.node, "BorderWidth", 1))).Text()
        % QLatin1String("px solid ") % CssColor(Colour(e.node, "BorderColor", clLime)) % QLatin1String(";align-items:")
        % QLatin1String(layouts[layout]) % QLatin1String(";text-align:") % CssAlign(align)
        % QLatin1String(";justify-content:")
        % QLatin1String(align == 1       ? "flex-end"
                            : align == 2 ? "center"
                                         : "flex-start")
        % QLatin1String(";white-space:") % QLatin1String(Boolean(e.node, "WordWrap", false) ? "normal" : "pre");
    // A caption with a page index acts as a link: role and tabindex make it reachable from the
    // keyboard.
    const QString attributes =
        pageIndex >= 0 ? PageTarget(pageIndex) + QStringLiteral(" role=\"link\" tabindex=\"0\"") : QString();
    return Box(e, QLatin1String("div"), QStringLiteral("vx-caption") + Font(e, clWhite), style, attributes,
               QStringLiteral("<span>%1</span>").arg(Html(Text(e.node, "Caption"))));
}

void THtmlElementWriter::Umbrella(const THtmlElement &e)
{
    return Box(e, QLatin1String("div"), QStringLiteral("vx-umbrella") + Font(e, clBlack), QString(),
               QStringLiteral(" role=\"heading\" aria-level=\"2\""),
               QStringLiteral("<span>%1</span>").arg(Html(Text(e.node, "Caption"))));
}

void THtmlElementWriter::Bevel(const THtmlElement &e)
{
    static const char *const shapes[] = { "box", "frame", "top", "bottom", "left", "right", "spacer" };
    // Shape picks one of seven names after clamping to 0..6. Style 1 is raised and every other
    // value lowered.
    const int shape = qBound(0, Integer(e.node, "Shape", 0), 6);
    const bool raised = Integer(e.node, "Style", 0) == 1;
    return Box(
        e, QLatin1String("div"),
        QStringLiteral("vx-bevel vx-bevel-%1 vx-bevel-%2")
            .arg(QString::fromLatin1(shapes[shape]), raised ? QStringLiteral("raised") : QStringLiteral("lowered")),
        QString(), QStringLiteral(" aria-hidden=\"true\""), QString());
}

void THtmlElementWriter::Shape(const THtmlElement &e)
{
    // Shape, fill and line style are clamped to the lengths of their tables. The frame width is at
    // least 1.
    const int shape = qBound(0, Integer(e.node, "Shape", 0), 4);
    const int fill = qBound(0, Integer(e.node, "ShapeStyle", 0), 7);
    const int lineStyle = qBound(0, Integer(e.node, "FrameStyle", 0), 6);
    const int width = qMax(1, Integer(e.node, "FrameWidth", 1));
    const QString fillColor = CssColor(Colour(e.node, "ShapeColor", clWhite));
    const QString lineColor = CssColor(Colour(e.node, "FrameColor", clBlack));
    static const char *const dashes[] = { "", "6 2", "1 1", "6 2 1 2", "6 2 1 2 1 2", "", "" };
    // Line style 5 draws no outline. Styles 0, 5 and 6 have an empty dash entry, so they get no
    // dasharray.
    const QString stroke = lineStyle == 5 ? QStringLiteral("none") : lineColor;
    const QString dash = dashes[lineStyle][0]
        ? QStringLiteral(" stroke-dasharray=\"%1\"").arg(QLatin1String(dashes[lineStyle]))
        : QString();
    // Hatched fills are a pattern of the fill colour over nothing, as the
    // viewer's brushes draw them.
    QString defs;
    // Fill 0 is the solid fill colour and 1 is none. Fills 2 to 7 pick hatch pattern fill-2 from
    // the six below.
    QString fillValue = fill == 1 ? QStringLiteral("none") : fillColor;
    if (fill >= 2) {
        // Horizontal, vertical, falling ("forward") and rising diagonals, both lines, both diagonals.
        static const char *const hatches[] = { "M0 4H8",   "M4 0V8",       "M0 0L8 8",
                                               "M0 8L8 0", "M0 4H8M4 0V8", "M0 8L8 0M0 0L8 8" };
        // The pattern id includes the element's name so that hatched shapes on one page keep
        // separate patterns.
        const QString id = QStringLiteral("vx-hatch-") + e.name;
        defs = QStringLiteral("<defs><pattern id=\"%1\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">"
                              "<path d=\"%2\" stroke=\"%3\" stroke-width=\"1\"/></pattern></defs>")
                   .arg(id, QLatin1String(hatches[fill - 2]), fillColor);
        fillValue = QStringLiteral("url(#%1)").arg(id);
    }
    const int w = e.box.width();
    const int h = e.box.height();
    // Half the stroke lies outside the outline, so the outline is inset by that half plus 1. Frame
    // width 3 gives inset 2.5.
    const double inset = 1 + width / 2.0;
    QString drawing;
    switch (shape) {
    // Shape 0 is a vertical line: a rectangle as wide as the frame, filled with the line colour,
    // or with none under line style 5.
    case 0:
        drawing = QStringLiteral("<rect x=\"1\" y=\"1\" width=\"%1\" height=\"%2\" fill=\"%3\"/>")
                      .arg(width)
                      .arg(qMax(0, h - 2))
                      .arg(stroke);
        break;
    // Shape 1 is the horizontal counterpart: as tall as the frame width.
    case 1:
        drawing = QStringLiteral("<rect x=\"1\" y=\"1\" width=\"%1\" height=\"%2\" fill=\"%3\"/>")
                      .arg(qMax(0, w - 2))
                      .arg(width)
                      .arg(stroke);
        break;
    // The ellipse is centred in the box. For a box 40 wide with inset 2.5, rx is 20-2.5 = 17.5. A
    // radius never goes below 0.
    case 4:
        drawing = QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" stroke=\"%6\" "
                                 "stroke-width=\"%7\"%8/>")
                      .arg(w / 2.0)
                      .arg(h / 2.0)
                      .arg(qMax(0.0, w / 2.0 - inset))
                      .arg(qMax(0.0, h / 2.0 - inset))
                      .arg(fillValue, stroke)
                      .arg(width)
                      .arg(dash);
        break;
    default: {
        // Shapes 2 and 3 are rectangles; only 3 rounds its corners. A 41 by 25 box gives rx =
        // min(40,24)/8 = 3.
        const double corner = shape == 3 ? qMin(w - 1, h - 1) / 8.0 : 0;
        drawing =
            QStringLiteral("<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" rx=\"%4\" fill=\"%5\" stroke=\"%6\" "
                           "stroke-width=\"%7\"%8/>")
                .arg(inset)
                .arg(qMax(0.0, w - 2 * inset))
                .arg(qMax(0.0, h - 2 * inset))
                .arg(corner)
                .arg(fillValue, stroke)
                .arg(width)
                .arg(dash);
    }
    }
    // The viewBox matches the box size, so SVG units are the element's pixels.
    return Box(e, QLatin1String("div"), QStringLiteral("vx-shape"), QString(), QStringLiteral(" aria-hidden=\"true\""),
               QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">%3%4</svg>")
                   .arg(w)
                   .arg(h)
                   .arg(defs, drawing));
}

void THtmlElementWriter::Image(const THtmlElement &e)
{
    const QString &address = Picture(e.node.Find("Image"));
    // Only TVxImage can lead to a page. TVxFileOpenImage never does.
    const int pageIndex = e.cls == QLatin1String("TVxImage") ? Integer(e.node, "PageIndex", -1) : -1;
    QString alt = Text(e.node, "Hint");
    // With no picture the box stays empty. The Hint serves as alt text here, and Box also writes
    // it as the title.
    const QString content =
        address.isEmpty() ? QString() : QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(address, Html(alt));
    const QString attributes =
        pageIndex >= 0 ? PageTarget(pageIndex) + QStringLiteral(" role=\"link\" tabindex=\"0\"") : QString();
    return Box(e, QLatin1String("div"), QStringLiteral("vx-image"), QString(), attributes, content);
}

void THtmlElementWriter::Edit(const THtmlElement &e)
{
    const QString style = QLatin1String("background:") + CssColor(Colour(e.node, "Color", clWhite));
    // Box returns before its line break for an input, so the line break is added here. The value
    // comes from the reply.
    Box(e, QLatin1String("input"), QStringLiteral("vx-input") + Font(e, clBlack), style,
        QStringLiteral(" type=\"text\"") + Attribute(QStringLiteral("name"), e.name)
            + Attribute(QStringLiteral("value"), Text(e.reply, "Text")) + AccessibleName(e),
        QString());
    *m_out += QLatin1Char('\n');
}

void THtmlElementWriter::Memo(const THtmlElement &e)
{
    // The reply's CRLF line breaks become LF before escaping.
    const QString style = QLatin1String("background:") + CssColor(Colour(e.node, "Color", clWhite));
    // A leading line break of a textarea is dropped by the parser: one more keeps it.
    return Box(e, QLatin1String("textarea"), QStringLiteral("vx-input") + Font(e, clBlack), style,
               Attribute(QStringLiteral("name"), e.name) + AccessibleName(e),
               QLatin1Char('\n')
                   + Html(QString(Text(e.reply, "Text")).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
}

void THtmlElementWriter::DropDown(const THtmlElement &e)
{
    const QString style = QLatin1String("background:") + CssColor(Colour(e.node, "Color", clWhite));
    const QList<TXmlNode> items = e.node.Find("Items").Children();
    // Without items nothing is selected. Otherwise ItemIndex from the reply, defaulting to 0,
    // chooses the option.
    const int selected = items.isEmpty() ? -1 : Integer(e.reply, "ItemIndex", 0);
    QString options;
    for (int i = 0; i < items.size(); ++i)
        options += QStringLiteral("<option%1>%2</option>")
                       .arg(i == selected ? QStringLiteral(" selected") : QString(), Html(items[i].Text()));
    return Box(e, QLatin1String("select"), QStringLiteral("vx-input") + Font(e, clBlack), style,
               Attribute(QStringLiteral("name"), e.name) + AccessibleName(e)
                   + (selected < 0 || selected >= items.size() ? QStringLiteral(" data-none") : QString()),
               options);
}

void THtmlElementWriter::CheckBox(const THtmlElement &e)
{
    const bool checked = ElementTextToBool(Text(e.reply, "Checked"), false);
    // The input sits inside the label element that Box writes, so clicking the caption toggles it.
    // Its id is the element id plus "-input".
    const QString input = QStringLiteral("<input type=\"checkbox\" id=\"%1-input\"%2%3>")
                              .arg(ElementId(e.name), Attribute(QStringLiteral("name"), e.name),
                                   checked ? QStringLiteral(" checked") : QString());
    return Box(e, QLatin1String("label"), QStringLiteral("vx-check") + Font(e, clBlack), QString(), QString(),
               input + QStringLiteral("<span>%1</span>").arg(Html(Text(e.node, "Caption"))));
}

void THtmlElementWriter::RadioButton(const THtmlElement &e)
{
    const bool checked = ElementTextToBool(Text(e.reply, "Checked"), false);
    // The group number is written as data-group, so grouping rests on that attribute rather than
    // on the input's name.
    const QString input =
        QStringLiteral("<input type=\"radio\" id=\"%1-input\"%2%3%4>")
            .arg(ElementId(e.name), Attribute(QStringLiteral("name"), e.name),
                 Attribute(QStringLiteral("data-group"), QString::number(Integer(e.node, "Group", 0))),
                 checked ? QStringLiteral(" checked") : QString());
    return Box(e, QLatin1String("label"), QStringLiteral("vx-check") + Font(e, clBlack), QString(), QString(),
               input + QStringLiteral("<span>%1</span>").arg(Html(Text(e.node, "Caption"))));
}

void THtmlElementWriter::Grid(const THtmlElement &e)
{
    // Columns come from the form and rows from the reply's children.
    const QList<TXmlNode> columns = e.node.Find("Columns").Children();
    QList<TXmlNode> rows = e.reply.Children();
    QString head;
    QString colgroup;
    for (const TXmlNode &column : columns) {
        colgroup += QStringLiteral("<col style=\"width:%1px\">").arg(TextToInt(column.Attribute("Width"), 80));
        head += QStringLiteral("<th scope=\"col\">%1</th>").arg(Html(column.Attribute("Title")));
    }
    // What each column gives all its cells, read once per column.
    struct TColumn
    {
        // Cells are found by column position: the first column's value is the reply's Column0.
        QString name; // of the reply's node of the column's cell
        QString start; // the cell up to its value
        QString middle; // from after the value to the row number of its label
        QString end; // the cell after its label
    };
    QList<TColumn> cells;
    for (const TXmlNode &column : columns)
        cells.append(
            { QStringLiteral("Column%1").arg(cells.size()),
              QLatin1String("<td><input type=\"text\" style=\"text-align:")
                  % CssAlign(TextToInt(column.Attribute("Align"), 0)) % QLatin1String("\" value=\""),
              QLatin1String("\" aria-label=\"") % Html(column.Attribute("Title")) % QLatin1String(", row "),
              QLatin1Char('"')
                  % (AttributeTextToBool(column.Attribute("ReadOnly"), false) ? QStringLiteral(" readonly") : QString())
                  % QLatin1String("></td>") });
    // Rows of cells: the page's largest part, written without a string per cell.
    QString body;
    // A grid without rows still shows one row of empty cells.
    const int rowCount = qMax(1, int(rows.size()));
    for (int r = 0; r < rowCount; ++r) {
        body += QLatin1String("<tr>");
        const Number row(r + 1);
        for (const TColumn &cell : std::as_const(cells)) {
            const QString text = r < rows.size() ? rows[r].Find(cell.name).Text() : QString();
            // Column "Price" in the second row gives aria-label="Price, row 2". Rows past the
            // reply get empty values.
            body += cell.start % Html(text) % cell.middle % row.Text() % cell.end;
        }
        body += QLatin1String("</tr>");
    }
    const bool rowLock = Boolean(e.node, "RowLock", false);
    // With RowLock set, no add or delete buttons are written.
    const QString buttons = rowLock ? QString()
                                    : QStringLiteral("<div class=\"vx-grid-rows\"><button type=\"button\" "
                                                     "data-grid-add>Add row</button><button type=\"button\" "
                                                     "data-grid-delete>Delete row</button></div>");
    const QString label = m_context.labelFor(e);
    // When no label names the grid, its own name becomes a caption with the vx-hidden class.
    // Otherwise aria-labelledby points to the label.
    const QString caption = label.isEmpty() ? e.name : QString();
    return Box(e, QLatin1String("div"), QStringLiteral("vx-grid") + Font(e, clBlack), QString(),
               Attribute(QStringLiteral("data-name"), e.name),
               QStringLiteral("<table%1>%2<colgroup>%3</colgroup><thead><tr>%4</tr></thead><tbody>%5</tbody></table>%6")
                   .arg(label.isEmpty() ? QString() : Attribute(QStringLiteral("aria-labelledby"), label),
                        caption.isEmpty()
                            ? QString()
                            : QStringLiteral("<caption class=\"vx-hidden\">%1</caption>").arg(Html(caption)),
                        colgroup, head, body, buttons));
}

void THtmlElementWriter::WebLink(const THtmlElement &e)
{
    // The link opens in a new tab. rel keeps the opened page from reaching this page and from
    // receiving it as referrer.
    return Box(e, QLatin1String("a"), QStringLiteral("vx-weblink") + Font(e, clBlack), QString(),
               Attribute(QStringLiteral("href"), Text(e.node, "URL"))
                   + QStringLiteral(" target=\"_blank\" rel=\"noopener noreferrer\""),
               Html(Text(e.node, "Caption")));
}

void THtmlElementWriter::HelpButton(const THtmlElement &e)
{
    // As the viewer draws it: the information picture on nothing. The
    // element's colour and font are those of its help text.
    if (m_helpPicture.isNull())
        m_helpPicture = QStringLiteral("<img alt=\"\" src=\"%1\">")
                            .arg(PngAddress(TransparentBitmap(ControlBitmap(QStringLiteral("INFORMATION")))));
    const QString tip = ElementId(e.name) + QStringLiteral("-text");
    // The button starts collapsed and names its text block through aria-controls.
    Box(e, QLatin1String("button"), QStringLiteral("vx-help"), QString(),
        QStringLiteral(" type=\"button\" aria-expanded=\"false\"") + Attribute(QStringLiteral("aria-controls"), tip)
            + Attribute(QStringLiteral("aria-label"), QStringLiteral("Help")),
        m_helpPicture);
    *m_out += QStringLiteral("<div id=\"%1\" class=\"vx-help-text%2\" role=\"note\" hidden "
                             "style=\"left:%3px;top:%4px;z-index:%5;background:%6\">%7</div>\n")
                  .arg(tip, Font(e, clBlack))
                  .arg(e.box.left())
                  .arg(e.box.bottom() + 3)
                  .arg(100000)
                  .arg(CssColor(Colour(e.node, "Color", clInfoBk)), Html(Text(e.node, "Text")));
}

void THtmlElementWriter::ActionButton(const THtmlElement &e)
{
    // Save, mail and FTP buttons share this markup. The classes tell them apart from page buttons.
    return Box(e, QLatin1String("button"), QStringLiteral("vx-button vx-deliver"), QString(),
               QStringLiteral(" type=\"button\""), Html(Text(e.node, "Caption")));
}

void THtmlElementWriter::Attachment(const THtmlElement &e)
{
    const bool photo = e.cls == QLatin1String("TVxPhoto");
    const QString extension = Text(e.node, "Extension").trimmed();
    QString accept;
    // A photo accepts any image. An extension gets a leading dot if it lacks one: "pdf" becomes
    // ".pdf".
    if (photo)
        accept = QStringLiteral("image/*");
    else if (!extension.isEmpty())
        accept = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    QString preview;
    if (photo) {
        // The preview shows the photo already in the reply. Without one, the image is written
        // hidden.
        const QString &address = Picture(e.reply.Find("FileContent"));
        preview = QStringLiteral("<img class=\"vx-photo-picture\" alt=\"\"%1>")
                      .arg(address.isEmpty() ? QStringLiteral(" hidden") : Attribute(QStringLiteral("src"), address));
    }
    return Box(e, QLatin1String("div"), photo ? QStringLiteral("vx-attach vx-photo") : QStringLiteral("vx-attach"),
               QString(), Attribute(QStringLiteral("data-name"), e.name),
               preview
                   + QStringLiteral("<span class=\"vx-file-name\">%1</span><input type=\"file\"%2%3>")
                         .arg(Html(Text(e.reply, "FileName")),
                              accept.isEmpty() ? QString() : Attribute(QStringLiteral("accept"), accept),
                              AccessibleName(e)));
}

void THtmlElementWriter::Validator(const THtmlElement &e)
{
    const THtmlElement *target = e.target;
    // Without a target the label is just "Check".
    const QString what = target ? QStringLiteral("Check ") + target->name : QStringLiteral("Check");
    // The picture, as attribute and image, is the same for every validation element of a class.
    TValidatorPicture &picture = m_validatorPictures[e.cls];
    // The first validator of each class builds the attribute and image. Later ones reuse them.
    if (picture.image.isNull()) {
        const QString address = VerifyPictureAddress(ValidatorPicture(e.cls));
        picture.attribute = Attribute(QStringLiteral("data-normal"), address);
        picture.image = QStringLiteral("<img alt=\"\"%1>").arg(Attribute(QStringLiteral("src"), address));
    }
    return Box(e, QLatin1String("button"), QStringLiteral("vx-validate"), QString(),
               QStringLiteral(" type=\"button\"") + Attribute(QStringLiteral("aria-label"), what) + picture.attribute,
               picture.image);
}

void THtmlElementWriter::PageList(const THtmlElement &e)
{
    // Item height is at least 1. Bold is used only when the selected font styles include fsBold.
    const int itemHeight = qMax(1, Integer(e.node, "ItemHeight", 16));
    const QString selected =
        QStringLiteral("--vx-selected:%1;--vx-selected-text:%2;--vx-item-height:%3px;"
                       "--vx-selected-weight:%4")
            .arg(CssColor(Colour(e.node, "SelectedColor", clWhite)),
                 CssColor(Colour(e.node, "SelectedFontColor", clBlack)))
            .arg(itemHeight)
            .arg(TextToStyles(Text(e.node, "SelectedFontStyles")) & fsBold ? QStringLiteral("bold")
                                                                           : QStringLiteral("normal"));
    // Every page list of the form lists the same pages.
    QString &items = m_pageItems;
    // The page items are built on first use and shared by every page list in the pass.
    if (items.isNull())
        for (int i = 0; i < m_context.pageCaptions.size(); ++i)
            items += QLatin1String("<li><button type=\"button\" data-goto=\"") % QString::number(i)
                % QLatin1String("\">") % Html(m_context.pageCaptions[i]) % QLatin1String("</button></li>");
    // The Indicator property, on unless set to false, adds vx-indicator.
    return Box(e, QLatin1String("nav"),
               QStringLiteral("vx-pagelist")
                   + (Boolean(e.node, "Indicator", true) ? QStringLiteral(" vx-indicator") : QString())
                   + Font(e, clBlack),
               QStringLiteral("background:%1;%2").arg(CssColor(Colour(e.node, "Color", clWhite)), selected),
               QStringLiteral(" aria-label=\"Pages\""), QStringLiteral("<ul>%1</ul>").arg(items));
}

void THtmlElementWriter::TabRow(const THtmlElement &e)
{
    // Every tab row of the form shows the same pages.
    QString &tabs = m_tabs;
    // Tabs are built on first use and shared by every tab row, one button for each page caption.
    if (tabs.isNull())
        for (int i = 0; i < m_context.pageCaptions.size(); ++i)
            tabs += QLatin1String("<button type=\"button\" data-goto=\"") % QString::number(i) % QLatin1String("\">")
                % Html(m_context.pageCaptions[i]) % QLatin1String("</button>");
    // The tab row keeps to the bottom of the page, across its whole width.
    THtmlElement bottom = e;
    // The extra style comes after Box's position in the style attribute, so left, right, top,
    // bottom and width override the box. Its height stays.
    return Box(
        bottom, QLatin1String("nav"), QStringLiteral("vx-tabrow") + Font(e, clBlack),
        QStringLiteral("left:0;width:auto;right:0;top:auto;bottom:0;background:%1;--vx-selected:%2;--vx-unselected:%3")
            .arg(CssColor(Colour(e.node, "Color", clWhite)), CssColor(Colour(e.node, "SelectedColor", clSilver)),
                 CssColor(Colour(e.node, "UnSelectedColor", clWhite))),
        QStringLiteral(" aria-label=\"Pages\""), tabs);
}

void THtmlElementWriter::NavButton(const THtmlElement &e)
{
    // A missing PageIndex defaults to 0, so such a button goes to the first page.
    return Box(e, QLatin1String("button"), QStringLiteral("vx-button"), QString(),
               QStringLiteral(" type=\"button\"") + PageTarget(Integer(e.node, "PageIndex", 0)),
               Html(Text(e.node, "Caption")));
}
