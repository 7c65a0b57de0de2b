/*
 * Opens a registered editor on a target as the designer would and runs a test callback while the
 * editor is shown. Activate shows an editor and makes it the active window.
 */
#include "editorhelpers.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include "designer/editors/editorclasses.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/vxpropedit.h"

int OpenEditorWith(const QString &className, QObject *target, QWidget *parent,
                   const std::function<void(TVxPropEdit &editor)> &work)
{
    RegisterEditorClasses();
    std::unique_ptr<TVxPropEdit> editor(TEditorRegistry::Instance().Create(className, parent));
    if (!editor) {
        ADD_FAILURE() << "no editor " << className.toStdString();
        return -1;
    }
    editor->HelpKeyword = className;
    editor->setWindowTitle(QStringLiteral("Properties: ") + target->objectName());
    editor->SetTarget(target);
    // RunEditor shows the editor through this runner, so the callback runs while the editor is
    // open. An editor left visible is cancelled, and its result becomes the return value.
    const TEditorRunner previous = SetEditorRunner([&work](TVxPropEdit &shown) {
        Activate(shown);
        work(shown);
        if (shown.isVisible())
            shown.done(QDialog::Rejected);
        return shown.result();
    });
    const int result = RunEditor(*editor);
    // The earlier runner is restored so that later code shows editors as before.
    SetEditorRunner(previous);
    return result;
}

void Activate(TVxPropEdit &editor)
{
    editor.show();
    QApplication::setActiveWindow(&editor);
    EXPECT_FALSE(editor.Loading) << "activation ends Loading";
}
