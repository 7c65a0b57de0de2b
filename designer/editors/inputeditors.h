#pragma once

// Registers the editors of the input elements (edit, drop-down, memo, check
// box, radio button, grid, attachment, photo) under their class names. The
// grid's column editor is not registered: the grid editor opens it.
void RegisterInputElementEditors();
