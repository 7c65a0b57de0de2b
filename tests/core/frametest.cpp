/*
 * Drives TVxFrame through loading, saving, page handling and its information block, with
 * TVxTestBox from testelement.h registered as an element class for every test. Forms are built as
 * XML by Template, loaded through LoadInto and saved through StreamedBytes, with file flags
 * choosing template, layout, values, information, text list or compressed form output. Reading
 * problems and start-up messages are deferred, so tests call FlushDeferredCalls before they look
 * at the scripted dialog history. Elements reach the frame through their XML links, which the
 * frame lists in stacking order and asks for values, validation and the modified state.
 */
#include <QPointer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/koconfig.h"
#include "base/vxerror.h"
#include "base/zipper.h"
#include "controls/dynmenu.h"
#include "controls/simplecontrol.h"
#include "controls/smallbutton.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/forminfo.h"
#include "core/vxframe.h"
#include "support/testsupport.h"
#include "testelement.h"

namespace {

// The dialog text expected for every reading problem.
const QString CannotRead = QString::fromLatin1(TFormInfo::CannotReadMessage);

// A readable template with the given blocks inside the root.
QByteArray Template(const QByteArray &inner, const QByteArray &version = "1.0")
{
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"" + version + "\">\r\n" + inner
        + "</VxForm>\r\n";
}

// Colours are given on the first and third pages only, so the second shows what an absent Color
// becomes.
const QByteArray ThreePages = "<Information><Title>Three</Title><ID>ABCDEFGHIJ</ID></Information>"
                              "<GUI Width=\"400\" Height=\"200\"><Pages>"
                              "<First Caption=\"One\" Color=\"$000000FF\"/><Second Caption=\"Two\"/><Third "
                              "Caption=\"Three\" Color=\"$80000005\"/>"
                              "</Pages></GUI>";

class FrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The factory is registered for each test and removed in TearDown, so the shared registry
        // instance holds it only while a FrameTest runs.
        TElementRegistry::Instance().Register(QStringLiteral("TVxTestBox"),
                                              [](TVxFrame *owner) { return new TVxTestBox(owner); });
        TestDialogs().ClearHistory();
    }
    void TearDown() override
    {
        // Deferred calls run while the class is still registered and before the frame is
        // destroyed.
        FlushDeferredCalls();
        TElementRegistry::Instance().Unregister(QStringLiteral("TVxTestBox"));
    }

    void Load(const QByteArray &bytes, TFormFileFlags flags = ffPlain) { LoadInto(frame, bytes, flags); }
    QByteArray Save(TFormFileFlags flags) { return StreamedBytes(frame, flags); }
    // findChild searches all descendants, pages included, and returns null when no element has the
    // name.
    TVxTestBox *Box(const QString &name) { return frame.findChild<TVxTestBox *>(name); }

    TVxFrame frame;
};

TEST_F(FrameTest, NewFrameHasDefaultInformation)
{
    const QStringList names = TFormInfo::StandardNames();
    // 26 standard names, in the order StandardNames gives them.
    ASSERT_EQ(frame.Info.Count(), 26);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(frame.Info.Names(i), names[i]);
    EXPECT_EQ(frame.Info.ValueOf("Version"), "1.0");
    EXPECT_EQ(frame.Info.ValueOf("AllowSave"), "True");
    EXPECT_EQ(frame.Info.ValueOf("AllowPrint"), "True");
    EXPECT_EQ(frame.Info.ValueOf("PostToMethod"), "vxform");
    EXPECT_EQ(frame.Info.ValueOf("SelectPageHint"), "Select a page");
    EXPECT_FALSE(frame.Info.ValueOf("Creation").isEmpty());
    const QString id = frame.Info.ValueOf("ID");
    // A generated ID has ten characters and no U.
    EXPECT_EQ(id.size(), 10);
    EXPECT_NOT_CONTAINS(id, 'U');
    EXPECT_EQ(frame.PageCount(), 0);
    EXPECT_EQ(frame.ActivePageIndex(), -1);
}

