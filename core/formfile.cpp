#include "core/formfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>

#include "base/componentquery.h"
#include "base/delayobject.h"
#include "base/dialogs.h"
#include "base/vxerror.h"
#include "base/zipper.h"
#include "controls/smallbutton.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "xml/xmldocument.h"
#include "xml/xmlmemorybudget.h"
#include "xml/xmlnameindex.h"
#include "xml/xmlvalues.h"

namespace {

QString FileError(const QString &what, const QString &fileName, const QString &reason)
{
    return QStringLiteral("%1 \"%2\". %3").arg(what, QDir::toNativeSeparators(fileName), reason);
}

// The document model of a form, its text included, may take at most this many
// times the form's inflated text, plus the floor for small forms; with the
// inflated text itself a load holds at most 11 times it before any control is
// made. The model costs the same for every element or text however short, so
// only a form of almost nothing but markup comes near: the densest the suite
// writes, a list of one-letter items, takes about 9 times its text, while a
// run of empty elements would take 17.
constexpr qsizetype DocumentMemoryFactor = 10;
constexpr qsizetype DocumentMemoryFloor = 1024 * 1024;

void ParseWithinBudget(TXmlDocument &document, const QByteArray &text)
{
    TXmlMemoryBudget budget(DocumentMemoryFactor * text.size() + DocumentMemoryFloor);
    try {
        document.Parse(text);
    } catch (...) {
        if (budget.Exceeded())
            throw EVxError(QStringLiteral("The file is too big"));
        throw;
    }
}

} // namespace

// The frame's file members hand over to the form file. They are defined here,
// with the unit they use, so that the frame's own unit needs neither the form
// file nor the element links it reads and writes.
void TVxFrame::LoadFromFile(const QString &fileName)
{
    TFormFile(*this).LoadFromFile(fileName);
}
void TVxFrame::LoadFromStream(QIODevice &stream, TFormFileFlags flags)
{
    TFormFile(*this).LoadFromStream(stream, flags);
}
void TVxFrame::SaveToFile(const QString &fileName, TFormFileFlags flags)
{
    TFormFile(*this).SaveToFile(fileName, flags);
}
void TVxFrame::SaveToStream(QIODevice &stream, TFormFileFlags flags)
{
    TFormFile(*this).SaveToStream(stream, flags);
}

// ---------------------------------------------------------------- loading

void TFormFile::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVxError(FileError(QStringLiteral("Cannot open file"), fileName, file.errorString()));
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("vxt"))
        LoadFromStream(file, ffPlain);
    else if (ext == QLatin1String("vxf") || ext == QLatin1String("~vxf"))
        LoadFromStream(file, 0);
    file.close();

    m_frame.Info.SetValue(QStringLiteral("FileName"), m_frame.Designing() ? QString() : fileName);
    m_frame.Raise(m_frame.OnPageChange);
    m_frame.Raise(m_frame.OnInfoChange);
    m_frame.Raise(m_frame.OnFormLoaded);
}

void TFormFile::LoadFromStream(QIODevice &stream, TFormFileFlags flags)
{
    // Inflated and parsed before the reset: a form too big to open leaves the
    // one on screen as it was.
    TXmlDocument document(QStringLiteral("VxForm"));
    const bool damaged = ReadDocument(stream, flags, document);
    StartForm(document, damaged);
    const TXmlNode root = document.Root();
    ReadInformation(root);
    const TXmlNode gui = root.Find("GUI");
    ReadSize(gui);
    BuildForm(document, gui);
    FinishForm();
}

bool TFormFile::ReadDocument(QIODevice &stream, TFormFileFlags flags, TXmlDocument &document)
{
    const qsizetype maxFormSize = m_frame.MaxFormSize();
    QByteArray buffer = stream.readAll();
    const TZipper::TInflateResult inflated =
        (flags & ffPlain) ? TZipper::TInflateResult::Inflated : TZipper::Inflate(buffer, maxFormSize);
    if (inflated == TZipper::TInflateResult::TooLarge)
        throw EVxError(QStringLiteral("The form is too big to open: its text is larger than %1.")
                           .arg(QLocale().formattedDataSize(maxFormSize)));
    const bool damaged = inflated == TZipper::TInflateResult::Damaged;
    if (!damaged)
        ParseWithinBudget(document, buffer);
    return damaged;
}

