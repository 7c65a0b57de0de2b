#pragma once

#include "controls/graphiccontrol.h"

// Values as form files store them.
enum TShapeBoxType { sbtVerticalLine = 0, sbtHorizontalLine = 1, sbtRectangle = 2, sbtRoundRect = 3, sbtEllipse = 4 };
enum TBrushStyle { bsSolid = 0, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TPenStyle { psSolid = 0, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style);
Qt::PenStyle ToQtPenStyle(TPenStyle style);

// A line, rectangle, rounded rectangle or ellipse. Lines are PenWidth
// one-pixel lines side by side, so that they grow away from the edge.
class TShapeBox : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TShapeBox(QWidget *parent = nullptr);

    TShapeBoxType Shape() const { return m_shape; }
    void SetShape(TShapeBoxType shape);
    TColor ShapeColor() const { return m_shapeColor; }
    void SetShapeColor(TColor color);
    TBrushStyle ShapeStyle() const { return m_shapeStyle; }
    void SetShapeStyle(TBrushStyle style);
    TColor PenColor() const { return m_penColor; }
    void SetPenColor(TColor color);
    TPenStyle PenStyle() const { return m_penStyle; }
    void SetPenStyle(TPenStyle style);
    int PenWidth() const { return m_penWidth; }
    // Only 1 to 10; other widths are ignored.
    void SetPenWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TShapeBoxType m_shape = sbtRectangle;
    TColor m_shapeColor = clWhite;
    TBrushStyle m_shapeStyle = bsSolid;
    TColor m_penColor = clBlack;
    TPenStyle m_penStyle = psSolid;
    int m_penWidth = 1;
};
