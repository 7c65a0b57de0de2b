#include "htmlpage.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QStringEncoder>

#include <algorithm>
#include <future>
#include <limits>
#include <span>

#include "base/stringmanager.h"
#include "core/formfile.h"
#include "core/formfileflags.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "htmlelements.h"
#include "htmlstyle.h"
#include "jsonwriter.h"
#include "xml/cp1252.h"
#include "xml/xmldocument.h"
#include "xml/xmlnameindex.h"
#include "xml/xmlvalues.h"

// The page's template, style and script live in the library's resources,
// which a static library must register itself.
static void InitPageResources()
{
    Q_INIT_RESOURCE(vxhtmwiz);
}

namespace {

// The document the frame's own save of layout, values and information
// builds: the page shows and delivers exactly what the suite writes. The
// values are written the same with or without the layout, so the reply the
// suite delivers as "xml" is this document without its GUI block.
void SaveInto(TVxFrame &frame, TXmlDocument &document)
{
    TFormFile(frame).WriteDocument(document, ffLayout | ffValues | ffInformation);
}

QByteArray Resource(const char *path)
{
    InitPageResources();
    QFile file(QString::fromLatin1(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// An attribute every element's node gets from the frame, under this very
// name: found without comparing names letter by letter regardless of case.
QString Written(const TXmlNode &node, const char *name)
{
    return QString::fromUtf8(node.Raw().attribute(name).value());
}

QString ClassName(QString cls)
{
    if (!cls.isEmpty() && cls.front() != QLatin1Char('T'))
        cls.prepend(QLatin1Char('T'));
    return cls;
}

bool TakesInput(const QString &cls)
{
    static const QStringList classes = { QStringLiteral("TVxEdit"),     QStringLiteral("TVxMemo"),
                                         QStringLiteral("TVxDropDown"), QStringLiteral("TVxGrid"),
                                         QStringLiteral("TVxAttach"),   QStringLiteral("TVxPhoto") };
    return classes.contains(cls);
}

// An element node as the tree the page's script writes back out:
// attributes, children, name and text, without the child LeftOut.
void WriteTree(TJsonWriter &json, pugi::xml_node node, pugi::xml_node leftOut = {})
{
    json.BeginObject();
    json.Key("a");
    json.BeginArray();
    for (pugi::xml_attribute attribute : node.attributes()) {
        json.BeginArray();
        json.String(std::string_view(attribute.name()));
        json.String(std::string_view(attribute.value()));
        json.EndArray();
    }
    json.EndArray();
    json.Key("c");
    json.BeginArray();
    std::string_view text;
    bool textFound = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            if (child != leftOut)
                WriteTree(json, child);
        } else if (!textFound && (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)) {
            text = child.value();
            textFound = true;
        }
    }
    json.EndArray();
    json.Key("n");
    json.String(std::string_view(node.name()));
    json.Key("t");
    json.String(text);
    json.EndObject();
}

// A name compared without regard to case, hashed as it is compared: each
// character folded on its own.
struct TCaseless
{
    QString name;
    bool operator==(const TCaseless &other) const { return name.compare(other.name, Qt::CaseInsensitive) == 0; }
};

size_t qHash(const TCaseless &key, size_t seed = 0)
{
    QtPrivate::QHashCombine combine;
    const QString &name = key.name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        seed = combine(seed, c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : QChar::toCaseFolded(c));
    }
    return seed;
}

// The label nearest to the left of an input, on its line, or else just above it.
const THtmlElement *NearestLabel(const THtmlElement &input, const QList<const THtmlElement *> &labels)
{
    const THtmlElement *best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const THtmlElement *candidate : labels) {
        const THtmlElement &label = *candidate;
        if (label.page != input.page)
            continue;
        const QRect l = label.box;
        const QRect i = input.box;
        int distance = std::numeric_limits<int>::max();
        const int middle = l.center().y();
        if (l.right() <= i.left() + 4 && middle >= i.top() - 4 && middle <= i.top() + qMax(i.height(), 24))
            distance = i.left() - l.right();
        else if (l.bottom() <= i.top() + 2 && i.top() - l.bottom() <= 24 && l.left() < i.right()
                 && l.right() > i.left())
            distance = 1000 + i.top() - l.bottom();
        if (distance < bestDistance && distance <= 1200) {
            bestDistance = distance;
            best = &label;
        }
    }
    return best;
}

