#pragma once

#include <QPixmap>
#include <QString>

// The controls' own bitmaps by resource name ("JCHECKBOX", "JUNCHECKBOX",
// "JRADIOBOX", "JUNRADIOBOX", "INFORMATION", "ATTACHADD", "ATTACHDELETE",
// "ATTACHOPEN"); a null pixmap for any other
// name. The artwork is drawn once and shared.
QPixmap ControlBitmap(const QString &resourceName);

// Bitmap with every pixel of its bottom-left pixel's colour made transparent,
// the way the controls draw their bitmaps "transparent".
QPixmap TransparentBitmap(const QPixmap &bitmap);
