#pragma once

#include <QIcon>
#include <QString>

// The pictures of the palette's 44 buttons, drawn here: a command's by its
// hint ("New form", "Open", ... "Message"), an element's by the end of its
// class name as its button's hint ("Label", "Dropdown", ... "NavButton").
// An unknown name gives a picture of its initial. The pictures are drawn on
// a grid of 24 x 24 and painted afresh at the size and screen resolution a
// button asks for; a disabled button's picture is faded.
QIcon PaletteGlyph(const QString &hint);
