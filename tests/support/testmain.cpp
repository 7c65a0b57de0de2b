#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/dialogs.h"
#include "base/vxapplication.h"
#include "elements/elementclasses.h"

// Every test program runs headless, with its own home for settings and work
// files, a pinned locale and dialogs that answer from a script.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    qunsetenv("VX_REGISTRY_FILE");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    testing::InitGoogleTest(&argc, argv);
    TVxApplication app(argc, argv);
    SetDialogProvider(std::make_unique<ScriptedDialogProvider>());
    RegisterElementClasses();
    return RUN_ALL_TESTS();
}
