#include "controls/tabrow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <utility>

#include "base/widgetcolors.h"

namespace {

// Space between a tab's text and its slanted sides.
constexpr int TextPadding = 6;

} // namespace

TTabrow::TTabrow(QWidget *parent) : QWidget(parent)
{
    resize(400, 21);
}

void TTabrow::SetTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    if (m_tabIndex >= m_tabs.size())
        m_tabIndex = -1;
    update();
}

void TTabrow::SetTabIndex(int index)
{
    if (index < -1 || index >= m_tabs.size() || index == m_tabIndex)
        return;
    m_tabIndex = index;
    update();
}

void TTabrow::SetBackgroundColor(TColor color)
{
    m_backgroundColor = color;
    update();
}

void TTabrow::SetSelectedColor(TColor color)
{
    m_selectedColor = color;
    update();
}

void TTabrow::SetUnselectedColor(TColor color)
{
    m_unselectedColor = color;
    update();
}

QList<QRect> TTabrow::TabRects() const
{
    QList<QRect> rects;
    const QFontMetrics metrics(font());
    const int tabHeight = qMax(1, height() - 2);
    int left = StartMargin;
    for (const QString &tab : m_tabs) {
        const int width = metrics.horizontalAdvance(tab) + 2 * (Slant + TextPadding);
        rects.append(QRect(left, 0, width, tabHeight));
        left += width - Slant;
    }
    return rects;
}

QRect TTabrow::TabRect(int index) const
{
    const QList<QRect> rects = TabRects();
    return index >= 0 && index < rects.size() ? rects.at(index) : QRect();
}

int TTabrow::TabAt(const QPoint &pos) const
{
    const QList<QRect> rects = TabRects();
    for (int i = 0; i < rects.size(); ++i) {
        const QRect &rect = rects.at(i);
        if (pos.y() >= rect.top() && pos.y() <= rect.bottom() && pos.x() >= rect.left() + Slant / 2
            && pos.x() < rect.left() + rect.width() - Slant / 2)
            return i;
    }
    return -1;
}

QSize TTabrow::sizeHint() const
{
    return QSize(400, 21);
}

void TTabrow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(m_backgroundColor));
    const QList<QRect> rects = TabRects();
    // Tabs past the row's end or outside the part to repaint are not drawn:
    // a floating row is painted on every page, often many rows at once.
    // The antialiased outline reaches half a pixel beyond a tab's rectangle.
    const QRect exposed = event->rect().adjusted(-1, -1, 1, 1);
    auto paintTab = [&](int i) {
        if (rects.at(i).intersects(exposed))
            PaintTab(painter, rects.at(i), i);
    };
    painter.setFont(font());
    for (int i = 0; i < rects.size(); ++i)
        if (i != m_tabIndex)
            paintTab(i);
    // The line runs over the tabs behind and under the selected one, which is
    // drawn last and so lies in front.
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawLine(0, 0, width() - 1, 0);
    if (m_tabIndex >= 0 && m_tabIndex < rects.size())
        paintTab(m_tabIndex);
}

void TTabrow::PaintTab(QPainter &painter, const QRect &rect, int index) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = index == m_tabIndex;
    const QPointF topLeft(rect.left(), rect.top());
    const QPointF bottomLeft(rect.left() + Slant, rect.bottom());
    const QPointF bottomRight(rect.left() + rect.width() - Slant, rect.bottom());
    const QPointF topRight(rect.left() + rect.width(), rect.top());

    QPainterPath outline(topLeft);
    outline.lineTo(bottomLeft);
    outline.lineTo(bottomRight);
    outline.lineTo(topRight);
    painter.fillPath(outline, ColorToQColor(selected ? m_selectedColor : m_unselectedColor));
    // No edge along the top: the tabs hang from the row's top line, and the
    // selected tab opens into what lies above it.
    painter.strokePath(outline, QPen(ColorToQColor(clBtnShadow)));

    painter.setPen(ColorToQColor(FontColor(this, clWindowText)));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, m_tabs.at(index));
    painter.restore();
}

void TTabrow::mousePressEvent(QMouseEvent *event)
{
    m_pressedTab = event->button() == Qt::LeftButton ? TabAt(event->position().toPoint()) : -1;
    if (m_pressedTab >= 0)
        SetTabIndex(m_pressedTab);
}

void TTabrow::mouseReleaseEvent(QMouseEvent *event)
{
    // The choice was made on the press; the release reports it, so that a
    // handler that moves this row elsewhere does not cut a mouse press short.
    if (event->button() != Qt::LeftButton || std::exchange(m_pressedTab, -1) < 0)
        return;
    if (OnClick)
        OnClick(this);
}
