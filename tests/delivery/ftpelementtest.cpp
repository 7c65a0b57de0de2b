/*
 * Drives the FTP send button of a loaded form against the loopback test server and checks what
 * lands in the server's home. Each test builds the form text with FtpForm and loads it through the
 * fixture's Load, which flushes deferred calls, clears the dialog history and counts OnPosted
 * calls, and then clicks B1. A good upload must match, byte for byte, what the frame itself
 * streams for the same flags, and must also set the stored folder path, the LastFTPSend stamp, the
 * result message and the deferred post. A refused login must leave the frame's information lines
 * exactly as they were.
 */
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "core/vxframe.h"
#include "delivery/ftpuploader.h"
#include "elements/deliverybuttons.h"
#include "ftptestserver.h"
#include "support/testsupport.h"

namespace {

// A form with an edit holding "x" and an FTP button B1 sending to the loopback
// server.
QByteArray FtpForm(int port, const QString &password, const QByteArray &type, const QByteArray &path)
{
    // Port, path, result type and password are spliced into the element's settings, so one builder
    // serves every case. The user name is always the server's own, so only the password decides
    // whether the login succeeds.
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">"
           "<Information><Creation>2026-01-01</Creation><ID>ID0123456Z</ID></Information>"
           "<GUI Width=\"400\" Height=\"300\"><Pages><Page1 Caption=\"One\"><Edit1 Class=\"TVxEdit\"/>"
           "<B1 Class=\"TVxSendFtp\"><ResultType>"
        + type + "</ResultType><Host>127.0.0.1</Host><Port>" + QByteArray::number(port) + "</Port><Path>" + path
        + "</Path><UserName>" + TFtpTestServer::User + "</UserName><Password>" + password.toUtf8()
        + "</Password><ResultMessage>Uploaded</ResultMessage></B1>"
          "</Page1></Pages></GUI><Reply><Edit1 Class=\"TVxEdit\"><Text>x</Text></Edit1></Reply></VxForm>\r\n";
}

class FtpElementTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test when the Python server reported no port during its start-up wait.
        ASSERT_TRUE(server.Running());
        // The cases with an "in" path store below this folder, so it is made before any upload.
        ASSERT_TRUE(QDir(server.Home()).mkpath("in"));
    }
    // Runs calls that are still deferred, such as the frame's post notification, before the frame
    // and the server are destroyed.
    void TearDown() override { FlushDeferredCalls(); }

    void Load(const QString &password, const QByteArray &type, const QByteArray &path)
    {
        LoadInto(frame, FtpForm(server.Port(), password, type, path));
        // Deferred calls from loading run first, so the history cleared next holds only what the
        // click shows.
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
        frame.OnPosted = [this](TVxFrame *) { ++posted; };
        // qobject_cast gives null when B1 is missing or is not a TVxSendFtp; the assert below
        // catches that.
        button = qobject_cast<TVxSendFtp *>(FindComponent(&frame, "B1"));
        ASSERT_TRUE(button);
    }
    // Reference bytes for a case: what the frame streams for these flags, compared with the
    // uploaded file.
    QByteArray Written(TFormFileFlags flags) { return StreamedBytes(frame, flags); }

    TFtpTestServer server;
    TVxFrame frame;
    TVxSendFtp *button = nullptr;
    int posted = 0;
};

