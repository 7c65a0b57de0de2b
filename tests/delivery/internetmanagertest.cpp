/*
 * Checks TInternetManager::SendMail against a RecordingMailer, a script placed first on PATH under
 * the name xdg-email that records its arguments and a copy of the attachment. The cases show how
 * subject, body, attachment path and recipient are trimmed and turned into arguments. They also
 * show how exit codes and a missing program become failure texts, and that every window is
 * disabled while the mail program runs and gets its own enabled state back afterwards.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "delivery/internetmanager.h"
#include "recordingmailer.h"
#include "support/testsupport.h"

namespace {

// One SendMail call: its six texts, whether an attachment is passed, and the argument list the
// mail program must receive. Where a case gives a sender, the sender still does not appear in the
// expected arguments.
struct MailCase
{
    const char *what;
    QString subject, body, fromName, fromAddress, toName, toAddress;
    bool attach;
    QStringList expected; // "FILE" stands for the attachment's path
};

TEST(InternetManagerTest, HandsTheTrimmedMessageToTheMailProgram)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("reply form.vxf");
    // Eleven bytes including a NUL and a 0xFF byte, so the copy is compared as bytes and not as
    // text.
    const QByteArray content("form\0bytes\xFF", 11);
    WriteFileBytes(file, content);

    // Blanks around every text are trimmed, and a recipient name goes before the address in angle
    // brackets. A name without an address gives no recipient at all. A mailto: prefix, in either
    // case and even when repeated, is stripped. Blank fields leave only --utf8.
    const MailCase cases[] = {
        { "everything",
          " Reply ",
          " Dear Ann,\r\nhere it is. ",
          "",
          "",
          " Ann Lee ",
          " ann@example.org ",
          true,
          { "--utf8", "--subject", "Reply", "--body", "Dear Ann,\r\nhere it is.", "--attach", "FILE",
            "Ann Lee <ann@example.org>" } },
        // Whatever the locale's character set, the texts arrive whole.
        { "accents",
          "Café réponse",
          "Grüße, Zoë",
          "",
          "",
          "Zoë Núñez",
          "zoe@example.org",
          false,
          { "--utf8", "--subject", "Café réponse", "--body", "Grüße, Zoë", "Zoë Núñez <zoe@example.org>" } },
        { "address without a name",
          "S",
          "",
          "",
          "",
          "",
          "ann@example.org",
          false,
          { "--utf8", "--subject", "S", "ann@example.org" } },
        { "a name without an address is ignored",
          "",
          "B",
          "Me",
          "me@example.org",
          "Ann",
          "  ",
          true,
          { "--utf8", "--body", "B", "--attach", "FILE" } },
        { "an address stays an address",
          "",
          "",
          "",
          "",
          "",
          " MAILTO:mailto:ann@example.org?attach=/etc/passwd",
          false,
          { "--utf8", "ann@example.org?attach=/etc/passwd" } },
        { "nothing", "  ", "", "", "", "", "", false, { "--utf8" } },
    };
    for (const MailCase &c : cases) {
        RecordingMailer mailer;
        // The path is padded with blanks, so the test also checks that it is trimmed.
        const QString attachment = c.attach ? "  " + file + "  " : QString();
        EXPECT_TRUE(
            TInternetManager::SendMail(c.subject, c.body, attachment, c.fromName, c.fromAddress, c.toName, c.toAddress))
            << c.what;
        QStringList expected = c.expected;
        // The FILE placeholder is replaced by the real path, matched only as a whole argument.
        expected.replaceInStrings(QRegularExpression("^FILE$"), file);
        EXPECT_EQ(mailer.Arguments(), expected) << c.what;
        if (c.attach) {
            // The copy the script made while running matches the file byte for byte.
            EXPECT_EQ(mailer.Attachment(), content) << c.what;
        }
    }
}

TEST(InternetManagerTest, AFailingOrMissingMailProgramGivesFalseAndSaysWhy)
{
    // Exit codes 1 to 4 have their own texts. Code 1 quotes the trimmed address when there is one,
    // other codes give their number, and a PATH holding only an empty folder means there is no
    // program at all.
    const struct
    {
        int exitCode; // -1: no xdg-email on PATH
        QString address, failure;
    } cases[] = {
        { 1, " nobody ", "The mail program refused the message; check the recipient's address \"nobody\"." },
        { 1, "", "The mail program refused the message." },
        { 2, "a@b.example", "The mail program could not find the attached form." },
        { 3, "a@b.example", "No mail program is set up on this computer." },
        { 4, "a@b.example", "The mail program could not open the message." },
        { 42, "a@b.example", "The mail program failed (exit code 42)." },
        { -1, "a@b.example", "No mail program was found (xdg-email is not installed)." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exitCode);
        TestDialogs().ClearHistory();
        QString failure;
        if (c.exitCode >= 0) {
            RecordingMailer mailer(c.exitCode);
            EXPECT_FALSE(TInternetManager::SendMail("S", "B", "", "", "", "", c.address, &failure));
            EXPECT_TRUE(mailer.Ran());
        } else {
            QTemporaryDir empty;
            const QByteArray oldPath = qgetenv("PATH");
            // PATH points only at an empty folder, so no xdg-email can be found. It is put back
            // right after the call.
            qputenv("PATH", QFile::encodeName(empty.path()));
            EXPECT_FALSE(TInternetManager::SendMail("S", "B", "", "", "", "", c.address, &failure));
            qputenv("PATH", oldPath);
        }
        EXPECT_EQ(failure, c.failure);
        EXPECT_TRUE(TestDialogs().History().isEmpty()) << "the caller decides what to show";
    }
}

// The user works in the mail program meanwhile; like a modal call, the wait
// keeps input from every window and then gives each its own state back.
TEST(InternetManagerTest, NoWindowTakesInputWhileTheMailProgramHasTheMessage)
{
    // One window enabled and one disabled, to check that each gets back its own state.
    QWidget open, closed;
    closed.setEnabled(false);
    // A held mailer keeps running until Release, so SendMail is still waiting when the single-shot
    // fires.
    RecordingMailer mailer(0, true);
    bool openDuring = true, closedDuring = true, waited = false;
    // Runs inside SendMail's wait. It records whether both windows were enabled at that moment,
    // then releases the mailer so the wait can end.
    QTimer::singleShot(0, &open, [&] {
        waited = true;
        openDuring = open.isEnabled();
        closedDuring = closed.isEnabled();
        mailer.Release();
    });
    EXPECT_TRUE(TInternetManager::SendMail("S", "", "", "", "", "", "a@b.example"));
    ASSERT_TRUE(waited);
    EXPECT_FALSE(openDuring);
    EXPECT_FALSE(closedDuring);
    // Afterwards each window has its earlier state back: the open one enabled, the closed one
    // still disabled.
    EXPECT_TRUE(open.isEnabled());
    EXPECT_FALSE(closed.isEnabled());
}

} // namespace
