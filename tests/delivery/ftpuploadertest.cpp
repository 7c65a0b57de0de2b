/*
 * Tests the FTP upload window directly against the loopback server: the stored bytes, the log
 * lines, the progress bar, the result dialog and the QUIT that ends a session. Prepare fills a
 * read-only buffer and passes it to SetUpload with host, path, port, message, password and user.
 * Execute runs the whole transfer and returns true only on success. Start schedules the transfer
 * and returns, so tests can cancel before it begins or read a refusal. Cancelling from inside the
 * progress callback needs a throttled server that holds the transfer back.
 */
#include <QBuffer>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/jbar.h"
#include "delivery/ftpuploader.h"
#include "ftptestserver.h"
#include "support/testsupport.h"

namespace {

QStringList LogLines(const TFTPUploader &uploader)
{
    // SkipEmptyParts drops blank lines, so the comparisons see only the messages.
    return uploader.Memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class FtpUploaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TestDialogs().ClearHistory();
        ASSERT_TRUE(server.Running()) << "the loopback FTP server did not start";
    }
    void TearDown() override { FlushDeferredCalls(); }

    void Prepare(TFTPUploader &uploader, QBuffer &stream, const QByteArray &data, const QString &remotePath,
                 const QString &password = TFtpTestServer::Password)
    {
        stream.setData(data);
        // The buffer must be open for reading before SetUpload gets it.
        stream.open(QIODevice::ReadOnly);
        uploader.SetUpload(stream, QStringLiteral("127.0.0.1"), remotePath, server.Port(),
                           QStringLiteral("Sent, thanks"), password, TFtpTestServer::User);
    }

    TFtpTestServer server;
};

TEST_F(FtpUploaderTest, StoresTheStreamByteForByteAndQuits)
{
    QByteArray form;
    // 300000 bytes cycling through the values 0 to 250, so reordered or dropped bytes show up as
    // mismatches.
    for (int i = 0; i < 300000; ++i)
        form.append(char(i * 7 % 251));
    ASSERT_TRUE(QDir(server.Home()).mkpath("in box"));
    ASSERT_TRUE(QDir(server.Home()).mkpath("replies"));
    // A file already sits at the target path, for the case that must overwrite it.
    WriteFileBytes(server.Home() + "/replies/old.vxf", "an older upload that is replaced");

    // The cases are a large binary stream, an empty one, a path with blanks, '#' and '?' inside a
    // subfolder, and a path from the root. The last one lands below the server's home and replaces
    // old.vxf.
    const struct
    {
        const char *what;
        QByteArray data;
        QString remotePath;
        QString stored; // below the server's home
    } cases[] = {
        { "a form", form, "vxform-AB12.vxf", "vxform-AB12.vxf" },
        { "an empty stream", {}, "empty.vxf", "empty.vxf" },
        { "blanks, # and ? in the names", "x<y", "in box/reply #1?.xml", "in box/reply #1?.xml" },
        { "a path from the root, replacing a file", "new", "/replies/old.vxf", "replies/old.vxf" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestDialogs().ClearHistory();
        // QUIT is counted before the upload, so the later wait looks for a new one and not one
        // from an earlier case.
        const int quits = server.Events().count("QUIT");
        TFTPUploader uploader;
        QBuffer stream;
        Prepare(uploader, stream, c.data, c.remotePath);

        // Execute returns true, the success message appears once as a plain dialog, and the window
        // is hidden afterwards.
        EXPECT_TRUE(uploader.Execute());
        EXPECT_EQ(ReadFileBytes(server.Home() + "/" + c.stored), c.data);
        EXPECT_EQ(LogLines(uploader), QStringList({ "Connecting", "220 Vx test server ready.", "Sent, thanks" }));
        ASSERT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History().first().kind, ScriptedDialogProvider::Shown::Plain);
        EXPECT_EQ(TestDialogs().History().first().text, "Sent, thanks");
        EXPECT_FALSE(uploader.isVisible());
        // The bar's maximum and its final position both equal the stream size, which is zero for
        // the empty stream.
        EXPECT_EQ(uploader.Bar->Max(), c.data.size());
        EXPECT_EQ(uploader.Bar->Position(), c.data.size());
        EXPECT_TRUE(WaitUntil([&] { return server.Events().count("QUIT") > quits; }, 10000))
            << "the client says goodbye after the transfer";
    }
}

