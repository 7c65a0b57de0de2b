#pragma once

#include <QString>

struct TFormFields;

// The Python 3 program the code wizard writes for a form: a typed record of
// its replies, a reader of the four reply kinds and a main that turns reply
// files into CSV rows. ScriptName is the name the program is saved under.
QString PythonProgram(const TFormFields &form, const QString &scriptName);

// Text as a Python string literal: double quotes, control characters escaped.
QString PythonString(const QString &text);

// The line each written program carries to tell it was made by the wizard.
inline constexpr const char *MadeByMarker = "# Made by vxcodewiz for the form ";