void TFormFile::StartForm(TXmlDocument &document, bool damaged)
{
    m_frame.Reset();
    // A change left over from the previous form must not stamp this one.
    m_frame.m_modified = false;
    m_frame.m_failed = damaged;

    if (!m_frame.m_failed)
        m_frame.m_failed = document.Root().Attribute("Version") != QLatin1String("1.0");
    if (m_frame.OnReadXml)
        m_frame.OnReadXml(&m_frame, document);
}

void TFormFile::ReadInformation(const TXmlNode &root)
{
    for (const TXmlNode &child : root.Find("Information").Children())
        m_frame.Info.SetValue(child.Name(), child.Text());
    m_frame.SetDefaults();
}

void TFormFile::ReadSize(const TXmlNode &gui)
{
    const int width = qBound(0, TextToInt(gui.Attribute("Width"), 500), TVxFrame::MaxExtent);
    const int height =
        qBound(0, TextToInt(gui.Attribute("Height"), 300 - TVxFrame::TopPanelHeight), TVxFrame::MaxExtent);
    m_frame.setGeometry(0, 0, width, height + TVxFrame::TopPanelHeight);
}

void TFormFile::BuildForm(TXmlDocument &document, const TXmlNode &gui)
{
    m_frame.m_loading = true;
    try {
        CreatePages(gui);
        ReadLinks(document);
    } catch (...) {
        // What was built so far stays and the frame stays usable.
        m_frame.m_loading = false;
        m_frame.RefreshPageMenu(false);
        throw;
    }
}

void TFormFile::CreatePages(const TXmlNode &gui)
{
    TComponentNamer namer(&m_frame);
    // Pages are named among the pages alone: checking each name against
    // every control of the form made loading quadratic. The name a page
    // gets from the container is replaced at once, so only the names
    // from the document can clash.
    TComponentNamer pageNamer(m_frame.Pages);
    for (const TXmlNode &pageNode : gui.Find("Pages").Children()) {
        TWinPage *page = m_frame.AddPage(false);
        pageNamer.Name(page, pageNode.Name());
        page->SetCaption(pageNode.Attribute("Caption"));
        page->SetColor(TextToColor(pageNode.Attribute("Color"), m_frame.Color()));
        CreateElements(pageNode, page, namer);
    }
}

void TFormFile::CreateElements(const TXmlNode &pageNode, TWinPage *page, TComponentNamer &namer)
{
    for (const TXmlNode &child : pageNode.Children()) {
        QString className = child.Attribute("Class");
        if (!className.isEmpty() && className.at(0) != QLatin1Char('T'))
            className.prepend(QLatin1Char('T'));
        QWidget *element = nullptr;
        if (className.startsWith(QLatin1String("TVx"), Qt::CaseInsensitive))
            element = TElementRegistry::Instance().Create(className, &m_frame);
        if (!element) {
            m_frame.m_failed = true;
            continue;
        }
        element->setParent(page);
        element->show();
        namer.Name(element, child.Name());
    }
}

void TFormFile::ReadLinks(TXmlDocument &document)
{
    const QList<TXMLLink *> links = m_frame.Links();
    TXmlNameIndex index;
    for (TXMLLink *link : links) {
        link->Locate(document, index, true);
        link->ReadXml();
    }
    for (TXMLLink *link : links)
        link->Loaded();
}

void TFormFile::FinishForm()
{
    m_frame.m_modified = false;
    m_frame.SetModified(false);
    if (m_frame.PageCount() > 0)
        m_frame.SetActivePageIndex(0);
    m_frame.SetDefaults();

    const bool showButtons = !m_frame.Designing();
    const TValueStrings &info = m_frame.Info;
    m_frame.VxInternalSaveButton->setVisible(showButtons
                                             && TFormInfo::BoolValue(info, QStringLiteral("AllowSave"), true));
    m_frame.VxInternalPrintButton->setVisible(showButtons
                                              && TFormInfo::BoolValue(info, QStringLiteral("AllowPrint"), true));
    m_frame.m_loading = false;
    m_frame.RefreshPageMenu(false);

    const bool failed = m_frame.m_failed;
    TVxFrame *frame = &m_frame;
    TDelayObject::Create(
        0,
        [frame, failed] {
            if (failed)
                Dialogs().ShowMessage(QString::fromLatin1(TFormInfo::CannotReadMessage));
            else
                frame->ShowStartupMessage();
        },
        frame);
}

// ---------------------------------------------------------------- saving

void TFormFile::SaveToFile(const QString &fileName, TFormFileFlags flags)
{
    m_frame.Info.SetValue(QStringLiteral("FileName"), m_frame.Designing() ? QString() : fileName);
    // Written aside and renamed into place: a failed save leaves the previous file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EVxError(FileError(QStringLiteral("Cannot create file"), fileName, file.errorString()));
    SaveToStream(file, flags);
    if (!file.commit())
        throw EVxError(FileError(QStringLiteral("Cannot write file"), fileName, file.errorString()));
}

