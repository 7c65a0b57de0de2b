#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/forminfo.h"
#include "support/pdffacts.h"
#include "support/testsupport.h"

namespace {

struct ToolResult
{
    int status;
    QByteArray out, err;
};

ToolResult RunTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(BinaryDir() + "/programs/vxtool", arguments);
    EXPECT_TRUE(tool.waitForFinished(60000)) << "vxtool did not finish";
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

QString Sample() { return SourceDir() + "/samples/sample.vxt"; }

// Lines that the information rules stamp on every load or save.
QByteArray WithoutStampedLines(QByteArray bytes)
{
    QList<QByteArray> kept;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.contains("<FileName>") && !line.contains("<ID>") && !line.contains("<Creation>"))
            kept << line;
    return kept.join('\n');
}

TEST(VxToolTest, InfoListsTheInformationInOrder)
{
    const ToolResult result = RunTool({"info", Sample()});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    ASSERT_GE(lines.size(), 26);
    EXPECT_EQ(lines[0], "Title=Membership application");
    EXPECT_EQ(lines[19], "Version=1.0");
    EXPECT_TRUE(lines[4].startsWith("FileName=") && lines[4].endsWith("sample.vxt"));
}

TEST(VxToolTest, TemplateToFormAndBackKeepsTheBytes)
{
    QTemporaryDir dir;
    const QString form = dir.filePath("sample.vxf");
    const QString back = dir.filePath("back.vxt");
    ASSERT_EQ(RunTool({"convert", "--design", Sample(), form}).status, 0);
    EXPECT_EQ(quint8(ReadFileBytes(form).at(0)), 0x78) << "a made form is one zlib stream";
    ASSERT_EQ(RunTool({"convert", "--design", form, back}).status, 0);
    const QByteArray original = ReadFileBytes(Sample());
    const QByteArray roundTrip = ReadFileBytes(back);
    EXPECT_EQ(WithoutStampedLines(roundTrip), WithoutStampedLines(original));
}

TEST(VxToolTest, BundledFormIsMadeFromItsTemplate)
{
    QTemporaryDir dir;
    const QString back = dir.filePath("back.vxt");
    ASSERT_EQ(RunTool({"convert", "--design", SourceDir() + "/samples/sample.vxf", back}).status, 0);
    EXPECT_EQ(WithoutStampedLines(ReadFileBytes(back)), WithoutStampedLines(ReadFileBytes(Sample())))
        << "samples/sample.vxf is out of date: remake it with vxtool convert --design";
}

TEST(VxToolTest, ValuesListsEveryElement)
{
    const ToolResult result = RunTool({"values", Sample()});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    const QList<QByteArray> lines = result.out.split('\n');
    EXPECT_EQ(lines.first(), "VxCaption1=") << "captions answer empty";
    EXPECT_TRUE(lines.contains("VxEdit1=Ada Lovelace"));
    EXPECT_TRUE(lines.contains("VxRadioButton1=True"));
    EXPECT_TRUE(lines.contains("VxRadioButton2=False"));
    EXPECT_TRUE(lines.contains("VxDropDown1=Family"));
    EXPECT_TRUE(lines.contains("VxMemo1=")) << "memos answer empty";
}

TEST(VxToolTest, ExitStatusTellsWhatWentWrong)
{
    QTemporaryDir dir;
    const QString renamed = dir.filePath("renamed.vxf");
    QFile::copy(Sample(), renamed);

    ToolResult result = RunTool({"info", renamed});
    EXPECT_EQ(result.status, 3);
    EXPECT_TRUE(result.err.contains(TFormInfo::CannotReadMessage));
    result = RunTool({"convert", renamed, dir.filePath("out.vxt")});
    EXPECT_EQ(result.status, 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("out.vxt"))) << "nothing is written from a form that was not read";

    result = RunTool({"info", dir.filePath("missing.vxf")});
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.contains("missing.vxf"));

    WriteFileBytes(dir.filePath("broken.vxt"), "<?xml version=\"1.0\"?><VxForm Version=\"1.0\"><GUI>");
    EXPECT_EQ(RunTool({"info", dir.filePath("broken.vxt")}).status, 2);

    for (const QStringList &usage : {QStringList{}, QStringList{"info"}, QStringList{"frobnicate", "x"},
                                     QStringList{"convert", Sample(), dir.filePath("x.bin")},
                                     QStringList{"convert", Sample(), dir.filePath("x.vxt"), "abc"}})
        EXPECT_EQ(RunTool(usage).status, 1) << usage.join(' ').toStdString();
}

TEST(VxToolTest, ConvertHonoursExplicitFlags)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("reply.dat");
    ASSERT_EQ(RunTool({"convert", Sample(), text, "30"}).status, 0);
    const QByteArray lines = ReadFileBytes(text);
    EXPECT_TRUE(lines.startsWith("/VxForm/Information/Title=Membership application\r\n"));
    EXPECT_FALSE(lines.contains("GUI"));
}

TEST(VxToolTest, PrintWritesTheFormAsThePrintButtonDoes)
{
    QTemporaryDir dir;
    const QString all = dir.filePath("all.pdf");
    ToolResult result = RunTool({"print", Sample(), all});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    PdfFacts pdf = InspectPdf(all);
    ASSERT_EQ(pdf.pages, 5) << "four pages and the information sheet";
    EXPECT_GT(pdf.pageSize.width(), pdf.pageSize.height()) << "the sample is wider than high";
    EXPECT_TRUE(pdf.pageTexts[0].trimmed().startsWith("Membership application : About you - 1 / 5 - "));
    EXPECT_TRUE(pdf.pageTexts[4].trimmed().startsWith("Membership application : Information - 5 / 5 - "));

    const QString first = dir.filePath("first.pdf");
    ASSERT_EQ(RunTool({"print", "--selection", Sample(), first}).status, 0);
    pdf = InspectPdf(first);
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.pageTexts[0].trimmed().startsWith("Membership application : About you - 1 / 1 - "));

    const QString renamed = dir.filePath("renamed.vxf");
    QFile::copy(Sample(), renamed);
    EXPECT_EQ(RunTool({"print", renamed, dir.filePath("partial.pdf")}).status, 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("partial.pdf")));
    EXPECT_EQ(RunTool({"print", dir.filePath("missing.vxf"), dir.filePath("x.pdf")}).status, 2);
    EXPECT_EQ(RunTool({"print", Sample(), dir.filePath("no/such/folder/x.pdf")}).status, 2);
    EXPECT_EQ(RunTool({"print", Sample()}).status, 1);
}

} // namespace
