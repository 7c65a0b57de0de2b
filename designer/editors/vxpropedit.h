#pragma once

#include <QDialog>

#include <functional>

class QObject;

// The base of every property editor window. An editor is handed its target
// (an element, the frame or the designed form window), fills its controls
// from it while Loading, works on a sample while the user edits, and writes
// back only on OK. Closing asks the editor first whether it may close.
class TVxPropEdit : public QDialog
{
    Q_OBJECT
public:
    explicit TVxPropEdit(QWidget *parent = nullptr);

    // From creation until the window is first activated: the change
    // handlers of the editor's own controls do nothing while it is set.
    bool Loading = true;
    // The help topic of the window (F1).
    QString HelpKeyword;

    // Receives the object to edit and fills the controls; the base does
    // nothing.
    virtual void SetTarget(QObject *target);

    // Closing: the field with the focus gives it up (and so checks its
    // value), then the close query CanClose, then Commit. A refusal on the
    // way keeps the window open with everything the user entered.
    void done(int result) override;

    // Shows Message in an error box, as the application shows the errors of
    // the form core. A field refusing its value calls it; during a close it
    // also keeps the window open.
    void Refuse(const QString &message);
    // Whether the window is closing with Cancel: fields then let any value go.
    bool ClosingWithCancel() const { return m_closingWith == Rejected; }

protected:
    bool event(QEvent *event) override;
    // The editor's own close query, asked after the field with the focus
    // has given it up (and so checked its value): false keeps the window.
    virtual bool CanClose(int result);
    // The close handler: with Accepted, writes the editor's values to the
    // target; with any other result writes nothing. Returns the result the
    // window closes with (an OK that changed nothing may become Cancel). An
    // EVxError keeps the window open and shows its message.
    virtual int Commit(int result);

private:
    // The result of the close under way, -1 outside one.
    int m_closingWith = -1;
    bool m_refused = false;
};

// How an editor window is shown: modally by default; a test installs a
// runner that works the window and closes it. Returns the previous runner.
using TEditorRunner = std::function<int(TVxPropEdit &editor)>;
TEditorRunner SetEditorRunner(TEditorRunner runner);
// Shows Editor through the current runner and returns its result.
int RunEditor(TVxPropEdit &editor);
