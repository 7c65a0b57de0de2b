#include "designer/surface/topformhook.h"

#include <QKeyEvent>

#include "base/color.h"
#include "designer/surface/hooklist.h"

TTopFormHook::TTopFormHook(THookList *hookList) : QWidget(hookList), HookList(hookList)
{
    setObjectName(QStringLiteral("TopFormHook"));
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ColorToQColor(clGray));
    setPalette(colors);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(0, 0, hookList->width(), 1);
}

void TTopFormHook::AttachTo(QWidget *form)
{
    if (QWidget *old = parentWidget())
        old->removeEventFilter(this);
    setParent(form);
    setGeometry(0, 0, form->width(), 1);
    form->installEventFilter(this);
    // First in the tab order: the form's other widgets come after it.
    if (QWidget *next = form->nextInFocusChain(); next && next != this)
        QWidget::setTabOrder(this, next);
    show();
}

bool TTopFormHook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), 1);
    else if (watched == parentWidget() && event->type() == QEvent::WindowDeactivate && HookList)
        HookList->EndGesture();
    return false;
}

bool TTopFormHook::focusNextPrevChild(bool)
{
    return false;
}

void TTopFormHook::keyPressEvent(QKeyEvent *event)
{
    if (HookList)
        HookList->KeyStep(event->key(), event->modifiers());
}

void TTopFormHook::focusOutEvent(QFocusEvent *event)
{
    // A message box in the middle of a drag takes the focus: the drag ends
    // there instead of going on with the button long released.
    if (HookList)
        HookList->EndGesture();
    QWidget::focusOutEvent(event);
}
