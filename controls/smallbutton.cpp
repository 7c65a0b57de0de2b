#include "controls/smallbutton.h"

#include "base/vxapplication.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

TSmallButton::TSmallButton(QWidget *parent) : QWidget(parent)
{
    resize(16, 12);
    setCursor(Qt::PointingHandCursor);
}

void TSmallButton::SetBitmap(const QPixmap &bitmap)
{
    m_bitmap = bitmap;
    update();
}

void TSmallButton::SetParentColor(bool value)
{
    m_parentColor = value;
    update();
}

void TSmallButton::SetColor(TColor color)
{
    m_color = color;
    m_parentColor = false;
    update();
}

QColor TSmallButton::BackgroundColor() const
{
    if (m_parentColor && parentWidget())
        return parentWidget()->palette().color(QPalette::Window);
    return ColorToQColor(m_color);
}

void TSmallButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor());
    painter.drawPixmap(0, 0, m_bitmap);
    if (OnPaint)
        OnPaint(this, painter);
}

void TSmallButton::Click()
{
    // Qt's event delivery is built without unwinding: an error thrown through
    // it would leak the event being delivered. It is reported here instead,
    // as the application would report it.
    try {
        OnClick(this);
    } catch (const std::exception &error) {
        TVxApplication::ShowException(error);
    }
}

void TSmallButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        Click();
    QWidget::mouseReleaseEvent(event);
}

void TSmallButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popupMenu) {
        m_popupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void TSmallButton::keyPressEvent(QKeyEvent *event)
{
    // Buttons that take the focus answer the keyboard as push buttons do.
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && OnClick) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
