#include <QTextStream>

#include <cstdio>

#include "base/vxapplication.h"
#include "codewizard.h"
#include "elements/elementclasses.h"

// Started by the designer with the made form's path; needs no window.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVxApplication app(argc, argv);
    RegisterElementClasses();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = CodeWizard::Run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