TEST_F(FtpUploaderTest, WrongPasswordShowsTheServersRefusalAndWaitsForCancel)
{
    TFTPUploader uploader;
    QBuffer stream;
    const QString wrong = QStringLiteral("Wr0ngPa55");
    Prepare(uploader, stream, "form", "vxform.vxf", wrong);

    // Start returns before the transfer runs, so the test waits for the log to show the error.
    uploader.Start();
    ASSERT_TRUE(WaitUntil([&] { return uploader.Memo->toPlainText().contains("Error: "); }, 20000));
    // The transfer has returned: the window stays up with the refusal.
    EXPECT_EQ(LogLines(uploader),
              QStringList({ "Connecting", "220 Vx test server ready.", "Error: Authentication failed." }));
    EXPECT_TRUE(uploader.isVisible());
    // The window stays open with the result Rejected. Only the user's close ends it, and the
    // result is still Rejected afterwards.
    EXPECT_EQ(uploader.result(), QDialog::Rejected);
    EXPECT_NOT_CONTAINS(uploader.Memo->toPlainText(), wrong);
    EXPECT_TRUE(TestDialogs().History().isEmpty());
    // The refused session stored nothing.
    EXPECT_FALSE(QFile::exists(server.Home() + "/vxform.vxf"));

    QTest::mouseClick(uploader.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(uploader.isVisible());
    EXPECT_EQ(uploader.result(), QDialog::Rejected);
}

TEST_F(FtpUploaderTest, CancelDuringTheWaitConnectsNowhere)
{
    TFTPUploader uploader;
    QBuffer stream;
    Prepare(uploader, stream, "form", "vxform.vxf");
    uploader.Start();
    // Pressed before the scheduled transfer has begun.
    QTest::mouseClick(uploader.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(uploader.isVisible());
    EXPECT_FALSE(uploader.Execute()) << "a cancelled window does not start again";

    // Past the moment the transfer was scheduled for.
    WaitUntil([] { return false; }, 1500);
    EXPECT_TRUE(uploader.Memo->toPlainText().isEmpty());
    EXPECT_NOT_CONTAINS(server.Events(), "CONNECT");
}

TEST(FtpUploaderCancelTest, CancelDuringABlockedTransferAbortsIt)
{
    // 16 KB a second: the 4 MB stream cannot be through before Cancel.
    TFtpTestServer server(16 * 1024);
    ASSERT_TRUE(server.Running());
    TestDialogs().ClearHistory();
    TFTPUploader uploader;
    QBuffer stream;
    // At 16 KiB a second, 4 MiB would take 256 seconds, far longer than the test runs before it
    // cancels.
    stream.setData(QByteArray(4 * 1024 * 1024, 'v'));
    stream.open(QIODevice::ReadOnly);
    uploader.SetUpload(stream, "127.0.0.1", "big.vxf", server.Port(), "Sent", TFtpTestServer::Password,
                       TFtpTestServer::User);
    qint64 sentAtCancel = -1;
    // The first progress report records how much was sent and presses Cancel inside the callback.
    // Later reports only check the total.
    uploader.OnProgress = [&](TFTPUploader *sender, qint64 sent, qint64 total) {
        EXPECT_EQ(total, stream.size());
        if (sentAtCancel < 0) {
            sentAtCancel = sent;
            // Pressed from inside the transfer, as the user's click arrives.
            QTest::mouseClick(sender->CloseButton, Qt::LeftButton);
        }
    };

    // A cancelled transfer makes Execute return false. The count recorded at Cancel lies strictly
    // between zero and the full size.
    EXPECT_FALSE(uploader.Execute());
    EXPECT_GT(sentAtCancel, 0);
    EXPECT_LT(sentAtCancel, stream.size());
    // No success or error line follows the greeting.
    EXPECT_EQ(LogLines(uploader), QStringList({ "Connecting", "220 Vx test server ready." }));
    EXPECT_TRUE(TestDialogs().History().isEmpty());
    // The server reports the broken upload as INCOMPLETE with its full path. When the wait fails,
    // the collected events are printed.
    EXPECT_TRUE(server.WaitForEvent("INCOMPLETE " + server.Home() + "/big.vxf"))
        << server.Events().join(", ").toStdString();
    EXPECT_LT(QFileInfo(server.Home() + "/big.vxf").size(), stream.size());
    // Runs any calls the cancelled uploader left deferred before the server goes.
    FlushDeferredCalls();
}

} // namespace
