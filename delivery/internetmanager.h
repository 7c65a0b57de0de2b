#pragma once

#include <QString>

// Hands a message to the user's own mail program, which shows it for sending.
class TInternetManager
{
public:
    // True when the mail program took the message. All texts are trimmed;
    // without ToAddress the message has no recipient and the mail program asks.
    // While the mail program runs the event loop turns, but no window of the
    // application takes input. Nothing is shown here: on false, Failure (when
    // given) says what went wrong, in words for the user.
    static bool SendMail(const QString &subject, const QString &body, const QString &attachmentPath,
                         const QString &fromName, const QString &fromAddress, const QString &toName,
                         const QString &toAddress, QString *failure = nullptr);
};
