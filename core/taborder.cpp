#include "core/taborder.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const char *const TabOrderProperty = "vxTabOrder";
const char *const PendingProperty = "vxTabOrderPending";

QList<QWidget *> Siblings(const QWidget *control)
{
    QList<QWidget *> siblings;
    if (QWidget *parent = control->parentWidget())
        siblings = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return siblings;
}

} // namespace

int TabOrderOf(const QWidget *control)
{
    bool ok = false;
    const int stored = control->property(TabOrderProperty).toInt(&ok);
    if (ok)
        return stored;
    const int index = Siblings(control).indexOf(const_cast<QWidget *>(control));
    return index < 0 ? 0 : index;
}

void SetTabOrder(QWidget *control, int order)
{
    control->setProperty(TabOrderProperty, qMax(0, order));
    QWidget *parent = control->parentWidget();
    if (!parent || parent->property(PendingProperty).toBool())
        return;
    // A load numbers hundreds of controls in a row: chain them once, after
    // the current event, instead of once per control.
    parent->setProperty(PendingProperty, true);
    QPointer<QWidget> guard(parent);
    QMetaObject::invokeMethod(parent, [guard] {
        if (guard)
            ApplyTabOrder(guard);
    }, Qt::QueuedConnection);
}

void ApplyTabOrder(QWidget *parent)
{
    parent->setProperty(PendingProperty, QVariant());
    QList<QWidget *> numbered;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->property(TabOrderProperty).isValid())
            numbered.append(child);
    std::stable_sort(numbered.begin(), numbered.end(), [](QWidget *a, QWidget *b) {
        return a->property(TabOrderProperty).toInt() < b->property(TabOrderProperty).toInt();
    });
    // Qt only moves the second widget of a pair forward in the chain, so the
    // first is pulled to the front of the parent's run and the rest follow it.
    if (!numbered.isEmpty())
        QWidget::setTabOrder(parent, numbered.first());
    for (int i = 1; i < numbered.size(); ++i)
        QWidget::setTabOrder(numbered[i - 1], numbered[i]);
}

void ApplyPendingTabOrder(QWidget *parent)
{
    if (parent && parent->property(PendingProperty).toBool())
        ApplyTabOrder(parent);
}
