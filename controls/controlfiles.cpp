/*
 * Reads a chosen file whole after a size check, and builds work-folder paths from names a form
 * carries, keeping only the last path component and falling back when that names no file.
 */
#include "controls/controlfiles.h"

#include <QDir>
#include <QFile>

#include "base/filemanager.h"
#include "base/vxerror.h"

QByteArray ReadFileWithin(const QString &path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EVxError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // The size is checked only after opening, so an unreadable file reports the open error and not
    // the size.
    if (file.size() > maxSize)
        throw EVxError(QStringLiteral("The file is too big"));
    return file.readAll();
}

QString WorkFolder()
{
    return TFileManager::AppDataFolder(QStringLiteral("Vx\\Form"));
}

QString LastPathComponent(const QString &name)
{
    // With no separator both searches give -1, so mid(0) returns the whole name; "a\b/c.txt" gives
    // "c.txt".
    const qsizetype slash = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(slash + 1);
}

QString WorkFilePath(const QString &name, const QString &fallback)
{
    QString file = LastPathComponent(name);
    // A NUL would cut the name short in the system call.
    file.remove(QChar(0));
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        file = fallback;
    return WorkFolder() + file;
}
