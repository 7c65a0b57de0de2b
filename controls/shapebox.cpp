/*
 * Draws a single line or outlined shape, with its pen and fill styles mapped onto Qt's own; each
 * setter stores its value and repaints.
 */
#include "controls/shapebox.h"

#include <QPainter>

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style)
{
    // bsSolid and any value outside the enumeration fall through to a solid fill.
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    // psInsideFrame draws as a plain solid line, as do values outside the enumeration.
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

TShapeBox::TShapeBox(QWidget *parent) : TGraphicControl(parent)
{
    resize(65, 65);
}

void TShapeBox::SetShape(TShapeBoxType shape)
{
    m_shape = shape;
    update();
}

void TShapeBox::SetShapeColor(TColor color)
{
    m_shapeColor = color;
    update();
}

void TShapeBox::SetShapeStyle(TBrushStyle style)
{
    m_shapeStyle = style;
    update();
}

void TShapeBox::SetPenColor(TColor color)
{
    m_penColor = color;
    update();
}

void TShapeBox::SetPenStyle(TPenStyle style)
{
    m_penStyle = style;
    update();
}

void TShapeBox::SetPenWidth(int width)
{
    if (width < 1 || width > 10)
        return;
    m_penWidth = width;
    update();
}

void TShapeBox::paintEvent(QPaintEvent *)
{
    // The shape's box is the client area less one pixel all round; its right
    // and bottom edges are the last pixels drawn.
    const int right = width() - 2;
    const int bottom = height() - 2;
    QPainter painter(this);
    // Lines are drawn with a one-pixel pen whatever PenWidth is; the pen width is raised only for
    // the outlined shapes below.
    QPen pen(ColorToQColor(m_penColor), 1, ToQtPenStyle(m_penStyle));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(QBrush(ColorToQColor(m_shapeColor), ToQtBrushStyle(m_shapeStyle)));

    switch (m_shape) {
    case sbtHorizontalLine:
        // Example: PenWidth 3 on a box 65 wide draws rows 1, 2 and 3, each from column 1 to column
        // 63.
        for (int i = 1; i <= m_penWidth; ++i)
            painter.drawLine(1, i, right, i);
        return;
    case sbtVerticalLine:
        for (int i = 1; i <= m_penWidth; ++i)
            painter.drawLine(i, 1, i, bottom);
        return;
    default:
        break;
    }

    // Miter joins keep the corners of a thick rectangle square.
    pen.setWidth(m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const QRect box(QPoint(1, 1), QPoint(right, bottom));
    // A quarter of the shorter side less one: a 65x65 box gives 64 / 4 = 16, so the rounded
    // corners get radius 8.
    const int corner = qMin(width() - 1, height() - 1) / 4;
    if (m_shape == sbtRectangle) {
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else if (m_shape == sbtRoundRect) {
        painter.drawRoundedRect(box.adjusted(0, 0, -1, -1), corner / 2.0, corner / 2.0);
    } else {
        painter.drawEllipse(box.adjusted(0, 0, -1, -1));
    }
}
