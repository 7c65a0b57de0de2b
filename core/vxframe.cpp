/*
 * The form frame widget: a coloured top strip with information, save, print and page buttons,
 * above a TWinPages area, plus the form information Info. The constructor and CreateButtons wire
 * clicks, page changes and Info changes into members that pass them to the host's optional
 * handlers through Raise. While m_loading is set, page menu refreshes and host change events are
 * held back. m_designing hides the user buttons and stops focus moving to the first control. Page
 * operations go to Pages and then refresh the pages menu, which also tells every link that the
 * pages changed.
 */
#include "core/vxframe.h"

#include <QCursor>
#include <QMetaProperty>
#include <QPainter>
#include <QShortcut>

#include "base/componentquery.h"
#include "base/delayobject.h"
#include "base/taborder.h"
#include "controls/dynmenu.h"
#include "controls/simplecontrol.h"
#include "controls/smallbutton.h"
#include "controls/winpages.h"
#include "core/forminfo.h"
#include "core/framebuttonart.h"
#include "xml/xmlvalues.h"

TVxFrame::TVxFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VxFrame"));
    resize(500, 300);
    // The family that stands in for the strip's "MS Sans Serif", named
    // outright: an unknown family makes the font database rank every font
    // on the system before it tries the stand-ins, which the viewer's start
    // would wait for.
    QFont frameFont(QFont::substitute(QStringLiteral("MS Sans Serif")));
    frameFont.setPixelSize(11);
    setFont(frameFont);

    CreateButtons();

    Pages = new TWinPages(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // SetComponentOwner is called for each child that carries a name, so lookups by name can reach
    // them.
    SetComponentOwner(Pages, this);
    Pages->OnChange = [this](TWinPages *, TWinPage *page, int index) { PagesChange(page, index); };

    // Construction passes false for modified because nothing has changed yet. OnChange is attached
    // only afterwards, so filling in the defaults calls no InfoChanged.
    TFormInfo::Reset(Info);
    TFormInfo::SetDefaults(Info, m_designing, false);
    Info.OnChange = [this] { InfoChanged(); };

    // Keyboard users move between pages as in any paged window.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    // The shortcut reacts only while focus is inside the frame, so two frames in one window do not
    // both answer Ctrl+PageDown.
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
    // This is detached first, so nothing in the teardown below reaches InfoChanged on buttons that
    // are being destroyed.
    Info.OnChange = nullptr;
    delete Pages;
    Pages = nullptr;
    // Run after the pages are gone, this deletes the elements that are still linked, including any
    // that were never placed on a page.
    DeleteLinkedElements();
}

