/*
 * Fills the shared editor registry with a factory for each display and navigation element's
 * property editor. Each factory is keyed by the editor's own class name, so that opening an
 * element's editor by its class name plus "PropEdit" finds it. Each call goes through
 * TEditorRegistry::Register, which compares names without regard to case.
 */
#include "designer/editors/displayeditors.h"

#include "designer/editors/captionpropedit.h"
#include "designer/editors/editorregistry.h"
#include "designer/editors/helpbuttonpropedit.h"
#include "designer/editors/imagepropedit.h"
#include "designer/editors/navigationpropedit.h"
#include "designer/editors/shapepropedit.h"
#include "designer/editors/textpropedit.h"

void RegisterDisplayElementEditors()
{
    // Registration order is the order in which ClassNames() lists these names. Registering a name
    // again replaces its factory without listing the name twice.
    TEditorRegistry &registry = TEditorRegistry::Instance();
    registry.Register<TVxLabelPropEdit>(QStringLiteral("TVxLabelPropEdit"));
    registry.Register<TVxCaptionPropEdit>(QStringLiteral("TVxCaptionPropEdit"));
    registry.Register<TVxUmbrellaPropEdit>(QStringLiteral("TVxUmbrellaPropEdit"));
    registry.Register<TVxBevelPropEdit>(QStringLiteral("TVxBevelPropEdit"));
    registry.Register<TVxShapePropEdit>(QStringLiteral("TVxShapePropEdit"));
    registry.Register<TVxImagePropEdit>(QStringLiteral("TVxImagePropEdit"));
    registry.Register<TVxWebLinkPropEdit>(QStringLiteral("TVxWebLinkPropEdit"));
    registry.Register<TVxHelpButtonPropEdit>(QStringLiteral("TVxHelpButtonPropEdit"));
    registry.Register<TVxPageListPropEdit>(QStringLiteral("TVxPageListPropEdit"));
    registry.Register<TVxTabRowPropEdit>(QStringLiteral("TVxTabRowPropEdit"));
    registry.Register<TVxNavButtonPropEdit>(QStringLiteral("TVxNavButtonPropEdit"));
}
