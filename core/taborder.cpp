#include "core/taborder.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const char *const TabOrderProperty = "vxTabOrder";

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
    QList<QWidget *> numbered;
    for (QWidget *sibling : Siblings(control))
        if (sibling->property(TabOrderProperty).isValid())
            numbered.append(sibling);
    std::stable_sort(numbered.begin(), numbered.end(), [](QWidget *a, QWidget *b) {
        return a->property(TabOrderProperty).toInt() < b->property(TabOrderProperty).toInt();
    });
    for (int i = 1; i < numbered.size(); ++i)
        QWidget::setTabOrder(numbered[i - 1], numbered[i]);
}
