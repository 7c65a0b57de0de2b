#include "elements/elementclasses.h"

#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "elements/displayelements.h"

void RegisterElementClasses()
{
    auto &registry = TElementRegistry::Instance();
    registry.Register<TVxLabel>(QStringLiteral("TVxLabel"));
    registry.Register<TVxCaption>(QStringLiteral("TVxCaption"));
    registry.Register<TVxUmbrella>(QStringLiteral("TVxUmbrella"));
    registry.Register<TVxBevel>(QStringLiteral("TVxBevel"));
    registry.Register<TVxShape>(QStringLiteral("TVxShape"));
    registry.Register<TVxImage>(QStringLiteral("TVxImage"));
    registry.Register<TVxFileOpenImage>(QStringLiteral("TVxFileOpenImage"));
}
