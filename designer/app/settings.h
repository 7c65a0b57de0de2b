#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <exception>
#include <functional>

#include "base/dialogs.h"
#include "base/vxapplication.h"

class TSingleInstance;

enum TLogMethod { lmNone, lmFile, lmDialog, lmBoth };

// The designer's application-wide services: the handler of every exception
// that reaches the event loop, a small message log (to a dialog, to a file,
// or both) and the single-instance start. Despite its name it keeps no
// settings: the designer remembers nothing of its own between runs.
class TSettings : public QObject
{
    Q_OBJECT
public:
    using TExceptionEvent = std::function<void(QObject *sender, const std::exception &error)>;
    using TLoggingEvent = std::function<void(TMsgDlgType messageType, const QString &msg)>;

    static constexpr int MaxLogLines = 200;

    // Becomes the application's exception handler at once.
    explicit TSettings(QObject *parent = nullptr);
    // Writes the log file when the log changed and it has a file; gives the
    // exception handler back.
    ~TSettings() override;

    bool JustOne = false;
    TLogMethod LogMethod = lmDialog;
    // Where a file log is kept; DefaultLogFileName() unless changed.
    QString LogFileName;
    // Where the single-instance lock lives; the user's runtime folder when empty.
    QString InstanceFolder;

    TExceptionEvent OnException;
    TLoggingEvent OnLogging;

    // The program's file name with ".log" in the user's state folder: the
    // folder of the program is not writable once it is installed.
    static QString DefaultLogFileName();

    // Once, after the properties are set. With JustOne and another copy
    // running: brings that copy forward, ends this one's event loop and
    // returns false. Otherwise reads the log file of a file log.
    bool Start();

    // Logs Msg as said at the place named by Objects, joined with ".".
    void Log(const QList<const QObject *> &objects, TMsgDlgType messageType, bool show, const QString &msg);
    // The in-memory log, newest line first.
    const QStringList &Lines() const { return m_lines; }
    bool LogChanged() const { return m_changed; }
    void SaveLog();

    // What the application does with an exception that reached its event
    // loop while this object lives.
    void HandleException(const std::exception &error);

private:
    void LogAt(const QString &place, TMsgDlgType messageType, bool show, const QString &msg);
    void AddLine(const QString &place, TMsgDlgType messageType, const QString &msg);
    void ShowLogged(const QString &place, TMsgDlgType messageType, const QString &msg);
    void LoadLog();

    QStringList m_lines;
    bool m_changed = false;
    bool m_started = false;
    TSingleInstance *m_instance = nullptr;
    TVxApplication::TExceptionHandler m_previousHandler;
};

// The class name of an exception as the place of a message shows it.
QString ExceptionClassName(const std::exception &error);
