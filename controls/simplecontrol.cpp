/*
 * A panel that fills itself with its colour and reports clicks and double-clicks through its
 * callbacks.
 */
#include "controls/simplecontrol.h"

#include <QMouseEvent>
#include <QPainter>

TSimpleControl::TSimpleControl(QWidget *parent) : QWidget(parent)
{
    resize(185, 41);
    SetColor(clBtnFace);
}

void TSimpleControl::SetColor(TColor color)
{
    m_color = color;
    // Children that take their parent's colour read it from the palette.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorToQColor(color));
    setPalette(pal);
    update();
}

void TSimpleControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(m_color));
}

void TSimpleControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A left button released outside the panel, after dragging off it, does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
    QWidget::mouseReleaseEvent(event);
}

void TSimpleControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double-clicks are reported for any mouse button, not only the left one.
    if (OnDblClick)
        OnDblClick(this);
    QWidget::mouseDoubleClickEvent(event);
}
