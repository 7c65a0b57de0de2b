/*
 * Pages are stacked inside a container that shows one at a time. Each page fills the container's
 * rectangle, paints its colour, and passes mouse presses, clicks and double clicks to the
 * container's callbacks. The container keeps the ordered page list, the active page and its index,
 * and a count of case-folded page names. Every page updates that count through PageRenamed
 * whenever its object name changes, and NewPageName reads it. SetActivePage swaps the visible page
 * and moves focus off controls about to be hidden, while MovePage, DeletePage, SetPageOrder and
 * ClearPages drop the active page through ClearActive.
 */
#include "controls/winpages.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/taborder.h"
#include "base/vxerror.h"

TWinPage::TWinPage(TWinPages *container) : QWidget(container), m_namedIn(container)
{
    // paintEvent fills every exposed rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new page stays hidden until SetActivePage shows it.
    hide();
    // However the page is renamed (the designer, a load), its container keeps count.
    connect(this, &QObject::objectNameChanged, this, [this](const QString &name) {
        // m_namedIn is fixed at construction, so the count stays with this container even if the
        // page is later reparented.
        if (m_namedIn)
            m_namedIn->PageRenamed(this, name);
    });
}

TWinPage::~TWinPage()
{
    // An empty name removes this page's count and adds none; the container's destructor deletes
    // its pages while m_pageNames still exists.
    if (m_namedIn)
        m_namedIn->PageRenamed(this, QString());
}

TWinPages *TWinPage::Container() const
{
    // Unlike m_namedIn, this is the current parent, so mouse callbacks reach only a container that
    // actually holds the page.
    return qobject_cast<TWinPages *>(parentWidget());
}

void TWinPage::SetColor(TColor color)
{
    m_color = color;
    // Controls that take their parent's colour read it from the palette.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorToQColor(color));
    setPalette(pal);
    update();
}

void TWinPage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the exposed part is repainted.
    painter.fillRect(event->rect(), ColorToQColor(m_color));
}

bool TWinPage::focusNextPrevChild(bool next)
{
    // The page's own tab order comes first; Qt's focus chain is used only when that finds no next
    // control.
    return FocusNextChildInTabOrder(this, next) || QWidget::focusNextPrevChild(next);
}

void TWinPage::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (auto *container = Container(); container && container->OnMouseDown) {
        // Every page's geometry is the container's rect, so page coordinates equal container
        // coordinates.
        const QPoint at = event->position().toPoint();
        container->OnMouseDown(container, event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TWinPage::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the page, after dragging out, is not a click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (auto *container = Container(); container && container->OnClick)
        container->OnClick(container);
}

void TWinPage::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (auto *container = Container(); container && container->OnDblClick)
        container->OnDblClick(container);
}

TWinPages::TWinPages(QWidget *parent) : QWidget(parent)
{
    resize(150, 150);
}

TWinPages::~TWinPages()
{
    // Pages go first, while the container is still whole: elements on them
    // may ask their owner about the container as they are destroyed.
    ClearActive();
    // Each page's destructor calls PageRenamed on this container, which still needs m_pageNames.
    qDeleteAll(m_pages);
    m_pages.clear();
    // Pages taken out of the order go too, while the name count they report to
    // still exists.
    qDeleteAll(findChildren<TWinPage *>(Qt::FindDirectChildrenOnly));
}

void TWinPages::PageRenamed(TWinPage *page, const QString &name)
{
    // The old key is decremented and erased at zero, then the new key is counted. For example,
    // "Page1" and "PAGE1" give "page1" a count of 2, and renaming one of them leaves 1.
    if (!page->m_nameKey.isEmpty()) {
        const auto counted = m_pageNames.find(page->m_nameKey);
        if (counted != m_pageNames.end() && --*counted <= 0)
            m_pageNames.erase(counted);
    }
    page->m_nameKey = name.toCaseFolded();
    if (!page->m_nameKey.isEmpty())
        ++m_pageNames[page->m_nameKey];
}

QString TWinPages::NewPageName() const
{
    // The first free number from 1 to 100 as TComponentQuery::UniqueName finds
    // it among this control's components, which are its pages; with all of
    // them taken, 101 unchecked.
    const QString base = QStringLiteral("Page");
    int number = 1;
    // Names are compared case-folded. With Page1 and page3 taken, 2 is free and "Page2" is
    // returned.
    while (number <= 100 && m_pageNames.contains((base + QString::number(number)).toCaseFolded()))
        ++number;
    return base + QString::number(number);
}

