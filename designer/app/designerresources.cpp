#include "designer/app/designerresources.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void InitResource()
{
    Q_INIT_RESOURCE(vxdesigner);
}

void InitDesignerResources()
{
    static const bool done = (InitResource(), true);
    Q_UNUSED(done);
}

QIcon DesignerIcon()
{
    InitDesignerResources();
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/vxdesign/vxdesign-%1.png").arg(size), QSize(size, size));
    return icon;
}