TEST_F(FrameTest, LoadBuildsPagesAndShowsTheFirst)
{
    Load(Template(ThreePages));
    ASSERT_EQ(frame.PageCount(), 3);
    EXPECT_EQ(frame.ActivePageIndex(), 0);
    EXPECT_EQ(frame.Page(0)->objectName(), "First");
    EXPECT_EQ(frame.Page(1)->Caption(), "Two");
    EXPECT_EQ(frame.Page(0)->Color(), 0x000000FF);
    EXPECT_EQ(frame.Page(1)->Color(), clWhite) << "a page without colour takes the frame's";
    EXPECT_EQ(frame.Page(2)->Color(), clWindow);
    // The GUI height covers the pages only; the frame adds the top panel to it.
    EXPECT_EQ(frame.size(), QSize(400, 200 + TVxFrame::TopPanelHeight));
    EXPECT_EQ(frame.VxInternalPagesMenu->ItemTexts, QStringList({ "One", "Two", "Three" }));
    EXPECT_EQ(frame.Info.ValueOf("Title"), "Three");
    EXPECT_EQ(frame.Info.ValueOf("ID"), "ABCDEFGHIJ") << "a form's own ID is kept";
    EXPECT_FALSE(frame.IsModified());

    FlushDeferredCalls();
    // A readable form without a message shows no dialog even after deferred calls have run.
    EXPECT_TRUE(TestDialogs().History().isEmpty());
}

TEST_F(FrameTest, GuiWithoutSizeGivesTheDefaultFrame)
{
    Load(Template("<GUI><Pages><Page1/></Pages></GUI>"));
    // Without Width and Height the frame is 500 by 300; ResetSize below gives the same page area
    // plus the top panel.
    EXPECT_EQ(frame.size(), QSize(500, 300));
}

TEST_F(FrameTest, PagesButtonCountsPages)
{
    // The page counter is drawn over the button; read it back from a rendering.
    auto counterImage = [this] { return frame.VxInternalPagesButton->grab().toImage(); };
    const QImage empty = counterImage();
    Load(Template(ThreePages));
    frame.SetActivePageIndex(1);
    const QImage second = counterImage();
    frame.SetActivePageIndex(0);
    // With no pages, with the second page shown and with the first shown, the three renderings
    // must each differ from the one before.
    EXPECT_NE(empty, second);
    EXPECT_NE(second, counterImage());
}

TEST_F(FrameTest, PageMenuChoosesThePage)
{
    Load(Template(ThreePages));
    // Items are built here directly; the menu otherwise rebuilds them when it pops up.
    frame.VxInternalPagesMenu->RebuildItems();
    const QList<QAction *> items = frame.VxInternalPagesMenu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0]->isChecked());
    // Triggering an item both switches the page and moves the menu's check to it.
    items[2]->trigger();
    EXPECT_EQ(frame.ActivePageIndex(), 2);
    EXPECT_EQ(frame.VxInternalPagesMenu->CheckedIndex, 2);
}

TEST_F(FrameTest, TopPanelTakesTheActivePageColour)
{
    Load(Template(ThreePages));
    // The top panel copies the active page's colour and follows every page change.
    EXPECT_EQ(frame.VxInternalTopPanel->Color(), 0x000000FF);
    frame.SetActivePageIndex(1);
    EXPECT_EQ(frame.VxInternalTopPanel->Color(), clWhite);
}

TEST_F(FrameTest, ReadingProblemsAreReportedAfterTheLoad)
{
    // A newer or missing version, a plain template read with flags 0, and element classes that are
    // unknown, lie outside the prefix or start with a lower-case t each mark the load failed;
    // pages gives the count each case still builds.
    const struct
    {
        const char *name;
        QByteArray bytes;
        TFormFileFlags flags;
        int pages;
    } cases[] = {
        { "newer version", Template(ThreePages, "2.0"), ffPlain, 3 },
        { "no version", QByteArray(Template(ThreePages)).replace(" Version=\"1.0\"", ""), ffPlain, 3 },
        { "template read as a form", Template(ThreePages), 0, 0 },
        { "unknown element class",
          Template(
              "<GUI><Pages><Page1><Odd Class=\"TVxNoSuchThing\"/><Box Class=\"VxTestBox\"/></Page1></Pages></GUI>"),
          ffPlain, 1 },
        { "class outside the prefix", Template("<GUI><Pages><Page1><Odd Class=\"TEdit\"/></Page1></Pages></GUI>"),
          ffPlain, 1 },
        { "lower-case t", Template("<GUI><Pages><Page1><Odd Class=\"tVxTestBox\"/></Page1></Pages></GUI>"), ffPlain,
          1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestDialogs().ClearHistory();
        // Each form also carries a start-up message in place of its ID, yet the only dialog shown
        // is the reading error.
        Load(QByteArray(c.bytes).replace("<ID>ABCDEFGHIJ</ID>", "<Message>Hello</Message>"), c.flags);
        EXPECT_TRUE(frame.LoadFailed());
        EXPECT_EQ(frame.PageCount(), c.pages);
        EXPECT_TRUE(TestDialogs().History().isEmpty()) << "the message waits for the event loop";
        FlushDeferredCalls();
        ASSERT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History()[0].text, CannotRead);
        EXPECT_EQ(TestDialogs().History()[0].kind, ScriptedDialogProvider::Shown::Plain);
    }
}

