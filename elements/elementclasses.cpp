#include "elements/elementclasses.h"

#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "elements/navigationelements.h"

void RegisterElementClasses()
{
    auto &registry = TElementRegistry::Instance();
    registry.Register<TVxPageList>(QStringLiteral("TVxPageList"));
    registry.Register<TVxTabRow>(QStringLiteral("TVxTabRow"));
    registry.Register<TVxNavButton>(QStringLiteral("TVxNavButton"));
}
