#pragma once

#include <QList>
#include <Qt>

class QWidget;

// Form files keep each input element's position in its page's tab order as a
// number. The page answers Tab and Backtab from these numbers itself: Qt's
// own chain is rearranged unreliably by QWidget::setTabOrder in this Qt.

// The focus policy a control has of its own. A designer that keeps the
// focus from the controls of the form it edits records here what they had,
// so that the tab order is still read from it.
Qt::FocusPolicy OwnFocusPolicy(const QWidget *control);
void RecordOwnFocusPolicy(QWidget *control, Qt::FocusPolicy policy);
void ForgetOwnFocusPolicy(const QWidget *control);

// The stored position, else the control's place among its parent's children.
int TabOrderOf(const QWidget *control);
void SetTabOrder(QWidget *control, int order);

// Parent's direct children that take the focus by Tab, in tab order (ties
// keep their order of creation).
QList<QWidget *> TabOrderedChildren(const QWidget *parent);

// Moves the focus from the child of Parent that holds it to the next (or
// previous) one in tab order; false when there is none in that direction.
bool FocusNextChildInTabOrder(QWidget *parent, bool next);
// Focuses the first child of Parent in tab order; false when there is none.
bool FocusFirstChildInTabOrder(QWidget *parent);
