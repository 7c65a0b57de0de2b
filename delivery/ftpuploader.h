#pragma once

#include <QDialog>

#include <functional>

class QIODevice;
class QPlainTextEdit;
class QPushButton;
class TJBar;

// The small "Upload" window that sends one in-memory form to an FTP server
// (passive, binary), showing progress and a log. The transfer blocks inside
// libcurl on the GUI thread; its progress callback turns the Qt event loop so
// the window repaints and "Cancel" works meanwhile.
class TFTPUploader : public QDialog
{
    Q_OBJECT
public:
    explicit TFTPUploader(QWidget *parent = nullptr);
    ~TFTPUploader() override;

    // One upload in a modal window over the active window; true when the
    // server stored the stream and the user saw SuccessMessage.
    static bool UploadStream(QIODevice &stream, const QString &host, const QString &remotePath, qint32 port,
                             const QString &successMessage, const QString &password, const QString &userName);

    // What Start sends. Stream must stay open until the window has finished.
    void SetUpload(QIODevice &stream, const QString &host, const QString &remotePath, qint32 port,
                   const QString &successMessage, const QString &password, const QString &userName);
    // Shows the window and schedules the transfer a second later, so the
    // window is on screen before the network work blocks.
    void Start();
    // Start, then turn the event loop until the window closes; true on success.
    bool Execute();

    // Upper bounds of every transfer: connecting, a server's silence, and a
    // data connection that moves less than a byte a second.
    int ConnectTimeoutSeconds = 30;
    int ResponseTimeoutSeconds = 60;
    int LowSpeedSeconds = 60;

    TJBar *Bar;
    QPlainTextEdit *Memo;
    QPushButton *CloseButton;

    // Raised for every line added to the log, and whenever the count of
    // bytes sent grows.
    std::function<void(TFTPUploader *sender, const QString &line)> OnLog;
    std::function<void(TFTPUploader *sender, qint64 sent, qint64 total)> OnProgress;

    // "Cancel", Escape and closing the window.
    void reject() override;

private:
    friend struct TFtpCallbacks;

    void Transfer();
    void Log(const QString &line);
    // Server text with the password masked, so a server that echoes it cannot
    // put it on screen.
    QString Masked(const QString &text) const;
    void ServerLine(const QString &line);
    bool Progress(qint64 total, qint64 sent);
    size_t ReadInto(char *buffer, size_t size);

    QIODevice *m_stream = nullptr;
    QString m_host;
    QString m_remotePath;
    qint32 m_port = 21;
    QString m_successMessage;
    QString m_password;
    QString m_userName;

    bool m_started = false;
    bool m_cancelled = false;
    bool m_transferring = false;
    // Greeting lines are logged until the client sends its first command.
    bool m_greeting = true;
    QString m_lastReply;
};
