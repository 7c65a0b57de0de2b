/*
 * Keeps a list of strings, the selected index and a common item height, and paints every item
 * itself in paintEvent instead of using an item view. A vertical scroll bar is created the first
 * time the items overflow the widget, then reused or hidden. ScrollOffset and ItemsWidth count the
 * bar only while it is visible, and ItemRect, ItemAt, painting and scrolling all go through them.
 * Mouse presses, drags and keys move the selection through SetItemIndex, and Click then hands the
 * choice to OnClick.
 */
#include "controls/pagelist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

#include "base/widgetcolors.h"

namespace {

// A right-pointing triangle that grows with the item height, as a symbol
// glyph of the item's height would, but never leaves the margin.
void DrawArrow(QPainter &painter, const QRect &item, const QColor &color)
{
    // Half the item height, bounded to 3..20 and made odd so the tip falls on a middle pixel row;
    // an item height of 16 gives 8|1 = 9, so width 5, centred 4 pixels into the 14-pixel margin.
    const int height = qBound(3, item.height() / 2, 2 * (TPageList::IndicatorMargin - 4)) | 1;
    const int width = height / 2 + 1;
    const int left = item.left() + (TPageList::IndicatorMargin - width) / 2;
    const int top = item.top() + (item.height() - height) / 2;
    const QPoint points[] = { { left, top }, { left + width - 1, top + height / 2 }, { left, top + height - 1 } };
    // Antialiasing is off so the small triangle keeps hard pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(points, 3);
}

} // namespace

TPageList::TPageList(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetControlColor(this, m_color);
    resize(121, 97);
}

void TPageList::SetItems(const QStringList &items)
{
    m_items = items;
    // The old index may not match the new strings, so new items always clear the selection.
    m_itemIndex = -1;
    UpdateScrollBar();
    update();
}

void TPageList::SetItemIndex(int index)
{
    // An out-of-range index, such as Count(), selects none; an unchanged index returns without
    // scrolling or repainting.
    if (index < 0 || index >= Count())
        index = -1;
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    ScrollIntoView(index);
    update();
}

QRect TPageList::ItemRect(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    // With height 16, item 3 at scroll offset 20 starts at y = 48 - 20 = 28.
    return QRect(0, index * m_itemHeight - ScrollOffset(), ItemsWidth(), m_itemHeight);
}

int TPageList::ItemAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= ItemsWidth() || point.y() < 0)
        return -1;
    // Inverse of ItemRect: y 5 at offset 20 gives (5 + 20) / 16 = item 1.
    const int index = (point.y() + ScrollOffset()) / m_itemHeight;
    return index < Count() ? index : -1;
}

void TPageList::SetItemHeight(int height)
{
    if (height <= 0 || height == m_itemHeight)
        return;
    m_itemHeight = height;
    UpdateScrollBar();
    update();
}

void TPageList::SetColor(TColor color)
{
    m_color = color;
    SetControlColor(this, color);
    update();
}

void TPageList::SetSelectedColor(TColor color)
{
    m_selectedColor = color;
    update();
}

void TPageList::SetSelectedFontColor(TColor color)
{
    m_selectedFontColor = color;
    update();
}

void TPageList::SetSelectedFontStyles(TFontStyles styles)
{
    m_selectedFontStyles = styles;
    update();
}

void TPageList::SetIndicator(bool value)
{
    m_indicator = value;
    update();
}

int TPageList::ScrollOffset() const
{
    // A hidden bar keeps its old value, so the offset counts only while the bar is visible.
    return m_scrollBar && m_scrollBar->isVisibleTo(this) ? m_scrollBar->value() : 0;
}

int TPageList::ItemsWidth() const
{
    return m_scrollBar && m_scrollBar->isVisibleTo(this) ? width() - m_scrollBar->width() : width();
}

