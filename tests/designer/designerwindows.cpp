/*
 * Opens and closes the designer's main form and palette form for tests, keeping the property list
 * and frame they expose.
 */
#include "designerwindows.h"

#include <QApplication>

#include "designer/app/designform.h"
#include "designer/app/mainform.h"
#include "designer/editors/editorclasses.h"
#include "support/testsupport.h"

void DesignerWindows::Open(const QString &file)
{
    RegisterEditorClasses();
    // Clears the scripted dialogs' history so ShownTexts reports only what this test caused.
    TestDialogs().ClearHistory();
    main = new Designer::TMainForm;
    palette = new Designer::TDesignForm(main, main);
    palette->Start(file);
    main->show();
    palette->show();
    QApplication::setActiveWindow(main);
    list = palette->PropertyList;
    frame = main->Frame;
}

void DesignerWindows::Close()
{
    main->OnCloseQuery = nullptr;
    delete main;
    main = nullptr;
}
