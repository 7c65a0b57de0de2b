#include "delivery/internetmanager.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The user composes the mail while we wait, so the bound is generous; it
// only keeps a mail program that never returns from holding the form forever.
constexpr int ComposeBoundMs = 30 * 60 * 1000;

// xdg-email takes an argument starting with "mailto:" as a whole address
// line with its own fields (attachments included); an address from a form
// must stay an address.
QString PlainAddress(QString address)
{
    const QLatin1String scheme("mailto:");
    while (address.startsWith(scheme, Qt::CaseInsensitive))
        address = address.mid(scheme.size()).trimmed();
    return address;
}

QStringList MailArguments(const QString &subject, const QString &body, const QString &attachmentPath,
                          const QString &toName, const QString &toAddress)
{
    QStringList arguments;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    if (!attachmentPath.isEmpty())
        arguments << QStringLiteral("--attach") << attachmentPath;
    const QString address = PlainAddress(toAddress);
    if (!address.isEmpty())
        arguments << (toName.isEmpty() ? address : QStringLiteral("%1 <%2>").arg(toName, address));
    return arguments;
}

// Runs Program to its end while the event loop turns, so the windows keep
// painting. True when it exits normally with code 0 within the bound.
bool RunToSuccess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    const QDeadlineTimer deadline(ComposeBoundMs);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        bound.start(int(qMax<qint64>(1, deadline.remainingTime())));
        loop.exec();
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.error() == QProcess::UnknownError && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

bool TInternetManager::SendMail(const QString &subject, const QString &body, const QString &attachmentPath,
                                const QString &fromName, const QString &fromAddress, const QString &toName,
                                const QString &toAddress)
{
    // xdg-email leaves the sender to the mail program's own account.
    Q_UNUSED(fromName);
    Q_UNUSED(fromAddress);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return false;
    return RunToSuccess(program, MailArguments(subject.trimmed(), body.trimmed(), attachmentPath.trimmed(),
                                               toName.trimmed(), toAddress.trimmed()));
}
