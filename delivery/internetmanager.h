#pragma once

#include <QString>

// Hands a message to the user's own mail program, which shows it for sending.
class TInternetManager
{
public:
    // True when the mail program took the message. All texts are trimmed;
    // without ToAddress the message has no recipient and the mail program asks.
    static bool SendMail(const QString &subject, const QString &body, const QString &attachmentPath,
                         const QString &fromName, const QString &fromAddress, const QString &toName,
                         const QString &toAddress);
};
