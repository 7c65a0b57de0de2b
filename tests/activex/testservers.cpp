#include "testservers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/testsupport.h"

TTestServer::TTestServer(Kind kind, const QString &root)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({ SourceDir() + QStringLiteral("/tests/activex/testservers.py"),
                             QString::fromLatin1(kind == Http      ? "http"
                                                     : kind == Ftp ? "ftp"
                                                                   : "silent"),
                             root });
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    const QDeadlineTimer deadline(20000);
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    if (m_process.canReadLine())
        m_port = m_process.readLine().trimmed().toInt();
}

TTestServer::~TTestServer()
{
    m_process.kill();
    m_process.waitForFinished(10000);
}

QString ServedFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        const QByteArray sample = ReadFileBytes(SourceDir() + QStringLiteral("/samples/sample.vxf"));
        WriteFileBytes(folder.filePath(QStringLiteral("sample.vxf")), sample);
        WriteFileBytes(folder.filePath(QStringLiteral("with space.vxf")), sample);
        // Only the name as written exists: a decoded "%41" would ask for formA.vxf.
        WriteFileBytes(folder.filePath(QStringLiteral("form%41.vxf")), sample);
        WriteFileBytes(folder.filePath(QStringLiteral("plain.txt")), "not a form\n");
        return true;
    }();
    Q_UNUSED(filled);
    return folder.path();
}
