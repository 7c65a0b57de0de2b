/*
 * Registers the designer's compiled-in resources once and builds the application icon from them.
 */
#include "designer/app/designerresources.h"

#include "base/imagedata.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void InitResource()
{
    Q_INIT_RESOURCE(vxdesigner);
}

void InitDesignerResources()
{
    // The static's initializer runs only on the first call.
    static const bool done = (InitResource(), true);
    Q_UNUSED(done);
}

QIcon DesignerIcon()
{
    InitDesignerResources();
    return PngIcon(QStringLiteral(":/vxdesign/vxdesign-%1.png"), { 16, 32, 48, 64, 128, 256 });
}