TEST_F(FrameTest, ElementsAreCreatedByClassName)
{
    Load(Template("<GUI><Pages><Page1>"
                  "<Box1 Class=\"VxTestBox\" Left=\"5\" Top=\"6\" Width=\"70\" Height=\"21\"><Hint>tip</Hint></Box1>"
                  "<Box2 Class=\"TVXTESTBOX\"/>"
                  "</Page1></Pages></GUI>"
                  "<Reply><Box1 Class=\"TVxTestBox\"><Text>a&lt;b</Text></Box1></Reply>"));
    EXPECT_FALSE(frame.LoadFailed()) << "the T is supplied and the name matches without regard to case";
    ASSERT_EQ(frame.Links().size(), 2);
    TVxTestBox *box = Box("Box1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), frame.Page(0));
    EXPECT_EQ(box->geometry(), QRect(5, 6, 70, 21));
    EXPECT_EQ(box->toolTip(), "tip");
    // The value comes from the Reply block, with the &lt; reference decoded.
    EXPECT_EQ(box->Value, "a<b");
    EXPECT_EQ(Box("Box2")->geometry().topLeft(), QPoint(0, 0)) << "missing attributes keep the element's own values";
}

TEST_F(FrameTest, InvalidElementNameStopsTheLoadAndKeepsTheFrameUsable)
{
    // Names that differ only in case clash, among elements and among pages alike.
    for (const QByteArray &page : { QByteArray("<Page1><A Class=\"VxTestBox\"/><a Class=\"VxTestBox\"/></Page1>"),
                                    QByteArray("<Page1/><page1/>") }) {
        EXPECT_THROW(Load(Template("<GUI><Pages>" + page + "</Pages></GUI>")), EVxError);
        // Loading() must be false again after the throw; the following load of ThreePages shows
        // the frame still works.
        EXPECT_FALSE(frame.Loading());
    }
    Load(Template(ThreePages));
    EXPECT_EQ(frame.PageCount(), 3);
}

TEST_F(FrameTest, MalformedXmlThrows)
{
    // Title is opened but Information closes first.
    EXPECT_THROW(Load(Template("<Information><Title>x</Information>")), EVxError);
    Load(Template(ThreePages));
    EXPECT_EQ(frame.PageCount(), 3);
}

TEST_F(FrameTest, TemplateRoundTripsThroughSave)
{
    const QByteArray form = Template("  <Information>\r\n"
                                     "    <Title>T &amp; &apos;q&apos;</Title>\r\n"
                                     "    <Custom>kept</Custom>\r\n"
                                     "  </Information>\r\n");
    // Designing is set before the load; in designer mode the ID is dropped, so the save writes it
    // empty.
    frame.SetDesigning(true);
    Load(form);
    const QByteArray saved = Save(ffTemplate);
    TVxFrame again;
    again.SetDesigning(true);
    LoadInto(again, saved);
    EXPECT_EQ(again.Info.Lines(), frame.Info.Lines());
    EXPECT_EQ(frame.Info.ValueOf("Custom"), "kept");
    // Indentation and CR LF line ends are kept, and & and ' are written as references again.
    EXPECT_CONTAINS(saved, "    <Title>T &amp; &apos;q&apos;</Title>\r\n");
    EXPECT_CONTAINS(saved, "    <ID></ID>\r\n") << "the designer writes no ID";
}

TEST_F(FrameTest, SaveWritesTheDocumentedBlocks)
{
    frame.SetDesigning(true);
    Load(Template("<Information><Creation>2020-01-02</Creation></Information>"
                  "<GUI Width=\"300\" Height=\"100\"><Pages><P1 Caption=\"A\"/></Pages></GUI>"
                  "<Reply><Box Class=\"TVxTestBox\"><Text>x</Text></Box></Reply>"));
    EXPECT_EQ(frame.PageCount(), 1);

    // ffLayout with ffPlain writes only the GUI block, as indented XML with CR LF line ends; the
    // page gains a Color attribute although the source gave none.
    const QByteArray layout = Save(ffLayout | ffPlain);
    EXPECT_EQ(layout,
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<VxForm Version=\"1.0\">\r\n"
              "  <GUI Width=\"300\" Height=\"100\">\r\n"
              "    <Pages>\r\n"
              "      <P1 Caption=\"A\" Color=\"$00FFFFFF\"></P1>\r\n"
              "    </Pages>\r\n"
              "  </GUI>\r\n"
              "</VxForm>\r\n");

    const QByteArray reply = Save(ffValues | ffInformation | ffPlain);
    EXPECT_NOT_CONTAINS(reply, "<GUI") << "flags 14 write no layout";
    EXPECT_TRUE(reply.startsWith(
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<VxForm Version=\"1.0\">\r\n  <Information>\r\n"));

    // After decompression the form text has LF line ends and no indentation, and an empty page
    // element closes itself.
    QByteArray compressed = Save(ffForm);
    ASSERT_GE(compressed.size(), 2);
    EXPECT_EQ(quint8(compressed[0]), 0x78);
    ASSERT_TRUE(TZipper::Decompress(compressed));
    EXPECT_TRUE(compressed.startsWith(
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<VxForm Version=\"1.0\"><Information>"));
    EXPECT_CONTAINS(compressed, "<P1 Caption=\"A\" Color=\"$00FFFFFF\"/>");
    EXPECT_TRUE(compressed.endsWith("</VxForm>\n"));
}

TEST_F(FrameTest, ReplyFilesWithoutLayoutLoadWithoutPages)
{
    Load(Template(ThreePages));
    const QByteArray reply = Save(ffValues | ffInformation);
    TVxFrame other;
    // Read with flags 0, this save gives no pages yet counts as a good load, unlike a plain
    // template read the same way.
    LoadInto(other, reply, 0);
    EXPECT_FALSE(other.LoadFailed());
    EXPECT_EQ(other.PageCount(), 0);
    EXPECT_EQ(other.Info.ValueOf("Title"), "Three");
}

TEST_F(FrameTest, TextListHoldsOneLinePerText)
{
    Load(Template("<Information><Title>T</Title></Information>"
                  "<GUI><Pages><Page1><Edit1 Class=\"VxTestBox\"/><Edit2 Class=\"VxTestBox\"/></Page1></Pages></GUI>"
                  "<Reply><Edit1><Text>x</Text></Edit1></Reply>"));
    // ffTextList writes one path=value line per non-empty value, the path running from the root
    // through the block and element names.
    const QByteArray text = Save(ffValues | ffInformation | ffPlain | ffTextList);
    EXPECT_TRUE(text.startsWith("/VxForm/Information/Title=T\r\n"));
    EXPECT_CONTAINS(text, "\r\n/VxForm/Reply/Edit1/Text=x\r\n");
    EXPECT_NOT_CONTAINS(text, "Edit2") << "no line for an empty value";
    EXPECT_NOT_CONTAINS(text, "<");
}

TEST_F(FrameTest, ReplyFileName)
{
    // The name is vxform, a dash and the ID, then a dot and the extension; a leading dot in the
    // extension is not doubled and an empty one adds no dot.
    frame.Info.SetValue("ID", "0123456789");
    const struct
    {
        const char *ext, *expected;
    } cases[] = { { "vxf", "vxform-0123456789.vxf" },
                  { ".vxf", "vxform-0123456789.vxf" },
                  { "", "vxform-0123456789" } };
    for (const auto &c : cases)
        EXPECT_EQ(frame.ReplyFileName(c.ext), c.expected) << c.ext;
}

TEST_F(FrameTest, DisplayTitleTakesTheFirstNonEmptyName)
{
    // The fallback runs Title, Name, the last part of FileName split at either kind of separator,
    // ID, then the fixed text No name.
    const struct
    {
        const char *title, *name, *fileName, *id, *expected;
    } cases[] = {
        { "T", "N", "/a/f.vxf", "I", "T" },
        { "", "N", "/a/f.vxf", "I", "N" },
        { "", "", "/a/f.vxf", "I", "f.vxf" },
        { "", "", "C:\\forms\\w.vxf", "I", "w.vxf" },
        { "", "", "", "I", "I" },
        { "", "", "", "", "No name" },
    };
    for (const auto &c : cases) {
        // All four values are set in every case, so nothing carries over from the case before.
        frame.Info.SetValue("Title", c.title);
        frame.Info.SetValue("Name", c.name);
        frame.Info.SetValue("FileName", c.fileName);
        frame.Info.SetValue("ID", c.id);
        EXPECT_EQ(frame.DisplayTitle(), c.expected);
    }
}

TEST_F(FrameTest, LinksKeepStackingOrderAndLeaveWithTheirElement)
{
    Load(Template("<GUI><Pages><Page1><A Class=\"VxTestBox\"/><B Class=\"VxTestBox\"/><C "
                  "Class=\"VxTestBox\"/></Page1></Pages></GUI>"));
    auto order = [this] {
        QStringList names;
        for (TXMLLink *link : frame.Links())
            names << link->Element()->objectName();
        return names.join(',');
    };
    EXPECT_EQ(order(), "A,B,C");
    // Bringing to front moves a link to the end of the list; sending to back moves it to the
    // start.
    frame.BringLinkToFront(Box("A"));
    EXPECT_EQ(order(), "B,C,A");
    frame.SendLinkToBack(Box("C"));
    EXPECT_EQ(order(), "C,B,A");
    EXPECT_EQ(frame.IndexOfLink(Box("B")), 1);
    frame.AddLink(Box("B")->XmlLink);
    EXPECT_EQ(frame.Links().size(), 3) << "a listed link is not added twice";
    // Deleting the element drops its link from the list and keeps the order of the rest.
    delete Box("B");
    EXPECT_EQ(order(), "C,A");
    EXPECT_NOT_CONTAINS(Save(ffLayout | ffPlain), "<B ") << "a freed element is not written";
}

TEST_F(FrameTest, ControlValueReadsTheElementsProperty)
{
    Load(Template("<GUI><Pages><Page1><Edit1 Class=\"VxTestBox\"/></Page1></Pages></GUI>"
                  "<Reply><Edit1><Text>typed</Text></Edit1></Reply>"));
    // Edit1's value comes from the Reply block loaded with the layout.
    EXPECT_EQ(frame.ControlValue("Edit1"), "typed");
    EXPECT_EQ(frame.ControlValue("edit1"), "typed") << "names compare without regard to case";
    EXPECT_EQ(frame.ControlValue("Nothing"), "");
    EXPECT_EQ(frame.ControlValue("VxInternalInfoButton"), "") << "no Text, Value or Checked";
}

TEST_F(FrameTest, LinkNeedsAFrameAsOwner)
{
    QWidget notAFrame;
    // Building the element throws because its owner is not a TVxFrame, so FAIL is not reached; the
    // message names the link class.
    try {
        TVxTestBox box(&notAFrame);
        FAIL() << "no exception";
    } catch (const EVxError &error) {
        EXPECT_EQ(error.Message(), "TVxTestBoxLink: Owner must be a TVxFrame");
    }
    // The failed element leaves nothing in this frame's links.
    EXPECT_TRUE(frame.Links().isEmpty());
}

TEST_F(FrameTest, ModifiedStateComesFromFrameAndLinks)
{
    Load(Template("<GUI><Pages><Page1><A Class=\"VxTestBox\"/><B Class=\"VxTestBox\"/></Page1></Pages></GUI>"));
    EXPECT_FALSE(frame.IsModified());
    // A single link's Changed flag is enough to make the frame modified.
    Box("B")->Changed = true;
    EXPECT_TRUE(frame.IsModified());
    // Clearing the frame's state also clears each link's flag.
    frame.SetModified(false);
    EXPECT_FALSE(Box("B")->Changed);
    EXPECT_FALSE(frame.IsModified());
    frame.SetModified(true);
    EXPECT_TRUE(frame.IsModified());
    Load(Template(ThreePages));
    EXPECT_FALSE(frame.IsModified()) << "every load clears the state";
}

TEST_F(FrameTest, ValidateAllAsksEveryLink)
{
    Load(Template("<GUI><Pages><Page1><A Class=\"VxTestBox\"/><B Class=\"VxTestBox\"/><C "
                  "Class=\"VxTestBox\"/></Page1></Pages></GUI>"));
    Box("A")->Valid = false;
    // Validation goes on past an invalid link: A fails, yet B and C are still asked once each.
    EXPECT_FALSE(frame.ValidateAll());
    for (const char *name : { "A", "B", "C" })
        EXPECT_EQ(Box(name)->ValidateCalls, 1) << name;
    Box("A")->Valid = true;
    EXPECT_TRUE(frame.ValidateAll());
}

TEST_F(FrameTest, FloatingElementsFollowTheShownPage)
{
    // F is floating and saved under P3; S is not floating.
    Load(Template("<GUI><Pages><P1/><P2/><P3><F Class=\"VxTestBox\" Float=\"True\" Left=\"9\"/><S "
                  "Class=\"VxTestBox\"/></P3></Pages></GUI>"));
    EXPECT_EQ(Box("F")->parentWidget(), frame.Page(0)) << "a floating element saved under page 3 appears on page 1";
    frame.SetActivePageIndex(1);
    EXPECT_EQ(Box("F")->parentWidget(), frame.Page(1));
    // Moving to another page keeps the floating element's position.
    EXPECT_EQ(Box("F")->x(), 9);
    EXPECT_TRUE(Box("F")->isVisibleTo(frame.Page(1)));
    EXPECT_EQ(Box("S")->parentWidget(), frame.Page(2));
    EXPECT_CONTAINS(Save(ffLayout | ffPlain), "      <P2 Color=\"$00FFFFFF\">\r\n        <F Class=")
        << "saved under the page shown last";
}

TEST_F(FrameTest, LoadFromFileRaisesItsEventsAtTheEnd)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("form.vxt");
    WriteFileBytes(fileName, Template(ThreePages));
    QStringList events;
    // The handlers record the order of the events LoadFromFile raises.
    frame.OnPageChange = [&](TVxFrame *) { events << "page"; };
    frame.OnInfoChange = [&](TVxFrame *) { events << "info"; };
    frame.OnFormLoaded = [&](TVxFrame *) { events << "loaded"; };
    frame.LoadFromFile(fileName);
    ASSERT_GE(events.size(), 3);
    // Only the last three events are checked, so other events may come before them; loaded must
    // come exactly once.
    EXPECT_EQ(events.mid(events.size() - 3), QStringList({ "page", "info", "loaded" }));
    EXPECT_EQ(events.count("loaded"), 1);
    EXPECT_EQ(frame.Info.ValueOf("FileName"), fileName);

    // An unknown extension reads nothing, but names the file and raises the events.
    const QString other = dir.filePath("form.dat");
    WriteFileBytes(other, Template(""));
    events.clear();
    frame.LoadFromFile(other);
    // The pages of the previous load remain, since nothing was read.
    EXPECT_EQ(frame.PageCount(), 3);
    EXPECT_EQ(frame.Info.ValueOf("FileName"), other);
    EXPECT_EQ(events.mid(events.size() - 3), QStringList({ "page", "info", "loaded" }));

    // A missing file throws and leaves the pages loaded before.
    EXPECT_THROW(frame.LoadFromFile(dir.filePath("missing.vxf")), EVxError);
    EXPECT_EQ(frame.PageCount(), 3);
}

