/*
 * Tests TSettings: the log it keeps and writes to a file, how each log method splits a message
 * between a box, a log line and the OnLogging callback, how an exception escaping an event handler
 * is reported, the one-copy start, and where the default log file lives. Every settings object
 * comes from MakeSettings, which points the log file and instance folder into the fixture's
 * temporary directory, so two objects made in one test share a log file and an instance folder.
 * Destroying a TSettings is what writes its log file, so tests reset the pointer before reading
 * the file.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "base/vxerror.h"
#include "designer/app/settings.h"
#include "support/testsupport.h"

namespace {

// An object whose every event throws the core's error, as a refused value does.
class TThrower : public QObject
{
public:
    // Only the User event throws; every other event type goes on to QObject's own handling.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw EVxError(QStringLiteral("The value is refused"));
        return QObject::event(event);
    }
};

QStringList FileLines(const QString &fileName)
{
    // Empty pieces are dropped, so a newline at the end of the file does not count as a line.
    return QString::fromUtf8(ReadFileBytes(fileName)).split(u'\n', Qt::SkipEmptyParts);
}

class SettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared so that the History checks see only the boxes raised by this test.
        TestDialogs().ClearHistory();
        // This name is what the log lines and box texts show as the place, as in
        // "[Settings].Careful".
        place.setObjectName(QStringLiteral("Settings"));
    }

    std::unique_ptr<TSettings> MakeSettings(TLogMethod method)
    {
        // Both the file and the instance folder are inside the same temporary directory, so a
        // second MakeSettings in one test reads the log the first one wrote.
        auto settings = std::make_unique<TSettings>();
        settings->LogMethod = method;
        settings->LogFileName = dir.filePath(QStringLiteral("state/vxdesign.log"));
        settings->InstanceFolder = dir.path();
        return settings;
    }

    QTemporaryDir dir;
    QObject place;
};

// 201 messages into a log of 200: Message 1 is dropped, and Lines holds the newest first, from
// Message 201 down to Message 2.
TEST_F(SettingsTest, TheLogKeepsTheNewest200LinesAndItsFileHoldsThemNewestFirst)
{
    auto settings = MakeSettings(lmBoth);
    ASSERT_TRUE(settings->Start());
    for (int i = 1; i <= 201; ++i)
        settings->Log({ &place }, TMsgDlgType::Information, false, QStringLiteral("Message %1").arg(i));

    ASSERT_EQ(settings->Lines().size(), 200);
    EXPECT_TRUE(settings->Lines().first().endsWith(QStringLiteral(";Message 201")))
        << settings->Lines().first().toStdString();
    EXPECT_TRUE(settings->Lines().last().endsWith(QStringLiteral(";Message 2")))
        << settings->Lines().last().toStdString();
    // Stamp, place, type number, type name, message.
    const QRegularExpression layout(
        QStringLiteral(R"(^\d\d/\d\d/\d\d( \d\d:\d\d)?;Settings;2;Information;Message 201$)"));
    // The stamp is a date with an optional time; the type number logged for Information here is 2.
    EXPECT_TRUE(layout.match(settings->Lines().first()).hasMatch()) << settings->Lines().first().toStdString();
    EXPECT_TRUE(TestDialogs().History().isEmpty()) << "information without show is only logged";

    // Destroying the settings writes the log file, in the same newest-first order as Lines.
    settings.reset(); // writes the file
    const QStringList written = FileLines(dir.filePath(QStringLiteral("state/vxdesign.log")));
    ASSERT_EQ(written.size(), 200);
    EXPECT_TRUE(written.first().endsWith(QStringLiteral(";Message 201")));
    EXPECT_TRUE(written.last().endsWith(QStringLiteral(";Message 2")));

    // The next run reads the log back and goes on from it.
    auto next = MakeSettings(lmFile);
    // Start reads the file back; one more message keeps the count at 200, so Message 2 is now the
    // one dropped.
    next->Start();
    next->Log({ &place }, TMsgDlgType::Warning, false, QStringLiteral("Message 202"));
    ASSERT_EQ(next->Lines().size(), 200);
    EXPECT_TRUE(next->Lines().first().endsWith(QStringLiteral(";Settings;0;Warning;Message 202")));
    EXPECT_TRUE(next->Lines().at(1).endsWith(QStringLiteral(";Message 201")));
}

// OnLogging is raised once for every row, whatever the method; only lmDialog and lmBoth ever show
// a box, and then the text carries the place in brackets unless a shown Information or
// Confirmation gives the bare message.
TEST_F(SettingsTest, EachLogMethodShowsAndKeepsWhatItShould)
{
    struct Row
    {
        TLogMethod method;
        TMsgDlgType type;
        bool show;
        QString shown; // empty: no box
        int lines;
    };
    const Row rows[] = {
        { lmDialog, TMsgDlgType::Warning, false, QStringLiteral("[Settings].Careful"), 0 },
        { lmDialog, TMsgDlgType::Error, false, QStringLiteral("[Settings].Careful"), 0 },
        { lmDialog, TMsgDlgType::Information, false, QString(), 0 },
        { lmDialog, TMsgDlgType::Information, true, QStringLiteral("Careful"), 0 },
        { lmDialog, TMsgDlgType::Confirmation, true, QStringLiteral("Careful"), 0 },
        { lmBoth, TMsgDlgType::Warning, false, QString(), 1 },
        { lmBoth, TMsgDlgType::Error, true, QStringLiteral("[Settings].Careful"), 1 },
        { lmFile, TMsgDlgType::Error, true, QString(), 1 },
        { lmNone, TMsgDlgType::Error, true, QString(), 0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "method " << row.method << ", type " << int(row.type) << ", show "
                                        << row.show);
        // Each row expects at most one box, so the history is emptied before every row.
        TestDialogs().ClearHistory();
        auto settings = MakeSettings(row.method);
        QList<TMsgDlgType> raised;
        settings->OnLogging = [&](TMsgDlgType type, const QString &) { raised.append(type); };
        settings->Log({ &place }, row.type, row.show, QStringLiteral("Careful"));

        EXPECT_EQ(raised, QList<TMsgDlgType>{ row.type });
        EXPECT_EQ(settings->Lines().size(), row.lines);
        if (row.shown.isEmpty()) {
            EXPECT_TRUE(TestDialogs().History().isEmpty());
        } else {
            ASSERT_EQ(TestDialogs().History().size(), 1);
            EXPECT_EQ(TestDialogs().History().first().text, row.shown);
            EXPECT_EQ(TestDialogs().History().first().type, row.type);
        }
    }
}

// The box text is built from the focused widget's path of object names, the exception's class and
// its message, which is why the test gives the window and edit names and the focus.
TEST_F(SettingsTest, AnErrorReachingTheEventLoopShowsItsPlaceAndMessageAndTheProgramGoesOn)
{
    QWidget window;
    window.setObjectName(QStringLiteral("MainForm"));
    auto *edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("Edit1"));
    window.show();
    // Activating the window lets the edit take the focus that the next assertion checks.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    auto settings = MakeSettings(lmDialog);
    QString reported;
    settings->OnException = [&](QObject *, const std::exception &error) { reported = QString::fromUtf8(error.what()); };
    TThrower thrower;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);

    ASSERT_EQ(TestDialogs().History().size(), 1);
    EXPECT_EQ(TestDialogs().History().first().type, TMsgDlgType::Error);
    EXPECT_EQ(TestDialogs().History().first().text, QStringLiteral("[MainForm.Edit1.EVxError].The value is refused"));
    EXPECT_EQ(reported, QStringLiteral("The value is refused"));

    // Without the settings the application's plain error box is back.
    settings.reset();
    TestDialogs().ClearHistory();
    QCoreApplication::sendEvent(&thrower, &event);
    ASSERT_EQ(TestDialogs().History().size(), 1);
    EXPECT_EQ(TestDialogs().History().first().text, QStringLiteral("The value is refused"));
}

// The first copy's minimized window is restored when a second copy with JustOne finds it running.
TEST_F(SettingsTest, ASecondStartWithJustOneBringsTheFirstForwardAndGivesUp)
{
    const QString title = QGuiApplication::applicationDisplayName();
    // The display name is changed for this test and put back at the end.
    QGuiApplication::setApplicationDisplayName(
        QStringLiteral("Vx Designer %1").arg(QCoreApplication::applicationPid()));
    auto first = MakeSettings(lmDialog);
    first->JustOne = true;
    ASSERT_TRUE(first->Start());
    QWidget window;
    window.show();
    window.showMinimized();

    auto second = MakeSettings(lmDialog);
    second->JustOne = true;
    // The second copy gives up: Start returns false.
    EXPECT_FALSE(second->Start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 5000)) << "the first copy came forward";
    FlushDeferredCalls(); // the second copy's quit, with no event loop to end

    // Once the first copy ends, a new start runs again.
    first.reset();
    // With both earlier copies gone, a third JustOne start succeeds.
    second.reset();
    auto third = MakeSettings(lmDialog);
    third->JustOne = true;
    EXPECT_TRUE(third->Start());
    QGuiApplication::setApplicationDisplayName(title);
}

// With XDG_STATE_HOME set, the file goes in a vx folder under it; without it, under .local/state
// in the home folder.
TEST_F(SettingsTest, TheLogFileLivesInTheUsersStateFolder)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(TSettings::DefaultLogFileName(), dir.path() + QStringLiteral("/vx/tests_designer.log"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(TSettings::DefaultLogFileName(),
              QDir::homePath() + QStringLiteral("/.local/state/vx/tests_designer.log"));
    // The old value is put back only if there was one; when there was none the variable stays
    // unset.
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);
}

} // namespace
