#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one exception type of the form core. It carries the text the user sees;
// the application's event dispatch shows it in an error box, the embeddable
// control turns it into a failing result code.
class EVxError : public std::exception
{
public:
    explicit EVxError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }

    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
