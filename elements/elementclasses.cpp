/*
 * Fills the single TElementRegistry instance with all 27 element classes, each under a string
 * equal to its C++ class name. The registry is what later maps such a name to the class it builds,
 * so these strings and the class names must stay in step. Display elements come first, then the
 * input elements, the delivery buttons, attachments, validators and navigation. TVxFileOpenImage
 * comes last, apart from the other display elements.
 */
#include "elements/elementclasses.h"

#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "elements/deliverybuttons.h"
#include "elements/displayelements.h"
#include "elements/navigationelements.h"
#include "elements/validationelements.h"
#include "elements/vxattach.h"
#include "elements/vxcheckbox.h"
#include "elements/vxdropdown.h"
#include "elements/vxedit.h"
#include "elements/vxgrid.h"
#include "elements/vxhelpbutton.h"
#include "elements/vxmemo.h"
#include "elements/vxphoto.h"
#include "elements/vxradiobutton.h"
#include "elements/vxweblink.h"

void RegisterElementClasses()
{
    // Registrations go into the process-wide instance, so a second call would register every name
    // again.
    auto &registry = TElementRegistry::Instance();
    registry.Register<TVxLabel>(QStringLiteral("TVxLabel"));
    registry.Register<TVxCaption>(QStringLiteral("TVxCaption"));
    registry.Register<TVxUmbrella>(QStringLiteral("TVxUmbrella"));
    registry.Register<TVxBevel>(QStringLiteral("TVxBevel"));
    registry.Register<TVxShape>(QStringLiteral("TVxShape"));
    registry.Register<TVxImage>(QStringLiteral("TVxImage"));
    registry.Register<TVxEdit>(QStringLiteral("TVxEdit"));
    registry.Register<TVxDropDown>(QStringLiteral("TVxDropDown"));
    registry.Register<TVxMemo>(QStringLiteral("TVxMemo"));
    registry.Register<TVxCheckBox>(QStringLiteral("TVxCheckBox"));
    registry.Register<TVxRadioButton>(QStringLiteral("TVxRadioButton"));
    registry.Register<TVxGrid>(QStringLiteral("TVxGrid"));
    registry.Register<TVxWebLink>(QStringLiteral("TVxWebLink"));
    registry.Register<TVxSaveFile>(QStringLiteral("TVxSaveFile"));
    registry.Register<TVxSendMail>(QStringLiteral("TVxSendMail"));
    registry.Register<TVxSendFtp>(QStringLiteral("TVxSendFtp"));
    registry.Register<TVxAttach>(QStringLiteral("TVxAttach"));
    registry.Register<TVxPhoto>(QStringLiteral("TVxPhoto"));
    registry.Register<TVxHelpButton>(QStringLiteral("TVxHelpButton"));
    registry.Register<TVxTextValidate>(QStringLiteral("TVxTextValidate"));
    registry.Register<TVxNumberValidate>(QStringLiteral("TVxNumberValidate"));
    registry.Register<TVxDateValidate>(QStringLiteral("TVxDateValidate"));
    registry.Register<TVxCheckValidate>(QStringLiteral("TVxCheckValidate"));
    registry.Register<TVxPageList>(QStringLiteral("TVxPageList"));
    registry.Register<TVxTabRow>(QStringLiteral("TVxTabRow"));
    registry.Register<TVxNavButton>(QStringLiteral("TVxNavButton"));
    // This registration is placed after the navigation elements, not among the display elements it
    // is declared with.
    registry.Register<TVxFileOpenImage>(QStringLiteral("TVxFileOpenImage"));
}