TEST_F(FrameTest, FailedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("form.vxf");
    WriteFileBytes(fileName, "previous");
    Load(Template("<GUI><Pages><Page1><A Class=\"VxTestBox\"/></Page1></Pages></GUI>"));
    Box("A")->Value = "throw"; // its link fails half-way through the save
    EXPECT_THROW(frame.SaveToFile(fileName, ffForm), EVxError);
    // The previous contents must survive the failed save.
    EXPECT_EQ(ReadFileBytes(fileName), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({ "form.vxf" })) << "no temporary file is left";
    // A path whose folder does not exist also throws.
    EXPECT_THROW(frame.SaveToFile(dir.filePath("no/such/folder/form.vxf"), ffForm), EVxError);
}

TEST_F(FrameTest, DesignerFramesKeepNoIdentity)
{
    frame.SetDesigning(true);
    // In designer mode the Save button is hidden before any load.
    EXPECT_FALSE(frame.VxInternalSaveButton->isVisibleTo(&frame));
    // ID and SystemID read from the file are dropped in designer mode and written back empty.
    Load(Template("<Information><ID>KEEPME1234</ID><SystemID>0000ABCD</SystemID></Information>"));
    EXPECT_TRUE(frame.Info.ValueOf("ID").isEmpty());
    EXPECT_TRUE(frame.Info.ValueOf("SystemID").isEmpty());
    frame.SetModified(true);
    const QByteArray saved = Save(ffTemplate);
    EXPECT_CONTAINS(saved, "<ID></ID>");
    EXPECT_CONTAINS(saved, "<SystemID></SystemID>");
}

