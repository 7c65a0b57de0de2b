#pragma once

#include <QPointer>
#include <QWidget>

class THookList;

// Where the keys of the design surface go: a strip one pixel high along the
// top of the designed form that holds the focus while elements are worked
// on. Tab and the arrows reach it as keys instead of moving the focus.
class TTopFormHook : public QWidget
{
    Q_OBJECT
public:
    explicit TTopFormHook(THookList *hookList);

    QPointer<THookList> HookList;

    // Moves the strip onto Form, first in its tab order.
    void AttachTo(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