void TFormFile::SaveToStream(QIODevice &stream, TFormFileFlags flags)
{
    TXmlDocument document(QStringLiteral("VxForm"));
    TXmlNameIndex index;
    WriteHead(document, index, flags);

    QByteArray bytes;
    qsizetype textSize = 0; // of a compressed form, before compression
    if (!(flags & ffPlain) && (flags & ffLayout) && (flags & ffValues) && !m_frame.OnWriteXml
        && WriteCompressedInStages(document, index, flags, bytes, textSize)) {
    } else {
        WriteBody(document, index, flags);
        bytes = Serialise(document, flags, textSize);
    }
    WriteBytes(stream, bytes, flags, textSize);
}

void TFormFile::WriteDocument(TXmlDocument &document, TFormFileFlags flags)
{
    TXmlNameIndex index;
    WriteHead(document, index, flags);
    WriteBody(document, index, flags);
}

void TFormFile::WriteHead(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags)
{
    document.Root().SetAttribute("Version", QStringLiteral("1.0"));
    if (flags & ffInformation)
        WriteInformation(document, index);
    if (flags & ffLayout)
        WritePages(document);
}

void TFormFile::WriteBody(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags)
{
    WriteLinks(document, index, flags);
    if (m_frame.OnWriteXml)
        m_frame.OnWriteXml(&m_frame, document);
}

void TFormFile::WriteInformation(TXmlDocument &document, TXmlNameIndex &index)
{
    m_frame.SetDefaults();
    const TValueStrings &info = m_frame.Info;
    TXmlNode information = document.Root().FindOrCreate("Information");
    for (int i = 0; i < info.Count(); ++i)
        index.FindOrCreate(information, info.Names(i)).SetText(ValueFromIndex(info, i));
}

void TFormFile::WritePages(TXmlDocument &document)
{
    TXmlNode gui = document.Root().FindOrCreate("GUI");
    gui.SetAttribute("Width", IntToText(m_frame.width()));
    gui.SetAttribute("Height", IntToText(m_frame.height() - TVxFrame::TopPanelHeight));
    TXmlNode pages = gui.FindOrCreate("Pages");
    for (int i = 0; i < m_frame.PageCount(); ++i) {
        TWinPage *page = m_frame.Page(i);
        TXmlNode pageNode = pages.FindOrCreate(page->objectName());
        pageNode.SetAttribute("Caption", page->Caption());
        pageNode.SetAttribute("Color", ColorToText(page->Color()));
    }
}

void TFormFile::WriteLinks(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags)
{
    for (TXMLLink *link : m_frame.Links()) {
        link->WriteFlags = flags;
        link->Locate(document, index, false);
        link->WriteXml();
    }
}

QByteArray TFormFile::Serialise(TXmlDocument &document, TFormFileFlags flags, qsizetype &textSize) const
{
    if ((flags & ffPlain) && (flags & ffTextList))
        return document.SaveTextList();
    if (flags & ffPlain)
        return document.SaveReadable();
    return Compress(document, textSize);
}

namespace {

// The compact text of a form goes to compression in two parts: up to the end
// of the GUI block, and what follows it, the reply. The reply repeats itself
// more than anything else in a form, which makes it the slowest text to
// deflate at the best compression; as a part of its own it can be deflated
// on the other cores while the pages are still being written.
class TFormTextParts
{
public:
    explicit TFormTextParts(qsizetype maxFormSize) : m_maxFormSize(maxFormSize), m_head(Sink(0)), m_tail(Sink(1)) { }

    // Declaration, root start and the root's children before the GUI block.
    void WriteHead(const TXmlNode &root, const TXmlNode &gui)
    {
        m_head.Declaration();
        m_head.Begin(root);
        for (const TXmlNode &child : root.Children()) {
            if (child == gui)
                break;
            m_head.Element(child);
        }
    }
    // The root's children after the GUI block and the root's end.
    void WriteTail(const TXmlNode &root, const TXmlNode &gui)
    {
        bool past = false; // without a GUI block the head holds every child
        for (const TXmlNode &child : root.Children()) {
            if (past)
                m_tail.Element(child);
            past = past || child == gui;
        }
        m_tail.End(root);
        m_tail.Flush();
    }
    TCompactWriter &Head() { return m_head; }