TEST_F(FrameTest, FormsWithoutIdGetAFreshOneEachLoad)
{
    const QByteArray form = Template("<Information><Title>x</Title></Information>");
    // Each load of a form without ID generates a new ten-character ID, so two loads differ.
    Load(form);
    const QString first = frame.Info.ValueOf("ID");
    Load(form);
    EXPECT_EQ(frame.Info.ValueOf("ID").size(), 10);
    EXPECT_NE(frame.Info.ValueOf("ID"), first);
}

TEST_F(FrameTest, SaveStampsOnlyChangedForms)
{
    // An unchanged form saves without touching Modification or filling SystemID.
    Load(Template("<Information><Modification>2001-01-01</Modification></Information>"));
    Save(ffForm);
    EXPECT_EQ(frame.Info.ValueOf("Modification"), "2001-01-01");
    EXPECT_TRUE(frame.Info.ValueOf("SystemID").isEmpty());

    // With AllowUserName false the stamp names Anonymous instead of the stored user name.
    TKoRegistry settings;
    settings.WriteString(QString(), "UserName", "Ann");
    settings.WriteBool(QString(), "AllowUserName", false);
    // Only after SetModified(true) does the save write a new Modification, an eight-character
    // SystemID and ModificationBy.
    frame.SetModified(true);
    Save(ffForm);
    EXPECT_NE(frame.Info.ValueOf("Modification"), "2001-01-01");
    EXPECT_EQ(frame.Info.ValueOf("SystemID").size(), 8);
    EXPECT_EQ(frame.Info.ValueOf("ModificationBy"), "Anonymous");

    // This third save comes without another SetModified call and still rewrites ModificationBy,
    // now with the stored name.
    settings.WriteBool(QString(), "AllowUserName", true);
    Save(ffForm);
    EXPECT_EQ(frame.Info.ValueOf("ModificationBy"), "Ann");
}

