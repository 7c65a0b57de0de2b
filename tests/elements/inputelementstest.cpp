/*
 * Tests the input elements (edit, memo, drop-down, check box, radio button and grid) through a
 * whole frame rather than alone. Each test builds a form with OnePageForm or FormDocument, loads
 * it with LoadInto into a fresh TVxFrame and finds elements by name. It then checks control state,
 * the values the frame reports, the modified mark or the saved bytes. Tests that send keys or
 * compare focus first show the frame and make it the active window, because focus and key events
 * reach only a visible, active window.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "base/componentquery.h"
#include "base/widgetcolors.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "elements/vxcheckbox.h"
#include "elements/vxdropdown.h"
#include "elements/vxedit.h"
#include "elements/vxgrid.h"
#include "elements/vxmemo.h"
#include "elements/vxradiobutton.h"
#include "elementtestsupport.h"
#include "support/testsupport.h"

namespace {

// Every input element with every node it stores, none at its default.
const QByteArray CanonicalPage =
    "<Edit1 Class=\"TVxEdit\" Left=\"8\" Top=\"16\" Width=\"100\" Height=\"21\" Float=\"False\"><Hint>Your name</Hint>"
    "<Color>$00C0C0C0</Color><TabOrder>3</TabOrder>"
    "<Font Name=\"Arial\" Size=\"10\" Color=\"$000000FF\" Style=\"$00000001\"/></Edit1>"
    "<Memo1 Class=\"TVxMemo\" Left=\"8\" Top=\"40\" Width=\"200\" Height=\"60\" Float=\"True\"><Hint>Notes</Hint>"
    "<Color>$0000FFFF</Color><TabOrder>0</TabOrder>"
    "<Font Name=\"Courier New\" Size=\"9\" Color=\"$00FF0000\" Style=\"$00000002\"/></Memo1>"
    "<DropDown1 Class=\"TVxDropDown\" Left=\"8\" Top=\"104\" Width=\"120\" Height=\"21\"><Hint/>"
    "<Color>$00E0E0E0</Color><TabOrder>1</TabOrder>"
    "<Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" Style=\"$00000000\"/>"
    "<Items><Item0>one</Item0><Item1>two &amp; three</Item1></Items></DropDown1>"
    "<CheckBox1 Class=\"TVxCheckBox\" Left=\"8\" Top=\"130\" Width=\"90\" Height=\"16\"><Hint/><Caption>I "
    "agree</Caption>"
    "<Font Name=\"Arial\" Size=\"8\" Color=\"$00008000\" Style=\"$00000004\"/></CheckBox1>"
    "<RadioButton1 Class=\"TVxRadioButton\" Left=\"8\" Top=\"150\" Width=\"90\" "
    "Height=\"16\"><Hint/><Caption>Yes</Caption>"
    "<Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" Style=\"$00000000\"/><Group>2</Group></RadioButton1>"
    "<Grid1 Class=\"TVxGrid\" Left=\"8\" Top=\"170\" Width=\"300\" Height=\"100\"><Hint/><TabOrder>2</TabOrder>"
    "<RowLock>True</RowLock><Columns><Column0 Title=\"Item\" Width=\"100\" Align=\"0\" ReadOnly=\"False\"/>"
    "<Column1 Title=\"Price\" Width=\"60\" Align=\"1\" ReadOnly=\"True\"/></Columns></Grid1>";

// The reply escapes a '<' and an '&', and the memo text holds a bare LF; the tests below expect
// each to come back decoded in the controls and re-escaped in the saved file.
const QByteArray CanonicalReply =
    "<Edit1 Class=\"TVxEdit\"><Text>a&lt;b</Text></Edit1>"
    "<Memo1 Class=\"TVxMemo\"><Text>first\nsecond</Text></Memo1>"
    "<DropDown1 Class=\"TVxDropDown\"><ItemIndex>1</ItemIndex><Text>two &amp; three</Text></DropDown1>"
    "<CheckBox1 Class=\"TVxCheckBox\"><Checked>True</Checked><Value>1</Value></CheckBox1>"
    "<RadioButton1 Class=\"TVxRadioButton\"><Checked>True</Checked><Value>1</Value></RadioButton1>"
    "<Grid1 Class=\"TVxGrid\"><Row1><Column0>bread</Column0><Column1>2.50</Column1></Row1>"
    "<Row2><Column0>milk</Column0><Column1/></Row2></Grid1>";

// The expected output shows how the writer normalises: page elements sit 8 spaces deep and reply
// values 4, empty tags such as <Hint/> become open/close pairs, and elements without a Float
// attribute (DropDown1, CheckBox1) gain Float="False".
TEST(InputElementsTest, CanonicalTemplateIsWrittenExactlyAndStable)
{
    // The returned template is already inflated, so the blocks below can be searched as plain
    // text.
    const QByteArray saved = ExpectStableRoundTrip(OnePageForm(CanonicalPage, CanonicalReply));
    const QByteArray expected[] = {
        Lines({ "        <Edit1 Class=\"TVxEdit\" Left=\"8\" Top=\"16\" Width=\"100\" Height=\"21\" Float=\"False\">",
                "          <Hint>Your name</Hint>", "          <Color>$00C0C0C0</Color>",
                "          <TabOrder>3</TabOrder>",
                "          <Font Name=\"Arial\" Size=\"10\" Color=\"$000000FF\" Style=\"$00000001\"></Font>",
                "        </Edit1>" }),
        Lines({ "        <Memo1 Class=\"TVxMemo\" Left=\"8\" Top=\"40\" Width=\"200\" Height=\"60\" Float=\"True\">",
                "          <Hint>Notes</Hint>", "          <Color>$0000FFFF</Color>",
                "          <TabOrder>0</TabOrder>",
                "          <Font Name=\"Courier New\" Size=\"9\" Color=\"$00FF0000\" Style=\"$00000002\"></Font>",
                "        </Memo1>" }),
        Lines({ "        <DropDown1 Class=\"TVxDropDown\" Left=\"8\" Top=\"104\" Width=\"120\" Height=\"21\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Color>$00E0E0E0</Color>", "          <TabOrder>1</TabOrder>",
                "          <Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" Style=\"$00000000\"></Font>",
                "          <Items>", "            <Item0>one</Item0>", "            <Item1>two &amp; three</Item1>",
                "          </Items>", "        </DropDown1>" }),
        Lines({ "        <CheckBox1 Class=\"TVxCheckBox\" Left=\"8\" Top=\"130\" Width=\"90\" Height=\"16\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Caption>I agree</Caption>",
                "          <Font Name=\"Arial\" Size=\"8\" Color=\"$00008000\" Style=\"$00000004\"></Font>",
                "        </CheckBox1>" }),
        Lines({ "        <RadioButton1 Class=\"TVxRadioButton\" Left=\"8\" Top=\"150\" Width=\"90\" Height=\"16\" "
                "Float=\"False\">",
                "          <Hint></Hint>", "          <Caption>Yes</Caption>",
                "          <Font Name=\"Arial\" Size=\"8\" Color=\"$00000000\" Style=\"$00000000\"></Font>",
                "          <Group>2</Group>", "        </RadioButton1>" }),
        Lines({ "        <Grid1 Class=\"TVxGrid\" Left=\"8\" Top=\"170\" Width=\"300\" Height=\"100\" Float=\"False\">",
                "          <Hint></Hint>", "          <TabOrder>2</TabOrder>", "          <RowLock>True</RowLock>",
                "          <Columns>",
                "            <Column0 Title=\"Item\" Width=\"100\" Align=\"0\" ReadOnly=\"False\"></Column0>",
                "            <Column1 Title=\"Price\" Width=\"60\" Align=\"1\" ReadOnly=\"True\"></Column1>",
                "          </Columns>", "        </Grid1>" }),
        Lines({ "  <Reply>",
                "    <Edit1 Class=\"TVxEdit\">",
                "      <Text>a&lt;b</Text>",
                "    </Edit1>",
                "    <Memo1 Class=\"TVxMemo\">",
                "      <Text>first",
                "second</Text>",
                "    </Memo1>",
                "    <DropDown1 Class=\"TVxDropDown\">",
                "      <ItemIndex>1</ItemIndex>",
                "      <Text>two &amp; three</Text>",
                "    </DropDown1>",
                "    <CheckBox1 Class=\"TVxCheckBox\">",
                "      <Checked>True</Checked>",
                "      <Value>1</Value>",
                "    </CheckBox1>",
                "    <RadioButton1 Class=\"TVxRadioButton\">",
                "      <Checked>True</Checked>",
                "      <Value>1</Value>",
                "    </RadioButton1>",
                "    <Grid1 Class=\"TVxGrid\">",
                "      <Row1>",
                "        <Column0>bread</Column0>",
                "        <Column1>2.50</Column1>",
                "      </Row1>",
                "      <Row2>",
                "        <Column0>milk</Column0>",
                "        <Column1></Column1>",
                "      </Row2>",
                "    </Grid1>",
                "  </Reply>" }),
    };
    // Each block is matched as a substring, so this checks each element's own lines but not the
    // order of the blocks in the file.
    for (const QByteArray &block : expected)
        EXPECT_CONTAINS(saved, block);
}

TEST(InputElementsTest, ValuesReachTheControlsAndTheHost)
{
    TVxFrame frame;
    LoadInto(frame, OnePageForm(CanonicalPage, CanonicalReply));
    EXPECT_EQ(Element<TVxEdit>(frame, "Edit1")->text(), "a<b");
    EXPECT_EQ(Element<TVxMemo>(frame, "Memo1")->toPlainText(), "first\nsecond");
    EXPECT_EQ(Element<TVxDropDown>(frame, "DropDown1")->currentIndex(), 1);
    TVxGrid *grid = Element<TVxGrid>(frame, "Grid1");
    EXPECT_TRUE(grid->RowLock());
    // Align="1" on Column1 is read as right justification.
    EXPECT_EQ(grid->ColAlignment(1), TKoStringGrid::taRightJustify);
    EXPECT_TRUE(grid->ColReadOnly(1));
    // Cells takes the column first and then the row; row 0 holds the column titles, so "2.50" is
    // in Row1 of the reply.
    EXPECT_EQ(grid->Cells(1, 1), "2.50");
    EXPECT_EQ(ControlColor(Element<TVxEdit>(frame, "Edit1")), TColor(0x00C0C0C0));
    EXPECT_EQ(FontColor(Element<TVxCheckBox>(frame, "CheckBox1")), TColor(0x00008000));
    // The check box's font Style $00000004 is expected to come back as underline.
    EXPECT_TRUE(Element<TVxCheckBox>(frame, "CheckBox1")->font().underline());

    // ControlValue is expected to give the decoded text for an edit, the selected item's text for
    // a drop-down and "True" for a checked box, but an empty string for a memo or a grid even when
    // they hold text.
    const std::pair<const char *, const char *> values[] = {
        { "Edit1", "a<b" },      { "DropDown1", "two & three" },
        { "CheckBox1", "True" }, { "RadioButton1", "True" },
        { "Memo1", "" },         { "Grid1", "" },
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(frame.ControlValue(name), value) << name;
    EXPECT_FALSE(frame.IsModified()) << "values from a file are no change";
}

// Elements with no nodes at all must still get white controls, black 8-point MS Sans Serif text
// and empty values.
TEST(InputElementsTest, MissingNodesGiveTheDefaults)
{
    TVxFrame frame;
    LoadInto(frame,
             OnePageForm("<Edit1 Class=\"TVxEdit\"/><Memo1 Class=\"TVxMemo\"/><DropDown1 Class=\"TVxDropDown\"/>"
                         "<CheckBox1 Class=\"TVxCheckBox\"/><RadioButton1 Class=\"TVxRadioButton\"/>"
                         "<Grid1 Class=\"TVxGrid\"/>"));
    for (const char *name : { "Edit1", "Memo1", "DropDown1", "Grid1" }) {
        auto *control = qobject_cast<QWidget *>(FindComponent(&frame, name));
        EXPECT_EQ(ControlColor(control, clNone), clWhite) << name;
        EXPECT_EQ(FontColor(control, clNone), clBlack) << name;
        EXPECT_EQ(control->font().pointSize(), 8) << name;
        EXPECT_EQ(control->font().family(), "MS Sans Serif") << name;
    }
    auto *edit = Element<TVxEdit>(frame, "Edit1");
    EXPECT_EQ(edit->text(), "");
    // With no Left, Top, Width or Height the edit keeps the bounds it was created with: at the
    // origin, 121 by 21.
    EXPECT_EQ(edit->geometry(), QRect(0, 0, 121, 21)) << "missing bounds keep the new element's";
    EXPECT_EQ(Element<TVxDropDown>(frame, "DropDown1")->currentIndex(), -1);
    auto *check = Element<TVxCheckBox>(frame, "CheckBox1");
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(FontColor(check, clNone), clBlack);
    auto *radio = Element<TVxRadioButton>(frame, "RadioButton1");
    EXPECT_EQ(radio->GroupID(), 0);
    EXPECT_FALSE(radio->Checked());
    auto *grid = Element<TVxGrid>(frame, "Grid1");
    // A grid with no Columns block keeps one column and two rows, the title row plus one data row.
    EXPECT_EQ(grid->ColCount(), 1) << "a grid keeps one column";
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_FALSE(grid->RowLock());
}

TEST(InputElementsTest, NewEditIsEmptyNotItsName)
{
    TVxFrame frame;
    frame.SetDesigning(true);
    frame.AddPage(true);
    // The registry creates the element by class name with the frame as owner; it is then placed on
    // page 0 and named, as the designer would do.
    QWidget *edit = TElementRegistry::Instance().Create("TVxEdit", &frame);
    edit->setParent(frame.Page(0));
    SetComponentName(edit, "Edit1");
    // The value is expected to stay empty even after the element gets its name.
    EXPECT_EQ(frame.ControlValue("Edit1"), "");
    EXPECT_EQ(edit->height(), 21);
}

TEST(InputElementsTest, DropDownSelectionFromTheFile)
{
    struct Case
    {
        const char *items;
        const char *reply;
        int index;
    };
    // No items leaves no selection even when the reply asks for 3, and items without an ItemIndex
    // select the first one. An index of -1 or past the end (5 of 2) selects nothing. The item node
    // names do not matter, so x, y, z still give index 2.
    const Case cases[] = {
        { "", "<ItemIndex>3</ItemIndex>", -1 },
        { "<Item0>a</Item0><Item1>b</Item1>", "", 0 },
        { "<Item0>a</Item0><Item1>b</Item1>", "<ItemIndex>1</ItemIndex>", 1 },
        { "<Item0>a</Item0><Item1>b</Item1>", "<ItemIndex>-1</ItemIndex>", -1 },
        { "<Item0>a</Item0><Item1>b</Item1>", "<ItemIndex>5</ItemIndex>", -1 },
        { "<x>a</x><y>b</y><z>c</z>", "<ItemIndex>2</ItemIndex>", 2 },
    };
    for (const Case &c : cases) {
        TVxFrame frame;
        LoadInto(frame,
                 OnePageForm(QByteArray("<D Class=\"TVxDropDown\"><Items>") + c.items + "</Items></D>",
                             QByteArray("<D>") + c.reply + "</D>"));
        EXPECT_EQ(Element<TVxDropDown>(frame, "D")->currentIndex(), c.index) << c.items << " " << c.reply;
    }
}

TEST(InputElementsTest, UserActionsMarkTheFormModifiedUntilCleared)
{
    struct Case
    {
        const char *node;
        std::function<void(QWidget *)> act;
    };
    // The grid appears twice: typing into a cell and pressing Insert must each count as a change.
    const Case cases[] = {
        { "<E Class=\"TVxEdit\"/>", [](QWidget *w) { QTest::keyClicks(w, "a"); } },
        { "<E Class=\"TVxMemo\"/>", [](QWidget *w) { QTest::keyClicks(w, "a"); } },
        { "<E Class=\"TVxDropDown\"><Items><I>a</I><I>b</I></Items></E>",
          [](QWidget *w) { QTest::keyClick(w, Qt::Key_Down); } },
        { "<E Class=\"TVxCheckBox\"/>", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); } },
        { "<E Class=\"TVxRadioButton\"/>", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); } },
        { "<E Class=\"TVxGrid\"/>", [](QWidget *w) { QTest::keyClicks(w, "a"); } },
        { "<E Class=\"TVxGrid\"/>", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Insert); } },
    };
    for (const Case &c : cases)
        ExpectUserActionMarksModified(c.node, {}, c.act);
}

// Text set by code, unlike typing, must leave the form unmodified.
TEST(InputElementsTest, TextSetByCodeIsNoChange)
{
    TVxFrame frame;
    LoadInto(frame, OnePageForm("<E Class=\"TVxEdit\"/><M Class=\"TVxMemo\"/>"));
    Element<TVxEdit>(frame, "E")->setText("x");
    Element<TVxMemo>(frame, "M")->SetLines("a\r\nb");
    EXPECT_FALSE(frame.IsModified());
    // Lines is expected to give back the CRLF text as it was set.
    EXPECT_EQ(Element<TVxMemo>(frame, "M")->Lines(), "a\r\nb");
}

// In the viewer, a click runs OnClick and checks the box; in the designer neither happens and the
// form stays unmodified.
TEST(InputElementsTest, ClicksToggleOnlyOutsideTheDesigner)
{
    for (bool designing : { false, true }) {
        TVxFrame frame;
        frame.SetDesigning(designing);
        LoadInto(frame, OnePageForm("<C Class=\"TVxCheckBox\"/><R Class=\"TVxRadioButton\"/>"));
        for (const char *name : { "C", "R" }) {
            auto *box = Element<TJText>(frame, name);
            QStringList seen;
            // The handler records Checked as it is during the call; the viewer expects "false"
            // while the box ends checked, so OnClick runs before the state changes.
            box->OnClick = [&](QObject *sender) { seen << sender->property("Checked").toString(); };
            QTest::mouseClick(box, Qt::LeftButton);
            const QString where = designing ? "designer " : "viewer ";
            EXPECT_EQ(seen, designing ? QStringList() : QStringList({ "false" })) << where.toStdString() << name;
            EXPECT_EQ(box->property("Checked").toBool(), !designing) << where.toStdString() << name;
        }
        EXPECT_EQ(frame.IsModified(), !designing);
    }
}

// A and B both ask to be checked in group 1, and B, read later, wins. "Yes" and "T" are accepted
// as checked, and C in group 2 is unaffected.
TEST(InputElementsTest, LastRadioButtonReadCheckedWinsItsGroup)
{
    TVxFrame frame;
    LoadInto(frame,
             OnePageForm("<A Class=\"TVxRadioButton\"><Group>1</Group></A>"
                         "<B Class=\"TVxRadioButton\"><Group>1</Group></B>"
                         "<C Class=\"TVxRadioButton\"><Group>2</Group></C>",
                         "<A><Checked>True</Checked></A><B><Checked>Yes</Checked></B><C><Checked>T</Checked></C>"));
    EXPECT_FALSE(Element<TVxRadioButton>(frame, "A")->Checked());
    EXPECT_TRUE(Element<TVxRadioButton>(frame, "B")->Checked());
    EXPECT_TRUE(Element<TVxRadioButton>(frame, "C")->Checked()) << "another group";
}

// A on the first page and B on the second share group number 1, but they are expected to form
// separate groups. The floating button F, declared on the second page, is expected to sit on page
// 0, the page shown.
TEST(InputElementsTest, RadioGroupsBelongToThePageShown)
{
    TVxFrame frame;
    LoadInto(frame,
             FormDocument("<GUI Width=\"400\" Height=\"300\"><Pages>"
                          "<P1><A Class=\"TVxRadioButton\"><Group>1</Group></A></P1>"
                          "<P2><B Class=\"TVxRadioButton\"><Group>1</Group></B>"
                          "<F Class=\"TVxRadioButton\" Float=\"True\"><Group>1</Group></F></P2>"
                          "</Pages></GUI>"
                          "<Reply><A><Checked>True</Checked></A><B><Checked>True</Checked></B></Reply>"));
    auto *a = Element<TVxRadioButton>(frame, "A");
    auto *b = Element<TVxRadioButton>(frame, "B");
    auto *floating = Element<TVxRadioButton>(frame, "F");
    EXPECT_TRUE(a->Checked());
    EXPECT_TRUE(b->Checked()) << "the same group number on another page is another group";
    ASSERT_EQ(floating->parentWidget(), frame.Page(0));
    // Clicking F clears A, which is in F's group on the shown page, and leaves B checked.
    QTest::mouseClick(floating, Qt::LeftButton);
    EXPECT_FALSE(a->Checked()) << "the floating button joins the group of the page shown";
    EXPECT_TRUE(b->Checked());
}

TEST(InputElementsTest, GridSizeComesFromColumnsAndReplyRows)
{
    struct Case
    {
        const char *reply;
        int rows;
        QStringList firstColumn;
    };
    // The row count is one title row plus one row per reply child, whatever the child's name. The
    // first case has five children (R1, R2, R3, R4, x), which gives 6 rows; the empty children R3
    // and R4 give empty cells, and x still fills row 5. An empty reply still gives one empty data
    // row.
    const Case cases[] = {
        { "<R1><Column0>1</Column0></R1><R2><Column0>2</Column0></R2><R3/><R4/><x><Column0>5</Column0></x>",
          6,
          { "1", "2", "", "", "5" } },
        { "<Row1><Column0>only</Column0></Row1>", 2, { "only" } },
        { "", 2, { "" } },
    };
    for (const Case &c : cases) {
        TVxFrame frame;
        LoadInto(frame,
                 OnePageForm("<G Class=\"TVxGrid\"><Columns><Column0 Title=\"A\"/><Column1/><Column2/></Columns></G>",
                             QByteArray("<G>") + c.reply + "</G>"));
        auto *grid = Element<TVxGrid>(frame, "G");
        EXPECT_EQ(grid->ColCount(), 3) << c.reply;
        EXPECT_EQ(grid->RowCount(), c.rows) << c.reply;
        QStringList firstColumn;
        // Row 0 holds the titles, so the data rows start at 1.
        for (int row = 1; row < grid->RowCount(); ++row)
            firstColumn << grid->Cells(0, row);
        EXPECT_EQ(firstColumn, c.firstColumn) << c.reply;
        // Column2 has no Width attribute and is expected to get 80.
        EXPECT_EQ(grid->ColWidths(2), 80) << "default width";
        EXPECT_EQ(grid->Cells(0, 0), "A");
    }
}

// A cell's column is taken from its node name, not its position. Column2 is read before Column0
// and still lands in column 2, and the missing Column1 stays empty. The template's column nodes
// are all named C, so their names play no part.
TEST(InputElementsTest, GridCellsAreFoundByColumnName)
{
    TVxFrame frame;
    LoadInto(frame,
             OnePageForm("<G Class=\"TVxGrid\"><Columns><C/><C/><C/></Columns></G>",
                         "<G><Row1><Column2>c</Column2><Column0>a</Column0></Row1><Row2/></G>"));
    auto *grid = Element<TVxGrid>(frame, "G");
    EXPECT_EQ(grid->Cells(0, 1), "a");
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(grid->Cells(2, 1), "c");
}

// A grid created from the registry has two columns, unlike a loaded grid with no Columns block,
// and it writes one empty row holding both.
TEST(InputElementsTest, NewGridStoresOneEmptyRow)
{
    TVxFrame frame;
    frame.AddPage(true);
    QWidget *grid = TElementRegistry::Instance().Create("TVxGrid", &frame);
    grid->setParent(frame.Page(0));
    SetComponentName(grid, "Grid1");
    // ffValues with ffPlain writes the uncompressed reply, so the rows can be searched as text.
    const QByteArray saved = SavedBytes(frame, ffValues | ffPlain);
    EXPECT_CONTAINS(saved,
                    Lines({ "    <Grid1 Class=\"TVxGrid\">", "      <Row1>", "        <Column0></Column0>",
                            "        <Column1></Column1>", "      </Row1>", "    </Grid1>" }));
}

// A form is filled from the keyboard alone: Tab stops at every input element
// in tab order, past anything that takes no input, and the element shows it
// has the focus; Backtab goes the same way back.
TEST(InputElementsTest, TabReachesEveryInputElementInOrderAndShowsIt)
{
    struct Kind
    {
        const char *className;
        const char *nodes;
    };
    const Kind kinds[] = {
        { "TVxEdit", "" },
        { "TVxMemo", "" },
        { "TVxDropDown", "<Items><I>a</I></Items>" },
        { "TVxCheckBox", "<Caption>Agree</Caption>" },
        { "TVxRadioButton", "<Caption>Yes</Caption>" },
        { "TVxGrid", "<Columns><C Title=\"One\"/></Columns>" },
        { "TVxAttach", "<MaxSize>1000</MaxSize>" },
        { "TVxPhoto", "<MaxSize>1000</MaxSize>" },
    };
    // A label first, so every element's place among the page's children is
    // one more than its row; the numbered kinds carry that number.
    QByteArray page =
        "<L Class=\"TVxLabel\" Left=\"300\" Top=\"8\" Width=\"60\" Height=\"16\"><Caption>x</Caption></L>";
    // The elements are laid out two per row: i%2 picks Left 8 or 148, and i/2 steps Top by 50. For
    // example i=3 gives Left 148, Top 58 and TabOrder 4, so the tab order matches the list order.
    for (int i = 0; i < int(std::size(kinds)); ++i)
        page +=
            QStringLiteral(
                "<E%1 Class=\"%2\" Left=\"%3\" Top=\"%4\" Width=\"130\" Height=\"40\"><TabOrder>%5</TabOrder>%6</E%1>")
                .arg(i)
                .arg(kinds[i].className)
                .arg(8 + i % 2 * 140)
                .arg(8 + i / 2 * 50)
                .arg(i + 1)
                .arg(kinds[i].nodes)
                .toLatin1();
    TVxFrame frame;
    LoadInto(frame, OnePageForm(page));
    // Only a shown, active window gets focus and key events.
    frame.show();
    QApplication::setActiveWindow(&frame);
    // The shown form gives its first element the focus; each is drawn without.
    frame.setFocus();
    QList<QWidget *> elements;
    QList<QImage> idle;
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        elements << qobject_cast<QWidget *>(FindComponent(&frame, QStringLiteral("E%1").arg(i)));
        ASSERT_TRUE(elements.last()) << kinds[i].className;
        // Each element is drawn before any of them has the focus; later grabs must differ from
        // these, which shows that a focus mark is drawn.
        idle << elements.last()->grab().toImage();
    }

    // The walk starts at the first element, and no Tab is sent from the last one, so wrapping
    // around is not tested.
    elements.first()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < elements.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), elements[i]) << "Tab should reach " << kinds[i].className;
        EXPECT_NE(elements[i]->grab().toImage(), idle[i]) << kinds[i].className << " shows no focus";
        if (i + 1 < elements.size())
            QTest::keyClick(elements[i], Qt::Key_Tab);
    }
    // Backtab retraces the same order from the last element to the first.
    for (int i = elements.size() - 1; i > 0; --i) {
        QTest::keyClick(elements[i], Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), elements[i - 1]) << "Backtab should reach " << kinds[i - 1].className;
    }
}

// Check boxes and radio groups answer the keys a user fills a form with, as
// they answer clicks: only outside the designer, and each change marks the form.
TEST(InputElementsTest, KeysToggleCheckBoxesAndMoveRadioGroups)
{
    // A, B and C form group 1 in this order; X, between them, is group 2.
    const QByteArray page = "<K Class=\"TVxCheckBox\"/>"
                            "<A Class=\"TVxRadioButton\"><Group>1</Group></A>"
                            "<B Class=\"TVxRadioButton\"><Group>1</Group></B>"
                            "<X Class=\"TVxRadioButton\"><Group>2</Group></X>"
                            "<C Class=\"TVxRadioButton\"><Group>1</Group></C>";
    struct Case
    {
        const char *focused;
        Qt::Key key;
        bool designing;
        const char *checkedAfter; // the boxes checked, in page order
        const char *focusedAfter;
    };
    // In the viewer, Space checks a box, and Down or Right checks and focuses the next button of
    // group 1, skipping X in group 2. C wraps to A, and Up or Left go backwards, so A Up gives C.
    // X is alone in its group, so Down keeps the focus and checks nothing. In the designer the
    // keys still move the focus but check nothing.
    const Case cases[] = {
        { "K", Qt::Key_Space, false, "K", "K" }, { "A", Qt::Key_Space, false, "A", "A" },
        { "A", Qt::Key_Down, false, "B", "B" },  { "A", Qt::Key_Right, false, "B", "B" },
        { "B", Qt::Key_Down, false, "C", "C" },  { "C", Qt::Key_Down, false, "A", "A" },
        { "A", Qt::Key_Up, false, "C", "C" },    { "C", Qt::Key_Left, false, "B", "B" },
        { "X", Qt::Key_Down, false, "", "X" },   { "K", Qt::Key_Space, true, "", "K" },
        { "A", Qt::Key_Down, true, "", "B" },
    };
    for (const Case &c : cases) {
        // The text from QTest::toString is freed with delete[] when the pointer goes out of scope.
        const std::unique_ptr<char[]> key(QTest::toString(c.key)); // QTest hands over the text
        const std::string row = std::string(c.focused) + " " + key.get() + (c.designing ? " designing" : "");
        TVxFrame frame;
        frame.SetDesigning(c.designing);
        LoadInto(frame, OnePageForm(page));
        frame.show();
        QApplication::setActiveWindow(&frame);
        auto *start = qobject_cast<QWidget *>(FindComponent(&frame, c.focused));
        start->setFocus();
        QTest::keyClick(start, c.key);
        QString checked;
        // The names of the checked boxes are joined in page order, so the result is "B" when only
        // B is checked.
        for (const char *name : { "K", "A", "B", "X", "C" })
            if (FindComponent(&frame, name)->property("Checked").toBool())
                checked += name;
        EXPECT_EQ(checked, c.checkedAfter) << row;
        EXPECT_EQ(QApplication::focusWidget(), FindComponent(&frame, c.focusedAfter)) << row;
        // The form counts as modified exactly when a key checked something; every designer case
        // checks nothing and must leave it unmodified.
        EXPECT_EQ(frame.IsModified(), !checked.isEmpty()) << row;
    }
}

} // namespace

// The drop-down's list must carry the control's font both when the list is built after the font is
// set and when it already exists.
TEST(InputElementsTest, DropDownListShowsTheFontWheneverTheListIsBuilt)
{
    TVxFrame frame;
    QFont large(QStringLiteral("MS Sans Serif"));
    large.setPointSize(14);
    auto *builtLater = new TVxDropDown(&frame);
    builtLater->setFont(large);
    auto *builtBefore = new TVxDropDown(&frame);
    // Calling view() builds the list before the font changes, which covers the second path.
    builtBefore->view();
    builtBefore->setFont(large);
    for (TVxDropDown *dropDown : { builtLater, builtBefore }) {
        EXPECT_EQ(dropDown->view()->font().pointSize(), 14);
        EXPECT_EQ(dropDown->view()->font().family(), dropDown->font().family());
    }
}
