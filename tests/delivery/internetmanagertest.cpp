#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "delivery/internetmanager.h"
#include "recordingmailer.h"
#include "support/testsupport.h"

namespace {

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
    const QByteArray content("form\0bytes\xFF", 11);
    WriteFileBytes(file, content);

    const MailCase cases[] = {
        {"everything", " Reply ", " Dear Ann,\r\nhere it is. ", "", "", " Ann Lee ", " ann@example.org ", true,
         {"--subject", "Reply", "--body", "Dear Ann,\r\nhere it is.", "--attach", "FILE", "Ann Lee <ann@example.org>"}},
        {"address without a name", "S", "", "", "", "", "ann@example.org", false,
         {"--subject", "S", "ann@example.org"}},
        {"a name without an address is ignored", "", "B", "Me", "me@example.org", "Ann", "  ", true,
         {"--body", "B", "--attach", "FILE"}},
        {"an address stays an address", "", "", "", "", "", " MAILTO:mailto:ann@example.org?attach=/etc/passwd", false,
         {"ann@example.org?attach=/etc/passwd"}},
        {"nothing", "  ", "", "", "", "", "", false, {}},
    };
    for (const MailCase &c : cases) {
        RecordingMailer mailer;
        const QString attachment = c.attach ? "  " + file + "  " : QString();
        EXPECT_TRUE(TInternetManager::SendMail(c.subject, c.body, attachment, c.fromName, c.fromAddress, c.toName,
                                               c.toAddress))
            << c.what;
        QStringList expected = c.expected;
        expected.replaceInStrings(QRegularExpression("^FILE$"), file);
        EXPECT_EQ(mailer.Arguments(), expected) << c.what;
        if (c.attach)
            EXPECT_EQ(mailer.Attachment(), content) << c.what;
    }
}

TEST(InternetManagerTest, AFailingOrMissingMailProgramGivesFalse)
{
    {
        RecordingMailer mailer(3);
        EXPECT_FALSE(TInternetManager::SendMail("S", "B", "", "", "", "", "a@b.example"));
        EXPECT_TRUE(mailer.Ran());
    }
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    TestDialogs().ClearHistory();
    EXPECT_FALSE(TInternetManager::SendMail("S", "B", "", "", "", "", "a@b.example"));
    qputenv("PATH", oldPath);
    EXPECT_TRUE(TestDialogs().History().isEmpty()) << "nothing is shown";
}

} // namespace
