#pragma once

#include "controls/graphiccontrol.h"

// Values as form files store them.
enum TBevelShape { bsBox = 0, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered = 0, bsRaised };

// Etched lines and boxes in the button shadow and highlight colours; a spacer
// draws nothing.
class TBevel : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent = nullptr);

    TBevelShape Shape() const { return m_shape; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return m_style; }
    void SetStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevelShape m_shape = bsBox;
    TBevelStyle m_style = bsLowered;
};
