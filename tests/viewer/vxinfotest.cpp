/*
 * Tests the information panel that shows a form's details and a stored user name, both as a panel
 * laid over a host widget and as a window of its own. Information values come from a reset
 * TValueStrings with chosen fields set, and the user-name settings are read back from the registry
 * store under the panel's key, which SetUp deletes before each test. The tests cover the display
 * labels, the rule that picks the message line and its icon, when the allow-name box and a typed
 * name reach the store, the button that fetches the login name, and how each form of the panel
 * closes.
 */
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "base/koconfig.h"
#include "base/registrystore.h"
#include "base/valuestrings.h"
#include "controls/buttedit.h"
#include "controls/shapebox.h"
#include "core/forminfo.h"
#include "support/testsupport.h"
#include "viewer/vxinfo.h"

namespace {

const QString StoreKey = QString::fromLatin1(TVxInfoFrame::StoreKey);

// Reset first, so every value not listed keeps the default of a fresh form; the listed pairs then
// replace those defaults.
TValueStrings Information(const QList<std::pair<QString, QString>> &values)
{
    TValueStrings info;
    TFormInfo::Reset(info);
    for (const auto &[name, value] : values)
        info.SetValue(name, value);
    return info;
}

struct Stored
{
    bool allowed;
    QString name;
};

// Missing entries read as false and "<missing>". A test that expects "" therefore shows that an
// empty name was written, not that none was.
Stored ReadStore()
{
    TKoRegistry settings(StoreKey);
    return { settings.ReadBool(QString(), QStringLiteral("AllowUserName"), false),
             settings.ReadString(QString(), QStringLiteral("UserName"), QStringLiteral("<missing>")) };
}

class InfoFrameTest : public testing::Test
{
protected:
    // With the key deleted, every test starts from a store without a name and with the box
    // unticked.
    void SetUp() override { TRegistryStore().DeleteKey(StoreKey); }
    // Runs deferred calls, such as a panel's own deletion after Close, before the fixture and its
    // host are destroyed.
    void TearDown() override { FlushDeferredCalls(); }

    // A panel over a shown host, so that clicks and typing reach it.
    TVxInfoFrame *Panel(const TValueStrings &info = Information({}))
    {
        // Shown so that the simulated clicks and typing reach the panel.
        host.resize(400, 300);
        host.show();
        return TVxInfoFrame::ShowOver(&host, info);
    }
    // Types into the edit inside the button edit; keyClicks adds the text at the cursor, so a
    // second call appends.
    static void TypeName(TVxInfoFrame *frame, const QString &name) { QTest::keyClicks(frame->ButtEdit1->Edit(), name); }

