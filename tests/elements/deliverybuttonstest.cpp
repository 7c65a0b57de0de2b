/*
 * Tests the three delivery buttons, which save, mail or upload a filled form. Coverage includes
 * their file nodes, their two sets of defaults, the reply file name they build, and what a click
 * does. DeliveryTest loads a form holding an edit with "x" and one button named B1, then clicks
 * it. It then inspects the dialog history, any written file, the frame's Info values and the
 * number of OnPosted calls. OnPosted is deferred, so each click is followed by FlushDeferredCalls
 * before anything is read. RemoteFolder and TDeliveryStamp are also tested on their own.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/zipper.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "delivery/ftpuploader.h"
#include "elements/deliverybuttons.h"
#include "elements/vxedit.h"
#include "elementtestsupport.h"
#include "support/testsupport.h"

namespace {

// Every node of the three delivery buttons, none at its default.
const QByteArray CanonicalNodes =
    R"(        <VxSaveFile1 Class="TVxSaveFile" Left="8" Top="16" Width="90" Height="25" Float="True">
          <Hint>Keep a copy</Hint>
          <Caption>Save &amp; keep</Caption>
          <TabOrder>2</TabOrder>
          <ResultPath>/srv/replies</ResultPath>
          <ResultMessage>Saved.</ResultMessage>
          <ResultType>xml</ResultType>
          <UseDialog>False</UseDialog>
        </VxSaveFile1>
        <VxSendMail1 Class="TVxSendMail" Left="8" Top="48" Width="90" Height="25" Float="False">
          <Hint>Mail it</Hint>
          <Caption>Mail</Caption>
          <ResultType>txt</ResultType>
          <RecepientName>Forms Desk</RecepientName>
          <RecepientMail>desk@example.org</RecepientMail>
          <Subject>A reply</Subject>
          <Body>The form is attached.</Body>
          <ResultMessage>Mailed.</ResultMessage>
          <TabOrder>0</TabOrder>
        </VxSendMail1>
        <VxSendFtp1 Class="TVxSendFtp" Left="8" Top="80" Width="90" Height="25" Float="False">
          <Hint></Hint>
          <Caption>Upload</Caption>
          <ResultType>vxr</ResultType>
          <Host>ftp.example.org</Host>
          <Port>2121</Port>
          <Path>in\</Path>
          <UserName>forms</UserName>
          <Password>p&lt;w&gt;d</Password>
          <ResultMessage>Uploaded.</ResultMessage>
          <TabOrder>1</TabOrder>
        </VxSendFtp1>
)";

TEST(DeliveryButtonsFileTest, EveryNodeSurvivesEveryContainer)
{
    // The raw string uses \n, but the saved form uses CRLF, so line ends are converted before
    // comparing. The node order is the writer's own: TabOrder comes right after Caption for the
    // save button but last for mail and upload.
    const QByteArray saved = ExpectStableRoundTrip(OnePageForm(CanonicalNodes));
    EXPECT_CONTAINS(saved, QByteArray(CanonicalNodes).replace("\n", "\r\n"));
    EXPECT_NOT_CONTAINS(saved, "<Reply>") << "delivery buttons keep no values";
}

TEST(DeliveryButtonsFileTest, NewButtonsAndMissingNodesGiveTheirDefaults)
{
    TVxFrame frame;
    const struct
    {
        const char *className;
        QVariantMap created; // the constructor's defaults
        QVariantMap read; // what an element node without children reads
    } cases[] = {
        { "TVxSaveFile",
          { { "ResultType", "vxf" },
            { "ResultMessage", "Thank you for the reply" },
            { "ResultPath", "" },
            { "UseDialog", true },
            { "Caption", "" } },
          { { "ResultType", "" }, { "ResultMessage", "" }, { "ResultPath", "" }, { "UseDialog", true } } },
        { "TVxSendMail",
          { { "ResultType", "vxf" },
            { "ResultMessage", "Thank you for the reply" },
            { "RecepientMail", "" },
            { "Subject", "" } },
          { { "ResultType", "" }, { "ResultMessage", "" }, { "RecepientName", "" }, { "Body", "" } } },
        { "TVxSendFtp",
          { { "ResultType", "vxf" },
            { "ResultMessage", "Thank you for the reply" },
            { "Host", "" },
            { "Port", 21 },
            { "UserName", "anonymous" },
            { "Password", "" },
            { "Path", "" } },
          { { "ResultType", "" }, { "ResultMessage", "" }, { "Port", 21 }, { "UserName", "" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.className);
        // Each button is created by its class name through the registry, as a loaded form would
        // create it.
        QWidget *created = TElementRegistry::Instance().Create(QString::fromLatin1(c.className), &frame);
        ASSERT_TRUE(created);
        for (auto it = c.created.begin(); it != c.created.end(); ++it)
            EXPECT_EQ(created->property(it.key().toLatin1()), it.value()) << it.key().toStdString();
        // None of the value properties that input elements expose exist on a button.
        for (const char *value : { "Text", "Value", "Checked" })
            EXPECT_FALSE(created->property(value).isValid()) << value << ": a button answers no value";
        delete created;

        TVxFrame loaded;
        // Every class gets an unparsable <Port>. The load still succeeds, and the FTP button reads
        // it as 21. Read defaults can differ from created ones: ResultType reads as "" rather than
        // "vxf", and UserName as "" rather than "anonymous".
        LoadInto(loaded, OnePageForm("<B1 Class=\"" + QByteArray(c.className) + "\"><Port>twenty</Port></B1>"));
        QObject *read = FindComponent(&loaded, "B1");
        ASSERT_TRUE(read);
        for (auto it = c.read.begin(); it != c.read.end(); ++it)
            EXPECT_EQ(read->property(it.key().toLatin1()), it.value()) << it.key().toStdString();
    }
}

// The name is PostToMethod, a dash, the ID, and a dot plus the extension when one is given. In the
// cases traced, each slash, backslash, control character and ".." becomes one underscore, while a
// single dot is kept. For example, "../../etc/cron.d" gives "____etc_cron.d", and an empty
// extension adds no dot.
TEST(DeliveryButtonsFileTest, SafeReplyFileNamesStayInTheirFolder)
{
    TVxFrame frame;
    const struct
    {
        const char *postTo, *id, *ext, *expected;
    } cases[] = {
        { "vxform", "AB12CD34EF", "xml", "vxform-AB12CD34EF.xml" },
        { "../../etc/cron.d", "X", "vxf", "____etc_cron.d-X.vxf" },
        { "..", "..", "vxf", "_-_.vxf" },
        { "/abs", "a\\b", "txt", "_abs-a_b.txt" },
        { "line\nbreak", "tab\t", "", "line_break-tab_" },
        { "reply", "ID", "../x", "reply-ID__x" },
    };
    for (const auto &c : cases) {
        // One frame is reused, so each case overwrites both Info values that feed the name.
        frame.Info.SetValue("PostToMethod", QString::fromLatin1(c.postTo));
        frame.Info.SetValue("ID", QString::fromLatin1(c.id));
        EXPECT_EQ(SafeReplyFileName(frame, QString::fromLatin1(c.ext)), QString::fromLatin1(c.expected)) << c.postTo;
    }
}

// A form with an edit holding "x" and the delivery button Nodes (one element
// node, named B1) on its one page, not designing.
class DeliveryTest : public testing::Test
{
protected:
    // Clears dialogs recorded by earlier tests so that Shown() holds only this test's dialogs.
    void SetUp() override { TestDialogs().ClearHistory(); }
    // Runs deferred calls queued by this test while its frame still exists.
    void TearDown() override { FlushDeferredCalls(); }

    void Load(const QByteArray &buttonNode, const QByteArray &information = {})
    {
        QByteArray form =
            OnePageForm("<Edit1 Class=\"TVxEdit\"/>" + buttonNode, "<Edit1 Class=\"TVxEdit\"><Text>x</Text></Edit1>");
        // Puts the extra information nodes into the form's information section, just before its
        // <Creation> node.
        if (!information.isEmpty())
            form.replace("<Creation>", information + "<Creation>");
        LoadInto(frame, form);
        // Loading can queue deferred calls and show dialogs. They are run and then forgotten so
        // they are not counted as effects of the click.
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
        // A fixed ID makes the reply file names predictable, for example vxform-ID0123456Z.xml.
        frame.Info.SetValue("ID", "ID0123456Z");
        frame.OnPosted = [this](TVxFrame *) { ++posted; };
    }
    QPushButton *Button() { return qobject_cast<QPushButton *>(FindComponent(&frame, "B1")); }
    // Clicks the button; the posted event comes after the click has returned.
    void Click()
    {
        QTest::mouseClick(Button(), Qt::LeftButton);
        EXPECT_EQ(posted, 0) << "posted is deferred";
        FlushDeferredCalls();
    }
    QStringList Shown() const
    {
        QStringList texts;
        for (const auto &shown : TestDialogs().History())
            texts << QString::number(shown.kind) + ":" + shown.text;
        return texts;
    }
    // The bytes the frame streams now with these flags. Called after a click, they include the
    // LastSaved stamp.
    QByteArray Written(TFormFileFlags flags) { return StreamedBytes(frame, flags); }

    TVxFrame frame;
    int posted = 0;
    QTemporaryDir folder;
};

// Matches a bare date, or a date with a UTC time to the millisecond, for example
// 2001-02-03T04:05:06.007Z.
const QRegularExpression DateTimeText(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d(T\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z)?$"));

TEST_F(DeliveryTest, SaveIntoAFolderWritesTheResultTypesFile)
{
    const struct
    {
        const char *type;
        const char *fileName;
        TFormFileFlags flags;
        bool compressed;
        QByteArray mustHold, mustLack;
    } cases[] = {
        { "vxf", "vxform-ID0123456Z.vxf", 7, true, "<GUI Width=\"400\" Height=\"300\"><Pages><Page1", "\r\n  <" },
        { "vxr", "vxform-ID0123456Z.vxr", 6, true, "<Reply><Edit1 Class=\"TVxEdit\"><Text>x</Text>", "<GUI" },
        { "xml", "vxform-ID0123456Z.xml", 14, false,
          "\r\n  <Reply>\r\n    <Edit1 Class=\"TVxEdit\">\r\n      <Text>x</Text>\r\n", "<GUI" },
        { "txt", "vxform-ID0123456Z.txt", 30, false, "\r\n/VxForm/Reply/Edit1/Text=x\r\n", "<" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Each type gets its own folder, so entryList sees only that case's file.
        const QString path = folder.path() + "/" + c.type;
        ASSERT_TRUE(QDir().mkpath(path));
        // Forms written elsewhere name their folder with backslashes.
        Load("<B1 Class=\"TVxSaveFile\"><ResultType>" + QByteArray(c.type) + "</ResultType><ResultPath>" + path.toUtf8()
             + "\\</ResultPath><ResultMessage>Thanks!</ResultMessage><UseDialog>False</UseDialog></B1>");
        // Load runs again on the same frame for each case, so the count is reset.
        posted = 0;
        Click();

        const QString file = path + "/" + c.fileName;
        EXPECT_EQ(QDir(path).entryList(QDir::Files), QStringList(c.fileName));
        // After a save, the Info FileName value is set to the full path of the file written.
        EXPECT_EQ(frame.Info.ValueOf("FileName"), file);
        EXPECT_TRUE(DateTimeText.match(frame.Info.ValueOf("LastSaved")).hasMatch())
            << frame.Info.ValueOf("LastSaved").toStdString();
        EXPECT_EQ(frame.Info.IndexOfName("LastSaved"), frame.Info.Count() - 1) << "a new stamp is appended";
        const QByteArray bytes = ReadFileBytes(file);
        // The file equals what the frame streams with the case's flags, including the new stamp.
        EXPECT_EQ(bytes, Written(c.flags)) << "the file is the form saved with flags " << c.flags;
        QByteArray text = bytes;
        // The vxf and vxr files are compressed and must be decompressed before their text is
        // checked.
        if (c.compressed) {
            ASSERT_TRUE(TZipper::Decompress(text));
        }
        EXPECT_CONTAINS(text, c.mustHold);
        EXPECT_NOT_CONTAINS(text, c.mustLack);
        EXPECT_CONTAINS(text, "LastSaved") << "the delivered form carries its stamp";
        // A save without the dialog shows ResultMessage once, and posts once.
        EXPECT_EQ(Shown(), QStringList("1:Thanks!"));
        EXPECT_EQ(posted, 1);
        TestDialogs().ClearHistory();
    }
}

// Result types are compared with case: "VXF" is none of them.
TEST_F(DeliveryTest, SaveWithAnUnknownTypeWritesNothingYetReports)
{
    Load("<B1 Class=\"TVxSaveFile\"><ResultType>VXF</ResultType><ResultPath>" + folder.path().toUtf8()
         + "</ResultPath><ResultMessage>Done</ResultMessage><UseDialog>False</UseDialog></B1>");
    Click();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Shown(), QStringList("1:Done"));
    EXPECT_EQ(posted, 1);
}

// With UseDialog left at its read default of true, the button asks for a path instead of using
// ResultPath.
TEST_F(DeliveryTest, SaveWithTheDialogWritesTheWholeFormQuietly)
{
    Load("<B1 Class=\"TVxSaveFile\"><ResultType>txt</ResultType><ResultMessage>Done</ResultMessage></B1>");
    // The first dialog is cancelled: nothing is written, no stamp is added and nothing is posted.
    TestDialogs().QueueFileAnswer(std::nullopt);
    Click();
    ASSERT_EQ(TestDialogs().History().size(), 1);
    const TFileDialogRequest request = TestDialogs().History().first().file;
    EXPECT_EQ(request.kind, TFileDialogRequest::Save);
    // The suggested name and filter use vxf even though ResultType is txt.
    EXPECT_EQ(request.fileName, "vxform-ID0123456Z.vxf");
    EXPECT_EQ(request.filter, "Vx Forms (*.vxf)");
    EXPECT_EQ(request.defaultSuffix, "vxf");
    EXPECT_EQ(frame.Info.IndexOfName("LastSaved"), -1) << "a cancelled dialog stamps nothing";

    const QString chosen = folder.path() + "/mine.vxf";
    TestDialogs().QueueFileAnswer(chosen);
    Click();
    EXPECT_EQ(ReadFileBytes(chosen), Written(ffForm)) << "always the whole form, whatever the result type";
    EXPECT_TRUE(DateTimeText.match(frame.Info.ValueOf("LastSaved")).hasMatch());
    EXPECT_EQ(TestDialogs().History().size(), 2) << "no message follows";
    EXPECT_EQ(posted, 0);
}

// Even a PostToMethod and ID made of folder parts produce a file directly inside ResultPath.
TEST_F(DeliveryTest, TraversingNamesLandInTheChosenFolder)
{
    const QString inner = folder.path() + "/replies";
    ASSERT_TRUE(QDir().mkpath(inner));
    Load("<B1 Class=\"TVxSaveFile\"><ResultType>xml</ResultType><ResultPath>" + inner.toUtf8()
         + "</ResultPath><UseDialog>False</UseDialog></B1>");
    frame.Info.SetValue("PostToMethod", "../..");
    frame.Info.SetValue("ID", "/tmp/x");
    Click();
    // "../.." gives "___" and "/tmp/x" gives "_tmp_x".
    EXPECT_EQ(QDir(inner).entryList(QDir::Files), QStringList("___-_tmp_x.xml"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Edit1 holds "x": shorter than this required validation allows.
const QByteArray FailingValidation =
    "<TextValidate1 Class=\"TVxTextValidate\"><Required>True</Required><MyControl>Edit1</MyControl>"
    "<MinLength>5</MinLength></TextValidate1>";

TEST_F(DeliveryTest, ExpiryValidationAndDesignBlockEveryButton)
{
    const QByteArray buttons[] = {
        "<B1 Class=\"TVxSaveFile\"><ResultType>xml</ResultType><ResultPath>" + folder.path().toUtf8()
            + "</ResultPath><UseDialog>False</UseDialog></B1>",
        "<B1 Class=\"TVxSendMail\"><ResultType>xml</ResultType></B1>",
        "<B1 Class=\"TVxSendFtp\"><ResultType>xml</ResultType><Host>127.0.0.1</Host><Port>1</Port></B1>",
    };
    const struct
    {
        const char *what;
        QByteArray information;
        bool refusing, designing;
        QStringList shown;
    } cases[] = {
        { "expired",
          "<ExpiresAt>2001-02-03T04:05:06.007Z</ExpiresAt><ExpireMessage>Too late</ExpireMessage>",
          false,
          false,
          { "1:Too late" } },
        { "expired without a message", "<ExpiresAt>2001-02-03</ExpiresAt>", false, false, { "1:" } },
        { "a validation fails",
          "<ValidationFailMessage>Fill it in</ValidationFailMessage>",
          true,
          false,
          { "1:Fill it in" } },
        { "designing", "<ExpiresAt>2001-02-03</ExpiresAt>", true, true, {} },
    };
    // A delivery that got through would open the upload window; close it so
    // the test fails instead of waiting.
    bool uploadOpened = false;
    // Polls every 20 ms for a visible upload window and rejects it, so a delivery that wrongly got
    // through fails the test instead of waiting on the window.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *uploader = qobject_cast<TFTPUploader *>(window); uploader && uploader->isVisible()) {
                uploadOpened = true;
                uploader->reject();
            }
    });
    watchdog.start(20);

    // Every button meets every case: three buttons times four cases gives twelve runs.
    for (const QByteArray &button : buttons)
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what + std::string(" / ") + button.left(30).toStdString());
            // Design mode is set before loading, so the loaded elements are created in that mode.
            frame.SetDesigning(c.designing);
            Load(button + (c.refusing ? FailingValidation : QByteArray()), c.information);
            // Info is captured after loading, so any stamp or file name added by the click would
            // show as a difference.
            const QStringList before = frame.Info.Lines();
            posted = 0;
            Click();
            // An expiry with no message still shows a dialog, with empty text. Design mode shows
            // nothing at all.
            EXPECT_EQ(Shown(), c.shown);
            EXPECT_EQ(frame.Info.Lines(), before) << "no stamp, no file name";
            EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
            EXPECT_FALSE(uploadOpened);
            EXPECT_EQ(posted, 0);
        }
}

// The path ends with exactly one forward slash. A trailing backslash is turned into a slash, inner
// backslashes are kept, and an empty path stays empty.
TEST(DeliveryButtonsTest, RemoteFolderEndsWithOneSlash)
{
    const struct
    {
        const char *path, *folder;
    } cases[] = { { "", "" },        { "in", "in/" },       { "in/", "in/" },
                  { "in\\", "in/" }, { "a\\b\\", "a\\b/" }, { "/srv/in", "/srv/in/" } };
    for (const auto &c : cases)
        EXPECT_EQ(TVxSendFtp::RemoteFolder(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
}

// A stamp writes the current time under its name when it is constructed. Restore puts back the
// earlier value. LastMailed existed and gets its old date back; LastFTPSend was absent and is
// removed again.
TEST(DeliveryButtonsTest, RestoredStampsLeaveTheInformationAsItWas)
{
    TValueStrings info;
    info.SetValue("Title", "T");
    info.SetValue("LastMailed", "2020-05-06");
    const QStringList before = info.Lines();
    for (const char *name : { "LastMailed", "LastFTPSend" }) {
        TDeliveryStamp stamp(info, QString::fromLatin1(name));
        EXPECT_TRUE(DateTimeText.match(info.ValueOf(name)).hasMatch());
        EXPECT_NE(info.Lines(), before);
        stamp.Restore();
        EXPECT_EQ(info.Lines(), before) << name;
    }
}

} // namespace
