#pragma once

#include <QPixmap>
#include <QString>

// The 16 x 16 pictures of the validation buttons by resource name: the kind
// pictures "VAL_KEYBD", "VAL_CALC", "VAL_CALENDAR" and "VAL_MOUSE", the
// warning "VAL_WARNING" and the error "VAL_ERROR"; a null pixmap for any
// other name. Each lies on the grey VerifyBitmapBackdrop, which the buttons
// draw transparent. The artwork is drawn once and shared.
QPixmap VerifyBitmap(const QString &resourceName);

// The grey every picture is drawn on; never used inside a picture.
inline const QColor VerifyBitmapBackdrop(192, 192, 192);
