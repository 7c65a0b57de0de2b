#include "core/vxframe.h"

#include <QBuffer>
#include <QDir>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>
#include <QMetaProperty>
#include <QShortcut>

#include "base/componentquery.h"
#include "base/delayobject.h"
#include "base/dialogs.h"
#include "base/vxerror.h"
#include "base/zipper.h"
#include "controls/dynmenu.h"
#include "controls/simplecontrol.h"
#include "controls/smallbutton.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/forminfo.h"
#include "core/formprinter.h"
#include "base/taborder.h"
#include "core/framebuttonart.h"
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

TVxFrame::TVxFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VxFrame"));
    resize(500, 300);
    QFont frameFont(QStringLiteral("MS Sans Serif"));
    frameFont.setPixelSize(11);
    setFont(frameFont);

    CreateButtons();

    Pages = new TWinPages(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    SetComponentOwner(Pages, this);
    Pages->OnChange = [this](TWinPages *, TWinPage *page, int index) { PagesChange(page, index); };

    TFormInfo::Reset(Info);
    TFormInfo::SetDefaults(Info, m_designing, false);
    Info.OnChange = [this] { InfoChanged(); };

    // Keyboard users move between pages as in any paged window.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { SetActivePageIndex(ActivePageIndex() + 1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { SetActivePageIndex(ActivePageIndex() - 1); });
}

TVxFrame::~TVxFrame()
{
    // Pages and their elements first: each element's link leaves Links as it goes.
    m_destroying = true;
    Info.OnChange = nullptr;
    delete Pages;
    Pages = nullptr;
    // The frame owns its elements wherever they stand: one created for it
    // but never placed on a page goes with it too.
    while (!m_links.isEmpty()) {
        TXMLLink *link = m_links.takeLast();
        m_linked.remove(link);
        delete link->Element();
    }
}

void TVxFrame::CreateButtons()
{
    VxInternalTopPanel = new TSimpleControl(this);
    VxInternalTopPanel->setObjectName(QStringLiteral("VxInternalTopPanel"));
    VxInternalTopPanel->SetColor(clWhite);

    const struct {
        TSmallButton *&button;
        const char *name;
        int left, width;
        QPixmap bitmap;
        QString hint;
    } buttons[] = {
        {VxInternalInfoButton, "VxInternalInfoButton", 0, 16, FrameButtonArt::Information(), QStringLiteral("Information")},
        {VxInternalSaveButton, "VxInternalSaveButton", 20, 16, FrameButtonArt::Save(), QStringLiteral("Save")},
        {VxInternalPrintButton, "VxInternalPrintButton", 40, 16, FrameButtonArt::Print(), QStringLiteral("Print")},
        {VxInternalPagesButton, "VxInternalPagesButton", 60, 56, FrameButtonArt::Pages(), QStringLiteral("Page")},
    };
    for (const auto &entry : buttons) {
        entry.button = new TSmallButton(VxInternalTopPanel);
        entry.button->setObjectName(QString::fromLatin1(entry.name));
        SetComponentOwner(entry.button, this);
        entry.button->setGeometry(entry.left, 0, entry.width, TopPanelHeight);
        entry.button->SetBitmap(entry.bitmap);
        entry.button->setToolTip(entry.hint);
    }
    VxInternalPagesButton->SetColor(clSilver);

    VxInternalPagesMenu = new TDynMenu(this);
    VxInternalPagesMenu->setObjectName(QStringLiteral("VxInternalPagesMenu"));
    VxInternalPagesMenu->DynStart = 0;
    VxInternalPagesMenu->OnClick = [this](QObject *) { SetActivePageIndex(VxInternalPagesMenu->ClickedIndex); };
    VxInternalPagesButton->SetPopupMenu(VxInternalPagesMenu);

    VxInternalInfoButton->OnClick = [this](QObject *) { Raise(OnInfoClick); };
    VxInternalSaveButton->OnClick = [this](QObject *) { Raise(OnSaveClick); };
    VxInternalPrintButton->OnClick = [this](QObject *) { TFormPrinter(*this).Execute(); };
    VxInternalPagesButton->OnClick = [this](QObject *) { PopupPagesMenu(); };
    VxInternalPagesButton->OnPaint = [this](TSmallButton *button, QPainter &canvas) { PaintPagesButton(button, canvas); };
}

