/*
 * Sizes the surface and fills its background white before anything is painted.
 */
#include "testwidgets.h"

#include <QPalette>

WhiteSurface::WhiteSurface(const QSize &size)
{
    resize(size);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}