void TPageList::UpdateScrollBar()
{
    // Ten items of 16 in a height of 97 overflow by 63, so the bar scrolls over 0..63 pixels.
    const int overflow = Count() * m_itemHeight - height();
    if (overflow <= 0) {
        if (m_scrollBar)
            m_scrollBar->hide();
        return;
    }
    if (!m_scrollBar) {
        m_scrollBar = new QScrollBar(Qt::Vertical, this);
        // Each change of the bar's value repaints the list.
        connect(m_scrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_scrollBar->setGeometry(width() - extent, 0, extent, height());
    m_scrollBar->setRange(0, overflow);
    m_scrollBar->setSingleStep(m_itemHeight);
    m_scrollBar->setPageStep(height());
    m_scrollBar->show();
}

void TPageList::ScrollIntoView(int index)
{
    // With no visible bar everything already fits, so there is nothing to scroll.
    if (index < 0 || !m_scrollBar || !m_scrollBar->isVisibleTo(this))
        return;
    const int top = index * m_itemHeight;
    // Scrolls as little as needed: an item above the view goes to the top, one below it to the
    // bottom edge.
    if (top < m_scrollBar->value())
        m_scrollBar->setValue(top);
    else if (top + m_itemHeight > m_scrollBar->value() + height())
        m_scrollBar->setValue(top + m_itemHeight - height());
}

void TPageList::DrawItem(QPainter &painter, int index) const
{
    const bool selected = index == m_itemIndex;
    QFont itemFont = font();
    QColor textColor = ColorToQColor(FontColor(this, clWindowText));
    QColor brush = ColorToQColor(m_color);
    if (selected) {
        brush = ColorToQColor(m_selectedColor);
        textColor = ColorToQColor(m_selectedFontColor);
        SetFontStyles(itemFont, m_selectedFontStyles);
    }
    QRect rect = ItemRect(index);
    painter.fillRect(rect, brush);
    if (m_indicator) {
        if (selected)
            DrawArrow(painter, rect, textColor);
        // The margin is skipped on every item, selected or not, while the indicator is on.
        rect.setLeft(rect.left() + IndicatorMargin);
    }
    painter.setFont(itemFont);
    painter.setPen(textColor);
    painter.drawText(rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_items[index]);
}

void TPageList::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ColorToQColor(m_color));
    // Starts at the first item that is partly visible and stops at the first whose top is below
    // the widget.
    const int first = std::max(0, ScrollOffset() / m_itemHeight);
    for (int index = first; index < Count(); ++index) {
        if (ItemRect(index).top() >= height())
            break;
        // DrawItem changes font, pen and brush, so each item starts from the painter's saved
        // state.
        painter.save();
        DrawItem(painter, index);
        painter.restore();
    }
}

void TPageList::resizeEvent(QResizeEvent *)
{
    UpdateScrollBar();
}

void TPageList::mousePressEvent(QMouseEvent *event)
{
    const int index = ItemAt(event->position().toPoint());
    // Only a left press on an item starts a choice and selects at once.
    m_choosing = event->button() == Qt::LeftButton && index >= 0;
    if (m_choosing)
        SetItemIndex(index);
    event->accept();
}

void TPageList::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging over the items moves the selection with the mouse, as in any list.
    if (m_choosing && (event->buttons() & Qt::LeftButton)) {
        const int index = ItemAt(event->position().toPoint());
        if (index >= 0)
            SetItemIndex(index);
    }
    event->accept();
}

void TPageList::mouseReleaseEvent(QMouseEvent *event)
{
    // The choice is reported only if the release also lands on an item.
    const bool chose = m_choosing && event->button() == Qt::LeftButton && ItemAt(event->position().toPoint()) >= 0;
    m_choosing = false;
    event->accept();
    if (chose)
        Click();
}

void TPageList::keyPressEvent(QKeyEvent *event)
{
    if (Count() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At least one row, so paging still moves when an item is taller than the widget.
    const int visibleRows = std::max(1, height() / m_itemHeight);
    const int current = m_itemIndex;
    int target = current;
    switch (event->key()) {
    case Qt::Key_Up:
        // Up with no selection selects the first item.
        target = current < 0 ? 0 : current - 1;
        break;
    case Qt::Key_Down:
        target = current + 1;
        break;
    case Qt::Key_PageUp:
        target = current - visibleRows;
        break;
    case Qt::Key_PageDown:
        target = current + visibleRows;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = Count() - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Moves past either end stop at it; Down on the last item leaves the target unchanged, so no
    // Click is raised.
    target = std::clamp(target, 0, Count() - 1);
    if (target == current)
        return;
    SetItemIndex(target);
    Click();
}

void TPageList::wheelEvent(QWheelEvent *event)
{
    if (m_scrollBar && m_scrollBar->isVisibleTo(this))
        m_scrollBar->setValue(m_scrollBar->value() - event->angleDelta().y() * m_itemHeight / 120);
    event->accept();
}

void TPageList::Click()
{
    if (OnClick)
        OnClick(this);
}