void TWinPages::SetColor(TColor color)
{
    m_color = color;
    update();
}

TWinPage *TWinPages::Pages(int index) const
{
    if (index < 0 || index >= m_pages.size())
        throw EVxError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_pages[index];
}

TWinPage *TWinPages::AddPage(bool activate)
{
    auto *page = new TWinPage(this);
    m_pages.append(page);
    // The objectNameChanged connection counts this name at once, so the next AddPage sees it
    // taken.
    page->setObjectName(NewPageName());
    page->SetCaption(page->objectName());
    page->SetColor(m_color);
    page->setFont(font());
    page->setGeometry(rect());
    if (activate)
        SetActivePage(page);
    return page;
}

void TWinPages::SetActivePage(TWinPage *page)
{
    if (!page || page == m_activePage)
        return;
    QWidget *form = window();
    QWidget *focused = form ? form->focusWidget() : nullptr;
    // Focus must never rest on a control that is about to be hidden.
    if (focused && isAncestorOf(focused))
        setFocus();

    // The new page is raised and shown before the old one is hidden.
    page->raise();
    page->setGeometry(rect());
    page->show();
    if (m_activePage)
        m_activePage->hide();
    m_activePage = page;
    // -1 when the page is a child but no longer in m_pages.
    m_activeIndex = m_pages.indexOf(page);

    if (form && form->focusWidget() == this)
        FocusFirstControl();
    Change();
}

void TWinPages::FocusFirstControl()
{
    // The fallback walks all descendants and takes the first that accepts focus, is enabled and
    // would be visible in the window.
    if (m_activePage && !FocusFirstChildInTabOrder(m_activePage)) {
        // No tab stop: any control that takes the focus at all.
        for (QWidget *child : m_activePage->findChildren<QWidget *>()) {
            if (child->focusPolicy() != Qt::NoFocus && child->isEnabled() && child->isVisibleTo(window())) {
                child->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
}

void TWinPages::SetActivePageIndex(int index)
{
    // Out of range is ignored here, while Pages throws.
    if (index >= 0 && index < m_pages.size())
        SetActivePage(m_pages[index]);
}

void TWinPages::Change()
{
    if (OnChange)
        OnChange(this, m_activePage, m_activeIndex);
}

void TWinPages::MovePage(int curIndex, int newIndex)
{
    if (curIndex < 0 || curIndex >= m_pages.size() || newIndex < 0 || newIndex >= m_pages.size())
        throw EVxError(QStringLiteral("List index out of bounds (%1)")
                           .arg(curIndex < 0 || curIndex >= m_pages.size() ? curIndex : newIndex));
    m_pages.move(curIndex, newIndex);
    // Only the record of the active page is dropped; the owner picks the page to show next.
    ClearActive();
}

void TWinPages::DeletePage(TWinPage *page)
{
    if (!m_pages.removeOne(page))
        return;
    // The destructor removes the page's name from the count.
    delete page;
    ClearActive();
}

void TWinPages::SetPageOrder(const QList<TWinPage *> &pages)
{
    // Pages left out of the list stay children, and the destructor deletes them through
    // findChildren.
    m_pages = pages;
    ClearActive();
}

void TWinPages::ClearPages()
{
    ClearActive();
    // m_pages is emptied before any delete, so no page is deleted twice.
    const QList<TWinPage *> pages = std::exchange(m_pages, {});
    for (TWinPage *page : pages)
        delete page;
}

QList<std::pair<QString, TWinPage *>> TWinPages::GetPageCaptions() const
{
    QList<std::pair<QString, TWinPage *>> captions;
    captions.reserve(m_pages.size());
    for (TWinPage *page : m_pages)
        captions.append({ page->Caption(), page });
    return captions;
}

void TWinPages::ClearActive()
{
    m_activePage = nullptr;
    m_activeIndex = -1;
}

void TWinPages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden pages are resized too, so a page shown later already fits.
    for (TWinPage *page : std::as_const(m_pages))
        page->setGeometry(rect());
}
