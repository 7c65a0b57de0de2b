/*
 * Drives a host run from the control's callbacks. Events are echoed to stdout, AfterGet triggers
 * the queries, and an error or the deadline ends the run with status 1. Every ending goes through
 * End. End sets m_ending so that later callbacks do nothing, and it defers the screenshot and the
 * exit to the event loop.
 */
#include "hostrun.h"

#include <QCoreApplication>

#include <chrono>

#include "hostwindow.h"

void PrintLine(FILE *stream, const QString &text)
{
    // Converted to the local 8-bit encoding for the console.
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

THostRun::THostRun(THostWindow &window, QStringList queries, QString screenshot, int timeoutSeconds)
    : m_window(window),
      m_queries(std::move(queries)),
      m_screenshot(std::move(screenshot)),
      m_timeoutSeconds(timeoutSeconds)
{
    // Both callbacks capture this, so the run must outlive the window's use of them.
    m_window.OnEvent = [this](const QString &name) { Event(name); };
    m_window.OnError = [this](const QString &message) { Error(message); };
    // Only a run that ends by itself gets a deadline. An interactive window may wait for as long
    // as the user keeps it open.
    if (EndsByItself()) {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &THostRun::TimedOut);
        m_deadline.start(std::chrono::seconds(m_timeoutSeconds));
    }
}

void THostRun::Fail(const QString &message)
{
    PrintLine(stderr, message);
    m_status = 1;
}

void THostRun::Event(const QString &name)
{
    PrintLine(stdout, name);
    if (name == QLatin1String("AfterGet"))
        FormArrived();
}

void THostRun::Error(const QString &message)
{
    // Errors that arrive after End has begun are ignored, so only the first cause of ending is
    // reported.
    if (m_ending)
        return;
    Fail(message.isEmpty() ? QStringLiteral("The control reported an error without a message") : message);
    // An interactive run reports the error and keeps the window open.
    if (EndsByItself())
        End();
}

void THostRun::FormArrived()
{
    if (m_ending || !EndsByItself())
        return;
    // Marks that a form came, which End requires before it takes a screenshot.
    m_arrived = true;
    // A failed query is reported and the remaining queries still run, with the status becoming 1.
    for (const QString &query : m_queries) {
        QString answer;
        QString error;
        if (m_window.Query(query, answer, error))
            PrintLine(stdout, answer);
        else
            Fail(error);
    }
    End();
}

void THostRun::TimedOut()
{
    if (m_ending)
        return;
    Fail(QStringLiteral("No form arrived within %1 seconds").arg(m_timeoutSeconds));
    // A fetch may still be waiting on its server; letting go of the control ends it.
    m_window.ReleaseControl();
    End();
}

void THostRun::End()
{
    m_ending = true;
    m_deadline.stop();
    // After the control's own event has returned, so it is not freed inside
    // it, and after the window has taken the form's size.
    QTimer::singleShot(0, this, [this] {
        // A screenshot is saved only if a form arrived, so a timeout or an error never produces
        // one.
        if (m_arrived && !m_screenshot.isEmpty() && !m_window.grab().save(m_screenshot))
            Fail(QStringLiteral("Cannot save the screenshot to ") + m_screenshot);
        // Exits with the status gathered so far, including a failed screenshot.
        QCoreApplication::exit(m_status);
    });
}
