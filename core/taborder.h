#pragma once

class QWidget;

// Form files keep each input element's position in its page's tab order as a
// number. Qt keeps a focus chain instead; these translate between the two.

// The stored position, else the control's place among its parent's children.
int TabOrderOf(const QWidget *control);
// Stores the position; the parent's numbered children are re-chained in
// order (ties keep their order of creation) after the current event, or at
// once by ApplyTabOrder.
void SetTabOrder(QWidget *control, int order);
void ApplyTabOrder(QWidget *parent);
// ApplyTabOrder when numbers changed since the last chaining.
void ApplyPendingTabOrder(QWidget *parent);
