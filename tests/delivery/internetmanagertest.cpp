#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "delivery/internetmanager.h"
#include "support/testsupport.h"

namespace {

// Puts a recording xdg-email first on PATH for the life of the object. The
// script writes its arguments (NUL-separated) and, while it runs, a copy of
// the file after "--attach", then exits with ExitCode.
class RecordingMailer
{
public:
    explicit RecordingMailer(int exitCode = 0) : m_oldPath(qgetenv("PATH"))
    {
        const QByteArray record = QFile::encodeName(m_dir.path());
        const QByteArray script = "#!/bin/sh\n"
                                  "out='" + record + "'\n"
                                  ": > \"$out/args\"\n"
                                  "prev=\n"
                                  "for a in \"$@\"; do\n"
                                  "  printf '%s\\0' \"$a\" >> \"$out/args\"\n"
                                  "  if [ \"$prev\" = --attach ]; then /bin/cat \"$a\" > \"$out/attachment\"; fi\n"
                                  "  prev=\"$a\"\n"
                                  "done\n"
                                  "exit " + QByteArray::number(exitCode) + "\n";
        const QString path = m_dir.filePath("xdg-email");
        WriteFileBytes(path, script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", record + ":" + m_oldPath);
    }
    ~RecordingMailer() { qputenv("PATH", m_oldPath); }

    bool Ran() const { return QFile::exists(m_dir.filePath("args")); }
    QStringList Arguments() const
    {
        QStringList arguments;
        for (const QByteArray &argument : ReadFileBytes(m_dir.filePath("args")).split('\0'))
            arguments << QString::fromUtf8(argument);
        arguments.removeLast(); // after the last terminator
        return arguments;
    }
    QByteArray Attachment() const { return ReadFileBytes(m_dir.filePath("attachment")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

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
