#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include "base/vxerror.h"
#include "support/testsupport.h"

namespace {

// An object whose event handler fails as a form element's might.
class FailingReceiver : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw EVxError(QStringLiteral("The file is too big"));
        return QObject::event(event);
    }
};

TEST(VxApplicationTest, ErrorsOfEventHandlersBecomeAnErrorBox)
{
    TestDialogs().ClearHistory();
    FailingReceiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    FlushDeferredCalls();
    ASSERT_EQ(TestDialogs().History().size(), 1);
    EXPECT_EQ(TestDialogs().History()[0].text, "The file is too big");
    EXPECT_EQ(TestDialogs().History()[0].type, TMsgDlgType::Error);

    // The application goes on handling events after the error.
    bool handled = false;
    QMetaObject::invokeMethod(
        &receiver, [&] { handled = true; }, Qt::QueuedConnection);
    FlushDeferredCalls();
    EXPECT_TRUE(handled);
}

} // namespace
