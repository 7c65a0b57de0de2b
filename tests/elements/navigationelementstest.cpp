/*
 * Tests how the page-list, tab-row and navigation-button elements of a TVxFrame follow the frame's
 * active page and its set of pages, and how their nodes survive saving and loading. The
 * NavigationTest fixture builds a paged form with PagedForm and loads it into its own frame. It
 * then shows the frame and flushes deferred calls, and only after that do the tests click, add or
 * delete pages and compare the result. ExpectShown checks the active index, where each floating
 * element sits, and each element's selection, all together. The file tests build frames of their
 * own and compare the saved bytes with fixed node blocks, after turning LF into CR LF to match the
 * saved text.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "base/componentquery.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "elements/navigationelements.h"
#include "elementtestsupport.h"
#include "support/testsupport.h"

namespace {

// PagedForm takes page i's caption from entry i, so it accepts at most three page entries. The
// tests compare lists and tabs with this list directly.
const QStringList Captions = { "First", "Second", "Third" };

// A form of one page per entry of PageNodes, captioned as in Captions, each
// holding its entry's element nodes.
QByteArray PagedForm(const QList<QByteArray> &pageNodes)
{
    QByteArray pages;
    for (int i = 0; i < pageNodes.size(); ++i) {
        // Page names are one-based, so entry 0 becomes Page1.
        const QByteArray name = "Page" + QByteArray::number(i + 1);
        // For example, { "<X/>", "" } gives <Page1 Caption="First"><X/></Page1><Page2
        // Caption="Second"></Page2>.
        pages += "<" + name + " Caption=\"" + Captions.at(i).toLatin1() + "\">" + pageNodes.at(i) + "</" + name + ">";
    }
    // The 400 by 300 size is what TabRowKeepsToTheBottomOfItsPage asserts as the first page's
    // size.
    return FormDocument("<GUI Width=\"400\" Height=\"300\"><Pages>" + pages + "</Pages></GUI>");
}

// Shared by the tests and by the per-class lambdas further down, which cast a plain QWidget to
// TPageList before calling it.
QStringList Items(const TPageList *list)
{
    return list->Items();
}

class NavigationTest : public testing::Test
{
protected:
    // The order matters. New lists and rows fill themselves only after the current event, as
    // NewListAndTabRowFillThemselvesAfterTheCurrentEvent shows, so checks made before
    // FlushDeferredCalls would see them empty.
    void Load(const QByteArray &form)
    {
        LoadInto(frame, form);
        frame.show();
        FlushDeferredCalls();
    }
    // Looks the element up by object name under the frame. If no element has that name or its type
    // differs, this records a failure naming it and returns null.
    template<class T>
    T *Element(const char *name)
    {
        auto *element = qobject_cast<T *>(FindComponent(&frame, QString::fromLatin1(name)));
        EXPECT_TRUE(element) << name;
        return element;
    }
    // Only meaningful for forms holding both VxPageList1 and VxTabRow1 with Float on. Both must
    // have been moved onto the page at index, and the list's item and the row's tab must both
    // equal index.
    void ExpectShown(int index)
    {
        EXPECT_EQ(frame.ActivePageIndex(), index);
        for (const char *name : { "VxPageList1", "VxTabRow1" })
            EXPECT_EQ(Element<QWidget>(name)->parentWidget(), frame.Page(index)) << name << " floats along";
        EXPECT_EQ(Element<TVxPageList>("VxPageList1")->ItemIndex(), index);
        EXPECT_EQ(Element<TVxTabRow>("VxTabRow1")->TabIndex(), index);
    }

    // gtest builds a new fixture for each test, so every test starts with a fresh frame.
    TVxFrame frame;
};

TEST_F(NavigationTest, ChoosingAPageShowsItAndEveryNavigationElementFollows)
{
    // All three elements start on the first page with Float on, so each choice must carry the list
    // and the row to the chosen page.
    Load(PagedForm(
        { "<VxPageList1 Class=\"TVxPageList\" Left=\"10\" Top=\"10\" Width=\"120\" Height=\"80\" Float=\"True\"/>"
          "<VxTabRow1 Class=\"TVxTabRow\" Height=\"21\" Float=\"True\"/>"
          "<VxNavButton1 Class=\"TVxNavButton\" Left=\"200\" Top=\"10\" "
          "Float=\"True\"><PageIndex>0</PageIndex></VxNavButton1>",
          "", "" }));
    auto *list = Element<TVxPageList>("VxPageList1");
    auto *row = Element<TVxTabRow>("VxTabRow1");
    // The list and the row are both filled from the form's page captions, in page order.
    EXPECT_EQ(Items(list), Captions);
    EXPECT_EQ(row->Tabs(), Captions);
    ExpectShown(0);

    // Each step names the click, performs it, and gives the page index expected afterwards. The
    // steps run in order, and each one starts from the page the previous step left.
    struct Step
    {
        const char *what;
        std::function<void()> choose;
        int shown;
    };
    // A click beside the items or the tabs must leave the page as it was, so the expected index
    // repeats the previous step's. The button step returns to 0 because its PageIndex is 0.
    const Step steps[] = {
        { "second list item", [&] { QTest::mouseClick(list, Qt::LeftButton, {}, list->ItemRect(1).center()); }, 1 },
        { "beside the list items", [&] { QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(60, 75)); }, 1 },
        { "third tab", [&] { QTest::mouseClick(row, Qt::LeftButton, {}, row->TabRect(2).center()); }, 2 },
        { "beside the tabs", [&] { QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 3, 5)); }, 2 },
        { "button of the first page", [&] { QTest::mouseClick(Element<TVxNavButton>("VxNavButton1"), Qt::LeftButton); },
          0 },
    };
    for (const Step &step : steps) {
        // Labels any failure inside the step with the step's name.
        SCOPED_TRACE(step.what);
        step.choose();
        ExpectShown(step.shown);
        // QWidget::setParent hides a widget, so this catches a move to the new page that does not
        // show the list again.
        EXPECT_TRUE(list->isVisible());
    }
}

TEST_F(NavigationTest, ChangingThePagesRefillsEveryListAndTabRowAtOnce)
{
    frame.SetDesigning(true);
    // Only two entries, so two pages: the first holds a floating list and row, the second a list
    // and row without Float.
    Load(PagedForm(
        { "<VxPageList1 Class=\"TVxPageList\" Float=\"True\"/><VxTabRow1 Class=\"TVxTabRow\" Float=\"True\"/>",
          "<VxPageList2 Class=\"TVxPageList\"/><VxTabRow2 Class=\"TVxTabRow\"/>" }));
    auto *list1 = Element<TVxPageList>("VxPageList1");
    auto *list2 = Element<TVxPageList>("VxPageList2");
    auto *row1 = Element<TVxTabRow>("VxTabRow1");
    auto *row2 = Element<TVxTabRow>("VxTabRow2");

    // After AddPage(true), the new third page, captioned Page3 rather than taken from Captions, is
    // selected in every list and row. That includes the ones without Float, and no deferred calls
    // are flushed first.
    frame.AddPage(true);
    const QStringList added = { "First", "Second", "Page3" };
    for (const TPageList *list : { list1, list2 }) {
        EXPECT_EQ(Items(list), added) << list->objectName().toStdString();
        EXPECT_EQ(list->ItemIndex(), 2);
    }
    for (const TTabrow *row : { row1, row2 }) {
        EXPECT_EQ(row->Tabs(), added) << row->objectName().toStdString();
        EXPECT_EQ(row->TabIndex(), 2);
    }

    // Deleting the first page leaves no active page. Every list then drops that page's caption and
    // shows selection -1. ASSERT stops the test here if the frame itself still reports an active
    // page.
    frame.DeletePage(frame.Page(0));
    ASSERT_EQ(frame.ActivePageIndex(), -1);
    for (const TPageList *list : { list1, list2 }) {
        EXPECT_EQ(Items(list), QStringList({ "Second", "Page3" }));
        EXPECT_EQ(list->ItemIndex(), -1);
    }
    for (const TTabrow *row : { row1, row2 })
        EXPECT_EQ(row->TabIndex(), -1);
}

TEST_F(NavigationTest, ButtonIsEnabledOnlyWhileItsPageExists)
{
    // PageIndex 4 names a fifth page, but the form has only three.
    Load(PagedForm({ "<VxNavButton1 Class=\"TVxNavButton\"><PageIndex>4</PageIndex></VxNavButton1>", "", "" }));
    auto *button = Element<TVxNavButton>("VxNavButton1");
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Clicking the disabled button changes nothing, so the first page stays active.
    EXPECT_EQ(frame.ActivePageIndex(), 0);

    // Four pages give indices 0 to 3, still without index 4. The fifth page is what enables the
    // button.
    frame.AddPage(false);
    EXPECT_FALSE(button->isEnabled()) << "four pages";
    frame.AddPage(false);
    EXPECT_TRUE(button->isEnabled()) << "five pages";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(frame.ActivePageIndex(), 4);

    // Deleting page 1 leaves four pages, so index 4 again has no page.
    frame.DeletePage(frame.Page(1));
    EXPECT_FALSE(button->isEnabled()) << "its page was deleted";
}

TEST_F(NavigationTest, TabRowWithoutFloatStaysOnItsPageAndStillFollows)
{
    Load(PagedForm(
        { "<VxTabRow1 Class=\"TVxTabRow\" Float=\"True\"/><VxTabRow2 Class=\"TVxTabRow\" Float=\"False\"/>", "", "" }));
    // Only VxTabRow1 floats. VxTabRow2 must stay on the first page, yet both must show tab 2.
    frame.SetActivePageIndex(2);
    auto *floating = Element<TVxTabRow>("VxTabRow1");
    auto *fixed = Element<TVxTabRow>("VxTabRow2");
    EXPECT_EQ(floating->parentWidget(), frame.Page(2));
    EXPECT_EQ(fixed->parentWidget(), frame.Page(0));
    EXPECT_EQ(floating->TabIndex(), 2);
    EXPECT_EQ(fixed->TabIndex(), 2);
}

TEST_F(NavigationTest, TabRowKeepsToTheBottomOfItsPage)
{
    Load(PagedForm(
        { "<VxTabRow1 Class=\"TVxTabRow\" Left=\"10\" Top=\"10\" Width=\"100\" Height=\"25\" Float=\"True\"/>", "" }));
    auto *row = Element<TVxTabRow>("VxTabRow1");
    auto bottom = [&](TWinPage *page) { return QRect(0, page->height() - 25, page->width(), 25); };
    ASSERT_EQ(frame.Page(0)->size(), QSize(400, 300));
    EXPECT_EQ(row->geometry(), bottom(frame.Page(0)));

    // After the resize the expected y of 375 is a page 400 high minus the row's 25. So here the
    // page is 12 shorter than the 412 frame, while its width equals the frame's 520.
    frame.resize(520, 412);
    EXPECT_EQ(row->geometry(), QRect(0, 375, 520, 25));
    // Changing page moves the floating row onto page 1 and places it along that page's bottom.
    frame.SetActivePageIndex(1);
    EXPECT_EQ(row->parentWidget(), frame.Page(1));
    EXPECT_EQ(row->geometry(), bottom(frame.Page(1)));
}

// Placed by the designer's palette: the pages appear once the placing event
// has been handled, without any change of the pages.
TEST_F(NavigationTest, NewListAndTabRowFillThemselvesAfterTheCurrentEvent)
{
    Load(PagedForm({ "", "", "" }));
    // Page 1 is made active so that a selection of 1 proves the new element read the frame's
    // current page.
    frame.SetActivePageIndex(1);
    // The two classes expose their strings and selection through different calls, so each case
    // carries its own accessors from a plain QWidget.
    struct Case
    {
        const char *className;
        std::function<QStringList(QWidget *)> shown;
        std::function<int(QWidget *)> selected;
    };
    const Case cases[] = {
        { "TVxPageList", [](QWidget *w) { return Items(static_cast<TPageList *>(w)); },
          [](QWidget *w) { return static_cast<TPageList *>(w)->ItemIndex(); } },
        { "TVxTabRow", [](QWidget *w) { return static_cast<TTabrow *>(w)->Tabs(); },
          [](QWidget *w) { return static_cast<TTabrow *>(w)->TabIndex(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        // Created with the frame as owner, then moved onto page 1, which stands in for the
        // palette's placing.
        QWidget *element = TElementRegistry::Instance().Create(c.className, &frame);
        element->setParent(frame.Page(1));
        // New lists and rows float by default. The last line of the test checks that a new button
        // does not.
        EXPECT_TRUE(element->property("DoFloat").toBool());
        // Still empty: filling waits for the deferred call that FlushDeferredCalls runs next.
        EXPECT_TRUE(c.shown(element).isEmpty());
        FlushDeferredCalls();
        EXPECT_EQ(c.shown(element), Captions);
        EXPECT_EQ(c.selected(element), 1);
    }
    EXPECT_FALSE(TElementRegistry::Instance().Create("TVxNavButton", &frame)->property("DoFloat").toBool());
}

// Every node each element stores, most of them with values other than the defaults in
// DefaultNodes. They are indented as the saved file indents them, and &amp; is the caption's
// ampersand as escaped in the file.
const QByteArray CanonicalNodes =
    R"(        <VxPageList1 Class="TVxPageList" Left="8" Top="16" Width="120" Height="90" Float="True">
          <Hint>Pick a page</Hint>
          <Font Name="Arial" Size="10" Color="$000000FF" Style="$00000003"></Font>
          <ItemHeight>20</ItemHeight>
          <Color>$00F0F0F0</Color>
          <SelectedColor>$0000FFFF</SelectedColor>
          <SelectedFontColor>$00800000</SelectedFontColor>
          <SelectedFontStyles>$00000001</SelectedFontStyles>
          <Indicator>False</Indicator>
        </VxPageList1>
        <VxTabRow1 Class="TVxTabRow" Left="0" Top="279" Width="400" Height="21" Float="False">
          <Hint></Hint>
          <Font Name="Tahoma" Size="9" Color="$00008000" Style="$00000004"></Font>
          <Color>$80000005</Color>
          <SelectedColor>$00C0C0C0</SelectedColor>
          <UnSelectedColor>$00E0E0E0</UnSelectedColor>
        </VxTabRow1>
        <VxNavButton1 Class="TVxNavButton" Left="200" Top="100" Width="75" Height="25" Float="True">
          <Hint>Go on</Hint>
          <PageIndex>2</PageIndex>
          <Caption>Next &amp; last</Caption>
        </VxNavButton1>
)";

TEST(NavigationFileTest, EveryNodeSurvivesEveryContainer)
{
    // ExpectStableRoundTrip returns the saved bytes. The block must then appear verbatim, so the
    // writer must keep node order, indentation and escaping.
    const QByteArray saved = ExpectStableRoundTrip(OnePageForm(CanonicalNodes));
    EXPECT_CONTAINS(saved, QByteArray(CanonicalNodes).replace("\n", "\r\n"));
}

// What the three elements write when they read nothing usable, in template form.
const QByteArray DefaultNodes =
    R"(        <VxPageList1 Class="TVxPageList" Left="0" Top="0" Width="121" Height="97" Float="False">
          <Hint></Hint>
          <Font Name="MS Sans Serif" Size="8" Color="$00000000" Style="$00000000"></Font>
          <ItemHeight>16</ItemHeight>
          <Color>$00FFFFFF</Color>
          <SelectedColor>$00FFFFFF</SelectedColor>
          <SelectedFontColor>$00000000</SelectedFontColor>
          <SelectedFontStyles>$00000000</SelectedFontStyles>
          <Indicator>True</Indicator>
        </VxPageList1>
        <VxTabRow1 Class="TVxTabRow" Left="0" Top="0" Width="400" Height="21" Float="False">
          <Hint></Hint>
          <Font Name="MS Sans Serif" Size="8" Color="$00000000" Style="$00000000"></Font>
          <Color>$00FFFFFF</Color>
          <SelectedColor>$00C0C0C0</SelectedColor>
          <UnSelectedColor>$00FFFFFF</UnSelectedColor>
        </VxTabRow1>
        <VxNavButton1 Class="TVxNavButton" Left="0" Top="0" Width="75" Height="25" Float="False">
          <Hint></Hint>
          <PageIndex>0</PageIndex>
          <Caption></Caption>
        </VxNavButton1>
)";

TEST(NavigationFileTest, MissingOrUnreadableNodesGiveTheDefaults)
{
    struct Case
    {
        const char *what;
        QByteArray nodes;
    };
    // Both absent nodes and unparseable values such as "x" or "maybe" must fall back to the same
    // defaults.
    const Case cases[] = {
        { "missing",
          "<VxPageList1 Class=\"TVxPageList\"/><VxTabRow1 Class=\"TVxTabRow\"/><VxNavButton1 "
          "Class=\"TVxNavButton\"/>" },
        { "unreadable",
          "<VxPageList1 Class=\"TVxPageList\" Float=\"maybe\"><Font Size=\"x\" Color=\"x\" "
          "Style=\"x\"/><ItemHeight>x</ItemHeight>"
          "<Color>x</Color><SelectedColor>x</SelectedColor><SelectedFontColor>x</SelectedFontColor>"
          "<SelectedFontStyles>x</SelectedFontStyles><Indicator>x</Indicator></VxPageList1>"
          "<VxTabRow1 "
          "Class=\"TVxTabRow\"><Color>x</Color><SelectedColor>x</SelectedColor><UnSelectedColor>x</UnSelectedColor></"
          "VxTabRow1>"
          "<VxNavButton1 Class=\"TVxNavButton\"><PageIndex>x</PageIndex></VxNavButton1>" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TVxFrame frame;
        LoadInto(frame, OnePageForm(c.nodes));
        const QByteArray saved = SavedBytes(frame, ffTemplate);
        EXPECT_CONTAINS(saved, QByteArray(DefaultNodes).replace("\n", "\r\n"));
        for (const char *name : { "VxPageList1", "VxTabRow1", "VxNavButton1" })
            EXPECT_EQ(frame.ControlValue(name), "") << name << " holds no value";
        // Runs the deferred calls queued by loading while this iteration's frame still exists.
        FlushDeferredCalls();
    }
}

} // namespace
