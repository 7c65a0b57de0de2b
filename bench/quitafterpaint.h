#pragma once

// Ends the process once anything it watches has painted, so that a start-up
// is measured to its first frame and never counts the teardown. Installed on
// the application it sees the paints of every widget.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>

class TQuitAfterPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};
