/*
 * Starts the Python FTP server script as a child process and learns its port and events by reading
 * its standard output line by line. The constructor blocks in WaitUntil until a PORT line arrives
 * or the process ends. Later lines pile up in the event list, which WaitForEvent polls in the same
 * way.
 */
#include "ftptestserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "support/testsupport.h"

bool WaitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(10);
    while (!done()) {
        // The deadline is checked only after done() answered false, so a condition that is already
        // true returns at once.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

TFtpTestServer::TFtpTestServer(int readLimit)
{
    QStringList arguments = { SourceDir() + "/tests/delivery/ftpserver.py", m_home.path(), User, Password };
    if (readLimit > 0)
        arguments << QString::number(readLimit);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { ReadOutput(); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    // The wait gives up after 15 s. If the script died or never printed its port, m_port stays 0
    // and Running reports false.
    WaitUntil([this] { return m_port > 0 || m_process.state() == QProcess::NotRunning; }, 15000);
}

TFtpTestServer::~TFtpTestServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool TFtpTestServer::WaitForEvent(const QString &event, int timeoutMs)
{
    return WaitUntil([&] { return m_events.contains(event); }, timeoutMs);
}

void TFtpTestServer::ReadOutput()
{
    // Output can arrive in pieces, so a last line without its newline stays in m_pending until the
    // rest comes.
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        // The line and its newline are removed before parsing, so each line is handled once.
        m_pending.remove(0, end + 1);
        if (line.startsWith(QLatin1String("PORT ")))
            m_port = line.mid(5).toInt();
        else
            m_events.append(line);
    }
}