void TVxFrame::Raise(const TNotifyEvent &event)
{
    if (event)
        event(this);
}

// ---------------------------------------------------------------- files

void TVxFrame::LoadFromFile(const QString &fileName)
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

    Info.SetValue(QStringLiteral("FileName"), m_designing ? QString() : fileName);
    Raise(OnPageChange);
    Raise(OnInfoChange);
    Raise(OnFormLoaded);
}

void TVxFrame::LoadFromStream(QIODevice &stream, TFormFileFlags flags)
{
    // Inflated and parsed before the reset: a form too big to open leaves the
    // one on screen as it was.
    QByteArray buffer = stream.readAll();
    const TZipper::TInflateResult inflated =
        (flags & ffPlain) ? TZipper::TInflateResult::Inflated : TZipper::Inflate(buffer, m_maxFormSize);
    if (inflated == TZipper::TInflateResult::TooLarge)
        throw EVxError(QStringLiteral("The form is too big to open: its text is larger than %1.")
                           .arg(QLocale().formattedDataSize(m_maxFormSize)));
    TXmlDocument document(QStringLiteral("VxForm"));
    const bool damaged = inflated == TZipper::TInflateResult::Damaged;
    if (!damaged)
        ParseWithinBudget(document, buffer);
    buffer = QByteArray();

    Reset();
    // A change left over from the previous form must not stamp this one.
    m_modified = false;
    m_failed = damaged;

    TXmlNode root = document.Root();
    if (!m_failed)
        m_failed = root.Attribute("Version") != QLatin1String("1.0");
    if (OnReadXml)
        OnReadXml(this, document);

    for (const TXmlNode &child : root.Find("Information").Children())
        Info.SetValue(child.Name(), child.Text());
    SetDefaults();

    TXmlNode gui = root.Find("GUI");
    const int width = qBound(0, TextToInt(gui.Attribute("Width"), 500), MaxExtent);
    const int height = qBound(0, TextToInt(gui.Attribute("Height"), 300 - TopPanelHeight), MaxExtent);
    setGeometry(0, 0, width, height + TopPanelHeight);

    m_loading = true;
    try {
        TComponentNamer namer(this);
        // Pages are named among the pages alone: checking each name against
        // every control of the form made loading quadratic. The name a page
        // gets from the container is replaced at once, so only the names
        // from the document can clash.
        TComponentNamer pageNamer(Pages);
        for (const TXmlNode &pageNode : gui.Find("Pages").Children()) {
            TWinPage *page = AddPage(false);
            pageNamer.Name(page, pageNode.Name());
            page->SetCaption(pageNode.Attribute("Caption"));
            page->SetColor(TextToColor(pageNode.Attribute("Color"), m_color));
            CreateElements(pageNode, page, namer);
        }
        const QList<TXMLLink *> links = m_links;
        TXmlNameIndex index;
        for (TXMLLink *link : links) {
            link->Locate(document, index, true);
            link->ReadXml();
        }
        for (TXMLLink *link : links)
            link->Loaded();
    } catch (...) {
        // What was built so far stays and the frame stays usable.
        m_loading = false;
        RefreshPageMenu(false);
        throw;
    }

    m_modified = false;
    SetModified(false);
    if (PageCount() > 0)
        SetActivePageIndex(0);
    SetDefaults();

    const bool showButtons = !m_designing;
    VxInternalSaveButton->setVisible(showButtons && TFormInfo::BoolValue(Info, QStringLiteral("AllowSave"), true));
    VxInternalPrintButton->setVisible(showButtons && TFormInfo::BoolValue(Info, QStringLiteral("AllowPrint"), true));
    m_loading = false;
    RefreshPageMenu(false);

    const bool failed = m_failed;
    TDelayObject::Create(0, [this, failed] {
        if (failed)
            Dialogs().ShowMessage(QString::fromLatin1(TFormInfo::CannotReadMessage));
        else
            ShowStartupMessage();
    }, this);
}

