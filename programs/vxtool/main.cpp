#include <QTextStream>

#include <cstdio>

#include "base/vxapplication.h"
#include "elements/elementclasses.h"
#include "toolcommands.h"

// The form frame without a window, for scripts and tests.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVxApplication app(argc, argv);
    RegisterElementClasses();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = ToolCommands::Run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
