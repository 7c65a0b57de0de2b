#pragma once

#include <QIcon>

// The designer's resources live in its static library: they register on
// the first call.
void InitDesignerResources();
// The designer's application icon.
QIcon DesignerIcon();