void TVxFrame::CreateElements(const TXmlNode &pageNode, TWinPage *page, TComponentNamer &namer)
{
    for (const TXmlNode &child : pageNode.Children()) {
        QString className = child.Attribute("Class");
        if (!className.isEmpty() && className.at(0) != QLatin1Char('T'))
            className.prepend(QLatin1Char('T'));
        QWidget *element = nullptr;
        if (className.startsWith(QLatin1String("TVx"), Qt::CaseInsensitive))
            element = TElementRegistry::Instance().Create(className, this);
        if (!element) {
            m_failed = true;
            continue;
        }
        element->setParent(page);
        element->show();
        namer.Name(element, child.Name());
    }
}

void TVxFrame::SaveToFile(const QString &fileName, TFormFileFlags flags)
{
    Info.SetValue(QStringLiteral("FileName"), m_designing ? QString() : fileName);
    // Written aside and renamed into place: a failed save leaves the previous file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EVxError(FileError(QStringLiteral("Cannot create file"), fileName, file.errorString()));
    SaveToStream(file, flags);
    if (!file.commit())
        throw EVxError(FileError(QStringLiteral("Cannot write file"), fileName, file.errorString()));
}

void TVxFrame::SaveToStream(QIODevice &stream, TFormFileFlags flags)
{
    TXmlDocument document(QStringLiteral("VxForm"));
    TXmlNode root = document.Root();
    root.SetAttribute("Version", QStringLiteral("1.0"));

    TXmlNameIndex index;
    if (flags & ffInformation) {
        SetDefaults();
        TXmlNode information = root.FindOrCreate("Information");
        for (int i = 0; i < Info.Count(); ++i)
            index.FindOrCreate(information, Info.Names(i)).SetText(ValueFromIndex(Info, i));
    }
    if (flags & ffLayout) {
        TXmlNode gui = root.FindOrCreate("GUI");
        gui.SetAttribute("Width", IntToText(width()));
        gui.SetAttribute("Height", IntToText(height() - TopPanelHeight));
        TXmlNode pages = gui.FindOrCreate("Pages");
        for (int i = 0; i < PageCount(); ++i) {
            TWinPage *page = Page(i);
            TXmlNode pageNode = pages.FindOrCreate(page->objectName());
            pageNode.SetAttribute("Caption", page->Caption());
            pageNode.SetAttribute("Color", ColorToText(page->Color()));
        }
    }
    const auto writeLinks = [this, &document, &index](TFormFileFlags linkFlags) {
        for (TXMLLink *link : std::as_const(m_links)) {
            link->WriteFlags = linkFlags;
            link->Locate(document, index, false);
            link->WriteXml();
        }
    };

    QByteArray bytes;
    qsizetype textSize = 0; // of a compressed form, before compression
    if (!(flags & ffPlain) && (flags & ffLayout) && (flags & ffValues) && !OnWriteXml &&
        WriteCompressedInStages(document, index, flags, bytes, textSize)) {
    } else {
        writeLinks(flags);
        if (OnWriteXml)
            OnWriteXml(this, document);
        if ((flags & ffPlain) && (flags & ffTextList)) {
            bytes = document.SaveTextList();
        } else if (flags & ffPlain) {
            bytes = document.SaveReadable();
        } else {
            bytes = document.SaveCompact();
            textSize = bytes.size();
            if (textSize <= m_maxFormSize)
                TZipper::Compress(bytes);
        }
    }
    // The reader refuses a compressed form with more text than this: written,
    // it could never be opened again.
    if (textSize > m_maxFormSize)
        throw EVxError(QStringLiteral("The form is too big to save: its text would be larger than %1, and it "
                                      "could not be opened again. Make its attachments or pictures smaller.")
                           .arg(QLocale().formattedDataSize(m_maxFormSize)));
    // Deflating fails only when memory runs out; an empty file must not pass
    // for a saved form then.
    if (!(flags & ffPlain) && bytes.isEmpty())
        throw EVxError(QStringLiteral("The form could not be compressed"));
    if (stream.write(bytes) != bytes.size())
        throw EVxError(QStringLiteral("Stream write error: %1").arg(stream.errorString()));
}

