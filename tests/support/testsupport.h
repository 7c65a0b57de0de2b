#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "base/dialogs.h"

// The dialog provider every test runs with; answers are queued per test.
ScriptedDialogProvider &TestDialogs();

// Runs the event loop until no posted event or zero-time timer is left, so
// deferred calls have happened. Never sleeps.
void FlushDeferredCalls();

QByteArray ReadFileBytes(const QString &fileName);
void WriteFileBytes(const QString &fileName, const QByteArray &bytes);

// Folder of the repository and of the build, as CTest passes them.
QString SourceDir();
QString BinaryDir();
