/*
 * Runs one FTP upload of a stream through libcurl's blocking easy interface inside a small dialog.
 * Start shows the window and schedules Transfer a second later; Transfer configures the handle and
 * calls perform, during which libcurl calls back through TFtpCallbacks: Read pulls bytes from the
 * stream, Progress moves the bar, turns the event loop and returns the cancel decision, and Debug
 * feeds server replies to ServerLine. On failure the last reply or libcurl's error text is logged;
 * on success SuccessMessage is shown and the window accepted, ending Execute's loop.
 */
#include "delivery/ftpuploader.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QIODevice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <memory>

#include "base/delayobject.h"
#include "base/dialogs.h"
#include "controls/jbar.h"
#include "delivery/curlapi.h"

// libcurl's C callbacks, reaching the window through their user pointer.
struct TFtpCallbacks
{
    static size_t Read(char *buffer, size_t size, size_t count, void *user)
    {
        // libcurl asks for up to size × count bytes; the answer is the count read, 0 ending the
        // upload.
        return static_cast<TFTPUploader *>(user)->ReadInto(buffer, size * count);
    }

    static int Progress(void *user, curl_off_t, curl_off_t, curl_off_t upTotal, curl_off_t upNow)
    {
        // Only the upload counts are passed on; a non-zero return makes libcurl abort the
        // transfer.
        return static_cast<TFTPUploader *>(user)->Progress(upTotal, upNow) ? 0 : 1;
    }

    static int Debug(CURL *, curl_infotype type, char *data, size_t size, void *user)
    {
        auto *uploader = static_cast<TFTPUploader *>(user);
        // Commands going out (among them "PASS …") are never looked at.
        if (type == CURLINFO_HEADER_OUT)
            uploader->m_greeting = false;
        if (type != CURLINFO_HEADER_IN)
            return 0;
        // One call may carry several reply lines; splitting on newline and trimming drops the
        // carriage returns, so "220-Hi\r\n220 Ready\r\n" gives two lines.
        const QString text = QString::fromLatin1(data, qsizetype(size));
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                uploader->ServerLine(trimmed);
        }
        return 0;
    }
};

namespace {

struct CurlHandleDeleter
{
    void operator()(CURL *handle) const { TCurl::Get()->EasyCleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

// The path goes into the URL percent-encoded, so blanks, "#" and "?" in a
// file name stay part of the name; a leading "/" makes it absolute on the
// server, as in the URL syntax of FTP.
QByteArray UploadUrl(const QString &host, qint32 port, const QString &remotePath)
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + remotePath, QUrl::DecodedMode);
    return url.isValid() ? url.toEncoded() : QByteArray();
}

// A reply line of the server is "nnn text" or, inside a multi-line reply,
// "nnn-text"; a failure has a code of 400 and above.
bool IsFailureReply(const QString &line)
{
    if (line.size() < 3)
        return false;
    bool ok = false;
    // "550 No such file" gives 550 and counts as a failure, "226 Done" does not, and a line
    // without a leading number never does.
    const int code = line.left(3).toInt(&ok);
    return ok && code >= 400;
}

QString ReplyText(const QString &line)
{
    // Drops the code and its separator: "550-Denied" gives "Denied"; a line of four characters or
    // fewer is kept whole.
    return line.size() > 4 ? line.mid(4).trimmed() : line;
}

} // namespace

