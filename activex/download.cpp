#include "activex/download.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

#include <memory>

namespace {

// A transfer that waits longer than this for its peer has stalled.
constexpr long ConnectTimeoutSeconds = 30;
constexpr long StallSeconds = 60;
// How long one wait for the sockets lasts before the event loop runs again.
constexpr int PollMs = 20;

struct TEasyDeleter
{
    void operator()(CURL *easy) const { curl_easy_cleanup(easy); }
};
using TEasy = std::unique_ptr<CURL, TEasyDeleter>;

struct TTransfer
{
    QByteArray body;
    QByteArray statusLine;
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

TEasy NewTransfer(TTransfer &transfer, const char *protocols)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
    TEasy easy(curl_easy_init());
    if (!easy)
        return easy;
    CURL *e = easy.get();
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    return easy;
}

// Runs the transfer on this thread through the multi interface, so that the
// event loop gets its turn between short waits on the sockets.
CURLcode Perform(CURL *easy, const std::function<bool()> &cancelled)
{
    CURLM *multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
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
        curl_multi_poll(multi, nullptr, 0, PollMs, nullptr);
    }
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            result = message->data.result;
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
}

QString CurlErrorText(CURLcode code, const TTransfer &transfer)
{
    return transfer.errorBuffer[0] ? QString::fromLocal8Bit(transfer.errorBuffer)
                                   : QString::fromLatin1(curl_easy_strerror(code));
}

} // namespace

TDownload::TDownload(QObject *owner)
    : QObject(owner)
{
}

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
    TEasy easy = NewTransfer(transfer, "http");
    if (!easy) {
        ErrorText = QStringLiteral("Out of memory");
        return false;
    }
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(easy.get(), CURLOPT_URL, address.constData());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &transfer);
    const CURLcode code = Perform(easy.get(), Cancelled);
    if (code != CURLE_OK) {
        ErrorText = CurlErrorText(code, transfer);
        return false;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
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
    TEasy easy = NewTransfer(transfer, "ftp");
    if (!easy) {
        ErrorText = QStringLiteral("Out of memory");
        return false;
    }
    bool numeric = false;
    int port = URI.Port.toInt(&numeric);
    if (!numeric)
        port = 21;
    QString path = URI.Path + URI.Document;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    const QByteArray address = QStringLiteral("ftp://%1:%2%3").arg(URI.Host).arg(port).arg(path).toUtf8();
    const QByteArray user = URI.Username.toUtf8();
    const QByteArray password = URI.Password.toUtf8();
    CURL *e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, address.constData());
    if (!URI.Username.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, password.constData());
    }
    // Active mode: the server connects back to the address of our control connection.
    curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(e, CURLOPT_ACCEPTTIMEOUT_MS, ConnectTimeoutSeconds * 1000);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, StallSeconds);
    curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, 0L);
    const CURLcode code = Perform(e, Cancelled);
    if (code != CURLE_OK) {
        ErrorText = CurlErrorText(code, transfer);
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
