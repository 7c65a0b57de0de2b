#pragma once

// Registers the editors of the display and navigation elements (label,
// caption, heading, bevel, shape, image, web link, help button, page list,
// tab row, navigation button) under their class names. The open-form image
// has none.
void RegisterDisplayElementEditors();
