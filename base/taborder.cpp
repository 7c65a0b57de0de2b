/*
 * Answers Tab and Backtab among a parent's direct children from tab orders kept in a side table,
 * and keeps each control's recorded focus policy in another table. TabOrderedChildren keeps the
 * children that take Tab focus and sorts them by stored order, falling back to sibling index. The
 * focus functions then step through that list from the child that contains the current focus.
 */
#include "base/taborder.h"

#include <QWidget>

#include <algorithm>

#include "base/objectdata.h"

namespace {

// A tab order set for a control; without one its place among its siblings counts.
struct TTabOrderTag;
using TTabOrders = TObjectData<int, TTabOrderTag>;
struct TOwnFocusTag;
using TOwnFocusPolicies = TObjectData<Qt::FocusPolicy, TOwnFocusTag>;

QList<QWidget *> Children(const QWidget *parent)
{
    return parent ? parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly) : QList<QWidget *>();
}

bool TakesTabFocus(const QWidget *child)
{
    // A control is skipped if its policy lacks the Tab bit (as with ClickFocus), if it is
    // disabled, or if it is hidden within its window.
    return (child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && child->isEnabled()
        && child->isVisibleTo(child->window());
}

// The child of Parent that holds or contains the focused widget.
QWidget *FocusedChild(const QWidget *parent)
{
    // Climbs from the window's focus widget to the ancestor that is a direct child of Parent; null
    // when the focus lies outside Parent or nothing is focused.
    QWidget *focused = parent->window()->focusWidget();
    while (focused && focused->parentWidget() != parent)
        focused = focused->parentWidget();
    return focused;
}

} // namespace

int TabOrderOf(const QWidget *control)
{
    if (const int *stored = TTabOrders::Table().Find(control))
        return *stored;
    // Fallback when no order was stored: the child's index among its siblings, or 0 when it is not
    // found there, as for a widget without a parent.
    const int index = Children(control->parentWidget()).indexOf(const_cast<QWidget *>(control));
    return index < 0 ? 0 : index;
}

void SetTabOrder(QWidget *control, int order)
{
    TTabOrders::Table().Set(control, qMax(0, order));
}

QList<QWidget *> TabOrderedChildren(const QWidget *parent)
{
    struct Entry
    {
        int order;
        int index;
        QWidget *child;
    };
    QList<Entry> entries;
    const QList<QWidget *> children = Children(parent);
    for (int i = 0; i < children.size(); ++i)
        if (TakesTabFocus(children[i]))
            entries.append({ TabOrderOf(children[i]), i, children[i] });
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // Equal orders fall back to sibling index. Example: orders 2, 0, 2 at indices 0, 1, 2 give
        // index 1, then 0, then 2.
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    QList<QWidget *> ordered;
    ordered.reserve(entries.size());
    for (const Entry &entry : entries)
        ordered.append(entry.child);
    return ordered;
}

bool FocusNextChildInTabOrder(QWidget *parent, bool next)
{
    const QList<QWidget *> ordered = TabOrderedChildren(parent);
    const int at = ordered.indexOf(FocusedChild(parent));
    // With no focused child in the list, Tab starts at the first child and Backtab at the last;
    // otherwise it steps one place, with no wrap-around at either end.
    const int target = at < 0 ? (next ? 0 : ordered.size() - 1) : at + (next ? 1 : -1);
    if (target < 0 || target >= ordered.size())
        return false;
    ordered[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FocusFirstChildInTabOrder(QWidget *parent)
{
    const QList<QWidget *> ordered = TabOrderedChildren(parent);
    if (ordered.isEmpty())
        return false;
    ordered.first()->setFocus(Qt::TabFocusReason);
    return true;
}

Qt::FocusPolicy OwnFocusPolicy(const QWidget *control)
{
    const Qt::FocusPolicy *recorded = TOwnFocusPolicies::Table().Find(control);
    return recorded ? *recorded : control->focusPolicy();
}

void RecordOwnFocusPolicy(QWidget *control, Qt::FocusPolicy policy)
{
    TOwnFocusPolicies::Table().Set(control, policy);
}

void ForgetOwnFocusPolicy(const QWidget *control)
{
    TOwnFocusPolicies::Table().Remove(control);
}
