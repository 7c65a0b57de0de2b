#pragma once

#include <QString>

// A URL split into its parts the way the download chooses and addresses its
// transfer: "protocol://user:password@host:port/path/document?params#bookmark".
// Nothing is decoded or case-folded; Path keeps its leading and trailing
// slashes, so Path + Document is the file on the server.
struct TUri
{
    QString Protocol;
    QString Username;
    QString Password;
    QString Host;
    QString Port;
    QString Path;
    QString Document;
    QString Params;
    QString Bookmark;

    static TUri Parse(const QString &text);
};
