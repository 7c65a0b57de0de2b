#pragma once

#include <QWidget>

#include <functional>

class QKeyEvent;
class THookList;
class TVxFrame;

// The designer's two windows live in a namespace of their own: the viewer's
// window, in the shared library, bears the same class name.
namespace Designer {

// The designed form window: the form being designed, in a frame in design
// mode, exactly as the end user will see it. Its caption names the form and
// the page shown; it sees every key of its window before the focused
// control; closing it asks whether to save and ends the program.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    TVxFrame *Frame;
    // The design surface's selection manager (the palette's property list).
    THookList *HookList = nullptr;

    // The palette's handlers: every key of the window first, and the
    // question whether the window may close (the save question).
    std::function<void(QKeyEvent *event)> OnKeyDown;
    std::function<bool()> OnCloseQuery;

    void UpdateTitle();
    // A page change clears the selection; the palette detaches this while it
    // shows the page of an element picked in the element list.
    void PageChanged();
    void AttachPageChange();
    void DetachPageChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace Designer
