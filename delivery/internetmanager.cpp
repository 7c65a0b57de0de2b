#include "delivery/internetmanager.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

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
                          const QString &toName, const QString &address)
{
    // Without it xdg-email converts the texts from the locale's character
    // set, and under a plain "C" locale cuts them at the first accent.
    QStringList arguments(QStringLiteral("--utf8"));
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    if (!attachmentPath.isEmpty())
        arguments << QStringLiteral("--attach") << attachmentPath;
    if (!address.isEmpty())
        arguments << (toName.isEmpty() ? address : QStringLiteral("%1 <%2>").arg(toName, address));
    return arguments;
}

// What an exit code of xdg-email means, in words for the user.
QString ExitCodeFailure(int exitCode, const QString &address)
{
    switch (exitCode) {
    case 1: // a syntax error; from us only the address can cause one
        return address.isEmpty()
            ? QStringLiteral("The mail program refused the message.")
            : QStringLiteral("The mail program refused the message; check the recipient's address \"%1\".")
                  .arg(address);
    case 2:
        return QStringLiteral("The mail program could not find the attached form.");
    case 3:
        return QStringLiteral("No mail program is set up on this computer.");
    case 4:
        return QStringLiteral("The mail program could not open the message.");
    case 5:
        return QStringLiteral("The mail program may not read the attached form.");
    default:
        return QStringLiteral("The mail program failed (exit code %1).").arg(exitCode);
    }
}

// The mail program has the user while it runs. Like the modal call a mail
// hand-over stands for, no window of ours takes input meanwhile, so the form
// can neither be changed under the wait nor start a second hand-over. Each
// window gets its own state back; one closed meanwhile is skipped.
class TInputBlock
{
public:
    TInputBlock()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isEnabled()) {
                window->setEnabled(false);
                m_windows << window;
            }
    }
    ~TInputBlock()
    {
        for (const QPointer<QWidget> &window : std::as_const(m_windows))
            if (window)
                window->setEnabled(true);
    }
    TInputBlock(const TInputBlock &) = delete;
    TInputBlock &operator=(const TInputBlock &) = delete;

private:
    QList<QPointer<QWidget>> m_windows;
};

// Runs Program to its end while the event loop turns, so the windows keep
// painting. An empty text when it exits normally with code 0 within the
// bound; otherwise what went wrong.
QString Run(const QString &program, const QStringList &arguments, const QString &address)
{
    TInputBlock block;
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
        return QStringLiteral("The mail program did not finish within %1 minutes.").arg(ComposeBoundMs / 60000);
    }
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("The mail program could not be started.");
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("The mail program stopped unexpectedly.");
    if (process.exitCode() != 0)
        return ExitCodeFailure(process.exitCode(), address);
    return QString();
}

} // namespace

bool TInternetManager::SendMail(const QString &subject, const QString &body, const QString &attachmentPath,
                                const QString &fromName, const QString &fromAddress, const QString &toName,
                                const QString &toAddress, QString *failure)
{
    // xdg-email leaves the sender to the mail program's own account.
    Q_UNUSED(fromName);
    Q_UNUSED(fromAddress);
    QString problem;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        problem = QStringLiteral("No mail program was found (xdg-email is not installed).");
    } else {
        // Copies from here on: the caller's texts may belong to an object
        // that is freed during the wait.
        const QString address = PlainAddress(toAddress.trimmed());
        problem =
            Run(program,
                MailArguments(subject.trimmed(), body.trimmed(), attachmentPath.trimmed(), toName.trimmed(), address),
                address);
    }
    if (failure)
        *failure = problem;
    return problem.isEmpty();
}
