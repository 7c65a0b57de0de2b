#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdio>

class THostWindow;

// Writes one line and flushes it, so a script reading the pipe sees it at once.
void PrintLine(FILE *stream, const QString &text);

// How the host program ends. It prints each event of the control; given
// queries or a screenshot it ends by itself: once the form has arrived it
// answers the queries, saves the picture and ends with 0 (1 when any of that
// failed). When the control reports an error, or no form arrives within the
// time limit, it ends with 1 and the message on stderr. Without queries and
// screenshot the window stays until the user closes it.
class THostRun : public QObject
{
    Q_OBJECT
public:
    THostRun(THostWindow &window, QStringList queries, QString screenshot, int timeoutSeconds);

    bool EndsByItself() const { return !m_queries.isEmpty() || !m_screenshot.isEmpty(); }
    // Reports a failure on stderr; the run goes on, but will end with 1.
    void Fail(const QString &message);
    // The exit status so far.
    int Status() const { return m_status; }

private:
    void Event(const QString &name);
    void Error(const QString &message);
    void FormArrived();
    void TimedOut();
    void End();

    THostWindow &m_window;
    const QStringList m_queries;
    const QString m_screenshot;
    const int m_timeoutSeconds;
    QTimer m_deadline;
    int m_status = 0;
    bool m_ending = false;
    bool m_arrived = false;
};
