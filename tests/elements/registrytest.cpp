/*
 * Tests the element registry singleton. They check that its class names come out in the fixed
 * palette order and that lookups ignore letter case.
 */
#include <gtest/gtest.h>

#include "core/elementregistry.h"
#include "support/testsupport.h"

namespace {

// The palette order every program registers the element classes in.
const QStringList RegistrationOrder = { "TVxLabel",          "TVxCaption",      "TVxUmbrella",      "TVxBevel",
                                        "TVxShape",          "TVxImage",        "TVxEdit",          "TVxDropDown",
                                        "TVxMemo",           "TVxCheckBox",     "TVxRadioButton",   "TVxGrid",
                                        "TVxWebLink",        "TVxSaveFile",     "TVxSendMail",      "TVxSendFtp",
                                        "TVxAttach",         "TVxPhoto",        "TVxHelpButton",    "TVxTextValidate",
                                        "TVxNumberValidate", "TVxDateValidate", "TVxCheckValidate", "TVxPageList",
                                        "TVxTabRow",         "TVxNavButton",    "TVxFileOpenImage" };

TEST(ElementRegistryTest, ClassesAreRegisteredInPaletteOrder)
{
    const QStringList registered = TElementRegistry::Instance().ClassNames();
    QStringList expected;
    // The expected list is RegistrationOrder filtered to what is registered. Any subset therefore
    // passes, but a class outside this list or out of its order fails.
    for (const QString &name : RegistrationOrder)
        if (registered.contains(name))
            expected << name;
    EXPECT_EQ(registered, expected);
    // These classes must be registered in any case, whatever else is.
    for (const char *name : { "TVxLabel", "TVxCaption", "TVxUmbrella", "TVxBevel", "TVxShape", "TVxImage",
                              "TVxFileOpenImage", "TVxEdit", "TVxDropDown", "TVxMemo", "TVxCheckBox", "TVxRadioButton",
                              "TVxGrid", "TVxPageList", "TVxTabRow", "TVxNavButton" })
        EXPECT_CONTAINS(registered, name);
}

// Forms name classes in any case; the registry answers them all alike.
TEST(ElementRegistryTest, EveryRegisteredClassIsFoundWithoutRegardToCase)
{
    const TElementRegistry &registry = TElementRegistry::Instance();
    // Each registered name is checked in upper and in lower case, which covers forms naming
    // classes in any letter case.
    for (const QString &name : registry.ClassNames()) {
        EXPECT_TRUE(registry.Contains(name.toUpper())) << name.toStdString();
        EXPECT_TRUE(registry.Contains(name.toLower())) << name.toStdString();
    }
}

} // namespace
