/*
 * Connects the designer's exception handling and message log to the application object.
 * Constructing TSettings makes HandleException the application's exception handler, and destroying
 * it restores the previous one. Messages pass through LogAt, which, by LogMethod, prepends a line
 * to m_lines, shows a message box, or does both. Start reads the log file into m_lines, and
 * SaveLog or the destructor writes it back; Start also claims the single-instance lock, so the
 * properties must be set before Start is called.
 */
#include "designer/app/settings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/componentquery.h"
#include "base/vxerror.h"
#include "designer/app/singleinstance.h"

QString ExceptionClassName(const std::exception &error)
{
    // EVxError is named outright instead of by its demangled type, so its subclasses also show as
    // EVxError.
    if (dynamic_cast<const EVxError *>(&error))
        return QStringLiteral("EVxError");
    const char *mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; when
    // demangling fails, status is nonzero and the mangled name is shown.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    return QString::fromLatin1(status == 0 && readable ? readable.get() : mangled);
}

TSettings::TSettings(QObject *parent) : QObject(parent), LogFileName(DefaultLogFileName())
{
    m_previousHandler =
        TVxApplication::SetExceptionHandler([this](const std::exception &error) { HandleException(error); });
}

TSettings::~TSettings()
{
    TVxApplication::SetExceptionHandler(std::move(m_previousHandler));
    // Only AddLine marks the log changed, and a log whose method is lmDialog at destruction is
    // never written.
    if (m_changed && LogMethod != lmDialog)
        SaveLog();
}

QString TSettings::DefaultLogFileName()
{
    // Example: with XDG_STATE_HOME unset, a home of /home/u and the program vxdesign, the result
    // is /home/u/.local/state/vx/vxdesign.log; an empty program name falls back to vxdesign.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return state + QStringLiteral("/vx/") + (program.isEmpty() ? QStringLiteral("vxdesign") : program)
        + QStringLiteral(".log");
}

bool TSettings::Start()
{
    // A repeated call does nothing and returns true, whatever the first call returned.
    if (m_started)
        return true;
    m_started = true;
    if (JustOne) {
        m_instance = new TSingleInstance(QGuiApplication::applicationDisplayName(), InstanceFolder, this);
        if (!m_instance->Claim()) {
            // Ends the event loop as soon as it runs; the windows made so far
            // are never shown.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return false;
        }
    }
    // LoadLog replaces m_lines, so lines added before Start are lost when the file can be read.
    if (LogMethod == lmFile || LogMethod == lmBoth)
        LoadLog();
    return true;
}

void TSettings::Log(const QList<const QObject *> &objects, TMsgDlgType messageType, bool show, const QString &msg)
{
    LogAt(TComponentQuery::NamePath(objects), messageType, show, msg);
}

void TSettings::LogAt(const QString &place, TMsgDlgType messageType, bool show, const QString &msg)
{
    // OnLogging sees every message, whatever LogMethod is, lmNone included.
    if (OnLogging)
        OnLogging(messageType, msg);
    switch (LogMethod) {
    case lmFile:
        AddLine(place, messageType, msg);
        break;
    case lmDialog:
        // A dialog-only log shows warnings and errors even when show is false; with lmBoth, only
        // show decides.
        if (show || messageType == TMsgDlgType::Warning || messageType == TMsgDlgType::Error)
            ShowLogged(place, messageType, msg);
        break;
    case lmBoth:
        AddLine(place, messageType, msg);
        if (show)
            ShowLogged(place, messageType, msg);
        break;
    case lmNone:
        break;
    }
}

void TSettings::AddLine(const QString &place, TMsgDlgType messageType, const QString &msg)
{
    // A fixed layout whatever the user's locale, so that the file reads the
    // same everywhere; the time is left out at exactly midnight.
    const QDateTime now = QDateTime::currentDateTime();
    // A line reads stamp;place;type number;type name;message, with the stamp as yy/MM/dd hh:mm.
    QString stamp = now.toString(QStringLiteral("yy/MM/dd"));
    if (now.time() != QTime(0, 0))
        stamp += now.toString(QStringLiteral(" hh:mm"));
    const int type = int(messageType);
    // New lines go first, and the oldest fall off past MaxLogLines: the 201st line pushes out the
    // oldest one.
    m_lines.prepend(
        QStringList{ stamp, place, QString::number(type), MessageTypeName(messageType), msg }.join(QLatin1Char(';')));
    while (m_lines.size() > MaxLogLines)
        m_lines.removeLast();
    m_changed = true;
}

void TSettings::ShowLogged(const QString &place, TMsgDlgType messageType, const QString &msg)
{
    const bool withPlace = messageType == TMsgDlgType::Warning || messageType == TMsgDlgType::Error;
    // Warnings and errors are prefixed with their place, as "[MainForm.Edit1].message"; other
    // types show the message alone.
    Dialogs().MessageDlg(withPlace ? QLatin1Char('[') + place + QStringLiteral("].") + msg : msg, messageType, mbOK);
}

void TSettings::LoadLog()
{
    QFile file(LogFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    QStringList lines;
    // The file holds the newest line first, so stopping at MaxLogLines keeps the newest 200. A
    // missing or unreadable file leaves m_lines as it was.
    while (!in.atEnd() && lines.size() < MaxLogLines)
        lines.append(in.readLine());
    m_lines = lines;
}

void TSettings::SaveLog()
{
    QDir().mkpath(QFileInfo(LogFileName).absolutePath());
    // QSaveFile writes to a temporary file and replaces the log only on commit, so a failed write
    // leaves the old file in place and m_changed stays set.
    QSaveFile file(LogFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const QString &line : std::as_const(m_lines))
        out << line << '\n';
    out.flush();
    if (file.commit())
        m_changed = false;
}

void TSettings::HandleException(const std::exception &error)
{
    // The active window, the control with the focus and the exception, each
    // named once: "[MainForm.Edit1.EVxError].message".
    QList<const QObject *> objects;
    for (const QObject *object : { static_cast<const QObject *>(QApplication::activeWindow()),
                                   static_cast<const QObject *>(QApplication::focusWidget()) }) {
        // When the focus widget is the active window itself, or both are null, it is named once.
        if (!objects.contains(object))
            objects.append(object);
    }
    const QString place = TComponentQuery::NamePath(objects) + QLatin1Char('.') + ExceptionClassName(error);
    // show is true, so a dialog log or a both log always shows an exception.
    LogAt(place, TMsgDlgType::Error, true, TVxApplication::ExceptionMessage(error));
    if (OnException) {
        // An error in the program's own handler must not unwind through Qt.
        try {
            OnException(qApp, error);
        } catch (const std::exception &nested) {
            TVxApplication::ShowException(nested);
        }
    }
}