TEST_F(FrameTest, StartupMessageKinds)
{
    // A past ExpiresAt gives an error with the fixed expiry text, or with ExpireMessage when one
    // is given, and blanks around the date are allowed; otherwise MessageType chooses the kind:
    // stop an error, IMPORTANT a warning, Note information.
    const struct
    {
        const char *info;
        const char *text;
        TMsgDlgType type;
    } cases[] = {
        { "<ExpiresAt>2001-01-01</ExpiresAt><Message>Hi</Message>", "This form has expired", TMsgDlgType::Error },
        { "<ExpiresAt> 2001-01-01 </ExpiresAt><ExpireMessage>Gone</ExpireMessage>", "Gone", TMsgDlgType::Error },
        { "<ExpiresAt>2999-01-01</ExpiresAt><Message>Hi</Message><MessageType>stop</MessageType>", "Hi",
          TMsgDlgType::Error },
        { "<Message>Hi</Message><MessageType>IMPORTANT</MessageType>", "Hi", TMsgDlgType::Warning },
        { "<Message>Hi</Message><MessageType>Note</MessageType>", "Hi", TMsgDlgType::Information },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.info);
        // The history is cleared for each case, since each load queues its own message.
        TestDialogs().ClearHistory();
        Load(Template(QByteArray("<Information>") + c.info + "</Information>"));
        FlushDeferredCalls();
        ASSERT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History()[0].text, c.text);
        EXPECT_EQ(TestDialogs().History()[0].type, c.type);
    }
    TestDialogs().ClearHistory();
    frame.SetDesigning(true);
    Load(Template("<Information><Message>Hi</Message></Information>"));
    FlushDeferredCalls();
    EXPECT_TRUE(TestDialogs().History().isEmpty()) << "the designer shows no start-up message";
}

