/*
 * Paints a bevelled box, an etched frame, a two-pixel line along one edge, or nothing. It uses the
 * button shadow and highlight colours, swapped between lowered and raised. Each setter stores its
 * value and repaints.
 */
#include "controls/bevel.h"

#include <QPainter>

namespace {

// Top and left edges in TopLeft, bottom and right in BottomRight; the corners
// from (Left, Bottom) over (Right, Top) belong to the top-left colour.
void BevelRect(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.setPen(bottomRight);
    // The bottom-right lines start at top + 1 and stop at left + 1, so they do not repaint the two
    // corners the first pen drew.
    painter.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.left() + 1, r.bottom());
}

} // namespace

TBevel::TBevel(QWidget *parent) : TGraphicControl(parent)
{
    resize(50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    m_shape = shape;
    update();
}

void TBevel::SetStyle(TBevelStyle style)
{
    m_style = style;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor highlight = ColorToQColor(clBtnHighlight);
    // Lowered puts the shadow on the top and left and the highlight on the bottom and right;
    // raised swaps them.
    const QColor first = m_style == bsLowered ? shadow : highlight;
    const QColor second = m_style == bsLowered ? highlight : shadow;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    switch (m_shape) {
    case bsBox:
        // A rectangle built from two points includes both: a 50 by 50 control gets an outline from
        // (0, 0) to (49, 49), just inside its edges.
        BevelRect(painter, QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), first, second);
        break;
    case bsFrame:
        // Two rectangles, one pixel apart, in one colour each: an etched groove
        // (or ridge).
        BevelRect(painter, QRect(QPoint(1, 1), QPoint(w - 1, h - 1)), second, second);
        // This rectangle is drawn last, so where the two cross, the first colour stays on top.
        BevelRect(painter, QRect(QPoint(0, 0), QPoint(w - 2, h - 2)), first, first);
        break;
    case bsTopLine:
        painter.setPen(first);
        painter.drawLine(0, 0, w - 1, 0);
        painter.setPen(second);
        painter.drawLine(0, 1, w - 1, 1);
        break;
    case bsBottomLine:
        // In every line shape the first colour takes the smaller coordinate: a 50-high bottom line
        // uses rows 48 and 49.
        painter.setPen(first);
        painter.drawLine(0, h - 2, w - 1, h - 2);
        painter.setPen(second);
        painter.drawLine(0, h - 1, w - 1, h - 1);
        break;
    case bsLeftLine:
        painter.setPen(first);
        painter.drawLine(0, 0, 0, h - 1);
        painter.setPen(second);
        painter.drawLine(1, 0, 1, h - 1);
        break;
    case bsRightLine:
        painter.setPen(first);
        painter.drawLine(w - 2, 0, w - 2, h - 1);
        painter.setPen(second);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        break;
    case bsSpacer:
        break;
    }
}
