#include "elements/elementclasses.h"

#include "core/elementregistry.h"

void RegisterElementClasses()
{
    auto &registry = TElementRegistry::Instance();
    Q_UNUSED(registry);
}
