#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "support/testsupport.h"

// Puts a recording xdg-email first on PATH for the life of the object. The
// script writes its arguments (NUL-separated) and, while it runs, a copy of
// the file after "--attach", then exits with ExitCode.
class RecordingMailer
{
public:
    explicit RecordingMailer(int exitCode = 0) : m_oldPath(qgetenv("PATH"))
    {
        const QByteArray record = QFile::encodeName(m_dir.path());
        const QByteArray script = "#!/bin/sh\n"
                                  "out='" + record + "'\n"
                                  ": > \"$out/args\"\n"
                                  "prev=\n"
                                  "for a in \"$@\"; do\n"
                                  "  printf '%s\\0' \"$a\" >> \"$out/args\"\n"
                                  "  if [ \"$prev\" = --attach ]; then /bin/cat \"$a\" > \"$out/attachment\"; fi\n"
                                  "  prev=\"$a\"\n"
                                  "done\n"
                                  "exit " + QByteArray::number(exitCode) + "\n";
        const QString path = m_dir.filePath("xdg-email");
        WriteFileBytes(path, script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", record + ":" + m_oldPath);
    }
    ~RecordingMailer() { qputenv("PATH", m_oldPath); }

    bool Ran() const { return QFile::exists(m_dir.filePath("args")); }
    QStringList Arguments() const
    {
        QStringList arguments;
        for (const QByteArray &argument : ReadFileBytes(m_dir.filePath("args")).split('\0'))
            arguments << QString::fromUtf8(argument);
        arguments.removeLast(); // after the last terminator
        return arguments;
    }
    QByteArray Attachment() const { return ReadFileBytes(m_dir.filePath("attachment")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
