#pragma once

#include <QStringList>
#include <QTextStream>

// The commands of the command-line tool. Each returns the process exit status:
// 0 success, 1 usage error (a file of a kind the command does not read
// included), 2 an error while loading or saving, running out of memory
// included (its message on standard error), 3 a form the frame could not
// read properly.
namespace ToolCommands {

enum ExitStatus { Success = 0, UsageError = 1, LoadSaveError = 2, CannotRead = 3 };
// "check" found faults in the form; "export" skipped files it could not read.
constexpr int FoundFaults = 1;

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);
QString Usage();

} // namespace ToolCommands
