#pragma once

#include <QProcess>
#include <QString>

// A real HTTP or FTP server on 127.0.0.1 with a free port, serving Root, for
// the length of one test. HTTP keeps /private/ behind basic authentication
// and FTP logs in alice with password s3cret; Silent takes connections and
// never answers (see testservers.py).
class TTestServer
{
public:
    enum Kind { Http, Ftp, Silent };
    TTestServer(Kind kind, const QString &root);
    ~TTestServer();

    // 0 when the server did not start.
    int Port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

// The directory the servers serve in these tests: sample.vxf, copies of it
// named "with space.vxf" and "form%41.vxf", and plain.txt, which is not a form.
QString ServedFolder();
