/*
 * Builds one large benchmark form from a shape, the same bytes on every run, together with a Qt
 * Designer file of the same widgets. One prototype per element class is gathered into a hash:
 * first from the sample template, then, for classes the sample lacks, from a frame that creates
 * and saves one of each registered class. The constructor copies those prototypes round-robin onto
 * the pages, renames and places each copy, and fills its reply. It then saves the document
 * readable, compact and compressed, and as ".ui". The prototypes are pugixml node handles into the
 * sample and fresh documents, which both stay alive until the copying is done.
 */
#include "bench/formgenerator.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QXmlStreamWriter>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "base/zipper.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/formfileflags.h"
#include "core/vxframe.h"
#include "xml/xmldocument.h"
#include "xml/xmlvalues.h"

namespace {

// One element of each class as a form holds it: its layout node and, for
// elements with values, its reply node.
struct TPrototype
{
    // Copied onto a page under the element's new name.
    pugi::xml_node layout;
    // Null when the element has no reply entry; the constructor then adds no reply node for it.
    pugi::xml_node reply;
};

QByteArray ReadSample()
{
    // The path comes from the VX_SOURCE_DIR macro; failing to open it throws EVxError rather than
    // returning empty bytes.
    QFile file(QStringLiteral(VX_SOURCE_DIR "/samples/sample.vxt"));
    if (!file.open(QIODevice::ReadOnly))
        throw EVxError(QStringLiteral("Cannot open the sample form: %1").arg(file.errorString()));
    return file.readAll();
}

// Elements of the sample are taken as they stand: they carry realistic
// captions, fonts, item lists and filled-in values.
void CollectSample(const TXmlDocument &sample, QHash<QString, TPrototype> &prototypes)
{
    const TXmlNode root = sample.Root();
    const TXmlNode reply = root.Find("Reply");
    for (const TXmlNode &page : root.Find("GUI").Find("Pages").Children())
        for (const TXmlNode &element : page.Children()) {
            const QString className = element.Attribute("Class");
            // The first element of a class in page order is the prototype; later ones of that
            // class are ignored.
            if (prototypes.contains(className))
                continue;
            // The reply is looked up under Reply by the element's name, since replies are keyed by
            // name.
            prototypes.insert(className, { element.Raw(), reply.Find(element.Name()).Raw() });
        }
}

// The classes the sample lacks come from a frame that creates and saves one
// of each, so every registered kind appears in its own current layout.
void CollectFresh(TXmlDocument &fresh, QHash<QString, TPrototype> &prototypes)
{
    const QStringList &classes = TElementRegistry::Instance().ClassNames();
    TVxFrame frame;
    TWinPage *page = frame.AddPage(true);
    QStringList names;
    for (const QString &className : classes) {
        QWidget *element = TElementRegistry::Instance().Create(className, &frame);
        element->setParent(page);
        // Names run Proto1, Proto2, and so on, so names[i] belongs to classes[i]; the second loop
        // relies on this to pair them again.
        const QString name = QStringLiteral("Proto%1").arg(names.size() + 1);
        SetComponentName(element, name);
        names.append(name);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Parsed into fresh before the local frame is destroyed, so the prototypes no longer depend on
    // the frame.
    frame.SaveToStream(buffer, ffTemplate);
    fresh.Parse(buffer.data());

    const TXmlNode root = fresh.Root();
    // The frame was given a single page, so the first page node holds every created element.
    const TXmlNode pageNode = root.Find("GUI").Find("Pages").Children().value(0);
    const TXmlNode reply = root.Find("Reply");
    for (int i = 0; i < classes.size(); ++i) {
        // Prototypes from the sample win over freshly saved ones.
        if (prototypes.contains(classes[i]))
            continue;
        prototypes.insert(classes[i], { pageNode.Find(names[i]).Raw(), reply.Find(names[i]).Raw() });
    }
}

// A fixed-seed generator: the same shape gives the same bytes on every run.
class TNoise
{
public:
    quint32 Next()
    {
        // A 64-bit linear congruential step that wraps modulo 2^64; the shift keeps the top 31
        // bits, so results stay below 2^31.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(m_state >> 33);
    }

private:
    // Every TNoise starts from this state. The constructor shares one between the photo and the
    // attachment, so the order of those calls fixes their bytes.
    quint64 m_state = 0x5EED;
};

// Noise barely compresses, so a JPEG of it is about as large as asked for.
QByteArray NoiseJpeg(qsizetype bytes, TNoise &noise)
{
    // Three bytes per pixel. A request of 3,000,000 bytes gives a side of 1000, that is a million
    // pixels; tiny requests still get an 8x8 image.
    const int side = std::max(8, int(std::sqrt(double(bytes) / 3.0)));
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = 0xFF000000u | (noise.Next() & 0xFFFFFFu);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return buffer.data();
}

QByteArray NoiseBytes(qsizetype bytes, TNoise &noise)
{
    // Left uninitialized because the loop below writes every byte; each byte keeps the low 8 bits
    // of a draw.
    QByteArray data(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes; ++i)
        data[i] = char(noise.Next());
    return data;
}

// Writes the Designer form of a string property: a property element with the name, holding a
// string element.
void WriteString(QXmlStreamWriter &xml, const char *property, const QString &text)
{
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QString::fromLatin1(property));
    xml.writeTextElement(QStringLiteral("string"), text);
    xml.writeEndElement();
}

void WriteRect(QXmlStreamWriter &xml, int x, int y, int width, int height)
{
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
    xml.writeStartElement(QStringLiteral("rect"));
    xml.writeTextElement(QStringLiteral("x"), QString::number(x));
    xml.writeTextElement(QStringLiteral("y"), QString::number(y));
    xml.writeTextElement(QStringLiteral("width"), QString::number(width));
    xml.writeTextElement(QStringLiteral("height"), QString::number(height));
    xml.writeEndElement();
    xml.writeEndElement();
}

// The widget of the baseline with what the element shows: its caption or
// value, its check state, its items and cells.
void WriteUiWidget(QXmlStreamWriter &xml, const TXmlNode &layout, const TXmlNode &reply)
{
    const QString uiClass = TFormGenerator::UiClassFor(layout.Attribute("Class"));
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), uiClass);
    xml.writeAttribute(QStringLiteral("name"), layout.Name());
    // Missing or non-numeric coordinates fall back to 0.
    WriteRect(xml, TextToInt(layout.Attribute("Left"), 0), TextToInt(layout.Attribute("Top"), 0),
              TextToInt(layout.Attribute("Width"), 0), TextToInt(layout.Attribute("Height"), 0));
    // The shown text is the reply's Text, else the layout's Caption, else the element's name.
    QString text = reply.Find("Text").Text();
    if (text.isEmpty())
        text = layout.Find("Caption").Text();
    if (text.isEmpty())
        text = layout.Name();
    if (uiClass == QLatin1String("QPlainTextEdit")) {
        WriteString(xml, "plainText", text);
    } else if (uiClass == QLatin1String("QGroupBox")) {
        WriteString(xml, "title", text);
    } else if (uiClass == QLatin1String("QComboBox")) {
        // Combo boxes get four fixed items, Item 0 to Item 3, whatever the element lists.
        for (int i = 0; i < 4; ++i) {
            xml.writeStartElement(QStringLiteral("item"));
            WriteString(xml, "text", QStringLiteral("Item %1").arg(i));
            xml.writeEndElement();
        }
    } else if (uiClass == QLatin1String("QTableWidget")) {
        // Two blank row headers and three blank column headers, then six cells named from Cell 0.0
        // to Cell 1.2.
        for (const char *part : { "row", "row", "column", "column", "column" }) {
            xml.writeStartElement(QString::fromLatin1(part));
            WriteString(xml, "text", QString());
            xml.writeEndElement();
        }
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) {
                xml.writeStartElement(QStringLiteral("item"));
                xml.writeAttribute(QStringLiteral("row"), QString::number(row));
                xml.writeAttribute(QStringLiteral("column"), QString::number(column));
                WriteString(xml, "text", QStringLiteral("Cell %1.%2").arg(row).arg(column));
                xml.writeEndElement();
            }
    } else if (uiClass != QLatin1String("QFrame") && uiClass != QLatin1String("QListWidget")) {
        WriteString(xml, "text", text);
    }
    // Only a reply whose Checked parses as true adds the property; a missing Checked counts as
    // false.
    if (ElementTextToBool(reply.Find("Checked").Text(), false)) {
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("checked"));
        xml.writeTextElement(QStringLiteral("bool"), QStringLiteral("true"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QByteArray UiFile(const TXmlDocument &document)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ui"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    xml.writeTextElement(QStringLiteral("class"), QStringLiteral("Form"));
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Form"));
    // The GUI size falls back to 500x300 when absent; the tab widget sits 12 pixels down at the
    // same size.
    const TXmlNode gui = document.Root().Find("GUI");
    const int width = TextToInt(gui.Attribute("Width"), 500);
    const int height = TextToInt(gui.Attribute("Height"), 300);
    WriteRect(xml, 0, 0, width, height);
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QTabWidget"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Pages"));
    WriteRect(xml, 0, 12, width, height);
    const TXmlNode reply = document.Root().Find("Reply");
    for (const TXmlNode &page : gui.Find("Pages").Children()) {
        xml.writeStartElement(QStringLiteral("widget"));
        xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
        xml.writeAttribute(QStringLiteral("name"), page.Name());
        xml.writeStartElement(QStringLiteral("attribute"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("title"));
        xml.writeTextElement(QStringLiteral("string"), page.Attribute("Caption"));
        xml.writeEndElement();
        for (const TXmlNode &element : page.Children())
            WriteUiWidget(xml, element, reply.Find(element.Name()));
        xml.writeEndElement();
    }
    // These three close, in order, the tab widget, the form widget and the ui element.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace

QString TFormGenerator::UiClassFor(const QString &elementClass)
{
    static const QHash<QString, QString> classes = {
        { QStringLiteral("TVxLabel"), QStringLiteral("QLabel") },
        { QStringLiteral("TVxCaption"), QStringLiteral("QLabel") },
        { QStringLiteral("TVxUmbrella"), QStringLiteral("QGroupBox") },
        { QStringLiteral("TVxBevel"), QStringLiteral("QFrame") },
        { QStringLiteral("TVxShape"), QStringLiteral("QFrame") },
        { QStringLiteral("TVxImage"), QStringLiteral("QLabel") },
        { QStringLiteral("TVxEdit"), QStringLiteral("QLineEdit") },
        { QStringLiteral("TVxDropDown"), QStringLiteral("QComboBox") },
        { QStringLiteral("TVxMemo"), QStringLiteral("QPlainTextEdit") },
        { QStringLiteral("TVxCheckBox"), QStringLiteral("QCheckBox") },
        { QStringLiteral("TVxRadioButton"), QStringLiteral("QRadioButton") },
        { QStringLiteral("TVxGrid"), QStringLiteral("QTableWidget") },
        { QStringLiteral("TVxWebLink"), QStringLiteral("QLabel") },
        { QStringLiteral("TVxAttach"), QStringLiteral("QPushButton") },
        { QStringLiteral("TVxPhoto"), QStringLiteral("QLabel") },
        { QStringLiteral("TVxHelpButton"), QStringLiteral("QToolButton") },
        { QStringLiteral("TVxPageList"), QStringLiteral("QListWidget") },
        { QStringLiteral("TVxNavButton"), QStringLiteral("QPushButton") },
        { QStringLiteral("TVxFileOpenImage"), QStringLiteral("QToolButton") },
    };
    // Classes absent from the table become QLabel.
    return classes.value(elementClass, QStringLiteral("QLabel"));
}

TFormGenerator::TFormGenerator(const TFormShape &shape)
{
    TXmlDocument sample;
    sample.Parse(ReadSample());
    TXmlDocument fresh;
    QHash<QString, TPrototype> prototypes;
    CollectSample(sample, prototypes);
    CollectFresh(fresh, prototypes);

    // Registration order drives the round-robin choice of class below, and the order of m_counts.
    const QStringList &classes = TElementRegistry::Instance().ClassNames();
    QHash<QString, int> counts;
    TNoise noise;

    TXmlDocument document(QStringLiteral("VxForm"));
    TXmlNode root = document.Root();
    root.SetAttribute("Version", QStringLiteral("1.0"));
    // The sample's Information block is copied unchanged.
    root.Raw().append_copy(sample.Root().Find("Information").Raw());
    TXmlNode gui = root.AddChild("GUI");
    gui.SetAttribute("Width", QStringLiteral("560"));
    gui.SetAttribute("Height", QStringLiteral("380"));
    TXmlNode pages = gui.AddChild("Pages");
    TXmlNode reply = root.AddChild("Reply");

    int made = 0;
    for (int p = 0; p < shape.pages; ++p) {
        TXmlNode page = pages.AddChild(QStringLiteral("Page%1").arg(p + 1));
        page.SetAttribute("Caption", QStringLiteral("Page %1").arg(p + 1));
        page.SetAttribute("Color", QStringLiteral("$00FFFFFF"));
        // The elements spread evenly, the first pages taking the remainder.
        const int onPage = shape.elements / shape.pages + (p < shape.elements % shape.pages ? 1 : 0);
        // With 10 elements on 3 pages, the pages get 4, 3 and 3.
        for (int k = 0; k < onPage; ++k, ++made) {
            // made counts across all pages, so the cycle of classes continues from page to page
            // instead of restarting.
            const QString &className = classes[made % classes.size()];
            const TPrototype &prototype = prototypes[className];
            const int number = ++counts[className];
            // The name drops the class's first letter and adds its running count: the third
            // TVxEdit becomes VxEdit3, unique within the form.
            const QString name = className.mid(1) + QString::number(number);
            const QByteArray utf8Name = name.toUtf8();

            // The copy is renamed because its reply and the ".ui" widget are both found by element
            // name.
            TXmlNode node(page.Raw().append_copy(prototype.layout));
            node.Raw().set_name(utf8Name.constData());
            // Eight elements per row, 130 pixels apart, with rows 40 pixels apart: k = 9 gives
            // Left 138 and Top 48.
            node.SetAttribute("Left", IntToText(8 + (k % 8) * 130));
            node.SetAttribute("Top", IntToText(8 + (k / 8) * 40));
            if (!prototype.reply)
                continue;
            TXmlNode value(reply.Raw().append_copy(prototype.reply));
            value.Raw().set_name(utf8Name.constData());
            if (className == QLatin1String("TVxEdit") || className == QLatin1String("TVxMemo")) {
                value.FindOrCreate("Text").SetText(QStringLiteral("Value %1").arg(number));
            } else if (className == QLatin1String("TVxPhoto") && number == 1 && shape.pictureBytes > 0) {
                value.FindOrCreate("FileName").SetText(QStringLiteral("photo.jpg"));
                value.FindOrCreate("FileContent")
                    .SetText(QString::fromLatin1(BinaryToText(NoiseJpeg(shape.pictureBytes, noise))));
            } else if (className == QLatin1String("TVxAttach") && number == 1 && shape.attachmentBytes > 0) {
                // The limit goes on the layout node, so the attachment's size is exactly the
                // allowed maximum.
                node.FindOrCreate("MaxSize").SetText(IntToText(qint32(shape.attachmentBytes)));
                value.FindOrCreate("FileName").SetText(QStringLiteral("attachment.bin"));
                value.FindOrCreate("FileContent")
                    .SetText(QString::fromLatin1(BinaryToText(NoiseBytes(shape.attachmentBytes, noise))));
            }
        }
    }

    // Classes that received no element are still listed, with a count of 0.
    for (const QString &className : classes)
        m_counts.append({ className, counts.value(className) });
    m_plain = document.SaveReadable();
    // Compressed in place after the compact save, so m_compressed holds the zlib stream.
    m_compressed = document.SaveCompact();
    TZipper::Compress(m_compressed);
    m_ui = UiFile(document);
}