// Template with each "@NAME@" replaced by its part in one pass, so that a
// form's own text that looks like a placeholder stays as it is.
QByteArray FillTemplate(const QByteArray &text, const QHash<QByteArray, QByteArray> &parts)
{
    QByteArray out;
    qsizetype size = text.size();
    for (const QByteArray &part : parts)
        size += part.size();
    out.reserve(size);
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf('@', from);
        const qsizetype end = start < 0 ? -1 : text.indexOf('@', start + 1);
        const auto part = end < 0 ? parts.constEnd() : parts.constFind(text.mid(start + 1, end - start - 1));
        if (part == parts.constEnd()) {
            if (start < 0) {
                out += QByteArrayView(text).sliced(from);
                return out;
            }
            out += QByteArrayView(text).sliced(from, start + 1 - from);
            from = start + 1;
            continue;
        }
        out += QByteArrayView(text).sliced(from, start - from);
        out += *part;
        from = end + 1;
    }
}

void WriteStrings(TJsonWriter &json, const QStringList &strings)
{
    json.BeginArray();
    for (const QString &text : strings)
        json.String(text);
    json.EndArray();
}

// What the page's script knows of the form, as JSON: the elements' models,
// the untouched reply (the document without its GUI block) and how the
// locale writes numbers and dates. It reads only the document and the
// elements, so it can be written while the markup is.
std::string PageModel(const QList<THtmlElement> &elements, const THtmlElementWriter &writer, const TXmlNode &root,
                      const TXmlNode &gui, bool newId, const QString &errorPicture, const QString &warningPicture)
{
    const QLocale locale;
    QStringList shortMonths;
    QStringList longMonths;
    for (int month = 1; month <= 12; ++month) {
        shortMonths << locale.monthName(month, QLocale::ShortFormat);
        longMonths << locale.monthName(month, QLocale::LongFormat);
    }
    // Keys in alphabetical order, as the page has always listed them.
    TJsonWriter json;
    json.BeginObject();
    json.Key("cp1252");
    json.BeginArray();
    for (char16_t c : Cp1252ToUnicode)
        json.Int(c);
    json.EndArray();
    json.Key("dateFormat");
    json.String(locale.dateFormat(QLocale::ShortFormat));
    json.Key("decimalPoint");
    json.String(locale.decimalPoint());
    json.Key("elements");
    json.BeginArray();
    for (const THtmlElement &element : elements)
        writer.Model(element, json);
    json.EndArray();
    json.Key("errorPicture");
    json.String(errorPicture);
    json.Key("idCharacters");
    json.String(TStringManager::Alphabet());
    json.Key("longMonths");
    WriteStrings(json, longMonths);
    json.Key("negativeSign");
    json.String(locale.negativeSign());
    json.Key("newId");
    json.Bool(newId);
    json.Key("reply");
    WriteTree(json, root.Raw(), gui.Raw());
    json.Key("shortMonths");
    WriteStrings(json, shortMonths);
    json.Key("warningPicture");
    json.String(warningPicture);
    json.EndObject();

    return json.Text();
}

} // namespace