bool TVxFrame::WriteCompressedInStages(TXmlDocument &document, TXmlNameIndex &index, TFormFileFlags flags,
                                       QByteArray &bytes, qsizetype &textSize)
{
    // Each element writes its layout under its page and its values under the
    // reply, and a handler adding to the document afterwards is ruled out: so
    // the text of the information and of each page can be handed to
    // compression, which runs on the other cores, as soon as the page's
    // elements are written, and the reply follows. The order of the elements
    // within each part is the links' order, so the bytes are those of writing
    // all links first and the whole document then.
    QHash<const QWidget *, QList<qsizetype>> linksOnPage;
    for (qsizetype i = 0; i < m_links.size(); ++i) {
        const QWidget *parent = m_links[i]->Element()->parentWidget();
        if (!qobject_cast<const TWinPage *>(parent) || parent->parentWidget() != Pages)
            return false; // an element off the pages: its node may go anywhere
        linksOnPage[parent].append(i);
    }

    TZipWriter zip;
    textSize = 0;
    TCompactWriter xml([this, &zip, &textSize](QByteArrayView piece) {
        textSize += piece.size();
        // Past the limit the save is refused: compressing more is wasted.
        if (textSize <= m_maxFormSize)
            zip.Append(piece);
    });
    const TXmlNode root = document.Root();
    const TXmlNode gui = root.Find("GUI");
    const TXmlNode pages = gui.Find("Pages");
    // Each name is read once for both passes: reading it is not cheap.
    QList<QString> names(m_links.size());
    const auto writeLayout = [&](const QList<qsizetype> &which) {
        for (const qsizetype i : which) {
            TXMLLink *link = m_links[i];
            link->WriteFlags = flags & ~ffValues;
            names[i] = link->Element()->objectName();
            link->Locate(document, index, false, names[i]);
            link->WriteXml();
        }
    };

    xml.Declaration();
    xml.Begin(root);
    for (const TXmlNode &child : root.Children()) {
        if (child == gui)
            break;
        xml.Element(child);
    }
    xml.Begin(gui);
    if (PageCount() > 0) {
        xml.Begin(pages);
        for (int i = 0; i < PageCount(); ++i) {
            writeLayout(linksOnPage.value(Page(i)));
            xml.Element(index.FindOrCreateNamedAs(pages, Page(i)));
        }
        xml.End(pages);
    } else {
        xml.Element(pages); // no pages, so no elements either
    }
    xml.End(gui);

    for (qsizetype i = 0; i < m_links.size(); ++i) {
        TXMLLink *link = m_links[i];
        link->WriteFlags = flags & ~ffLayout;
        link->Locate(document, index, false, names[i]);
        link->WriteXml();
        link->WriteFlags = flags;
    }
    bool past = false;
    for (const TXmlNode &child : root.Children()) {
        if (past)
            xml.Element(child);
        past = past || child == gui;
    }
    xml.End(root);
    xml.Flush();
    bytes = zip.Finish();
    return true;
}

