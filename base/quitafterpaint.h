#pragma once

// Ends the process once a window has painted, so that a start-up is measured
// to its first frame and never counts the teardown (the benchmarks' flag
// --quit-after-paint). Installed on the application it sees the paints of
// every widget; with a window given it waits for a paint inside that window.
// On the way out it prints the process's peak memory ("VmHWM: N kB"): the
// kernel's own count for a child of a large parent includes the parent's pages.
// Header only: the baseline programs of the benchmarks link nothing but Qt.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

class TQuitAfterPaint : public QObject
{
public:
    explicit TQuitAfterPaint(const QWidget *window = nullptr) : m_window(window) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (!m_window || static_cast<QWidget *>(watched)->window() == m_window))
            QMetaObject::invokeMethod(qApp, &TQuitAfterPaint::Quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    static void Quit()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    std::printf("%s\n", line.constData());
        std::fflush(stdout);
        std::_Exit(0);
    }

    const QWidget *m_window;
};
