#include "activex/uri.h"

TUri TUri::Parse(const QString &text)
{
    TUri uri;
    QString rest = text;
    if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0) {
        uri.Bookmark = rest.mid(hash + 1);
        rest.truncate(hash);
    }
    if (const qsizetype query = rest.indexOf(QLatin1Char('?')); query >= 0) {
        uri.Params = rest.mid(query + 1);
        rest.truncate(query);
    }
    if (const qsizetype scheme = rest.indexOf(QLatin1String("://")); scheme >= 0) {
        uri.Protocol = rest.left(scheme);
        rest = rest.mid(scheme + 3);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        QString authority = slash >= 0 ? rest.left(slash) : rest;
        rest = slash >= 0 ? rest.mid(slash) : QString();
        if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0) {
            const QString userInfo = authority.left(at);
            authority = authority.mid(at + 1);
            const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
            uri.Username = colon >= 0 ? userInfo.left(colon) : userInfo;
            uri.Password = colon >= 0 ? userInfo.mid(colon + 1) : QString();
        }
        const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
        uri.Host = colon >= 0 ? authority.left(colon) : authority;
        uri.Port = colon >= 0 ? authority.mid(colon + 1) : QString();
    }
    const qsizetype lastSlash = rest.lastIndexOf(QLatin1Char('/'));
    uri.Path = rest.left(lastSlash + 1);
    uri.Document = rest.mid(lastSlash + 1);
    return uri;
}
