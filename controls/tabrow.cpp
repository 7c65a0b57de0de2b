#include "controls/tabrow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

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
    // A floating row is painted on every page, and forms repeat the same row
    // on many pages or several times on one: the drawn row is kept in Qt's
    // pixmap cache under what it shows, so each look is drawn once.
    const qreal ratio = devicePixelRatioF();
    const QString key = CacheKey(ratio);
    QPixmap row;
    if (!QPixmapCache::find(key, &row)) {
        row = QPixmap(size() * ratio);
        row.setDevicePixelRatio(ratio);
        QPainter rowPainter(&row);
        PaintRow(rowPainter);
        rowPainter.end();
        QPixmapCache::insert(key, row);
    }
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.drawPixmap(exposed, row, QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
}

QString TTabrow::CacheKey(qreal ratio) const
{
    QString key = QStringLiteral("TTabrow:%1x%2@%3:%4:%5:%6:%7:%8:%9:")
                      .arg(width())
                      .arg(height())
                      .arg(ratio)
                      .arg(m_tabIndex)
                      .arg(m_backgroundColor)
                      .arg(m_selectedColor)
                      .arg(m_unselectedColor)
                      .arg(FontColor(this, clWindowText))
                      .arg(font().key());
    // Each text after its length, so that no two lists of tabs give one key.
    for (const QString &tab : m_tabs)
        key += QString::number(tab.size()) + QLatin1Char(':') + tab;
    return key;
}

void TTabrow::PaintRow(QPainter &painter) const
{
    painter.fillRect(rect(), ColorToQColor(m_backgroundColor));
    const QList<QRect> rects = TabRects();
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < rects.size(); ++i)
        if (i != m_tabIndex && rects.at(i).left() < width())
            PaintTab(painter, rects.at(i), i);
    // The line runs over the tabs behind and under the selected one, which is
    // drawn last and so lies in front.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_tabIndex >= 0 && m_tabIndex < rects.size())
        PaintTab(painter, rects.at(m_tabIndex), m_tabIndex);
}

void TTabrow::PaintTab(QPainter &painter, const QRect &rect, int index) const
{
    const bool selected = index == m_tabIndex;
    const QPointF outline[] = {
        QPointF(rect.left(), rect.top()),
        QPointF(rect.left() + Slant, rect.bottom()),
        QPointF(rect.left() + rect.width() - Slant, rect.bottom()),
        QPointF(rect.left() + rect.width(), rect.top()),
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorToQColor(selected ? m_selectedColor : m_unselectedColor));
    painter.drawPolygon(outline, 4);
    // No edge along the top: the tabs hang from the row's top line, and the
    // selected tab opens into what lies above it. A cosmetic pen draws the
    // one-pixel edge without outlining it as a shape first.
    QPen edge(ColorToQColor(clBtnShadow), 1);
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(outline, 4);

    painter.setPen(ColorToQColor(FontColor(this, clWindowText)));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, m_tabs.at(index));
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
