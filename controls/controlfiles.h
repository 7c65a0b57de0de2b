#pragma once

#include <QByteArray>
#include <QString>

// File chores shared by the attachment and photo controls: reading a chosen
// file within a size limit, and placing a carried file in the work folder so
// that its program can open it.

// All bytes of Path. Throws EVxError "The file is too big" when the file is
// larger than MaxSize (exactly MaxSize is accepted), and the platform's
// file-open error when it cannot be read.
QByteArray ReadFileWithin(const QString &path, qint64 maxSize);

// "Vx/Form" under the user's application data, created when missing, with a
// trailing separator.
QString WorkFolder();

// The part of Name after its last "/" or "\"; both count, as a form may come
// from either kind of system.
QString LastPathComponent(const QString &name);

// Where a carried file named Name is written in the work folder. The name
// comes from a form, which may be hostile: only its last path component
// counts, and a name that would still leave the folder or name no file
// (empty, ".", "..") becomes Fallback.
QString WorkFilePath(const QString &name, const QString &fallback);
