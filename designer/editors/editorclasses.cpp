/*
 * Builds the whole registry of property editors. It registers the form-level editors by name here,
 * then the input, action and display element editors through their own register functions.
 */
#include "designer/editors/editorclasses.h"

#include "designer/editors/actionpropedit.h"
#include "designer/editors/displayeditors.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/inputeditors.h"
#include "designer/editors/mainformpropedit.h"
#include "designer/editors/messagepropedit.h"
#include "designer/editors/pageorderpropedit.h"
#include "designer/editors/propviewer.h"
#include "designer/editors/taborderdlg.h"

void RegisterEditorClasses()
{
    TEditorRegistry &registry = TEditorRegistry::Instance();
    registry.Register<TMainFormPropEdit>(QStringLiteral("TMainFormPropEdit"));
    registry.Register<TPageOrderPropEdit>(QStringLiteral("TPageOrderPropEdit"));
    registry.Register<TTabOrderDlg>(QStringLiteral("TTabOrderDlg"));
    registry.Register<TMessagePropEdit>(QStringLiteral("TMessagePropEdit"));
    registry.Register<TPropViewer>(QStringLiteral("TPropViewer"));
    // The group functions fill the same singleton. A name registered twice keeps its first place
    // in ClassNames() but takes the later factory.
    RegisterInputElementEditors();
    RegisterActionElementEditors();
    RegisterDisplayElementEditors();
}