TEST_F(FtpElementTest, UploadsTheFormSavedInItsResultTypeIntoItsFolder)
{
    // Each row pairs a result type with the save flags expected for it, and shows how Path is
    // normalised. "in\\" and "in" both become "in/", "/in/" is kept as it is, and an empty path
    // stays empty and stores in the home itself.
    const struct
    {
        QByteArray type, path;
        TFormFileFlags flags;
        QString folder; // Path as the element keeps it afterwards
        QString stored; // below the server's home
    } cases[] = {
        { "vxf", "", ffForm, "", "vxform-ID0123456Z.vxf" },
        { "xml", "in\\", ffValues | ffInformation | ffPlain, "in/", "in/vxform-ID0123456Z.xml" },
        { "txt", "in", ffValues | ffInformation | ffPlain | ffTextList, "in/", "in/vxform-ID0123456Z.txt" },
        { "vxr", "/in/", ffValues | ffInformation, "/in/", "in/vxform-ID0123456Z.vxr" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        Load(TFtpTestServer::Password, c.type, c.path);
        // Load does not reset the counter, so it is cleared here before each click.
        posted = 0;
        QTest::mouseClick(button, Qt::LeftButton);

        EXPECT_EQ(button->Path(), c.folder);
        const QByteArray uploaded = ReadFileBytes(server.Home() + "/" + c.stored);
        // Written is taken after the click, so the reference already holds the stamp that the
        // upload added.
        EXPECT_EQ(uploaded, Written(c.flags)) << "what the form saves, stamp included";
        EXPECT_FALSE(frame.Info.ValueOf("LastFTPSend").isEmpty());
        EXPECT_TRUE(frame.Info.ValueOf("FileName").isEmpty()) << "an upload saves into memory";
        ASSERT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History().first().text, "Uploaded");
        // The post notification is deferred: it has not fired right after the click and fires once
        // when the pending calls run.
        EXPECT_EQ(posted, 0);
        FlushDeferredCalls();
        EXPECT_EQ(posted, 1);
    }
    // After all cases, the txt upload shows the stamp as a path line whose value starts with "20",
    // so the stamp went into the uploaded text and not only into the frame.
    EXPECT_CONTAINS(ReadFileBytes(server.Home() + "/in/vxform-ID0123456Z.txt"), "/VxForm/Information/LastFTPSend=20");
}

TEST_F(FtpElementTest, ReplyNamesFromTheFormCannotLeaveTheFolder)
{
    // The reply name is built from PostToMethod and ID, so both are set to values with dots and
    // slashes.
    Load(TFtpTestServer::Password, "xml", "in");
    frame.Info.SetValue("PostToMethod", "../../..");
    frame.Info.SetValue("ID", "x/y");
    QTest::mouseClick(button, Qt::LeftButton);
    // The file stays inside "in", with underscores where the separators of ID were.
    EXPECT_EQ(QDir(server.Home() + "/in").entryList(QDir::Files), QStringList("_____-x_y.xml"));
    // The home itself holds no files, so no part of the name climbed out of "in".
    EXPECT_EQ(QDir(server.Home()).entryList(QDir::Files), QStringList());
}

TEST_F(FtpElementTest, AFailedUploadTakesTheStampBack)
{
    // The user reads the refusal, then presses Cancel.
    QStringList logs;
    // Plays the user. Every 20 ms it looks for a visible uploader whose log shows an error,
    // records that log and presses its close button. Windows without an error are left alone.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *uploader = qobject_cast<TFTPUploader *>(window);
            if (uploader && uploader->isVisible() && uploader->Memo->toPlainText().contains("Error: ")) {
                logs << uploader->Memo->toPlainText();
                QTest::mouseClick(uploader->CloseButton, Qt::LeftButton);
            }
        }
    });
    user.start(20);

    // One run with no earlier stamp and one with an earlier stamp. Either way the information
    // lines must come back exactly as they were before the attempt.
    for (const QString &earlier : { QString(), QStringLiteral("2025-12-24T18:00:00.000Z") }) {
        SCOPED_TRACE(earlier.toStdString());
        // The wrong password makes the server refuse the login.
        Load("wrong", "xml", "in");
        if (!earlier.isEmpty())
            frame.Info.SetValue("LastFTPSend", earlier);
        const QStringList before = frame.Info.Lines();
        posted = 0;
        QTest::mouseClick(button, Qt::LeftButton);
        FlushDeferredCalls();
        // The failed upload restores the information, posts nothing and shows no result message.
        EXPECT_EQ(frame.Info.Lines(), before);
        EXPECT_EQ(posted, 0);
        EXPECT_TRUE(TestDialogs().History().isEmpty());
    }
    // The timer captured one refusal log per run.
    ASSERT_EQ(logs.size(), 2);
    EXPECT_NOT_CONTAINS(logs.join(""), "wrong") << "the password is never shown";
}

} // namespace
