/*
 * Tests the form checker both as a function and through the vxtool check command. Form, Element,
 * Edit and Validator build template XML by string concatenation. Check loads the XML into a frame
 * in design mode, flushes deferred calls and returns CheckForm's findings. Each fault case expects
 * exactly one finding, with its page, element and message. The tool runs expect no output and exit
 * code 0 for both samples, and one named line with exit code 1 for each broken file.
 */
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/formchecker.h"
#include "core/vxframe.h"
#include "support/testsupport.h"

namespace {

// A template of one or two pages holding the given elements; Information
// adds lines to the information block.
QByteArray Form(const QByteArray &page1, const QByteArray &page2 = {}, const QByteArray &information = {})
{
    // Extra information lines go inside the Information block. A second page is written only when
    // its content is non-empty.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<VxForm Version=\"1.0\"><Information>"
                      "<Title>Small</Title><PostToMethod>small</PostToMethod>"
        + information + "</Information><GUI Width=\"400\" Height=\"300\"><Pages><Page1 Caption=\"One\">" + page1
        + "</Page1>";
    if (!page2.isEmpty())
        text += "<Page2 Caption=\"Two\">" + page2 + "</Page2>";
    return text + "</Pages></GUI></VxForm>\n";
}

// Every element is 100x21 on a 400x300 page. So an edit at left 350 reaches 450 and is partly
// outside, and one at top 400 is wholly below the page.
QByteArray Element(const char *name, const char *className, int left, int top, const QByteArray &children = {})
{
    return QByteArray("<") + name + " Class=\"" + className + "\" Left=\"" + QByteArray::number(left) + "\" Top=\""
        + QByteArray::number(top) + "\" Width=\"100\" Height=\"21\">" + children + "</" + name + ">";
}

QByteArray Edit(const char *name, int left, int top, int tabOrder)
{
    return Element(name, "TVxEdit", left, top, "<TabOrder>" + QByteArray::number(tabOrder) + "</TabOrder>");
}

QByteArray Validator(const char *name, const char *className, const char *target)
{
    return Element(name, className, 300, 10, QByteArray("<MyControl>") + target + "</MyControl>");
}

// The order matters: load in design mode, run the deferred calls, then check the finished frame.
QList<TFormFinding> Check(const QByteArray &form)
{
    TVxFrame frame;
    frame.SetDesigning(true);
    LoadInto(frame, form);
    FlushDeferredCalls();
    return CheckForm(frame);
}

TEST(FormCheckerTest, EachFaultIsFound)
{
    const QByteArray edit = Edit("VxEdit1", 10, 10, 0);
    const QByteArray box = Element("VxCheckBox1", "TVxCheckBox", 10, 60);
    const QByteArray nav = Element("VxNavButton1", "TVxNavButton", 10, 200, "<PageIndex>1</PageIndex>");
    const struct
    {
        const char *name;
        QByteArray form;
        TFormFinding expected;
    } cases[] = {
        { "validator of a missing element",
          Form(edit + Validator("V1", "TVxTextValidate", "VxEdit9")),
          { "One", "V1", "checks \"VxEdit9\", which does not exist" } },
        { "validator of the wrong kind",
          Form(box + Validator("V1", "TVxTextValidate", "vxcheckbox1")),
          { "One", "V1", "checks VxCheckBox1, a TVxCheckBox, which it cannot check" } },
        { "validator on another page",
          Form(box + nav, Validator("V1", "TVxCheckValidate", "VxCheckBox1")),
          { "Two", "V1", "checks VxCheckBox1, which is on page \"One\"" } },
        { "element partly outside",
          Form(Edit("VxEdit1", 350, 10, 0)),
          { "One", "VxEdit1", "lies partly outside its page" } },
        { "element wholly outside",
          Form(Edit("VxEdit1", 10, 400, 0)),
          { "One", "VxEdit1", "lies wholly outside its page" } },
        { "overlapping inputs", Form(edit + Edit("VxEdit2", 60, 20, 1)), { "One", "VxEdit2", "overlaps VxEdit1" } },
        { "same tab order",
          Form(edit + Edit("VxEdit2", 10, 100, 0)),
          { "One", "VxEdit2", "has the same tab order (0) as VxEdit1" } },
        { "expiry date past",
          Form(edit, {}, "<ExpiresAt>2001-02-03</ExpiresAt>"),
          { "", "", "the expiry date 2001-02-03 has already passed" } },
        { "FTP without host",
          Form(Element("VxSendFtp1", "TVxSendFtp", 10, 200, "<Port>21</Port>")),
          { "One", "VxSendFtp1", "sends by FTP, but has no host" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TFormFinding> findings = Check(c.form);
        // Requiring exactly one finding means a case fails if its form also trips some other
        // check.
        EXPECT_EQ(findings.size(), 1);
        EXPECT_CONTAINS(findings, c.expected);
    }
}

// The frame always shows its page menu, so a page that no element leads to
// is still reached; a line in the information block cannot hide the menu.
TEST(FormCheckerTest, PagesWithoutNavigationAreNoFault)
{
    const QByteArray unlinked = Form(Edit("VxEdit1", 10, 10, 0), Edit("VxEdit2", 10, 10, 0));
    EXPECT_TRUE(Check(unlinked).isEmpty());
    QByteArray unknownLine = unlinked;
    // A ShowPageMenu line set to False still yields no findings.
    unknownLine.replace("</Information>", "<ShowPageMenu>False</ShowPageMenu></Information>");
    EXPECT_TRUE(Check(unknownLine).isEmpty());
}

TEST(FormCheckerTest, DeliveryWithoutPostToMethod)
{
    TVxFrame frame;
    frame.SetDesigning(true);
    LoadInto(
        frame,
        Form(Element("VxSaveFile1", "TVxSaveFile", 10, 200, "<TabOrder>1</TabOrder>") + Edit("VxEdit1", 10, 10, 0)));
    FlushDeferredCalls();
    EXPECT_TRUE(CheckForm(frame).isEmpty());
    // Cleared on the loaded frame, because an empty PostToMethod in the file would be replaced by
    // a default during load.
    frame.Info.SetValue("PostToMethod", QString());
    EXPECT_EQ(CheckForm(frame),
              (QList<TFormFinding>{ { "One", "VxSaveFile1", "delivers, but the form's PostToMethod is empty" } }));
}

TEST(FormCheckerTest, ToolPrintsNothingForTheSampleAndNamesEachFault)
{
    const QString tool = BinaryDir() + "/programs/vxtool";
    for (const char *sample : { "/samples/sample.vxf", "/samples/sample.vxt" }) {
        QProcess process;
        process.start(tool, { "check", SourceDir() + sample });
        // Each tool run is given up to 60 seconds.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << sample;
        EXPECT_EQ(process.readAllStandardOutput(), "") << sample;
    }

    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.vxt");
    // An empty PostToMethod in the file: the load would fill in a default.
    QByteArray form =
        Form(Element("VxSendMail1", "TVxSendMail", 10, 200, "<TabOrder>1</TabOrder>") + Edit("VxEdit1", 10, 10, 0));
    // The file route keeps the empty PostToMethod, which the loaded frame could not.
    form.replace("<PostToMethod>small</PostToMethod>", "<PostToMethod></PostToMethod>");
    // Names that differ only in case stop the load; the checker names them.
    const QByteArray twins = Form(Edit("VxEdit1", 10, 10, 0) + Edit("vxedit1", 10, 100, 1));
    const struct
    {
        QByteArray form, output;
    } cases[] = {
        { form, "Page \"One\", VxSendMail1: delivers, but the form's PostToMethod is empty\n" },
        { twins, "Page \"One\", vxedit1: its name differs from \"VxEdit1\" only in case\n" },
    };
    for (const auto &c : cases) {
        WriteFileBytes(broken, c.form);
        QProcess process;
        process.start(tool, { "check", broken });
        ASSERT_TRUE(process.waitForFinished(60000));
        // Exit code 1 signals findings, and each finding prints as one line naming its page and
        // element.
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardOutput(), c.output);
    }
}

} // namespace
