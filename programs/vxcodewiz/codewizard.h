#pragma once

#include <QStringList>
#include <QTextStream>

// The code wizard: writes a Python program that reads a form's replies.
// Exit status: 0 written, 1 usage error or a file in the way, 2 an error
// while loading the form or writing the program, 3 a form the frame could
// not read properly.
namespace CodeWizard {

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace CodeWizard
