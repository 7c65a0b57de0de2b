#include "designer/editors/vxpropedit.h"

#include <QEvent>

#include <utility>

TVxPropEdit::TVxPropEdit(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TVxPropEdit::SetTarget(QObject *) { }

bool TVxPropEdit::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Loading = false;
    return handled;
}

void TVxPropEdit::done(int result)
{
    // The field with the focus gives it up first, so that it checks its
    // value and can still refuse it (and take the focus back).
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    if (!CanClose(result))
        return;
    QDialog::done(result);
}

bool TVxPropEdit::CanClose(int)
{
    return true;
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
