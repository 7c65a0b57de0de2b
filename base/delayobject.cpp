#include "base/delayobject.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

void TDelayObject::Create(int elapseMs, std::function<void()> callback, QObject *context)
{
    auto *object = new TDelayObject(qMax(0, elapseMs), std::move(callback), context);
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // Timers belong to the thread that starts them: hand the object to
        // the GUI thread and start its timer there.
        object->moveToThread(app->thread());
        QMetaObject::invokeMethod(
            object, [object, elapseMs] { QTimer::singleShot(qMax(0, elapseMs), object, &TDelayObject::Fire); },
            Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(qMax(0, elapseMs), object, &TDelayObject::Fire);
}

TDelayObject::TDelayObject(int /*elapseMs*/, std::function<void()> callback, QObject *context)
    : m_callback(std::move(callback)), m_context(context), m_hasContext(context != nullptr)
{
    // Without its context the call has nothing left to do: go at once, which
    // also cancels the pending timer and frees what the callback holds.
    if (context)
        connect(context, &QObject::destroyed, this, [this] { delete this; });
}

void TDelayObject::Fire()
{
    // The callback may destroy the context; this object must outlive the call.
    if (m_context)
        disconnect(m_context, nullptr, this, nullptr);
    // Scheduled before the call so that a callback that throws still frees
    // the object.
    deleteLater();
    if (m_hasContext && !m_context)
        return;
    std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback)
        callback();
}