QByteArray THtmlPageWriter::Page() const
{
    TXmlDocument layout;
    SaveInto(m_frame, layout);

    // Each link's place in the frame's list is its element's place in the
    // stacking order; the save has just pointed each link at its element's
    // node, so no name needs to be read from the widgets again.
    QHash<const void *, int> stack;
    for (int i = 0; i < m_frame.Links().size(); ++i)
        stack.insert(m_frame.Links()[i]->Node.Raw().internal_object(), i);

    const TXmlNode gui = layout.Root().Find("GUI");
    const TXmlNode values = layout.Root().Find("Reply");
    TXmlNameIndex replies;
    const int width = TextToInt(gui.Attribute("Width"), 500);
    const int height = TextToInt(gui.Attribute("Height"), 300);

    QList<THtmlElement> elements;
    QList<qsizetype> pageStarts; // where each page's elements begin in Elements
    THtmlPageContext context;
    const QList<TXmlNode> pages = gui.Find("Pages").Children();
    for (int p = 0; p < pages.size(); ++p) {
        context.pageCaptions << pages[p].Attribute("Caption");
        pageStarts << elements.size();
        for (const TXmlNode &node : pages[p].Children()) {
            THtmlElement element;
            element.node = node;
            element.name = node.Name();
            element.reply = replies.Find(values, element.name);
            element.cls = ClassName(Written(node, "Class"));
            element.box = QRect(TextToInt(Written(node, "Left"), 0), TextToInt(Written(node, "Top"), 0),
                                TextToInt(Written(node, "Width"), 0), TextToInt(Written(node, "Height"), 0));
            element.floats = AttributeTextToBool(Written(node, "Float"), false);
            element.stack = stack.value(node.Raw().internal_object(), int(elements.size()));
            element.page = p;
            qint32 order = -1;
            if (TryTextToInt(node.Find("TabOrder").Text(), order))
                element.tabOrder = order;
            elements.append(element);
        }
    }
    pageStarts << elements.size();
    // Labels and checked elements are looked for on the element's own page only.
    auto samePage = [&elements, &pageStarts](const THtmlElement &element) {
        return std::span<const THtmlElement>(elements.constData(), std::size_t(elements.size()))
            .subspan(std::size_t(pageStarts[element.page]),
                     std::size_t(pageStarts[element.page + 1] - pageStarts[element.page]));
    };
    // The labels of each page, in the order of the page's elements.
    QList<QList<const THtmlElement *>> labels(pages.size());
    for (const THtmlElement &element : std::as_const(elements))
        if (element.cls == QLatin1String("TVxLabel"))
            labels[element.page].append(&element);
    context.labelFor = [&labels](const THtmlElement &input) {
        if (!TakesInput(input.cls))
            return QString();
        const THtmlElement *label = NearestLabel(input, labels[input.page]);
        return label ? THtmlElementWriter::ElementId(label->name) : QString();
    };
    // What each validation element checks: the first other element of its
    // page with the name it gives, without regard to case.
    QHash<std::pair<int, TCaseless>, THtmlElement *> byName;
    for (THtmlElement &element : elements) {
        THtmlElement *&first = byName[{ element.page, TCaseless{ element.name } }];
        if (!first)
            first = &element;
    }
    for (THtmlElement &validator : elements) {
        if (!validator.cls.endsWith(QLatin1String("Validate")))
            continue;
        const QString wanted = validator.node.Find("MyControl").Text();
        if (wanted.isEmpty())
            continue;
        validator.target = byName.value({ validator.page, TCaseless{ wanted } });
        if (validator.target == &validator) {
            validator.target = nullptr;
            for (const THtmlElement &element : samePage(validator))
                if (&element != &validator && element.name.compare(wanted, Qt::CaseInsensitive) == 0) {
                    validator.target = &element;
                    break;
                }
        }
    }

    // Keyboard order is document order: each element takes the tab order of
    // the nearest one before it in the stacking order that keeps one, so
    // labels and check boxes stay beside their neighbours.
    QList<std::pair<double, const THtmlElement *>> ordered;
    double key = -1;
    for (const THtmlElement &element : std::as_const(elements)) {
        key = element.tabOrder >= 0 ? element.tabOrder : key + 1e-3;
        ordered.append({ key, &element });
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return a.second->page != b.second->page ? a.second->page < b.second->page : a.first < b.first;
    });

    THtmlElementWriter writer(context);
    // The model on another core meanwhile. The pictures are made here: their
    // store is the markup's too.
    std::future<std::string> model =
        std::async(PageModel, std::cref(elements), std::cref(writer), layout.Root(), gui, m_newId,
                   VerifyPictureAddress("VAL_ERROR"), VerifyPictureAddress("VAL_WARNING"));
    // Each page's markup is gathered and turned into UTF-8 in one piece at
    // the end of the body: thousands of small conversions cost more than
    // one large one. The elements come page by page, so one string, whose
    // room is kept, gathers every page in turn.
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray body;
    const auto appendUtf8 = [&utf8, &body](QStringView text) {
        const qsizetype size = body.size();
        body.resize(size + utf8.requiredSpace(text.size()));
        body.truncate(utf8.appendToBuffer(body.data() + size, text) - body.constData());
    };
    QString markup;
    const auto endPage = [&](int p) {
        appendUtf8(QStringLiteral("<section class=\"vx-page\" data-page=\"%1\" aria-label=\"%2\" "
                                  "style=\"background:%3\"%4>\n")
                       .arg(p)
                       .arg(Html(context.pageCaptions[p]),
                            CssColor(TextToColor(pages[p].Attribute("Color"), m_frame.Color())),
                            p == 0 ? QString() : QStringLiteral(" hidden")));
        appendUtf8(markup);
        body += "</section>\n";
        markup.resize(0);
    };
    QString floating;
    int page = 0;
    for (const auto &[order, element] : ordered) {
        Q_UNUSED(order)
        if (element->floats) {
            writer.Markup(*element, floating);
            continue;
        }
        while (page < element->page)
            endPage(page++);
        writer.Markup(*element, markup);
    }
    while (page < pages.size())
        endPage(page++);
    QString pageOptions;
    for (int p = 0; p < pages.size(); ++p)
        pageOptions += QStringLiteral("<option value=\"%1\">%2</option>").arg(p).arg(Html(context.pageCaptions[p]));

    const QHash<QByteArray, QByteArray> parts = {
        { "TITLE", Html(m_frame.DisplayTitle()).toUtf8() },
        { "STYLE", Resource(":/vxhtmwiz/page.css") + writer.FontRules().toUtf8() },
        { "WIDTH", QByteArray::number(width) },
        { "HEIGHT", QByteArray::number(height) },
        { "PAGEOPTIONS", pageOptions.toUtf8() },
        { "PAGES", body },
        { "FLOATING", floating.toUtf8() },
        { "MODEL", QByteArray::fromStdString(model.get()) },
        { "SCRIPT", Resource(":/vxhtmwiz/page.js") },
    };
    return FillTemplate(Resource(":/vxhtmwiz/page.html"), parts);
}
