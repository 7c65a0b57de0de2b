#pragma once

#include <QBuffer>
#include <QObject>

#include <functional>

#include "activex/uri.h"

// Fetches the bytes of a form named by a URL into memory: HTTP and FTP (with
// the "www." and "ftp." shorthands), file URLs and plain paths. A transfer
// blocks the caller but keeps the event loop turning, so the host's windows
// paint and react meanwhile. One object serves one fetch.
class TDownload : public QObject
{
    Q_OBJECT
public:
    explicit TDownload(QObject *owner);

    // True when Stream holds the fetched bytes, positioned at 0; false with
    // ErrorText set. Returns when the transfer has ended.
    bool Get(const QString &url);

    QBuffer Stream;
    TUri URI;
    QString ErrorText;
    // Asked while a transfer waits; true ends it (its owner is going away).
    std::function<bool()> Cancelled;

private:
    bool GetHttp(const QString &url);
    bool GetFtp();
    bool GetFile(const QString &url);
    bool Received(QByteArray bytes);
};
