/*
 * Base behaviour for self-drawn controls: a completed left click or an unmodified Space press goes
 * to the virtual Click, a left double click goes to OnDblClick, and the fill colour comes from the
 * parent's window colour or the control's own Color. Setting Color switches parent colouring off,
 * and colour, font and palette changes all repaint.
 */
#include "controls/graphiccontrol.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "base/widgetcolors.h"

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TGraphicControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TGraphicControl::SetColor(TColor color)
{
    m_color = color;
    m_parentColor = false;
    update();
}

void TGraphicControl::SetParentColor(bool value)
{
    m_parentColor = value;
    update();
}

QColor TGraphicControl::BackgroundColor() const
{
    // Without a parent the control's own colour is used, even when ParentColor is on.
    if (m_parentColor && parentWidget())
        return parentWidget()->palette().color(QPalette::Window);
    return ColorToQColor(m_color);
}

QColor TGraphicControl::TextColor() const
{
    return ColorToQColor(FontColor(this, clWindowText));
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must land inside the control, so a press dragged off and released outside is no
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
    QWidget::mouseReleaseEvent(event);
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
    QWidget::mouseDoubleClickEvent(event);
}

void TGraphicControl::keyPressEvent(QKeyEvent *event)
{
    // A held key repeats its press; one press is one click.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TGraphicControl::changeEvent(QEvent *event)
{
    // Self-drawn text follows its font and colours at once.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
