#include <gtest/gtest.h>

#include "core/elementregistry.h"

namespace {

// Forms name classes in any case; the registry answers them all alike.
TEST(ElementRegistryTest, EveryRegisteredClassIsFoundWithoutRegardToCase)
{
    const TElementRegistry &registry = TElementRegistry::Instance();
    for (const QString &name : registry.ClassNames()) {
        EXPECT_TRUE(name.startsWith("TVx")) << name.toStdString();
        EXPECT_TRUE(registry.Contains(name.toUpper())) << name.toStdString();
        EXPECT_TRUE(registry.Contains(name.toLower())) << name.toStdString();
    }
}

} // namespace