TEST_F(FrameTest, HiddenButtonsFollowThePermissions)
{
    // False and 0 both hide a button.
    Load(Template("<Information><AllowSave>False</AllowSave><AllowPrint>0</AllowPrint></Information>"));
    EXPECT_FALSE(frame.VxInternalSaveButton->isVisibleTo(&frame));
    EXPECT_FALSE(frame.VxInternalPrintButton->isVisibleTo(&frame));
    // Each load starts from the defaults, so the earlier AllowPrint of 0 no longer applies, and
    // lower-case true shows Save.
    Load(Template("<Information><AllowSave>true</AllowSave></Information>"));
    EXPECT_TRUE(frame.VxInternalSaveButton->isVisibleTo(&frame));
    EXPECT_TRUE(frame.VxInternalPrintButton->isVisibleTo(&frame));
}

TEST_F(FrameTest, InfoChangesRefreshTheHints)
{
    int changes = 0;
    frame.OnInfoChange = [&](TVxFrame *) { ++changes; };
    // Setting one value updates the Save button's tooltip at once and raises OnInfoChange exactly
    // once.
    frame.Info.SetValue("SaveHint", "Keep it");
    EXPECT_EQ(frame.VxInternalSaveButton->toolTip(), "Keep it");
    EXPECT_EQ(changes, 1);
}

