/*
 * Runs the vxtool export command and a Python program made by vxcodewiz as child processes, and
 * checks their CSV and JSON output and exit statuses. The input files come from a real save
 * button. Each test's SetUp loads the sample form in a TVxFrame, fills in two fields and clicks
 * the button once per result type. So every test starts from the same four replies and one damaged
 * file in a fresh temporary folder. RunProgram and Tool capture the exit code and both output
 * streams, and the tests compare those bytes, so quoting and line endings matter.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "base/zipper.h"
#include "core/vxframe.h"
#include "elements/deliverybuttons.h"
#include "support/testsupport.h"

namespace {

// Exit code and everything the child wrote to stdout and stderr, read after it ends.
struct ProgramRun
{
    int status;
    QByteArray out, err;
};

// Blocks for up to two minutes. A timeout is recorded as a test failure, but a result is still
// returned, so the caller's own checks still run and report.
ProgramRun RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString() << " did not finish";
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

// vxtool is looked up under the build folder that BinaryDir reads from the environment.
ProgramRun Tool(const QStringList &arguments)
{
    return RunProgram(BinaryDir() + "/programs/vxtool", arguments);
}

// The sample, filled in with a name that needs quoting in CSV and a memo of
// two lines, delivered to Folder by its save button in every result type.
// The files in the order of the types, the text reply first: it leaves out
// the empty values.
QStringList DeliverSample(const QString &folder)
{
    TVxFrame frame;
    frame.LoadFromFile(SourceDir() + "/samples/sample.vxf");
    // Runs the calls queued during loading, so the form is settled before the test changes its
    // fields.
    FlushDeferredCalls();
    // The comma and the double quotes force CSV quoting with doubled inner quotes, as the expected
    // row in the CSV test shows.
    FindComponent(&frame, "VxEdit2")->setProperty("Text", QStringLiteral("Lovelace, \"Ada\""));
    auto *memo = qobject_cast<QPlainTextEdit *>(FindComponent(&frame, "VxMemo1"));
    EXPECT_NE(memo, nullptr);
    if (memo)
        memo->setPlainText(QStringLiteral("Two\nlines"));
    auto *button = qobject_cast<TVxSaveFile *>(FindComponent(&frame, "VxSaveFile1"));
    EXPECT_NE(button, nullptr);
    // Without the button no file can be made; the empty list then fails SetUp's size check.
    if (!button)
        return {};
    frame.SetActivePageIndex(3);
    button->SetResultPath(folder);
    // With no dialog, the button writes straight into Folder under the name that ReplyFileName
    // gives, and the loop relies on that name to find each file.
    button->SetUseDialog(false);
    QStringList files;
    // The order matters: the tests take files[0] as the text reply and files[3] as the XML reply,
    // which ForeignReply edits as plain text.
    for (const char *type : { "txt", "vxf", "vxr", "xml" }) {
        button->SetResultType(type);
        QTest::mouseClick(button, Qt::LeftButton);
        // The save may finish in a deferred call, so the file is checked only after flushing.
        FlushDeferredCalls();
        // The path is worked out from the name rule, not observed. If the button wrote another
        // name, the existence check fails for that type.
        files << QDir(folder).filePath(frame.ReplyFileName(type));
        EXPECT_TRUE(QFile::exists(files.last())) << type;
    }
    return files;
}

// Fixture with a fresh temporary folder for each test, holding the four delivered replies and one
// damaged .vxr file.
class ReplyExportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT in SetUp keeps the test body from running when the folder or files are missing.
        ASSERT_TRUE(dir.isValid());
        files = DeliverSample(dir.path());
        ASSERT_EQ(files.size(), 4);
        damaged = dir.filePath("damaged.vxr");
        // Plain text under a .vxr name. Export must skip it while still exporting the other files.
        WriteFileBytes(damaged, "not a zlib stream");
    }

    // Removed, with everything in it, when the fixture is destroyed.
    QTemporaryDir dir;
    QStringList files;
    QString damaged;
};

TEST_F(ReplyExportTest, CsvHasOneQuotedRowPerReplyAndSkipsTheDamagedOne)
{
    const ProgramRun run = Tool(QStringList{ "export", "--csv" } + files + QStringList{ damaged });
    // Status 1 means at least one input was skipped; the rows of the good files are still written.
    EXPECT_EQ(run.status, 1) << "a file was skipped";
    EXPECT_CONTAINS(run.err, damaged.toUtf8());

    // The split is on LF only, so each record keeps its trailing CR, which is why the expected
    // header ends in "\r".
    const QList<QByteArray> lines = run.out.split('\n');
    // The text reply lacks the empty VxEdit4, VxAttach1 and VxPhoto1, yet
    // they keep their places in the form's order.
    EXPECT_EQ(lines[0],
              "File,Title,ID,LastSaved,LastMailed,LastFTPSend,VxEdit1,VxEdit2,VxRadioButton1,"
              "VxRadioButton2,VxTextValidate1,VxCheckBox1,VxCheckValidate1,VxDropDown1,VxGrid1,VxMemo1,"
              "VxEdit3,VxNumberValidate1,VxEdit4,VxDateValidate1,VxAttach1,VxPhoto1\r");
    // Worked count: one header record plus one per good reply gives 1 + 4 = 5 CR LF pairs, and the
    // damaged file adds none.
    EXPECT_EQ(run.out.count("\r\n"), 1 + 4) << "records end in CR LF, line breaks inside fields in LF";
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        // Each row begins with the file's path and then the form title, matching the File and
        // Title columns.
        const QByteArray row = file.toUtf8() + ",Membership application,";
        ASSERT_CONTAINS(run.out, row);
        // The rest starts at the ID column and is cut at the record's CR LF. ID and the stamps
        // differ per file, so the substring check below skips them and only the field values are
        // compared.
        const QByteArray rest = run.out.mid(run.out.indexOf(row) + row.size());
        // Traced: Lovelace, "Ada" becomes "Lovelace, ""Ada""", and grid cells join with tabs and
        // rows with LF. The ending 36,36,,0,, is VxEdit3, VxNumberValidate1, the empty VxEdit4,
        // VxDateValidate1 and the empty VxAttach1 and VxPhoto1.
        EXPECT_CONTAINS(rest.left(rest.indexOf("\r\n")),
                        "Ada Lovelace,\"Lovelace, \"\"Ada\"\"\",True,False,12,True,1,Family,"
                        "\"Byron\t1815\tDaughter\nWilliam\t1836\tSon\",\"Two\nlines\",36,36,,0,,");
    }
}

TEST_F(ReplyExportTest, JsonHoldsTypedValues)
{
    // With -o the output goes to this file instead of stdout.
    const QString out = dir.filePath("replies.json");
    const ProgramRun run = Tool(QStringList{ "export", "--json", "-o", out } + files);
    // No damaged file is given here, so every input is read and the status is 0.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(ReadFileBytes(out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(json.array().size(), 4);
    for (const QJsonValue &reply : json.array()) {
        const QJsonObject object = reply.toObject();
        SCOPED_TRACE(object["File"].toString().toStdString());
        EXPECT_EQ(object["Title"], "Membership application");
        EXPECT_FALSE(object["LastSaved"].toString().isEmpty()) << "the save button stamps the reply";
        const QJsonObject values = object["Values"].toObject();
        EXPECT_EQ(values["VxEdit2"], "Lovelace, \"Ada\"");
        EXPECT_EQ(values["VxMemo1"], "Two\nlines");
        // Unlike the True/False text of the CSV, JSON holds real booleans and a number, and the
        // grid holds nested arrays of strings.
        EXPECT_EQ(values["VxCheckBox1"], QJsonValue(true));
        EXPECT_EQ(values["VxRadioButton2"], QJsonValue(false));
        EXPECT_EQ(values["VxNumberValidate1"], QJsonValue(36.0));
        EXPECT_EQ(values["VxGrid1"],
                  QJsonArray({ QJsonArray{ "Byron", "1815", "Daughter" }, QJsonArray{ "William", "1836", "Son" } }));
        EXPECT_EQ(values["VxDropDown1"], "Family");
        EXPECT_TRUE(values.contains("VxEdit4")) << "every column has a key, null where a file has no value";
    }
}

TEST_F(ReplyExportTest, OutputFileAndByteOrderMark)
{
    const QString out = dir.filePath("replies.csv");
    // A file already at the output path is replaced, not appended to, since the whole content is
    // compared below.
    WriteFileBytes(out, "earlier export");
    // Only the damaged file is given, so it is skipped (status 1). The output then holds just the
    // byte order mark and the six fixed columns, with no value columns.
    EXPECT_EQ(Tool({ "export", "--bom", "-o", out, damaged }).status, 1);
    EXPECT_EQ(ReadFileBytes(out),
              "\xEF\xBB\xBF"
              "File,Title,ID,LastSaved,LastMailed,LastFTPSend\r\n");
    // A missing output folder gives status 2, unlike the usage errors below, which give 1.
    EXPECT_EQ(Tool({ "export", "-o", dir.filePath("no/such/folder.csv"), files[0] }).status, 2);
    // No file list at all, and an unknown option.
    for (const QStringList &usage : { QStringList{ "export" }, QStringList{ "export", "--frobnicate", files[0] } })
        EXPECT_EQ(Tool(usage).status, 1) << usage.join(' ').toStdString();
}

// Of two values with one name (without regard to case) the first counts, and
// a name a later file adds goes after the name it follows there.
TEST_F(ReplyExportTest, RepeatedAndNewNames)
{
    const QString first = dir.filePath("first.xml"), second = dir.filePath("second.xml");
    WriteFileBytes(first,
                   "<VxForm><Information><Title>T</Title></Information><Reply>"
                   "<A><Text>1</Text></A><a><Text>2</Text></a><C><Text>3</Text></C></Reply></VxForm>");
    WriteFileBytes(second,
                   "<VxForm><Information><Title>T</Title></Information><Reply>"
                   "<A><Text>4</Text></A><B><Text>5</Text></B><c><Text>6</Text></c></Reply></VxForm>");
    // first is given twice, and duplicates are not merged: each argument gets its own row.
    const ProgramRun run = Tool({ "export", first, first, second });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Title T followed by an empty ID and three empty stamps, because the hand-written files have
    // none. The last comma separates column A.
    const QByteArray fixed = ",T,,,,,";
    // Traced: in first.xml, A and a share a name apart from case, so A keeps 1 and a's 2 is
    // dropped. second.xml adds B after A, giving A,B,C, and its c fills column C with 6.
    EXPECT_EQ(run.out,
              "File,Title,ID,LastSaved,LastMailed,LastFTPSend,A,B,C\r\n" + first.toUtf8() + fixed + "1,,3\r\n"
                  + first.toUtf8() + fixed + "1,,3\r\n" + second.toUtf8() + fixed + "4,5,6\r\n");
}

// A reply of the sample that says it is of another form.
QString ForeignReply(const QString &reply, const QString &folder)
{
    QByteArray other = ReadFileBytes(reply);
    // Only the title changes, so the values still match the sample's and the refusal rests on the
    // title alone.
    other.replace("<Title>Membership application</Title>", "<Title>Another form</Title>");
    // The name is always the same in Folder, so a second call in one test replaces the first copy.
    const QString foreign = QDir(folder).filePath("foreign.xml");
    WriteFileBytes(foreign, other);
    return foreign;
}

// With the form given the columns follow its page and tab order, not the
// order in which the replies list the values, and only its replies count.
TEST_F(ReplyExportTest, FormGivesPageAndTabOrderAndTakesOnlyItsReplies)
{
    // files[3] is the XML reply, whose title is plain text that a byte replace can find.
    const QString foreign = ForeignReply(files[3], dir.path());
    const ProgramRun sample =
        Tool(QStringList{ "export", "--form", SourceDir() + "/samples/sample.vxf" } + files + QStringList{ foreign });
    EXPECT_EQ(sample.status, 1) << "a reply of another form is skipped";
    // The message names the file and quotes the other title in double quotes. The Python program
    // uses single quotes, as the last test expects.
    EXPECT_CONTAINS(sample.err, "foreign.xml: The reply of another form (\"Another form\")");
    // VxNumberValidate1 comes before VxEdit4 in the replies, after it in tab order.
    EXPECT_EQ(sample.out.left(sample.out.indexOf("\r\n")),
              "File,Title,ID,LastSaved,LastMailed,LastFTPSend,VxEdit1,VxEdit2,VxRadioButton1,"
              "VxRadioButton2,VxTextValidate1,VxCheckBox1,VxCheckValidate1,VxDropDown1,VxGrid1,VxMemo1,"
              "VxEdit3,VxEdit4,VxNumberValidate1,VxDateValidate1,VxAttach1,VxPhoto1");
    // The header plus the four sample replies; the foreign reply adds no row.
    EXPECT_EQ(sample.out.count("\r\n"), 1 + 4);

    // Tab order against stacking order on one page; the second page after the first.
    const QByteArray form = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<VxForm Version=\"1.0\">"
                            "<Information><Title>Reversed</Title></Information><Reply>"
                            "<A Class=\"TVxEdit\"><Text>a</Text></A><B Class=\"TVxEdit\"><Text>b</Text></B>"
                            "<C Class=\"TVxEdit\"><Text>c</Text></C></Reply><GUI><Pages>"
                            "<Page1 Caption=\"One\"><B Class=\"TVxEdit\"><TabOrder>1</TabOrder></B>"
                            "<A Class=\"TVxEdit\"><TabOrder>0</TabOrder></A></Page1>"
                            "<Page2 Caption=\"Two\"><C Class=\"TVxEdit\"><TabOrder>0</TabOrder></C></Page2>"
                            "</Pages></GUI></VxForm>\n";
    // The trailing underscore avoids the C++ keyword template.
    const QString template_ = dir.filePath("reversed.vxt");
    WriteFileBytes(template_, form);
    const QString reply = dir.filePath("reversed.xml");
    // convert writes a reply from the template. That reply lists B before A, following the order
    // of the elements in Page1, as the export without the form shows below.
    ASSERT_EQ(Tool({ "convert", template_, reply }).status, 0);
    const ProgramRun reversed = Tool({ "export", "--form", template_, reply });
    EXPECT_EQ(reversed.status, 0) << reversed.err.toStdString();
    // With the form, tab order puts A (0) before B (1) on page One. C comes last because its page
    // is second, even though its tab order is also 0.
    EXPECT_CONTAINS(reversed.out, "LastFTPSend,A,B,C\r\n");
    EXPECT_CONTAINS(reversed.out, ",a,b,c\r\n");
    EXPECT_CONTAINS(Tool({ "export", reply }).out, "LastFTPSend,B,A,C\r\n") << "without the form, the reply's order";

    // A reply passed as the form is refused with status 1.
    EXPECT_EQ(Tool({ "export", "--form", reply, reply }).status, 1) << "the form must be a form or template";
}

// The program the code wizard writes gives the same bytes as vxtool with its
// form, and tells the replies of another form apart.
TEST_F(ReplyExportTest, GeneratedPythonProgramWritesTheSameCsv)
{
    const QString program = dir.filePath("membership.py");
    // vxcodewiz takes the form and the path of the program to write.
    const ProgramRun wizard =
        RunProgram(BinaryDir() + "/programs/vxcodewiz", { SourceDir() + "/samples/sample.vxf", program });
    ASSERT_EQ(wizard.status, 0) << wizard.err.toStdString();
    const QByteArray code = ReadFileBytes(program);
    // A few lines of the generated source are checked: the title line, a typed optional field and
    // the required check for VxEdit1.
    EXPECT_CONTAINS(code, "# Made by vxcodewiz for the form \"Membership application\"");
    EXPECT_CONTAINS(code, "VxCheckBox1: Optional[bool] = None");
    EXPECT_CONTAINS(code, "check_text(found, \"VxEdit1\", self.VxEdit1, required=True");

    // With and without the byte order mark, both programs must give identical bytes from the same
    // inputs, including the damaged file.
    for (const QStringList &options : { QStringList{ "--csv" }, QStringList{ "--csv", "--bom" } }) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const ProgramRun tool = Tool(QStringList{ "export", "--form", SourceDir() + "/samples/sample.vxf" } + options
                                     + files + QStringList{ damaged });
        // Python is run from a fixed path, so the test needs python3 at /usr/bin.
        const ProgramRun python =
            RunProgram("/usr/bin/python3", QStringList{ program } + options + files + QStringList{ damaged });
        EXPECT_EQ(python.status, 1) << python.err.toStdString();
        EXPECT_CONTAINS(python.err, damaged.toUtf8());
        // Keeps two empty outputs from passing as equal.
        ASSERT_FALSE(tool.out.isEmpty());
        EXPECT_EQ(python.out, tool.out);
    }

    const QString foreign = ForeignReply(files[3], dir.path());
    const QByteArray other = ReadFileBytes(foreign);
    // files[0] is the sample's text reply and is kept. The foreign XML reply is refused.
    const ProgramRun refused = RunProgram("/usr/bin/python3", { program, files[0], foreign });
    EXPECT_EQ(refused.status, 1);
    EXPECT_CONTAINS(refused.err, "foreign.xml: The reply of another form ('Another form')");
    EXPECT_EQ(refused.out.count("\r\n"), 2) << "the header and the one reply of this form";

    // The output path given is the foreign reply, an existing file that vxcodewiz did not write.
    const ProgramRun kept =
        RunProgram(BinaryDir() + "/programs/vxcodewiz", { SourceDir() + "/samples/sample.vxf", foreign });
    EXPECT_EQ(kept.status, 1) << "a file vxcodewiz did not write is not replaced";
    EXPECT_EQ(ReadFileBytes(foreign), other);
}

} // namespace
