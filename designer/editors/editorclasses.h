#pragma once

// Registers every property editor class of the designer under its class name
// (TEditorRegistry), so that the palette opens them by name. The grid's column
// editor is not among them: the grid's own editor creates it.
void RegisterEditorClasses();
