#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Turns the event loop until Done answers true or TimeoutMs have passed;
// false on time-out. Never sleeps: a short timer keeps the loop waking up.
bool WaitUntil(const std::function<bool()> &done, int timeoutMs);

// The loopback FTP server of tests/delivery/ftpserver.py in a temporary home,
// stopped when the object goes. Its event lines ("CONNECT", "QUIT", …) are
// collected as they come.
class TFtpTestServer
{
public:
    static constexpr const char *User = "form";
    static constexpr const char *Password = "s3cret!";

    // ReadLimit > 0 throttles uploads to that many bytes a second.
    explicit TFtpTestServer(int readLimit = 0);
    ~TFtpTestServer();

    bool Running() const { return m_port > 0; }
    int Port() const { return m_port; }
    QString Home() const { return m_home.path(); }
    const QStringList &Events() const { return m_events; }
    bool WaitForEvent(const QString &event, int timeoutMs = 10000);

private:
    void ReadOutput();

    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_pending;
    QStringList m_events;
    int m_port = 0;
};