    QWidget host;
};

TEST_F(InfoFrameTest, FieldsShowTheFormAndCarryTheirTextAsHint)
{
    const QString longTitle = QStringLiteral("A title far too long for the narrow display label of the panel");
    TVxInfoFrame *frame = Panel(Information({ { "Title", longTitle },
                                              { "Name", "Member" },
                                              { "FileName", "/home/ada/form.vxf" },
                                              { "ID", "0123456789" } }));
    const struct
    {
        QLabel *display;
        QString text;
    } fields[] = { { frame->TitleDisplay, longTitle },
                   { frame->NameDisplay, "Member" },
                   { frame->FileDisplay, "/home/ada/form.vxf" },
                   { frame->IDDisplay, "0123456789" } };
    for (const auto &field : fields) {
        EXPECT_EQ(field.display->text(), field.text) << field.display->objectName().toStdString();
        EXPECT_EQ(field.display->toolTip(), field.text) << field.display->objectName().toStdString();
        // The label keeps one fixed size whatever its text, which the long title tests.
        EXPECT_EQ(field.display->size(), QSize(153, 13)) << "a long value must not widen the label";
    }
}

struct MessageCase
{
    const char *name;
    QList<std::pair<QString, QString>> info;
    TVxInfoFrame::TMessageKind kind;
    QString text;
};

class MessageLineTest : public InfoFrameTest, public testing::WithParamInterface<MessageCase>
{
};

TEST_P(MessageLineTest, FirstRuleThatAppliesChoosesTextAndIcon)
{
    const MessageCase &c = GetParam();
    TVxInfoFrame *frame = Panel(Information(c.info));
    EXPECT_EQ(frame->MessageKind(), c.kind);
    EXPECT_EQ(frame->MessageText(), c.text);
    // The label shows the text with every CR LF turned into a plain line break.
    EXPECT_EQ(frame->MsgLabel->text(), QString(c.text).replace("\r\n", "\n"));

    // Indexed by the kind's value: the shown pixmap must equal exactly the icon of its own kind,
    // and for a kind outside 0 to 2 none of the three.
    const QStyle::StandardPixmap icons[] = { QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                             QStyle::SP_MessageBoxCritical };
    const QImage shown = frame->Logo->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    for (int kind = 0; kind < 3; ++kind) {
        const QImage system = frame->style()->standardIcon(icons[kind]).pixmap(32, 32).toImage();
        EXPECT_EQ(shown == system, kind == c.kind) << "system icon " << kind;
    }
}

// One expiry already passed and one far ahead, so which rule applies does not depend on when the
// tests run.
const QString Past = QStringLiteral("2001-02-03T16:05:06.000Z");
const QString Future = QStringLiteral("2999-01-01");

// Without an ExpireMessage, the expired text embeds the expiry in a short local format. Blanks
// around the expiry are ignored. An unreadable expiry counts as not expired. MessageType is
// matched without regard to case, and without a Message the program line is shown whatever the
// type.
INSTANTIATE_TEST_SUITE_P(
    Rules, MessageLineTest,
    testing::Values(MessageCase{ "ExpiredWithoutOwnText",
                                 { { "ExpiresAt", Past }, { "Message", "Welcome" } },
                                 TVxInfoFrame::mkError,
                                 "This form has expired at:\r\n2/3/01 4:05:06 PM" },
                    MessageCase{ "ExpiredBlanksAroundTheDate",
                                 { { "ExpiresAt", "  " + Past + " " }, { "ExpireMessage", "Too late" } },
                                 TVxInfoFrame::mkError,
                                 "Too late" },
                    MessageCase{ "UnreadableExpiryIsNotExpired",
                                 { { "ExpiresAt", "soon" }, { "Message", "Welcome" } },
                                 TVxInfoFrame::mkInformation,
                                 "Welcome" },
                    MessageCase{ "FutureExpiryShowsTheMessage",
                                 { { "ExpiresAt", Future }, { "Message", "Halt" }, { "MessageType", "stop" } },
                                 TVxInfoFrame::mkError,
                                 "Halt" },
                    MessageCase{ "Important",
                                 { { "Message", "Note this" }, { "MessageType", "IMPORTANT" } },
                                 TVxInfoFrame::mkWarning,
                                 "Note this" },
                    MessageCase{ "OtherTypeIsInformation",
                                 { { "Message", "Hello" }, { "MessageType", "Note" } },
                                 TVxInfoFrame::mkInformation,
                                 "Hello" },
                    MessageCase{ "TypeWithoutMessage",
                                 { { "MessageType", "Stop" } },
                                 TVxInfoFrame::mkProgram,
                                 "Vx Form viewer v 2.0" }),
    [](const testing::TestParamInfo<MessageCase> &info) { return std::string(info.param.name); });

TEST_F(InfoFrameTest, FillShowsTheStoreAndWritesNothing)
{
    {
        TKoRegistry settings(StoreKey);
        settings.WriteBool(QString(), "AllowUserName", true);
        settings.WriteString(QString(), "UserName", "Ada");
    }
    // The store file as it was before the panel opened. Comparing it afterwards shows that filling
    // the panel wrote nothing.
    const QByteArray before = ReadFileBytes(TRegistryStore::DefaultFileName());
    TVxInfoFrame *frame = Panel();
    EXPECT_TRUE(frame->AllowNameCheck->isChecked());
    EXPECT_EQ(frame->ButtEdit1->Text(), "Ada");
    // Text filled in from the store is not flagged as modified.
    EXPECT_FALSE(frame->ButtEdit1->Edit()->isModified());
    EXPECT_EQ(ReadFileBytes(TRegistryStore::DefaultFileName()), before);
}

TEST_F(InfoFrameTest, NameTypedWithTheBoxClearIsLostOnClose)
{
    {
        TKoRegistry settings(StoreKey);
        settings.WriteString(QString(), "UserName", "Old");
    }
    TVxInfoFrame *frame = Panel();
    TypeName(frame, "Bob");
    // Closing with the box clear writes the name as empty and the box as unticked, replacing the
    // "Old" name stored before.
    QTest::mouseClick(frame->CloseButton, Qt::LeftButton);
    const Stored stored = ReadStore();
    EXPECT_FALSE(stored.allowed);
    EXPECT_EQ(stored.name, "");
}

TEST_F(InfoFrameTest, TickingStoresAtOnceAndALaterNameOnClose)
{
    TVxInfoFrame *frame = Panel();
    TypeName(frame, "Bob");
    // Ticking the box stores at once both the flag and the name typed so far.
    QTest::mouseClick(frame->AllowNameCheck, Qt::LeftButton);
    EXPECT_TRUE(ReadStore().allowed);
    EXPECT_EQ(ReadStore().name, "Bob");

    TypeName(frame, "by");
    EXPECT_EQ(ReadStore().name, "Bob") << "typing alone stores nothing";
    QTest::mouseClick(frame->CloseButton, Qt::LeftButton);
    EXPECT_EQ(ReadStore().name, "Bobby");

    // Unticking stores the flag as false and the name as empty.
    QTest::mouseClick(frame->AllowNameCheck, Qt::LeftButton);
    EXPECT_FALSE(ReadStore().allowed);
    EXPECT_EQ(ReadStore().name, "") << "clearing the box forgets the name";
}

TEST_F(InfoFrameTest, ButtonFetchesTheLoginNameAndStoresIt)
{
    // NWUsername is used when it is set. Otherwise USER is used, and with both empty the name
    // stays empty.
    const struct
    {
        QByteArray nwUserName, user;
        QString expected;
    } cases[] = { { "netada", "ada", "netada" }, { "", "ada", "ada" }, { "", "", "" } };
    // Kept so that USER can be restored after the loop.
    const QByteArray savedUser = qgetenv("USER");
    for (const auto &c : cases) {
        qputenv("NWUsername", c.nwUserName);
        qputenv("USER", c.user);
        TRegistryStore().DeleteKey(StoreKey);
        TVxInfoFrame *frame = Panel();
        QTest::mouseClick(frame->AllowNameCheck, Qt::LeftButton);
        QTest::mouseClick(frame->ButtEdit1->Button(), Qt::LeftButton);
        EXPECT_EQ(frame->ButtEdit1->Text(), c.expected);
        EXPECT_EQ(ReadStore().name, c.expected);
        EXPECT_FALSE(frame->ButtEdit1->Edit()->isModified());
        // Each pass opens a new panel on the same host, so the old one is deleted first.
        delete frame;
    }
    qunsetenv("NWUsername");
    qputenv("USER", savedUser);
}

TEST_F(InfoFrameTest, PanelLiesOverTheFormAndFreesItselfOnClose)
{
    // A QPointer becomes null once the panel is deleted, which the end of the test checks.
    QPointer<TVxInfoFrame> frame = Panel();
    EXPECT_FALSE(frame->IsModal());
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 284, 200));
    // Children keep the order they were created in, and the earliest one lies lowest, so a shape
    // box as first child lies behind every other control.
    auto *border = qobject_cast<TShapeBox *>(frame->children().first());
    ASSERT_NE(border, nullptr) << "the panel's own edge lies behind every other control";
    EXPECT_EQ(border->geometry(), frame->rect());

    QTest::mouseClick(frame->CloseButton, Qt::LeftButton);
    // Still alive right after the click: the panel is freed through a deferred call, which the
    // flush below runs.
    EXPECT_FALSE(frame.isNull()) << "not freed inside its own click handler";
    FlushDeferredCalls();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(InfoFrameTest, ModalWindowEndsOnCloseAndStoresATypedName)
{
    std::unique_ptr<QDialog> window(TVxInfoFrame::CreateModalWindow(Information({ { "Title", "Modal" } })));
    auto *frame = window->findChild<TVxInfoFrame *>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsModal());
    EXPECT_EQ(window->size(), QSize(284, 200));
    EXPECT_EQ(frame->TitleDisplay->text(), "Modal");
    // In the window, the first child is the panel's own ShapeBox1 rather than an extra edge.
    EXPECT_EQ(frame->children().first(), frame->ShapeBox1) << "no panel edge inside the window";

    // Fires inside exec's loop, so the panel's own close button is what ends the window.
    QTimer::singleShot(0, frame, [frame] {
        QTest::mouseClick(frame->AllowNameCheck, Qt::LeftButton);
        QTest::keyClicks(frame->ButtEdit1->Edit(), "Eve");
        QTest::mouseClick(frame->CloseButton, Qt::LeftButton);
    });
    // Closing through the panel ends exec with Rejected, and the name typed after ticking is
    // stored.
    EXPECT_EQ(window->exec(), QDialog::Rejected);
    EXPECT_EQ(ReadStore().name, "Eve");
}

TEST_F(InfoFrameTest, ClosingTheWindowItselfSkipsTheStore)
{
    std::unique_ptr<QDialog> window(TVxInfoFrame::CreateModalWindow(Information({})));
    auto *frame = window->findChild<TVxInfoFrame *>();
    QDialog *dialog = window.get();
    QTimer::singleShot(0, frame, [frame, dialog] {
        QTest::mouseClick(frame->AllowNameCheck, Qt::LeftButton);
        QTest::keyClicks(frame->ButtEdit1->Edit(), "Eve");
        // Closing the dialog itself bypasses the panel's close button, so the name typed after
        // ticking never reaches the store; only the tick was stored.
        dialog->close();
    });
    window->exec();
    EXPECT_TRUE(ReadStore().allowed);
    EXPECT_EQ(ReadStore().name, "") << "the name typed after ticking was never stored";
}

} // namespace
