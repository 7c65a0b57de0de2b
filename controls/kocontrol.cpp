#include "controls/kocontrol.h"

#include <QPainter>

TKoControl::TKoControl(QWidget *parent) : TSimpleControl(parent)
{
    SetColor(clWindow);
    ApplyBorder();
}

void TKoControl::SetBorderStyle(TBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    ApplyBorder();
}

void TKoControl::SetCtl3D(bool value)
{
    if (value == m_ctl3D)
        return;
    m_ctl3D = value;
    ApplyBorder();
}

int TKoControl::BorderWidth() const
{
    if (m_borderStyle == bsNone)
        return 0;
    return m_ctl3D ? 2 : 1;
}

void TKoControl::ApplyBorder()
{
    const int border = BorderWidth();
    setContentsMargins(border, border, border, border);
    update();
}

void TKoControl::paintEvent(QPaintEvent *event)
{
    TSimpleControl::paintEvent(event);
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // The focus shows on the frame, where the control's own content never
    // draws; a control without a frame gets a dotted line along its edge.
    const QColor focusColor = ColorToQColor(clHighlight);
    if (m_borderStyle == bsNone) {
        if (hasFocus()) {
            painter.setPen(QPen(focusColor, 0, Qt::DotLine));
            painter.drawRect(r);
        }
        return;
    }
    if (!m_ctl3D) {
        painter.setPen(hasFocus() ? focusColor : QColor(Qt::black));
        painter.drawRect(r);
        return;
    }
    // The sunken client edge: dark outside and light below right, then the
    // darker inner line, which turns the highlight colour while focused.
    const auto edge = [&](const QRect &box, TColor topLeft, TColor bottomRight) {
        painter.setPen(ColorToQColor(topLeft));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(ColorToQColor(bottomRight));
        painter.drawLine(box.bottomLeft() + QPoint(1, 0), box.bottomRight());
        painter.drawLine(box.topRight() + QPoint(0, 1), box.bottomRight());
    };
    edge(r, clBtnShadow, clBtnHighlight);
    if (hasFocus()) {
        painter.setPen(focusColor);
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    } else {
        edge(r.adjusted(1, 1, -1, -1), cl3DDkShadow, cl3DLight);
    }
}
