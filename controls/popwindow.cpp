/*
 * A top-level pop-up in which each way of closing ends in Release, which hides the window and
 * schedules its deletion.
 */
#include "controls/popwindow.h"

#include <QKeyEvent>
#include <QPainter>

#include "base/delayobject.h"

TPopWindow::TPopWindow() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) { }

void TPopWindow::SetColor(TColor color)
{
    m_color = color;
    update();
}

void TPopWindow::Release()
{
    // Hiding the window sends hideEvent, which calls Release again; the flag stops that call and
    // any later one from scheduling a second delete.
    if (m_releasing)
        return;
    m_releasing = true;
    hide();
    // Deleted after a zero delay rather than at once, because Release can run inside this window's
    // own event handlers.
    TDelayObject::Create(
        0, [this] { delete this; }, this);
}

void TPopWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(m_color));
    if (OnPaint)
        OnPaint(this, painter);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPopWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Release();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TPopWindow::changeEvent(QEvent *event)
{
    // Only a window that is still visible when it loses activation is released here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        Release();
    QWidget::changeEvent(event);
}

void TPopWindow::hideEvent(QHideEvent *event)
{
    // A pop-up hides itself when the user clicks elsewhere: that is the loss
    // of activation that ends it.
    QWidget::hideEvent(event);
    Release();
}
