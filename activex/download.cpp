#include "activex/download.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cctype>
#include <memory>

#include "delivery/curlapi.h"

namespace {

// A transfer that waits longer than this for its peer has stalled.
constexpr long ConnectTimeoutSeconds = 30;
constexpr long StallSeconds = 60;
// How long one wait for the sockets lasts before the event loop runs again.
constexpr int PollMs = 20;

struct TEasyDeleter
{
    void operator()(CURL *easy) const { TCurl::Get()->EasyCleanup(easy); }
};
using TEasy = std::unique_ptr<CURL, TEasyDeleter>;

struct TTransfer
{
    QByteArray body;
    QByteArray statusLine;
    // The last complete reply of an FTP server ("550 No such file.").
    QByteArray lastReply;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char *data, size_t size, size_t count, void *user)
{
    static_cast<TTransfer *>(user)->body.append(data, qsizetype(size * count));
    return size * count;
}

size_t WriteHeader(char *data, size_t size, size_t count, void *user)
{
    const QByteArray line(data, qsizetype(size * count));
    // A new response (after a 100 Continue or an authentication round) starts again.
    if (line.startsWith("HTTP/"))
        static_cast<TTransfer *>(user)->statusLine = line.trimmed();
    return size * count;
}

size_t WriteFtpReply(char *data, size_t size, size_t count, void *user)
{
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // "550-" opens a reply of several lines; "550 " ends one.
    if (line.size() >= 4 && line.at(3) == ' ' && std::isdigit(uchar(line.at(0))))
        static_cast<TTransfer *>(user)->lastReply = line;
    return size * count;
}

// Null when libcurl is missing or out of memory; Error says which.
TEasy NewTransfer(TTransfer &transfer, const char *protocols, QString &error)
{
    const TCurl *curl = TCurl::Get();
    if (!curl) {
        error = TCurl::Error();
        return TEasy();
    }
    TEasy easy(curl->EasyInit());
    if (!easy) {
        error = QStringLiteral("Out of memory");
        return easy;
    }
    CURL *e = easy.get();
    curl->EasySetOpt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl->EasySetOpt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl->EasySetOpt(e, CURLOPT_NOSIGNAL, 1L);
    curl->EasySetOpt(e, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl->EasySetOpt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl->EasySetOpt(e, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl->EasySetOpt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl->EasySetOpt(e, CURLOPT_WRITEDATA, &transfer);
    curl->EasySetOpt(e, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    return easy;
}

// Runs the transfer on this thread through the multi interface, so that the
// event loop gets its turn between short waits on the sockets.
CURLcode Perform(CURL *easy, const std::function<bool()> &cancelled)
{
    const TCurl &curl = *TCurl::Get(); // there is a handle, so the library is loaded
    CURLM *multi = curl.MultiInit();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl.MultiAddHandle(multi, easy);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (curl.MultiPerform(multi, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (!running)
            break;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        if (cancelled && cancelled()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl.MultiPoll(multi, nullptr, 0, PollMs, nullptr);
    }
    int left = 0;
    while (CURLMsg *message = curl.MultiInfoRead(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            result = message->data.result;
    curl.MultiRemoveHandle(multi, easy);
    curl.MultiCleanup(multi);
    return result;
}

QString CurlErrorText(CURLcode code, const TTransfer &transfer)
{
    return transfer.errorBuffer[0] ? QString::fromLocal8Bit(transfer.errorBuffer)
                                   : QString::fromLatin1(TCurl::Get()->EasyStrError(code));
}

} // namespace

TDownload::TDownload(QObject *owner) : QObject(owner) { }

bool TDownload::Get(const QString &url)
{
    QString text = url;
    if (text.startsWith(QLatin1String("ftp.")))
        text.prepend(QLatin1String("ftp://"));
    if (text.startsWith(QLatin1String("www.")))
        text.prepend(QLatin1String("http://"));
    URI = TUri::Parse(text);
    // Exact comparison: "HTTP", "Ftp" and "https" are not fetched over the network.
    if (URI.Protocol == QLatin1String("http"))
        return GetHttp(text);
    if (URI.Protocol == QLatin1String("ftp"))
        return GetFtp();
    return GetFile(text);
}

bool TDownload::Received(QByteArray bytes)
{
    Stream.close();
    Stream.setData(std::move(bytes));
    Stream.open(QIODevice::ReadOnly);
    Stream.seek(0);
    return true;
}

bool TDownload::GetHttp(const QString &url)
{
    TTransfer transfer;
    TEasy easy = NewTransfer(transfer, "http", ErrorText);
    if (!easy)
        return false;
    const TCurl &curl = *TCurl::Get();
    const QByteArray address = url.toUtf8();
    curl.EasySetOpt(easy.get(), CURLOPT_URL, address.constData());
    curl.EasySetOpt(easy.get(), CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl.EasySetOpt(easy.get(), CURLOPT_HEADERFUNCTION, WriteHeader);
    curl.EasySetOpt(easy.get(), CURLOPT_HEADERDATA, &transfer);
    const CURLcode code = Perform(easy.get(), Cancelled);
    if (code != CURLE_OK) {
        ErrorText = CurlErrorText(code, transfer);
        return false;
    }
    long status = 0;
    curl.EasyGetInfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        ErrorText = transfer.statusLine.isEmpty() ? QStringLiteral("HTTP status %1").arg(status)
                                                  : QString::fromLatin1(transfer.statusLine);
        return false;
    }
    return Received(std::move(transfer.body));
}

bool TDownload::GetFtp()
{
    TTransfer transfer;
    TEasy easy = NewTransfer(transfer, "ftp", ErrorText);
    if (!easy)
        return false;
    bool numeric = false;
    int port = URI.Port.toInt(&numeric);
    if (!numeric)
        port = 21;
    // The server gets the path exactly as written, in one RETR: libcurl decodes
    // the URL's path, so every byte but the unreserved ones goes in encoded
    // (a space, a "%41" that names a file, the slashes too).
    const QByteArray path = QUrl::toPercentEncoding(URI.Path + URI.Document);
    const QByteArray address = QStringLiteral("ftp://%1:%2/").arg(URI.Host).arg(port).toUtf8() + path;
    const QByteArray user = URI.Username.toUtf8();
    const QByteArray password = URI.Password.toUtf8();
    const TCurl &curl = *TCurl::Get();
    CURL *e = easy.get();
    curl.EasySetOpt(e, CURLOPT_URL, address.constData());
    if (!URI.Username.isEmpty()) {
        curl.EasySetOpt(e, CURLOPT_USERNAME, user.constData());
        curl.EasySetOpt(e, CURLOPT_PASSWORD, password.constData());
    }
    // Active mode: the server connects back to the address of our control connection.
    curl.EasySetOpt(e, CURLOPT_FTPPORT, "-");
    curl.EasySetOpt(e, CURLOPT_ACCEPTTIMEOUT_MS, ConnectTimeoutSeconds * 1000);
    curl.EasySetOpt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, StallSeconds);
    curl.EasySetOpt(e, CURLOPT_TRANSFERTEXT, 0L);
    curl.EasySetOpt(e, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl.EasySetOpt(e, CURLOPT_HEADERFUNCTION, WriteFtpReply);
    curl.EasySetOpt(e, CURLOPT_HEADERDATA, &transfer);
    const CURLcode code = Perform(e, Cancelled);
    if (code != CURLE_OK) {
        // A refusal is best told in the server's own words; libcurl's error
        // buffer may still hold a harmless note from setting up active mode.
        ErrorText = transfer.lastReply.size() && transfer.lastReply.at(0) >= '4' ? QString::fromUtf8(transfer.lastReply)
                                                                                 : CurlErrorText(code, transfer);
        return false;
    }
    return Received(std::move(transfer.body));
}

bool TDownload::GetFile(const QString &url)
{
    QString fileName = url;
    // The root slash stays: "file:///tmp/form.vxf" names /tmp/form.vxf.
    if (fileName.startsWith(QLatin1String("file:///")))
        fileName.remove(0, 7);
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir()) {
        ErrorText = QStringLiteral("Resource not fond");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorText = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ErrorText = file.errorString();
        return false;
    }
    return Received(std::move(bytes));
}
