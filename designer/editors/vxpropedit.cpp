/*
 * Property editor windows close through a guarded sequence: done() records the result, lets the
 * focused field give up the focus, then asks CanClose and Commit, and a Refuse call or an EVxError
 * on the way keeps the window open. RunEditor shows an editor through a replaceable runner,
 * falling back to exec() when none is installed.
 */
#include "designer/editors/vxpropedit.h"

#include <QEvent>

#include <utility>

#include "base/dialogs.h"
#include "base/vxerror.h"

TVxPropEdit::TVxPropEdit(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TVxPropEdit::SetTarget(QObject *) { }

bool TVxPropEdit::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The flag is cleared only after the base class has handled the activation, so change handlers
    // that fire while the window first comes up still see Loading set.
    if (event->type() == QEvent::WindowActivate)
        Loading = false;
    return handled;
}

void TVxPropEdit::done(int result)
{
    m_closingWith = result;
    m_refused = false;
    // The field with the focus gives it up first, so that it checks its
    // value and can still refuse it (and take the focus back).
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // A field that called Refuse while losing the focus has set m_refused, and that skips both
    // CanClose and Commit.
    bool closing = !m_refused && CanClose(result);
    if (closing) {
        try {
            result = Commit(result);
        } catch (const EVxError &error) {
            Refuse(error.Message());
            closing = false;
        }
    }
    // Reset before the real close, so ClosingWithCancel is false again once done returns, whether
    // the window closed or not.
    m_closingWith = -1;
    if (closing)
        QDialog::done(result);
}

void TVxPropEdit::Refuse(const QString &message)
{
    m_refused = true;
    Dialogs().MessageDlg(message, TMsgDlgType::Error, mbOK);
}

bool TVxPropEdit::CanClose(int)
{
    return true;
}

int TVxPropEdit::Commit(int result)
{
    return result;
}

namespace {

TEditorRunner &CurrentRunner()
{
    static TEditorRunner runner;
    return runner;
}

} // namespace

TEditorRunner SetEditorRunner(TEditorRunner runner)
{
    return std::exchange(CurrentRunner(), std::move(runner));
}

int RunEditor(TVxPropEdit &editor)
{
    if (const TEditorRunner &runner = CurrentRunner())
        return runner(editor);
    return editor.exec();
}