TEST_F(FrameTest, DeferredMessageOfAFreedFrameIsDropped)
{
    auto *doomed = new TVxFrame;
    // Version 9 is newer than 1.0, so the load queues the reading error; deleting the frame before
    // the queue runs must drop it.
    LoadInto(*doomed, Template(ThreePages, "9"));
    delete doomed;
    FlushDeferredCalls();
    EXPECT_TRUE(TestDialogs().History().isEmpty());
}

TEST_F(FrameTest, ResetAndResetSize)
{
    Load(Template(ThreePages));
    // Reset removes the pages and clears the values but keeps the 26 standard names.
    frame.Reset();
    EXPECT_EQ(frame.PageCount(), 0);
    EXPECT_EQ(frame.Info.ValueOf("Title"), "");
    EXPECT_EQ(frame.Info.Count(), 26);
    frame.ResetSize();
    // ResetSize places the frame at the origin with the default 500 by 300 page area plus the top
    // panel.
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 500, 300 + TVxFrame::TopPanelHeight));
    // The first page added after the reset is numbered 1 again and, being added active, becomes
    // the active page and the only menu item.
    TWinPage *page = frame.AddPage(true);
    EXPECT_EQ(page->objectName(), "Page1");
    EXPECT_EQ(frame.ActivePage(), page);
    EXPECT_EQ(frame.VxInternalPagesMenu->ItemTexts, QStringList({ "Page1" }));
}

} // namespace

TEST(FrameOwnershipTest, ElementsNeverPlacedOnAPageGoWithTheFrame)
{
    // A QPointer turns null when its widget is destroyed, so both can be checked after the frame
    // has gone.
    QPointer<QWidget> unplaced;
    QPointer<QWidget> placed;
    {
        TVxFrame frame;
        unplaced = new TVxTestBox(&frame);
        placed = new TVxTestBox(&frame);
        // placed is moved under a page while unplaced stays a direct child of the frame; both must
        // be destroyed when the frame's scope ends.
        placed->setParent(frame.AddPage(true));
    }
    EXPECT_TRUE(unplaced.isNull());
    EXPECT_TRUE(placed.isNull());
}
