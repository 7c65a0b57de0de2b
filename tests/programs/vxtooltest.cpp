/*
 * Drives the vxtool command-line program through QProcess and checks its info, values, convert and
 * print commands by exit status, stderr text and written files. RunTool can cap the child's data
 * memory with setrlimit inside the child, which the out-of-memory test relies on. Round-trip
 * checks drop the lines that are stamped anew on each load or save before comparing. The statuses
 * expected are 0 on success and 1 for usage errors and files that are not forms. They are 2 for
 * missing, broken or unwritable files and for lack of memory, and 3 where TFormInfo's cannot-read
 * message is given.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include "base/zipper.h"
#include "core/forminfo.h"
#include "support/pdffacts.h"
#include "support/testsupport.h"

namespace {

// Exit code and captured stdout and stderr of one vxtool run.
struct ToolResult
{
    int status;
    QByteArray out, err;
};

// With DataLimit, the tool runs with at most that many bytes of data memory.
ToolResult RunTool(const QStringList &arguments, rlim_t dataLimit = RLIM_INFINITY)
{
    QProcess tool;
    // With the default limit no modifier is set, and the child keeps the limits of the test
    // process.
    if (dataLimit != RLIM_INFINITY)
        tool.setChildProcessModifier([dataLimit] {
            const rlimit limit{ dataLimit, dataLimit };
            setrlimit(RLIMIT_DATA, &limit);
        });
    tool.start(BinaryDir() + "/programs/vxtool", arguments);
    // A timeout fails the test, but the status and output read so far are still returned.
    EXPECT_TRUE(tool.waitForFinished(60000)) << "vxtool did not finish";
    return { tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError() };
}

QString Sample()
{
    // The sample template in the source tree; the tests here read it and copy it.
    return SourceDir() + "/samples/sample.vxt";
}

// Lines that the information rules stamp on every load or save.
QByteArray WithoutStampedLines(QByteArray bytes)
{
    QList<QByteArray> kept;
    // Splits on LF only, so any CR stays on its line and the kept lines compare byte for byte.
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.contains("<FileName>") && !line.contains("<ID>") && !line.contains("<Creation>"))
            kept << line;
    return kept.join('\n');
}

TEST(VxToolTest, InfoListsTheInformationInOrder)
{
    const ToolResult result = RunTool({ "info", Sample() });
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // trimmed drops the final line break, so no empty last entry is counted.
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    // Guards the fixed indexes used below.
    ASSERT_GE(lines.size(), 26);
    EXPECT_EQ(lines[0], "Title=Membership application");
    EXPECT_EQ(lines[19], "Version=1.0");
    // The FileName line holds the path as given, so only its start and end are fixed.
    EXPECT_TRUE(lines[4].startsWith("FileName=") && lines[4].endsWith("sample.vxt"));
}

TEST(VxToolTest, TemplateToFormAndBackKeepsTheBytes)
{
    QTemporaryDir dir;
    const QString form = dir.filePath("sample.vxf");
    const QString back = dir.filePath("back.vxt");
    // Both directions use --design; the first writes a form from the template, the second turns it
    // back.
    ASSERT_EQ(RunTool({ "convert", "--design", Sample(), form }).status, 0);
    EXPECT_EQ(quint8(ReadFileBytes(form).at(0)), 0x78) << "a made form is one zlib stream";
    ASSERT_EQ(RunTool({ "convert", "--design", form, back }).status, 0);
    const QByteArray original = ReadFileBytes(Sample());
    const QByteArray roundTrip = ReadFileBytes(back);
    // The stamped lines change on every save, so they are dropped on both sides before comparing.
    EXPECT_EQ(WithoutStampedLines(roundTrip), WithoutStampedLines(original));
}

TEST(VxToolTest, BundledFormIsMadeFromItsTemplate)
{
    QTemporaryDir dir;
    const QString back = dir.filePath("back.vxt");
    // Turns the committed form back into a template and compares it with the committed template,
    // so the two sample files must be kept in step.
    ASSERT_EQ(RunTool({ "convert", "--design", SourceDir() + "/samples/sample.vxf", back }).status, 0);
    EXPECT_EQ(WithoutStampedLines(ReadFileBytes(back)), WithoutStampedLines(ReadFileBytes(Sample())))
        << "samples/sample.vxf is out of date: remake it with vxtool convert --design";
}

TEST(VxToolTest, ValuesListsEveryElement)
{
    const ToolResult result = RunTool({ "values", Sample() });
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    const QList<QByteArray> lines = result.out.split('\n');
    // The first output line is the first element, a caption, with nothing after the equals sign.
    EXPECT_EQ(lines.first(), "VxCaption1=") << "captions answer empty";
    EXPECT_CONTAINS(lines, "VxEdit1=Ada Lovelace");
    EXPECT_CONTAINS(lines, "VxRadioButton1=True");
    EXPECT_CONTAINS(lines, "VxRadioButton2=False");
    EXPECT_CONTAINS(lines, "VxDropDown1=Family");
    EXPECT_CONTAINS(lines, "VxMemo1=Interested in the analytical engine.");
    EXPECT_CONTAINS(lines, "VxHelpButton1=") << "a help button's text is no value";
}

// Each element's reply value, read from a form and from every reply file the
// delivery buttons write: memos line by line, grids row by row.
TEST(VxToolTest, ValuesReadFormsAndReplyFiles)
{
    QTemporaryDir dir;
    const QString form = dir.filePath("lines.vxt");
    QByteArray sample = ReadFileBytes(Sample());
    // The replace below must find its target, or the test would pass on unchanged text.
    ASSERT_CONTAINS(sample, "<Text>Interested in the analytical engine.</Text>");
    // &#13;&#10; are XML character references for CR and LF, so the memo gets a real line break.
    WriteFileBytes(form,
                   sample.replace("<Text>Interested in the analytical engine.</Text>",
                                  "<Text>Interested in&#13;&#10;the engine.</Text>"));
    // Each entry is checked as a substring, so the order of elements in the output does not
    // matter. A two-line value prints its second line after the first, under one name.
    const QByteArray expected[] = {
        "VxEdit1=Ada Lovelace\n",
        "VxRadioButton1=True\nVxRadioButton2=False\n",
        "VxDropDown1=Family\n",
        "VxGrid1=Byron\t1815\tDaughter\nWilliam\t1836\tSon\n",
        "VxMemo1=Interested in\nthe engine.\n",
        "VxNumberValidate1=36\n",
    };
    // The form is converted to each type chosen by the extension, then read back with values.
    for (const char *ext : { "vxt", "vxf", "vxr", "xml", "txt" }) {
        SCOPED_TRACE(ext);
        const QString file = dir.filePath(QStringLiteral("reply.") + ext);
        ASSERT_EQ(RunTool({ "convert", form, file }).status, 0);
        const ToolResult result = RunTool({ "values", file });
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        for (const QByteArray &part : expected)
            EXPECT_CONTAINS(result.out, part);
        // Substring test on a space-separated list: vxt and vxf do not occur in it, so only the
        // three reply types count as reply-only.
        const bool replyOnly = QByteArray("vxr xml txt").contains(ext);
        EXPECT_EQ(result.out.contains("VxCaption1="), !replyOnly) << "a reply lists only elements with values";
    }

    // A reply file carries the form's title too, and info prints it first.
    const ToolResult info = RunTool({ "info", dir.filePath("reply.xml") });
    EXPECT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.startsWith("Title=Membership application\n")) << info.out.toStdString();

    // Plain text under a .vxr name gives status 3 with the cannot-read message.
    WriteFileBytes(dir.filePath("damaged.vxr"), "not compressed");
    const ToolResult damaged = RunTool({ "values", dir.filePath("damaged.vxr") });
    EXPECT_EQ(damaged.status, 3);
    EXPECT_CONTAINS(damaged.err, TFormInfo::CannotReadMessage);
}

TEST(VxToolTest, ExitStatusTellsWhatWentWrong)
{
    QTemporaryDir dir;
    // A copy of the template under a form's extension, so its content does not match its name.
    const QString renamed = dir.filePath("renamed.vxf");
    QFile::copy(Sample(), renamed);

    ToolResult result = RunTool({ "info", renamed });
    EXPECT_EQ(result.status, 3);
    EXPECT_CONTAINS(result.err, TFormInfo::CannotReadMessage);
    // convert must fail before it creates the output file.
    result = RunTool({ "convert", renamed, dir.filePath("out.vxt") });
    EXPECT_EQ(result.status, 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("out.vxt"))) << "nothing is written from a form that was not read";

    // A missing file gives 2, with its name in the message.
    result = RunTool({ "info", dir.filePath("missing.vxf") });
    EXPECT_EQ(result.status, 2);
    EXPECT_CONTAINS(result.err, "missing.vxf");

    // XML cut off after <GUI> gives 2.
    WriteFileBytes(dir.filePath("broken.vxt"), "<?xml version=\"1.0\"?><VxForm Version=\"1.0\"><GUI>");
    EXPECT_EQ(RunTool({ "info", dir.filePath("broken.vxt") }).status, 2);

    // Usage errors: no command, a command without its file, an unknown command, an output
    // extension convert does not take, and a flags argument that is not a number.
    for (const QStringList &usage : { QStringList{}, QStringList{ "info" }, QStringList{ "frobnicate", "x" },
                                      QStringList{ "convert", Sample(), dir.filePath("x.bin") },
                                      QStringList{ "convert", Sample(), dir.filePath("x.vxt"), "abc" } })
        EXPECT_EQ(RunTool(usage).status, 1) << usage.join(' ').toStdString();

    // A file the frame cannot read as a form is refused, not taken for an empty one.
    const QString unknown = dir.filePath("sample.bin");
    // An extension the frame does not know as a form.
    QFile::copy(Sample(), unknown);
    const QString out = dir.filePath("from-unknown.vxt");
    // Each command refuses the file with status 1 and "Not a form". The same holds for convert
    // given a reply name as its input.
    for (const QStringList &refused :
         { QStringList{ "convert", unknown, out }, QStringList{ "convert", unknown, out, "15" },
           QStringList{ "info", unknown }, QStringList{ "values", unknown },
           QStringList{ "print", unknown, dir.filePath("x.pdf") },
           QStringList{ "convert", dir.filePath("reply.xml"), out } }) {
        result = RunTool(refused);
        EXPECT_EQ(result.status, 1) << refused.join(' ').toStdString();
        EXPECT_CONTAINS(result.err, "Not a form");
    }
    // None of the refused runs leaves an output behind.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

#if !defined(__SANITIZE_ADDRESS__)
// A form that needs more memory than there is ends in a message and a
// status, not an abort. (The address sanitizer needs more memory than the
// limit for itself.)
TEST(VxToolTest, RunningOutOfMemoryIsReported)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.vxf");
    // 160 one-megabyte runs of 'x' go inside one Text element, so the unpacked form holds about
    // 160 MiB of text.
    TZipWriter zip;
    zip.Append("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<VxForm Version=\"1.0\"><GUI><Pages><Page1>"
               "<Edit1 Class=\"TVxEdit\"/></Page1></Pages></GUI><Reply><Edit1 Class=\"TVxEdit\"><Text>");
    const QByteArray megabyte(1024 * 1024, 'x');
    for (int i = 0; i < 160; ++i)
        zip.Append(megabyte);
    zip.Append("</Text></Edit1></Reply></VxForm>\n");
    WriteFileBytes(big, zip.Finish());

    // A cap of 96 MiB is below the size of that text alone, so reading must run out of memory; the
    // expected result is status 2 with the message.
    const ToolResult result = RunTool({ "info", big }, 96 * 1024 * 1024);
    EXPECT_EQ(result.status, 2) << result.err.toStdString();
    EXPECT_CONTAINS(result.err, "Not enough memory");
}
#endif

TEST(VxToolTest, ConvertHonoursExplicitFlags)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("reply.dat");
    // The fourth argument gives explicit save flags. The output is then path=value lines ending in
    // CR LF, with no GUI section.
    ASSERT_EQ(RunTool({ "convert", Sample(), text, "30" }).status, 0);
    const QByteArray lines = ReadFileBytes(text);
    EXPECT_TRUE(lines.startsWith("/VxForm/Information/Title=Membership application\r\n"));
    EXPECT_NOT_CONTAINS(lines, "GUI");
}

TEST(VxToolTest, PrintWritesTheFormAsThePrintButtonDoes)
{
    QTemporaryDir dir;
    const QString all = dir.filePath("all.pdf");
    ToolResult result = RunTool({ "print", Sample(), all });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    PdfFacts pdf = InspectPdf(all);
    ASSERT_EQ(pdf.pages, 5) << "four pages and the information sheet";
    EXPECT_GT(pdf.pageSize.width(), pdf.pageSize.height()) << "the sample is wider than high";
    // Page headers read "title : page caption - n / total - ", and the last page is the
    // information sheet.
    EXPECT_TRUE(pdf.pageTexts[0].trimmed().startsWith("Membership application : About you - 1 / 5 - "));
    EXPECT_TRUE(pdf.pageTexts[4].trimmed().startsWith("Membership application : Information - 5 / 5 - "));

    const QString first = dir.filePath("first.pdf");
    // With --selection a single page is printed, the sample's first, numbered 1 / 1.
    ASSERT_EQ(RunTool({ "print", "--selection", Sample(), first }).status, 0);
    pdf = InspectPdf(first);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.pageTexts[0].trimmed().startsWith("Membership application : About you - 1 / 1 - "));

    const QString renamed = dir.filePath("renamed.vxf");
    QFile::copy(Sample(), renamed);
    // An unreadable form gives 3 and leaves no partial PDF.
    EXPECT_EQ(RunTool({ "print", renamed, dir.filePath("partial.pdf") }).status, 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("partial.pdf")));
    // A missing input and a missing output folder give 2; a missing output path gives 1.
    EXPECT_EQ(RunTool({ "print", dir.filePath("missing.vxf"), dir.filePath("x.pdf") }).status, 2);
    EXPECT_EQ(RunTool({ "print", Sample(), dir.filePath("no/such/folder/x.pdf") }).status, 2);
    EXPECT_EQ(RunTool({ "print", Sample() }).status, 1);
}

} // namespace
