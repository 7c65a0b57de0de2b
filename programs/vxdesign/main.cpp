/*
 * Starts the form designer: builds the application object and passes it to RunDesigner, whose
 * result becomes the exit status.
 */
#include "base/vxapplication.h"
#include "designer/app/designform.h"

int main(int argc, char **argv)
{
    TVxApplication app(argc, argv);
    return RunDesigner(app);
}