QString TVxFrame::ReplyFileName(const QString &ext) const
{
    QString name = Info.ValueOf(QStringLiteral("PostToMethod")) + QLatin1Char('-') + Info.ValueOf(QStringLiteral("ID"));
    if (!ext.isEmpty() && !ext.startsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    return name + ext;
}

QString TVxFrame::DisplayTitle() const
{
    for (const char *name : {"Title", "Name"}) {
        const QString value = Info.ValueOf(QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
    }
    const QString fileName = Info.ValueOf(QStringLiteral("FileName"));
    const QString filePart = fileName.mid(qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (!filePart.isEmpty())
        return filePart;
    const QString id = Info.ValueOf(QStringLiteral("ID"));
    return id.isEmpty() ? QStringLiteral("No name") : id;
}

namespace {

QString VariantToText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return BoolToText(value.toBool());
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToText(value.toDouble());
    default:
        return value.toString();
    }
}

} // namespace

QString TVxFrame::ControlValue(const QString &name) const
{
    try {
        const QObject *component = FindComponent(this, name);
        if (!component)
            return QString();
        const QMetaObject *meta = component->metaObject();
        for (const char *property : {"Text", "Value", "Checked"}) {
            const int index = meta->indexOfProperty(property);
            if (index >= 0)
                return VariantToText(meta->property(index).read(component));
        }
    } catch (const std::exception &) {
        // A host asking about a value must never see an error unwind into it.
    }
    return QString();
}

// ---------------------------------------------------------------- pages

TWinPage *TVxFrame::AddPage(bool activate)
{
    TWinPage *page = Pages->AddPage(false);
    page->SetColor(ActivePage() ? ActivePage()->Color() : m_color);
    if (!m_loading)
        RefreshPageMenu(activate);
    if (activate)
        Pages->SetActivePage(page);
    return page;
}

void TVxFrame::DeletePage(TWinPage *page)
{
    Pages->DeletePage(page);
    if (!m_loading)
        RefreshPageMenu(false);
    VxInternalPagesButton->update();
}

void TVxFrame::SetPageOrder(const QList<TWinPage *> &pages)
{
    Pages->SetPageOrder(pages);
    RefreshPageMenu(false);
}

int TVxFrame::PageCount() const { return Pages->PageCount(); }
TWinPage *TVxFrame::Page(int index) const { return Pages->Pages(index); }
TWinPage *TVxFrame::ActivePage() const { return Pages->ActivePage(); }
int TVxFrame::ActivePageIndex() const { return Pages->ActivePageIndex(); }
QList<std::pair<QString, TWinPage *>> TVxFrame::PageCaptions() const { return Pages->GetPageCaptions(); }
void TVxFrame::SetActivePage(TWinPage *page) { Pages->SetActivePage(page); }
void TVxFrame::SetActivePageIndex(int index) { Pages->SetActivePageIndex(index); }

void TVxFrame::PagesChange(TWinPage *page, int index)
{
    VxInternalTopPanel->SetColor(page ? page->Color() : m_color);
    VxInternalPagesMenu->CheckedIndex = index;
    VxInternalTopPanel->update();
    VxInternalPagesButton->update();
    const QList<TXMLLink *> links = m_links;
    for (TXMLLink *link : links)
        link->PageChanged(page);
    if (!m_designing)
        FocusFirstControl();
    if (!m_loading)
        Raise(OnPageChange);
}

void TVxFrame::FocusFirstControl()
{
    if (TWinPage *page = ActivePage())
        FocusFirstChildInTabOrder(page);
}

void TVxFrame::RefreshPageMenu(bool checkActive)
{
    QStringList captions;
    for (const auto &entry : Pages->GetPageCaptions())
        captions.append(entry.first);
    VxInternalPagesMenu->ItemTexts = captions;
    if (checkActive)
        VxInternalPagesMenu->CheckedIndex = ActivePageIndex();
    const QList<TXMLLink *> links = m_links;
    for (TXMLLink *link : links)
        if (link->OnPagesChanged)
            link->OnPagesChanged(link);
    VxInternalPagesButton->update();
}

void TVxFrame::RefreshColors()
{
    VxInternalTopPanel->SetColor(ActivePage() ? ActivePage()->Color() : m_color);
    RefreshPageMenu(true);
    update();
}

void TVxFrame::ResetSize()
{
    setGeometry(0, 0, 500, 300 + TopPanelHeight);
}

void TVxFrame::SetColor(TColor color)
{
    m_color = color;
    update();
}

void TVxFrame::PopupPagesMenu()
{
    const QPoint at = QCursor::pos();
    VxInternalPagesMenu->Popup(at.x(), at.y());
}

void TVxFrame::PaintPagesButton(TSmallButton *, QPainter &canvas)
{
    canvas.setPen(Qt::black);
    canvas.setFont(font());
    canvas.drawText(QRect(19, 0, VxInternalPagesButton->width() - 19, TopPanelHeight),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                    QStringLiteral("%1/%2").arg(ActivePageIndex() + 1).arg(PageCount()));
}

// ---------------------------------------------------------------- links

void TVxFrame::AddLink(TXMLLink *link)
{
    if (!m_linked.contains(link)) {
        m_linked.insert(link);
        m_links.append(link);
    }
}

void TVxFrame::RemoveLink(TXMLLink *link)
{
    if (m_linked.remove(link))
        m_links.removeOne(link);
}

int TVxFrame::IndexOfLink(const QWidget *control) const
{
    for (int i = 0; i < m_links.size(); ++i)
        if (m_links[i]->Element() == control)
            return i;
    return -1;
}

void TVxFrame::BringLinkToFront(const QWidget *control)
{
    const int index = IndexOfLink(control);
    if (index >= 0)
        m_links.move(index, m_links.size() - 1);
}

void TVxFrame::SendLinkToBack(const QWidget *control)
{
    const int index = IndexOfLink(control);
    if (index > 0)
        m_links.move(index, 0);
}

// ---------------------------------------------------------------- state

void TVxFrame::SetDesigning(bool value)
{
    if (value == m_designing)
        return;
    m_designing = value;
    VxInternalInfoButton->setVisible(!value);
    VxInternalSaveButton->setVisible(!value);
    VxInternalPrintButton->setVisible(!value);
}

bool TVxFrame::IsModified() const
{
    if (m_modified)
        return true;
    for (TXMLLink *link : m_links)
        if (link->Modified())
            return true;
    return false;
}

void TVxFrame::SetModified(bool value)
{
    m_modified = value;
    if (!value)
        for (TXMLLink *link : std::as_const(m_links))
            link->ClearModified();
}

bool TVxFrame::ValidateAll()
{
    // Every link is asked, so that every validation mark is refreshed.
    bool valid = true;
    const QList<TXMLLink *> links = m_links;
    for (TXMLLink *link : links)
        valid = link->Validate() && valid;
    return valid;
}

void TVxFrame::Reset()
{
    TFormInfo::Reset(Info);
    SetDefaults();
    Pages->ClearPages();
    RefreshPageMenu(false);
}

void TVxFrame::SetDefaults()
{
    TFormInfo::SetDefaults(Info, m_designing, IsModified());
}

void TVxFrame::ShowStartupMessage()
{
    if (!m_designing)
        TFormInfo::ShowStartupMessage(Info);
}

void TVxFrame::InfoChanged()
{
    VxInternalInfoButton->setToolTip(Info.ValueOf(QStringLiteral("InformationHint")));
    VxInternalSaveButton->setToolTip(Info.ValueOf(QStringLiteral("SaveHint")));
    VxInternalPrintButton->setToolTip(Info.ValueOf(QStringLiteral("PrintHint")));
    VxInternalPagesButton->setToolTip(Info.ValueOf(QStringLiteral("SelectPageHint")));
    if (!m_loading)
        Raise(OnInfoChange);
}

void TVxFrame::PostOpenFormClick()
{
    TDelayObject::Create(0, [this] { Raise(OnOpenFormClick); }, this);
}

void TVxFrame::PostPosted()
{
    TDelayObject::Create(0, [this] { Raise(OnPosted); }, this);
}

// ---------------------------------------------------------------- widget

void TVxFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(m_color));
}

void TVxFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    VxInternalTopPanel->setGeometry(0, 0, width(), TopPanelHeight);
    Pages->setGeometry(0, TopPanelHeight, width(), qMax(0, height() - TopPanelHeight));
}
