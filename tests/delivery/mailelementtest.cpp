/*
 * Tests the mail send button of a loaded form, with a RecordingMailer standing in for xdg-email.
 * The fixture loads a form from MailForm, counts deferred OnPosted calls and clicks B1, checking
 * that the post is still pending right after the click. The cases check the saved work file and
 * the copy the mailer read, how a refused hand-over rolls back the LastMailed stamp, and the
 * clean-up of older work files. They also check that a press during a running hand-over is ignored
 * and that a form replaced meanwhile is left untouched.
 */
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/filemanager.h"
#include "core/vxframe.h"
#include "elements/deliverybuttons.h"
#include "recordingmailer.h"
#include "support/testsupport.h"

namespace {

// A form with an edit holding "x" and a mail button B1 with the given
// result type.
QByteArray MailForm(const QByteArray &type)
{
    // Only the result type varies. The recipient, subject, body and result message are fixed and
    // are what the tests expect back.
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">"
           "<Information><Creation>2026-01-01</Creation><ID>ID0123456Z</ID></Information>"
           "<GUI Width=\"400\" Height=\"300\"><Pages><Page1 Caption=\"One\"><Edit1 Class=\"TVxEdit\"/>"
           "<B1 Class=\"TVxSendMail\"><ResultType>"
        + type
        + "</ResultType><RecepientName>Forms Desk</RecepientName>"
          "<RecepientMail>desk@example.org</RecepientMail><Subject>A reply</Subject><Body>Attached.</Body>"
          "<ResultMessage>Mailed</ResultMessage></B1>"
          "</Page1></Pages></GUI><Reply><Edit1 Class=\"TVxEdit\"><Text>x</Text></Edit1></Reply></VxForm>\r\n";
}

class MailElementTest : public testing::Test
{
protected:
    void TearDown() override { FlushDeferredCalls(); }

    void Load(const QByteArray &type)
    {
        LoadInto(frame, MailForm(type));
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
        frame.OnPosted = [this](TVxFrame *) { ++posted; };
        // Cleared after loading, so only the click's post is counted.
        posted = 0;
    }
    void Click()
    {
        // B1 is looked up at click time, so the click reaches whichever form is loaded at that
        // moment.
        QTest::mouseClick(qobject_cast<QWidget *>(FindComponent(&frame, "B1")), Qt::LeftButton);
        EXPECT_EQ(posted, 0) << "posted is deferred";
        // Runs the deferred post, which the caller then counts.
        FlushDeferredCalls();
    }
    // Null when B1 is missing or is not a TVxSendMail.
    TVxSendMail *Button() { return qobject_cast<TVxSendMail *>(FindComponent(&frame, "B1")); }
    QByteArray Written(TFormFileFlags flags) { return StreamedBytes(frame, flags); }

    TVxFrame frame;
    int posted = 0;
    // The expected attachment path is this folder followed directly by the file name, so the
    // folder string ends in a separator.
    const QString workFolder = TFileManager::AppDataFolder("Vx\\Form");
};

// A mail program already running takes the message at once and reads the
// attachment later, so the file outlives the hand-over.
TEST_F(MailElementTest, MailsTheReplyFileFromTheWorkFolderAndKeepsIt)
{
    const struct
    {
        QByteArray type;
        TFormFileFlags flags;
    } cases[] = { { "vxf", ffForm }, { "xml", ffValues | ffInformation | ffPlain } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        RecordingMailer mailer;
        Load(c.type);
        Click();

        // The attachment is saved in the work folder under the form's ID and the result type.
        const QString file = workFolder + "vxform-ID0123456Z." + c.type;
        EXPECT_EQ(mailer.Arguments(),
                  QStringList({ "--utf8", "--subject", "A reply", "--body", "Attached.", "--attach", file,
                                "Forms Desk <desk@example.org>" }));
        EXPECT_EQ(mailer.Attachment(), Written(c.flags)) << "the attachment is the form, stamp included";
        // Plain results must show the LastMailed stamp as an element. The others must contain the
        // given byte pair.
        EXPECT_CONTAINS(mailer.Attachment(), c.flags & ffPlain ? "<LastMailed>20" : "\x78\xDA");
        // The file is still in the work folder after the mail program exited, holding the same
        // bytes it read.
        EXPECT_EQ(ReadFileBytes(file), mailer.Attachment());
        // FileName now names the work file, so the form counts as saved there.
        EXPECT_EQ(frame.Info.ValueOf("FileName"), file);
        EXPECT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History().value(0).text, "Mailed");
        EXPECT_EQ(posted, 1);
    }
}

