#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// A one-shot call made later from the event loop on the GUI thread, after the
// code that asked for it has returned. The object frees itself after the call.
// When a context object is given and is destroyed first, the call is dropped:
// a deferred message for a frame that no longer exists must not run.
class TDelayObject : public QObject
{
    Q_OBJECT
public:
    static void Create(int elapseMs, std::function<void()> callback, QObject *context = nullptr);

private:
    TDelayObject(int elapseMs, std::function<void()> callback, QObject *context);
    void Fire();

    std::function<void()> m_callback;
    QPointer<QObject> m_context;
    bool m_hasContext;
};
