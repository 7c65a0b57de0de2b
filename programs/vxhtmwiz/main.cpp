#include <QTextStream>

#include "base/vxapplication.h"
#include "elements/elementclasses.h"
#include "htmwizcommand.h"

// The HTML wizard: a form as a web page. It needs no window.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVxApplication app(argc, argv);
    RegisterElementClasses();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = HtmlWizard::Run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
