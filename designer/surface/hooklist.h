#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QUndoCommand;
class QUndoStack;
class TControlHook;
class TElementListModel;
class TFastFrame;
class TParentHook;
class TTopFormHook;
class TVxFrame;
class TWinPage;

// The selection manager of the design surface. Every hook reports here: it
// keeps the selection, the list of every hooked element, the strip on the
// designed form that takes the keys, the hint that shows position or size
// during a drag, and whether the design has changed. It places, deletes,
// copies and pastes elements, and every change it makes to the designed form
// is one step of its undo stack.
class THookList : public QWidget
{
    Q_OBJECT
public:
    // What happened, as NotifyChange and Select are told.
    enum THookAction : quint8 { haClear, haHooked, haSelect, haPick, haClick, haAdd, haBounds, haDelete };

    using TChangeEvent = std::function<void(THookList *sender, TControlHook *hook, THookAction action, int index)>;
    using TEditEvent = std::function<void(THookList *sender, QWidget *control)>;

    explicit THookList(QWidget *parent = nullptr);
    ~THookList() override;

    QComboBox *ElementList;
    TTopFormHook *Sink;

    // The last element selected and its line, none and -1.
    TControlHook *Current = nullptr;
    int CurrentIndex = -1;
    // The last (snapped) cursor position on the screen and the last step.
    QPoint LastPoint;
    QPoint LastStep;
    bool Moving = false;
    bool Sizing = false;
    // The design changed since the last file command, which clears it.
    bool Modified = false;

    TChangeEvent OnChange;
    TEditEvent OnEdit;

    // Hooking.
    TControlHook *AddControl(QWidget *control);
    TParentHook *AddParent(QWidget *container);
    // Moves the key strip onto the designed form.
    void AttachSink(QWidget *form);
    // Hooks every page of Frame and every element on them, in order.
    void HookAll(TVxFrame *frame);

    // The selection.
    void Select(TControlHook *hook, THookAction action);
    void SelectOnly(TControlHook *hook) { Select(hook, haSelect); }
    void AddToSelection(TControlHook *hook);
    void DeleteSelected();
    int SelectedCount() const { return int(m_selection.size()); }
    TControlHook *Selected(int index) const { return m_selection.value(index); }
    const QList<TControlHook *> &Selection() const { return m_selection; }
    void RefreshText(TControlHook *hook);
    void SyncList();

    // Changes of the designed form.
    // A new element of ClassName on Page, named after its class and selected;
    // none for a class that is not registered.
    QWidget *PlaceNew(const QString &className, TVxFrame *frame, TWinPage *page);
    // Moves or resizes every selected element that stays inside its parent;
    // true when any of them changed.
    bool ApplyStep(int kind, QPoint offset);
    void KeyStep(int key, Qt::KeyboardModifiers modifiers);
    void CopyToClipboard();
    void CutToClipboard();
    // Aligns, sizes or spaces the selection (TArrangeKind) as one step; an
    // element that would leave its page keeps its bounds.
    bool Arrange(int kind);
    void PasteFromClipboard(TVxFrame *frame, TWinPage *page);

    // Undo. The stack holds one command per change of the designed form;
    // changes made elsewhere (editors, palette commands) are pushed here
    // once done, and each sets Modified.
    QUndoStack *UndoStack() const { return m_undo; }
    void PushDone(QUndoCommand *command);
    // A new or newly read form: nothing before it can be undone.
    void ClearUndo();

    // Gestures, as the hooks and frames report them.
    void ControlMouseDown(TControlHook *hook, QPoint global, Qt::KeyboardModifiers modifiers);
    void ControlMouseMove(QPoint global, Qt::KeyboardModifiers modifiers);
    void ControlMouseUp();
    void FrameMouseDown(TFastFrame *frame, QPoint global, Qt::KeyboardModifiers modifiers);
    void FrameMouseMove(TFastFrame *frame, QPoint global, Qt::KeyboardModifiers modifiers);
    void FrameMouseUp(TFastFrame *frame);
    // Ends a drag whose release will not come (the focus went elsewhere).
    void EndGesture();
    void RaiseEdit(QWidget *control);
    void HookDestroyed(TControlHook *hook);

    // The text the position hint shows, empty when it is hidden.
    QString HintText() const;

protected:
    virtual void NotifyChange(TControlHook *hook, int index, THookAction action);
    void resizeEvent(QResizeEvent *event) override;

private:
    class TGesture;

    void ElementPicked(int line);
    void StartGesture();
    void FinishGesture();
    QPoint CursorPoint(QPoint global, Qt::KeyboardModifiers modifiers) const;
    void ShowHint();
    void HideHint();
    // Deletes the selected elements without an undo step.
    void DestroySelected();

    TElementListModel *m_lines;
    QList<TControlHook *> m_selection;
    QUndoStack *m_undo;
    std::unique_ptr<QLabel> m_hint;
    std::unique_ptr<TGesture> m_gesture;
    QString m_deleteText; // the undo text of the next deletion
    bool m_destroying = false;
};