TEST_F(MailElementTest, AFailedMailTakesTheStampBack)
{
    for (const QString &earlier : { QString(), QStringLiteral("2025-12-24") }) {
        SCOPED_TRACE(earlier.toStdString());
        // Exit code 1: the mail program refuses the message.
        RecordingMailer mailer(1);
        Load("txt");
        if (!earlier.isEmpty())
            frame.Info.SetValue("LastMailed", earlier);
        // FileName is emptied, so the one change the attempt may leave is known in advance.
        frame.Info.SetValue("FileName", "");
        QStringList before = frame.Info.Lines();
        Click();

        ASSERT_TRUE(mailer.Ran());
        EXPECT_CONTAINS(mailer.Attachment(), "/VxForm/Information/LastMailed=20") << "stamped before saving";
        const QString file = workFolder + "vxform-ID0123456Z.txt";
        // Only the file name tells of the attempt.
        before.replaceInStrings(QRegularExpression("^FileName=$"), "FileName=" + file);
        // Apart from FileName, the information is as it was before the click, with or without an
        // earlier stamp.
        EXPECT_EQ(frame.Info.Lines(), before);
        ASSERT_EQ(TestDialogs().History().size(), 1);
        // A single error dialog: a fixed lead sentence followed by the manager's failure text,
        // which quotes the recipient.
        EXPECT_EQ(TestDialogs().History()[0].type, TMsgDlgType::Error);
        EXPECT_EQ(TestDialogs().History()[0].text,
                  "The form was not mailed. The mail program refused the message; "
                  "check the recipient's address \"desk@example.org\".");
        EXPECT_EQ(posted, 0);
    }
}

TEST_F(MailElementTest, AHandOverRemovesTheWorkFilesOfEarlierOnesOnceADayOld)
{
    // One work file two days old and one an hour old. The hand-over removes files older than a day
    // and keeps the others.
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char *name;
        QDateTime modified;
        bool kept;
    } files[] = { { "old.vxf", now.addDays(-2), false }, { "recent.vxf", now.addSecs(-3600), true } };
    for (const auto &f : files) {
        QFile file(workFolder + f.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The modification time is set through the open file, so the file must have opened first.
        ASSERT_TRUE(file.setFileTime(f.modified, QFileDevice::FileModificationTime));
    }
    RecordingMailer mailer;
    Load("vxf");
    Click();
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(workFolder + f.name), f.kept) << f.name;
    EXPECT_TRUE(QFile::exists(workFolder + "vxform-ID0123456Z.vxf"));
    // Removes the kept file so it does not carry over into later tests.
    QFile::remove(workFolder + "recent.vxf");
}

// While the mail program has the message, a second press on the button
// reaches nothing: no second run, no second result message.
TEST_F(MailElementTest, APressDuringTheHandOverStartsNoSecondOne)
{
    RecordingMailer mailer(0, true);
    Load("vxf");
    bool waited = false;
    // Fires inside the hand-over's wait. It releases the mailer, then clicks again before the
    // first hand-over has returned.
    QTimer::singleShot(0, &frame, [&] {
        waited = true;
        mailer.Release();
        QTest::mouseClick(Button(), Qt::LeftButton);
    });
    Click();
    ASSERT_TRUE(waited);
    // Only one run and one result message, the form posted once, and the button enabled again
    // afterwards.
    EXPECT_EQ(mailer.Runs(), 1);
    EXPECT_EQ(TestDialogs().History().size(), 1);
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(Button()->isEnabled()) << "the form takes input again";
}

// The form may be replaced while the mail program has the message (a host
// loads another one); the hand-over then leaves the new form alone.
TEST_F(MailElementTest, AFormReplacedDuringTheHandOverIsLeftAlone)
{
    // Runs once with a mail program that succeeds and once with one that fails. Both must leave
    // the replaced form untouched.
    for (const int exitCode : { 0, 1 }) {
        SCOPED_TRACE(exitCode);
        RecordingMailer mailer(exitCode, true);
        Load("vxf");
        // The QPointer turns null when the reload destroys the first form's button.
        QPointer<TVxSendMail> first = Button();
        QStringList replaced;
        // Replaces the form while the mail program holds the message, then remembers the new
        // form's information before releasing it.
        QTimer::singleShot(0, &frame, [&] {
            LoadInto(frame, MailForm("xml"));
            replaced = frame.Info.Lines();
            mailer.Release();
        });
        first->click();
        // Runs anything the finished hand-over left deferred, so a late post or message would be
        // counted.
        FlushDeferredCalls();
        ASSERT_FALSE(replaced.isEmpty());
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(frame.Info.Lines(), replaced);
        // No result message, no error and no post reach the new form.
        EXPECT_TRUE(TestDialogs().History().isEmpty());
        EXPECT_EQ(posted, 0);
    }
}

} // namespace
