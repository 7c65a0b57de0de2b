#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "support/testsupport.h"

// Puts a recording xdg-email first on PATH for the life of the object. The
// script counts its runs, writes its arguments (NUL-separated) and, while it
// runs, a copy of the file after "--attach", then exits with ExitCode. A held
// mailer stays running like a mail program the user is still working in,
// until Release (or the end of the object).
class RecordingMailer
{
public:
    explicit RecordingMailer(int exitCode = 0, bool held = false) : m_oldPath(qgetenv("PATH"))
    {
        const QByteArray record = QFile::encodeName(m_dir.path());
        QByteArray script = "#!/bin/sh\n"
                            "out='"
            + record
            + "'\n"
              "echo run >> \"$out/runs\"\n"
              ": > \"$out/args\"\n"
              "prev=\n"
              "for a in \"$@\"; do\n"
              "  printf '%s\\0' \"$a\" >> \"$out/args\"\n"
              "  if [ \"$prev\" = --attach ]; then /bin/cat \"$a\" > \"$out/attachment\"; fi\n"
              "  prev=\"$a\"\n"
              "done\n";
        if (held)
            script += "while [ -d \"$out\" ] && [ ! -e \"$out/release\" ]; do /bin/sleep 0.01; done\n";
        script += "exit " + QByteArray::number(exitCode) + "\n";
        const QString path = m_dir.filePath("xdg-email");
        WriteFileBytes(path, script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", record + ":" + m_oldPath);
    }
    ~RecordingMailer()
    {
        Release();
        qputenv("PATH", m_oldPath);
    }

    void Release() { WriteFileBytes(m_dir.filePath("release"), {}); }
    bool Ran() const { return QFile::exists(m_dir.filePath("args")); }
    int Runs() const
    {
        QFile runs(m_dir.filePath("runs"));
        return runs.open(QIODevice::ReadOnly) ? int(runs.readAll().count('\n')) : 0;
    }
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
