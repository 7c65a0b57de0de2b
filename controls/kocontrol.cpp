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
    if (m_borderStyle == bsNone)
        return;
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (!m_ctl3D) {
        painter.setPen(Qt::black);
        painter.drawRect(r);
        return;
    }
    // The sunken client edge: dark outside and light below right, then the
    // darker inner line.
    const auto edge = [&](const QRect &box, TColor topLeft, TColor bottomRight) {
        painter.setPen(ColorToQColor(topLeft));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(ColorToQColor(bottomRight));
        painter.drawLine(box.bottomLeft() + QPoint(1, 0), box.bottomRight());
        painter.drawLine(box.topRight() + QPoint(0, 1), box.bottomRight());
    };
    edge(r, clBtnShadow, clBtnHighlight);
    edge(r.adjusted(1, 1, -1, -1), cl3DDkShadow, cl3DLight);
}
