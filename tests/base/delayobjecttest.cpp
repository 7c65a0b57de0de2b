/*
 * Checks TDelayObject::Create, which defers a callback. Calls wait until the current handler
 * returns, run once and in creation order, and are dropped along with a destroyed context object.
 * A call created on another thread still runs on the GUI thread. Each test schedules its calls,
 * runs FlushDeferredCalls, then checks counts, order or the thread.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <memory>
#include <thread>

#include "base/delayobject.h"
#include "support/testsupport.h"

namespace {

TEST(DelayObject, RunsOnlyAfterTheCreatingHandlerReturned)
{
    bool handlerReturned = false;
    int calls = 0;
    bool ranAfterHandler = false;
    QTimer::singleShot(0, qApp, [&] {
        TDelayObject::Create(0, [&] {
            ++calls;
            ranAfterHandler = handlerReturned;
        });
        // Still inside the handler: the loop is running, yet nothing ran.
        EXPECT_EQ(calls, 0);
        handlerReturned = true;
    });
    FlushDeferredCalls();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ranAfterHandler);

    // A second flush shows the call is one-shot.
    FlushDeferredCalls();
    EXPECT_EQ(calls, 1);
}

TEST(DelayObject, ZeroDelayCallsRunInCreationOrder)
{
    QList<int> order;
    for (int i = 0; i < 5; ++i) {
        TDelayObject::Create(0, [&order, i] {
            order.append(i);
            // Deferred from inside a deferred call: queued behind the others.
            if (i == 0)
                TDelayObject::Create(0, [&order] { order.append(100); });
        });
    }
    EXPECT_TRUE(order.isEmpty());
    FlushDeferredCalls();
    // The call deferred from inside call 0 runs after calls 1 to 4, which were already queued.
    EXPECT_EQ(order, QList<int>({ 0, 1, 2, 3, 4, 100 }));
}

TEST(DelayObject, DestroyedContextDropsTheCallAndFreesIt)
{
    auto token = std::make_shared<int>(0);
    int calls = 0;
    {
        auto *doomed = new QObject;
        QObject kept;
        TDelayObject::Create(
            0, [&calls, token] { calls += 1; }, doomed);
        TDelayObject::Create(
            0, [&calls, token] { calls += 10; }, &kept);
        // One reference in token plus one in each stored callback.
        EXPECT_EQ(token.use_count(), 3);
        delete doomed;
        FlushDeferredCalls();
    }
    // Only the call tied to the live context ran.
    EXPECT_EQ(calls, 10);
    // Both delay objects are gone with their callbacks.
    EXPECT_EQ(token.use_count(), 1);
}

TEST(DelayObject, CallbackMayDestroyItsOwnContext)
{
    auto *context = new QObject;
    QPointer<QObject> watch(context);
    int calls = 0;
    TDelayObject::Create(
        0,
        [&] {
            ++calls;
            // Deleting the context from inside its own callback must not crash, and watch confirms
            // it is gone.
            delete context;
        },
        context);
    FlushDeferredCalls();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.isNull());
}

TEST(DelayObject, CallMadeFromAnotherThreadRunsOnTheGuiThread)
{
    QThread *ranOn = nullptr;
    std::thread worker([&] { TDelayObject::Create(0, [&] { ranOn = QThread::currentThread(); }); });
    // Joining first means the call is already queued when the GUI thread flushes.
    worker.join();
    FlushDeferredCalls();
    EXPECT_EQ(ranOn, qApp->thread());
}

} // namespace