TFTPUploader::TFTPUploader(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Upload"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(296, 124);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    Bar = new TJBar(this);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setGeometry(8, 16, 273, 16);
    Bar->SetMax(0);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(8, 40, 185, 73);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    CloseButton = new QPushButton(QStringLiteral("Cancel"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(208, 88, 75, 25);
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &TFTPUploader::reject);
}

TFTPUploader::~TFTPUploader() = default;

bool TFTPUploader::UploadStream(QIODevice &stream, const QString &host, const QString &remotePath, qint32 port,
                                const QString &successMessage, const QString &password, const QString &userName)
{
    // Created on the stack, the window lives only for this call, so the stream need outlive just
    // the call.
    TFTPUploader uploader(QApplication::activeWindow());
    uploader.setWindowModality(Qt::ApplicationModal);
    uploader.SetUpload(stream, host, remotePath, port, successMessage, password, userName);
    return uploader.Execute();
}

void TFTPUploader::SetUpload(QIODevice &stream, const QString &host, const QString &remotePath, qint32 port,
                             const QString &successMessage, const QString &password, const QString &userName)
{
    m_stream = &stream;
    m_host = host;
    m_remotePath = remotePath;
    m_port = port;
    m_successMessage = successMessage;
    m_password = password;
    m_userName = userName;
}

void TFTPUploader::Start()
{
    // A second Start does nothing, so one window sends once.
    if (m_started)
        return;
    m_started = true;
    show();
    // Tied to the window: a window gone before the second is up takes the
    // transfer with it, and a cancelled one finds m_cancelled set.
    TDelayObject::Create(
        1000, [this] { Transfer(); }, this);
}

bool TFTPUploader::Execute()
{
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    Start();
    // A window no longer shown would never emit finished, so the loop is entered only while it is
    // visible; Accepted comes from Transfer's accept on success.
    if (isVisible())
        loop.exec();
    return result() == QDialog::Accepted;
}

void TFTPUploader::reject()
{
    // During a transfer the progress callback sees the flag and aborts it;
    // during the wait the scheduled transfer does nothing.
    m_cancelled = true;
    QDialog::reject();
}

void TFTPUploader::Log(const QString &line)
{
    Memo->appendPlainText(line);
    if (OnLog)
        OnLog(this, line);
}

QString TFTPUploader::Masked(const QString &text) const
{
    if (m_password.isEmpty())
        return text;
    QString masked = text;
    // Each occurrence becomes as many asterisks: with password "pw", "530 pw rejected" is logged
    // as "530 ** rejected".
    return masked.replace(m_password, QString(m_password.size(), QLatin1Char('*')));
}

void TFTPUploader::ServerLine(const QString &line)
{
    // Every reply becomes the last one, for the failure message; only greeting lines reach the
    // log.
    m_lastReply = Masked(line);
    if (m_greeting)
        Log(m_lastReply);
}

bool TFTPUploader::Progress(qint64 total, qint64 sent)
{
    // The bar moves only once libcurl has begun reading the stream, and never backwards.
    if (m_transferring && sent > Bar->Position()) {
        Bar->SetPosition(int(sent));
        if (OnProgress)
            OnProgress(this, sent, total);
    }
    // Turning the event loop here repaints the window and lets Cancel run; its flag is then
    // returned as the abort decision.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_cancelled;
}

size_t TFTPUploader::ReadInto(char *buffer, size_t size)
{
    m_transferring = true;
    const qint64 read = m_stream->read(buffer, qint64(size));
    // A read error (-1) and the end of the stream both return 0, which libcurl takes as the end of
    // the upload.
    return read > 0 ? size_t(read) : 0;
}

void TFTPUploader::Transfer()
{
    // A cancel during the one-second wait, or no stream set, leaves nothing to do.
    if (m_cancelled || !m_stream)
        return;
    Log(QStringLiteral("Connecting"));
    m_greeting = true;
    m_lastReply.clear();
    // Rewinding sends the stream from its start; its size is both the bar's maximum and the size
    // announced to the server.
    m_stream->seek(0);
    const qint64 size = m_stream->size();
    Bar->SetMax(int(size));
    Bar->SetPosition(0);

    const TCurl *api = TCurl::Get();
    if (!api) {
        Log(QStringLiteral("Error: ") + TCurl::Error());
        return;
    }
    CurlHandle curl(api->EasyInit());
    // libcurl writes its failure text here during perform; url, user and password are held in
    // local arrays until the handle is closed.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray url = UploadUrl(m_host, m_port, m_remotePath);
    const QByteArray user = m_userName.toUtf8();
    const QByteArray password = m_password.toUtf8();
    CURL *handle = curl.get();
    api->EasySetOpt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    api->EasySetOpt(handle, CURLOPT_URL, url.constData());
    // Only FTP is allowed, and an empty proxy string turns off any proxy named by the environment.
    api->EasySetOpt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    api->EasySetOpt(handle, CURLOPT_PROXY, "");
    api->EasySetOpt(handle, CURLOPT_USERNAME, user.constData());
    api->EasySetOpt(handle, CURLOPT_PASSWORD, password.constData());
    api->EasySetOpt(handle, CURLOPT_UPLOAD, 1L);
    api->EasySetOpt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    api->EasySetOpt(handle, CURLOPT_READFUNCTION, &TFtpCallbacks::Read);
    api->EasySetOpt(handle, CURLOPT_READDATA, this);
    api->EasySetOpt(handle, CURLOPT_NOPROGRESS, 0L);
    api->EasySetOpt(handle, CURLOPT_XFERINFOFUNCTION, &TFtpCallbacks::Progress);
    api->EasySetOpt(handle, CURLOPT_XFERINFODATA, this);
    api->EasySetOpt(handle, CURLOPT_VERBOSE, 1L);
    api->EasySetOpt(handle, CURLOPT_DEBUGFUNCTION, &TFtpCallbacks::Debug);
    api->EasySetOpt(handle, CURLOPT_DEBUGDATA, this);
    // NOSIGNAL keeps libcurl from using signals for its timeouts; the low-speed pair aborts a
    // transfer slower than 1 byte a second for LowSpeedSeconds.
    api->EasySetOpt(handle, CURLOPT_NOSIGNAL, 1L);
    api->EasySetOpt(handle, CURLOPT_CONNECTTIMEOUT, long(ConnectTimeoutSeconds));
    api->EasySetOpt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(ResponseTimeoutSeconds));
    api->EasySetOpt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api->EasySetOpt(handle, CURLOPT_LOW_SPEED_TIME, long(LowSpeedSeconds));

    // Cleared around perform, so only reads during this transfer move the bar.
    m_transferring = false;
    const CURLcode code = api->EasyPerform(handle);
    m_transferring = false;
    // Closing the handle sends QUIT over a control connection that is still
    // good; after a failed connection or an abort there is none to send on.
    curl.reset();

    // A cancelled window has already closed through reject, so nothing is logged or shown.
    if (m_cancelled)
        return;
    if (code != CURLE_OK) {
        // A failing server reply is preferred, then libcurl's error buffer, then the generic text
        // for the code; the choice is masked before logging.
        QString message = IsFailureReply(m_lastReply) ? ReplyText(m_lastReply) : QString::fromLocal8Bit(errorBuffer);
        if (message.isEmpty())
            message = QString::fromLatin1(api->EasyStrError(code));
        Log(QStringLiteral("Error: ") + Masked(message));
        return;
    }
    Bar->SetPosition(int(size));
    Log(m_successMessage);
    Dialogs().ShowMessage(m_successMessage);
    // Closing as Accepted ends Execute's loop and makes it return true.
    accept();
}
