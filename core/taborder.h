#pragma once

class QWidget;

// Form files keep each input element's position in its page's tab order as a
// number. Qt keeps a focus chain instead; these translate between the two.

// The stored position, else the control's place among its parent's children.
int TabOrderOf(const QWidget *control);
// Stores the position and re-chains the parent's numbered children in order
// (ties keep their order of creation).
void SetTabOrder(QWidget *control, int order);