void TVxFrame::CreateButtons()
{
    VxInternalTopPanel = new TSimpleControl(this);
    VxInternalTopPanel->setObjectName(QStringLiteral("VxInternalTopPanel"));
    VxInternalTopPanel->SetColor(clWhite);

    // Each entry binds a reference to one of the frame's button pointers, so the loop fills those
    // members. The buttons stand 20 px apart. The pages button is 56 px wide to fit its picture
    // and the "n/m" counter drawn from x 19.
    const struct
    {
        TSmallButton *&button;
        const char *name;
        int left, width;
        QPixmap bitmap;
        QString hint;
    } buttons[] = {
        { VxInternalInfoButton, "VxInternalInfoButton", 0, 16, FrameButtonArt::Information(),
          QStringLiteral("Information") },
        { VxInternalSaveButton, "VxInternalSaveButton", 20, 16, FrameButtonArt::Save(), QStringLiteral("Save") },
        { VxInternalPrintButton, "VxInternalPrintButton", 40, 16, FrameButtonArt::Print(), QStringLiteral("Print") },
        { VxInternalPagesButton, "VxInternalPagesButton", 60, 56, FrameButtonArt::Pages(), QStringLiteral("Page") },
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
    // The clicked menu item's index is used directly as the page index to show.
    VxInternalPagesMenu->OnClick = [this](QObject *) { SetActivePageIndex(VxInternalPagesMenu->ClickedIndex); };
    VxInternalPagesButton->SetPopupMenu(VxInternalPagesMenu);

    VxInternalInfoButton->OnClick = [this](QObject *) { Raise(OnInfoClick); };
    VxInternalSaveButton->OnClick = [this](QObject *) { Raise(OnSaveClick); };
    VxInternalPrintButton->OnClick = [this](QObject *) { VxInternalPrintButtonClick(); };
    VxInternalPagesButton->OnClick = [this](QObject *) { PopupPagesMenu(); };
    VxInternalPagesButton->OnPaint = [this](TSmallButton *button, QPainter &canvas) {
        PaintPagesButton(button, canvas);
    };
}

void TVxFrame::Raise(const TNotifyEvent &event)
{
    // Every host handler is optional, and an empty function is skipped.
    if (event)
        event(this);
}

// ---------------------------------------------------------------- form

QString TVxFrame::ReplyFileName(const QString &ext) const
{
    // Builds the name as PostToMethod, a dash, then ID, adding a dot only when ext lacks one. For
    // example, "mail", "42" and "xml" give "mail-42.xml", ".xml" gives the same, and an empty ext
    // gives "mail-42".
    QString name = Info.ValueOf(QStringLiteral("PostToMethod")) + QLatin1Char('-') + Info.ValueOf(QStringLiteral("ID"));
    if (!ext.isEmpty() && !ext.startsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    return name + ext;
}

QString TVxFrame::DisplayTitle() const
{
    for (const char *name : { "Title", "Name" }) {
        const QString value = Info.ValueOf(QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
    }
    const QString fileName = Info.ValueOf(QStringLiteral("FileName"));
    // This takes whatever follows the last slash of either kind. For example, "C:\forms\a.vxf"
    // gives "a.vxf", and a name with no slash gives -1 + 1 = 0, so the whole name is used.
    const QString filePart =
        fileName.mid(qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (!filePart.isEmpty())
        return filePart;
    const QString id = Info.ValueOf(QStringLiteral("ID"));
    return id.isEmpty() ? QStringLiteral("No name") : id;
}

namespace {

QString VariantToText(const QVariant &value)
{
    // Bools and floating-point values use the form file's text formats; other types fall back to
    // QVariant's own text.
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
        // The first of these properties the component has decides the result. An unknown name, or
        // a component with none of them, gives an empty string.
        for (const char *property : { "Text", "Value", "Checked" }) {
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
    // A new page takes the active page's colour, or the frame's colour when there is no page yet.
    page->SetColor(ActivePage() ? ActivePage()->Color() : m_color);
    // During a load the menu and the links are not refreshed page by page.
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

int TVxFrame::PageCount() const
{
    return Pages->PageCount();
}
TWinPage *TVxFrame::Page(int index) const
{
    return Pages->Pages(index);
}
TWinPage *TVxFrame::ActivePage() const
{
    return Pages->ActivePage();
}
int TVxFrame::ActivePageIndex() const
{
    return Pages->ActivePageIndex();
}
QList<std::pair<QString, TWinPage *>> TVxFrame::PageCaptions() const
{
    return Pages->GetPageCaptions();
}
void TVxFrame::SetActivePage(TWinPage *page)
{
    Pages->SetActivePage(page);
}
void TVxFrame::SetActivePageIndex(int index)
{
    Pages->SetActivePageIndex(index);
}

void TVxFrame::PagesChange(TWinPage *page, int index)
{
    // The strip takes the shown page's colour, and the menu check and the "n/m" counter follow the
    // new index.
    VxInternalTopPanel->SetColor(page ? page->Color() : m_color);
    VxInternalPagesMenu->CheckedIndex = index;
    VxInternalTopPanel->update();
    VxInternalPagesButton->update();
    ShowLinksPage(page);
    if (!m_designing)
        FocusFirstControl();
    // No host event is raised while loading.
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
    // Links hear about every menu rebuild, including after deletes and reordering.
    TellLinksPagesChanged();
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
    // The height is 300 plus the strip, so the page area below it keeps 300 px after resizeEvent
    // lays out the children.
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

// ---------------------------------------------------------------- state

void TVxFrame::SetDesigning(bool value)
{
    if (value == m_designing)
        return;
    m_designing = value;
    // The pages button stays visible in design mode, because page switching is still needed there.
    VxInternalInfoButton->setVisible(!value);
    VxInternalSaveButton->setVisible(!value);
    VxInternalPrintButton->setVisible(!value);
}

void TVxFrame::Reset()
{
    TFormInfo::Reset(Info);
    SetDefaults();
    // Info and its defaults are reset before the pages are cleared, and the menu is rebuilt after
    // the pages are gone.
    Pages->ClearPages();
    RefreshPageMenu(false);
}

void TVxFrame::SetDefaults()
{
    // Unlike construction, this passes the frame's current modified state.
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
    // With zero delay the host handler runs after the current event rather than inside the call
    // that asked for it.
    TDelayObject::Create(
        0, [this] { Raise(OnOpenFormClick); }, this);
}

void TVxFrame::PostPosted()
{
    TDelayObject::Create(
        0, [this] { Raise(OnPosted); }, this);
}

// ---------------------------------------------------------------- widget

void TVxFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the strip and page area's gaps show this colour; the children paint over the rest.
    painter.fillRect(rect(), ColorToQColor(m_color));
}

void TVxFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    VxInternalTopPanel->setGeometry(0, 0, width(), TopPanelHeight);
    // qMax keeps the page area at zero height, never negative, when the frame is shorter than the
    // strip.
    Pages->setGeometry(0, TopPanelHeight, width(), qMax(0, height() - TopPanelHeight));
}