    // The compressed bytes; TextSize tells the length of the text.
    QByteArray Finish(qsizetype &textSize)
    {
        m_head.Flush();
        m_tail.Flush();
        textSize = m_textSize;
        return m_zip.Finish();
    }

private:
    TCompactWriter::TSink Sink(int part)
    {
        return [this, part](QByteArrayView piece) {
            m_textSize += piece.size();
            // Past the limit the save is refused: compressing more is wasted.
            if (m_textSize <= m_maxFormSize)
                m_zip.Append(piece, part);
        };
    }

    qsizetype m_maxFormSize;
    qsizetype m_textSize = 0;
    TZipWriter m_zip{ 2 };
    TCompactWriter m_head;
    TCompactWriter m_tail;
};

} // namespace

QByteArray TFormFile::Compress(const TXmlDocument &document, qsizetype &textSize) const
{
    const TXmlNode root = document.Root();
    const TXmlNode gui = root.Find("GUI");
    TFormTextParts parts(m_frame.MaxFormSize());
    parts.WriteHead(root, gui);
    if (!gui.IsNull())
        parts.Head().Element(gui);
    parts.WriteTail(root, gui);
    return parts.Finish(textSize);
}

bool TFormFile::WriteCompressedInStages(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags,
                                        QByteArray &bytes, qsizetype &textSize)
{
    // Each element writes its layout under its page and its values under the
    // reply, and a handler adding to the document afterwards is ruled out: so
    // the reply's text can be handed to compression first, and each page's
    // text as soon as the page's elements are written, while compression runs
    // on the other cores. The order of the elements within each part is the
    // links' order, so the bytes are those of writing all links first and the
    // whole document then.
    const QList<TXMLLink *> &links = m_frame.Links();
    QHash<const QWidget *, QList<qsizetype>> linksOnPage;
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QWidget *parent = links[i]->Element()->parentWidget();
        if (!qobject_cast<const TWinPage *>(parent) || parent->parentWidget() != m_frame.Pages)
            return false; // an element off the pages: its node may go anywhere
        linksOnPage[parent].append(i);
    }

    const TXmlNode root = document.Root();
    const TXmlNode gui = root.Find("GUI");
    const TXmlNode pages = gui.Find("Pages");
    TFormTextParts parts(m_frame.MaxFormSize());

    // Each name is read once for both passes: reading it is not cheap.
    QList<QString> names(links.size());
    for (qsizetype i = 0; i < links.size(); ++i) {
        TXMLLink *link = links[i];
        link->WriteFlags = flags & ~ffLayout;
        names[i] = link->Element()->objectName();
        link->Locate(document, index, false, names[i]);
        link->WriteXml();
    }
    parts.WriteTail(root, gui);

    parts.WriteHead(root, gui);
    TCompactWriter &xml = parts.Head();
    xml.Begin(gui);
    if (m_frame.PageCount() > 0) {
        xml.Begin(pages);
        for (int i = 0; i < m_frame.PageCount(); ++i) {
            for (const qsizetype at : linksOnPage.value(m_frame.Page(i))) {
                TXMLLink *link = links[at];
                link->WriteFlags = flags & ~ffValues;
                link->Locate(document, index, false, names[at]);
                link->WriteXml();
            }
            xml.Element(index.FindOrCreateNamedAs(pages, m_frame.Page(i)));
        }
        xml.End(pages);
    } else {
        xml.Element(pages); // no pages, so no elements either
    }
    xml.End(gui);
    for (TXMLLink *link : links)
        link->WriteFlags = flags;
    bytes = parts.Finish(textSize);
    return true;
}

void TFormFile::WriteBytes(QIODevice &stream, const QByteArray &bytes, TFormFileFlags flags, qsizetype textSize) const
{
    const qsizetype maxFormSize = m_frame.MaxFormSize();
    // The reader refuses a compressed form with more text than this: written,
    // it could never be opened again.
    if (textSize > maxFormSize)
        throw EVxError(QStringLiteral("The form is too big to save: its text would be larger than %1, and it "
                                      "could not be opened again. Make its attachments or pictures smaller.")
                           .arg(QLocale().formattedDataSize(maxFormSize)));
    // Deflating fails only when memory runs out; an empty file must not pass
    // for a saved form then.
    if (!(flags & ffPlain) && bytes.isEmpty())
        throw EVxError(QStringLiteral("The form could not be compressed"));
    if (stream.write(bytes) != bytes.size())
        throw EVxError(QStringLiteral("Stream write error: %1").arg(stream.errorString()));
}
