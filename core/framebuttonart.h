#pragma once

#include <QPixmap>

// The pictures of the frame's small buttons, drawn here rather than shipped.
namespace FrameButtonArt {
QPixmap Information();
QPixmap Save();
QPixmap Print();
QPixmap Pages();
}
