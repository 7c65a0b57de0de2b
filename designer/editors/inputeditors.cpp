/*
 * Makes the input-element editors available through the single registry instance, each editor type
 * under a name string equal to its class name.
 */
#include "designer/editors/inputeditors.h"

#include "designer/editors/choicepropedit.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/filesizepropedit.h"
#include "designer/editors/gridpropedit.h"
#include "designer/editors/textfieldpropedit.h"

void RegisterInputElementEditors()
{
    TEditorRegistry &registry = TEditorRegistry::Instance();
    // A name that does not match its class exactly would register the editor under a different
    // name.
    registry.Register<TVxEditPropEdit>(QStringLiteral("TVxEditPropEdit"));
    registry.Register<TVxDropDownPropEdit>(QStringLiteral("TVxDropDownPropEdit"));
    registry.Register<TVxMemoPropEdit>(QStringLiteral("TVxMemoPropEdit"));
    registry.Register<TVxCheckBoxPropEdit>(QStringLiteral("TVxCheckBoxPropEdit"));
    registry.Register<TVxRadioButtonPropEdit>(QStringLiteral("TVxRadioButtonPropEdit"));
    registry.Register<TVxGridPropEdit>(QStringLiteral("TVxGridPropEdit"));
    registry.Register<TVxAttachPropEdit>(QStringLiteral("TVxAttachPropEdit"));
    registry.Register<TVxPhotoPropEdit>(QStringLiteral("TVxPhotoPropEdit"));
}
