/*
 * Tests the property editors the palette opens for the input elements. Edit opens an editor
 * through palette->OpenEditor, as a double-click does, with SetEditorRunner replaced so a callback
 * drives the modal window and closes it with a chosen result. AnswerEditors installs a runner for
 * nested editors, such as the grid's column editor, and puts the previous runner back when it is
 * destroyed, so the outer runner still closes the outer window. The checks read the frame's
 * template-written form: Cancel writes nothing, OK writes the changed properties as one undo step,
 * and field filters, clamps and sample clicks show up in the written XML.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

#include "base/widgetcolors.h"
#include "controls/jtext.h"
#include "controls/kostringgrid.h"
#include "controls/stylebuttons.h"
#include "core/vxframe.h"
#include "designer/app/designform.h"
#include "designer/app/mainform.h"
#include "designer/editors/choicepropedit.h"
#include "designer/editors/coloredit.h"
#include "designer/editors/editorclasses.h"
#include "designer/editors/filesizepropedit.h"
#include "designer/editors/fontgroup.h"
#include "designer/editors/gridpropedit.h"
#include "designer/editors/textfieldpropedit.h"
#include "designer/editors/updown.h"
#include "designer/surface/designhook.h"
#include "designer/surface/propertyedit.h"
#include "editorhelpers.h"
#include "elements/vxattach.h"
#include "elements/vxcheckbox.h"
#include "elements/vxdropdown.h"
#include "elements/vxedit.h"
#include "elements/vxgrid.h"
#include "elements/vxmemo.h"
#include "elements/vxphoto.h"
#include "elements/vxradiobutton.h"
#include "designerwindows.h"
#include "support/testsupport.h"

using Designer::TDesignForm;
using Designer::TMainForm;

namespace {

// The designer's two windows on a new form; editors open the way a
// double-click on an element opens them, undo included.
class InputEditorTest : public testing::Test, protected DesignerWindows
{
protected:
    void SetUp() override { Open(); }

    void TearDown() override
    {
        // Removes any runner before the windows close, so no runner that refers to this test's
        // objects outlives it.
        SetEditorRunner(nullptr);
        Close();
    }

    // A new element placed through its palette button (hint: the class name
    // without "TVx").
    template<class Element>
    Element *Place(const char *hint)
    {
        palette->PlaceButtonClick(QString::fromLatin1(hint));
        // The newly placed element is the property list's current hook. The result is null when
        // nothing was placed or the element is of another type, so callers assert on it.
        TControlHook *hook = palette->PropertyList->Current;
        return hook ? qobject_cast<Element *>(hook->Control()) : nullptr;
    }

    QByteArray Written() const { return StreamedBytes(*frame, ffTemplate); }

    // Opens Element's editor as the palette does; Work drives the shown
    // window of type Editor, which then closes with Result.
    template<class Editor>
    bool Edit(QWidget *element, int result, const std::function<void(Editor &)> &work)
    {
        // The runner captures result and work by reference. It is removed at the end of Edit,
        // before they go out of scope.
        SetEditorRunner([&](TVxPropEdit &shown) {
            Activate(shown);
            auto *editor = qobject_cast<Editor *>(&shown);
            EXPECT_TRUE(editor);
            // A wrong editor type fails the expectation, but the window is still closed with the
            // given result, so the test does not hang.
            if (editor)
                work(*editor);
            // The work may already have closed the window through its own buttons; only a window
            // still open is closed with the given result.
            if (shown.isVisible())
                shown.done(result);
            return shown.result();
        });
        const QString className = QString::fromLatin1(element->metaObject()->className());
        // The editor's class name is the element's class plus PropEdit, so TVxEdit opens
        // TVxEditPropEdit. The return value is whether the palette took the editor as accepted.
        const bool accepted = palette->OpenEditor(className + QStringLiteral("PropEdit"), element, className);
        SetEditorRunner(nullptr);
        return accepted;
    }
};

// Answers every editor shown while it lives with Work, then closes it with
// Result; the editor shown before it is answered again afterwards.
class AnswerEditors
{
public:
    AnswerEditors(int result, std::function<void(TVxPropEdit &)> work = {})
        : m_previous(SetEditorRunner([this, result, work](TVxPropEdit &editor) {
              ++shown;
              if (work)
                  work(editor);
              editor.done(result);
              return editor.result();
          }))
    {
    }
    ~AnswerEditors() { SetEditorRunner(m_previous); }

    // How many editors this object answered, so tests can check that exactly one nested editor
    // opened.
    int shown = 0;

private:
    TEditorRunner m_previous;
};

// The font group and the colour edit changed as a user changes them: one
// point larger, bold, red text; green background when the editor has one.
void ChangeLook(TSamplePropEdit &editor)
{
    editor.FontGroup->FontSizer->UpButton()->click();
    editor.FontGroup->FontButtons->Button(0)->click();
    editor.FontGroup->FontColorEdit->ChooseColor(0x000000FF);
    // Editors without a background colour have no ColorEdit. The check box and radio button cases
    // accordingly expect no Color tag.
    if (editor.ColorEdit)
        editor.ColorEdit->ChooseColor(0x0000FF00);
}

// The font tag expected after ChangeLook. With the one-point step, Size 9 means a new element's
// font starts at size 8.
const QByteArray ChangedFont = "<Font Name=\"MS Sans Serif\" Size=\"9\" Color=\"$000000FF\" Style=\"$00000001\">";

// Every editor on a fresh element of its kind: Cancel after changing every
// edited property writes nothing, OK writes the new values, and one undo
// brings the element's text back.
TEST_F(InputEditorTest, EveryEditorWritesItsPropertiesOnOkOnlyAndUndoes)
{
    // One editor case. The change runs in both the cancelled pass and the accepted pass; written
    // fragments must appear after OK, and missing fragments must not.
    struct Case
    {
        const char *hint;
        std::function<void(TVxPropEdit &)> change;
        QList<QByteArray> written;
        QList<QByteArray> missing = {};
    };
    const Case cases[] = {
        { "Edit",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxEditPropEdit &>(e);
              ChangeLook(editor);
              QTest::keyClicks(editor.SampleEdit, QStringLiteral("Your name"));
          },
          { ChangedFont, "<Color>$0000FF00</Color>", "<Text>Your name</Text>" } },
        { "Memo",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxMemoPropEdit &>(e);
              ChangeLook(editor);
              editor.SampleMemo->setFocus();
              QTest::keyClicks(editor.SampleMemo, QStringLiteral("one"));
              // Return in the memo is written as a CR LF pair inside Text, as the case's expected
              // fragment shows.
              QTest::keyClick(editor.SampleMemo, Qt::Key_Return);
              QTest::keyClicks(editor.SampleMemo, QStringLiteral("two"));
          },
          { ChangedFont, "<Color>$0000FF00</Color>", "<Text>one\r\ntwo</Text>" } },
        { "DropDown",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxDropDownPropEdit &>(e);
              ChangeLook(editor);
              // The trailing newline adds no fourth item, which is why Item3 is listed as missing.
              editor.LinesEdit->setPlainText(QStringLiteral("Red\nGreen\nBlue\n"));
              // Choosing the second line writes both its index and its text: ItemIndex 1 and Text
              // Green.
              editor.SampleCombo->setCurrentIndex(1);
          },
          { ChangedFont, "<Color>$0000FF00</Color>", "<Item0>Red</Item0>", "<Item1>Green</Item1>",
            "<Item2>Blue</Item2>", "<ItemIndex>1</ItemIndex>", "<Text>Green</Text>" },
          { "<Item3>" } },
        { "CheckBox",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxCheckBoxPropEdit &>(e);
              ChangeLook(editor);
              editor.TextEdit->setText(QStringLiteral("I agree"));
              QTest::mouseClick(editor.SampleCheck, Qt::LeftButton, {}, QPoint(5, 5));
          },
          { ChangedFont, "<Caption>I agree</Caption>", "<Checked>True</Checked>" } },
        { "RadioButton",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxRadioButtonPropEdit &>(e);
              ChangeLook(editor);
              editor.TextEdit->setText(QStringLiteral("Yes"));
              editor.GroupEdit->selectAll();
              QTest::keyClicks(editor.GroupEdit, QStringLiteral("3"));
              QTest::mouseClick(editor.SampleRadio, Qt::LeftButton, {}, QPoint(5, 5));
          },
          { ChangedFont, "<Caption>Yes</Caption>", "<Group>3</Group>", "<Checked>True</Checked>" } },
        { "Grid",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxGridPropEdit &>(e);
              // Adding a column opens the column editor at once. Rejecting it keeps the new third
              // column with its default title, width and alignment.
              AnswerEditors column(QDialog::Rejected);
              editor.AddButton->click();
              // Column index 2, row 1: the first data cell of the new column, written as the
              // Column2 element's text.
              editor.PreGrid->SetCells(2, 1, QStringLiteral("first"));
              editor.RowLockCheck->click();
          },
          { "<RowLock>True</RowLock>", "<Column2 Title=\"Column 3\" Width=\"120\" Align=\"0\" ReadOnly=\"False\">",
            "<Column2>first</Column2>" } },
        { "Attach",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxAttachPropEdit &>(e);
              QTest::keyClicks(editor.ExtEdit, QStringLiteral("pdf"));
              editor.SizeEdit->selectAll();
              QTest::keyClicks(editor.SizeEdit, QStringLiteral("2500"));
          },
          { "<Extension>pdf</Extension>", "<MaxSize>2500</MaxSize>" } },
        { "Photo",
          [](TVxPropEdit &e) {
              auto &editor = static_cast<TVxPhotoPropEdit &>(e);
              editor.SizeEdit->selectAll();
              QTest::keyClicks(editor.SizeEdit, QStringLiteral("40000"));
          },
          { "<MaxSize>40000</MaxSize>" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hint);
        QWidget *element = Place<QWidget>(c.hint);
        ASSERT_TRUE(element);
        QUndoStack *undo = palette->PropertyList->UndoStack();
        // Cleared so the undo count afterwards counts only this element's editor.
        undo->clear();
        const QByteArray before = Written();

        // The cancelled pass makes the same changes as the accepted pass, so any write on Cancel
        // would show up as a difference.
        EXPECT_FALSE(Edit<TVxPropEdit>(element, QDialog::Rejected, c.change));
        EXPECT_EQ(Written(), before) << "Cancel wrote";
        EXPECT_EQ(undo->count(), 0);

        EXPECT_TRUE(Edit<TVxPropEdit>(element, QDialog::Accepted, c.change));
        const QByteArray after = Written();
        for (const QByteArray &expected : c.written)
            EXPECT_CONTAINS(after, expected);
        for (const QByteArray &unexpected : c.missing)
            EXPECT_NOT_CONTAINS(after, unexpected);
        ASSERT_EQ(undo->count(), 1) << "one undo step";
        // A single undo must restore the whole written form, so all of an editor's changes form
        // one step.
        undo->undo();
        EXPECT_EQ(Written(), before) << "undo";
    }
}

TEST_F(InputEditorTest, EditingTheDropDownLinesDropsTheChosenItem)
{
    const struct
    {
        const char *name;
        std::function<void(TVxDropDownPropEdit &)> change;
        int index;
        int count;
    } cases[] = {
        { "lines kept", [](TVxDropDownPropEdit &) {}, 1, 3 },
        { "a line added",
          [](TVxDropDownPropEdit &e) {
              e.LinesEdit->moveCursor(QTextCursor::End);
              QTest::keyClick(e.LinesEdit, Qt::Key_Return);
              QTest::keyClicks(e.LinesEdit, QStringLiteral("Fourth"));
          },
          -1, 4 },
        { "chosen again",
          [](TVxDropDownPropEdit &e) {
              e.LinesEdit->setPlainText(QStringLiteral("One\nTwo\nThree"));
              // The same three lines set again, then the third line chosen in the sample, keep
              // that new choice, index 2.
              e.SampleCombo->setCurrentIndex(2);
          },
          2, 3 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto *dropDown = Place<TVxDropDown>("DropDown");
        ASSERT_TRUE(dropDown);
        dropDown->SetItems({ QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three") });
        dropDown->setCurrentIndex(1);
        EXPECT_TRUE(Edit<TVxDropDownPropEdit>(dropDown, QDialog::Accepted, [&c](TVxDropDownPropEdit &editor) {
            EXPECT_EQ(editor.LinesEdit->toPlainText(), QStringLiteral("One\nTwo\nThree"));
            EXPECT_EQ(editor.SampleCombo->currentIndex(), 1);
            editor.LinesEdit->setFocus();
            c.change(editor);
        }));
        EXPECT_EQ(dropDown->currentIndex(), c.index);
        EXPECT_EQ(dropDown->count(), c.count);
        // The written index follows the element, including -1 when the choice was dropped.
        EXPECT_CONTAINS(Written(), QByteArray("<ItemIndex>") + QByteArray::number(c.index) + "</ItemIndex>");
    }
}

// Filling the controls from the target, and anything done before the window
// is first activated, leaves the sample as the target had it.
TEST_F(InputEditorTest, ChangesWhileLoadingLeaveTheSample)
{
    auto *dropDown = Place<TVxDropDown>("DropDown");
    dropDown->SetItems({ QStringLiteral("One"), QStringLiteral("Two") });
    auto *radio = Place<TVxRadioButton>("RadioButton");
    radio->SetCaption(QStringLiteral("Yes"));
    radio->SetGroupID(2);
    radio->SetChecked(true);
    auto *edit = Place<TVxEdit>("Edit");

    // These editors are built directly and never shown, so every change below happens before the
    // window is first activated.
    TVxDropDownPropEdit dropDownEditor;
    dropDownEditor.SetTarget(dropDown);
    dropDownEditor.LinesEdit->setPlainText(QStringLiteral("Other"));
    dropDownEditor.ColorEdit->ChooseColor(0x0000FF00);
    EXPECT_EQ(dropDownEditor.SampleCombo->count(), 2);
    // Neither the new lines nor the green colour reached the sample: it still has the target's two
    // items and a white background.
    EXPECT_EQ(dropDownEditor.SampleCombo->currentIndex(), 0);
    EXPECT_EQ(ControlColor(dropDownEditor.SampleCombo), clWhite);

    TVxRadioButtonPropEdit radioEditor;
    radioEditor.SetTarget(radio);
    EXPECT_EQ(radioEditor.GroupEdit->text(), QStringLiteral("2"));
    EXPECT_TRUE(radioEditor.SampleRadio->Checked());
    radioEditor.TextEdit->setText(QStringLiteral("No"));
    radioEditor.GroupEdit->setText(QStringLiteral("5"));
    // Clicking the unselect label before activation also leaves the sample radio checked.
    radioEditor.UnselectLabel->Click();
    EXPECT_EQ(radioEditor.SampleRadio->Caption(), QStringLiteral("Yes"));
    EXPECT_EQ(radioEditor.SampleRadio->GroupID(), 2);
    EXPECT_TRUE(radioEditor.SampleRadio->Checked());

    TVxEditPropEdit editEditor;
    editEditor.SetTarget(edit);
    editEditor.FontGroup->FontButtons->Button(0)->click();
    EXPECT_FALSE(editEditor.SampleEdit->font().bold());
}

TEST_F(InputEditorTest, RadioGroupFieldTakesDigitsOnlyAndEmptyIsGroupZero)
{
    const struct
    {
        const char *typed;
        const char *shown;
        const char *group;
    } cases[] = {
        { "1a2", "12", "<Group>12</Group>" },
        { "x-+ ", "", "<Group>0</Group>" },
        { "", "", "<Group>0</Group>" },
        { "1234567890", "123456789", "<Group>123456789</Group>" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto *radio = Place<TVxRadioButton>("RadioButton");
        // The group starts at 4, so a written 0 can only come from the emptied field.
        radio->SetGroupID(4);
        EXPECT_TRUE(Edit<TVxRadioButtonPropEdit>(radio, QDialog::Accepted, [&c](TVxRadioButtonPropEdit &editor) {
            editor.GroupEdit->setFocus();
            editor.GroupEdit->selectAll();
            // Backspace after select-all empties the field through a key, as a user would.
            QTest::keyClick(editor.GroupEdit, Qt::Key_Backspace);
            QTest::keyClicks(editor.GroupEdit, QString::fromLatin1(c.typed));
            EXPECT_EQ(editor.GroupEdit->text(), QString::fromLatin1(c.shown));
        }));
        EXPECT_CONTAINS(Written(), QByteArray(c.group));
    }
}

// The starting state is what the author clicks into the sample; the radio
// button is cleared again through "Click here to unselect".
TEST_F(InputEditorTest, SampleClicksSetTheStartingState)
{
    const struct
    {
        const char *hint;
        bool checked; // the element before
        std::function<void(TSamplePropEdit &)> clicks;
        bool result;
    } cases[] = {
        { "CheckBox", false,
          [](TSamplePropEdit &e) {
              auto &editor = static_cast<TVxCheckBoxPropEdit &>(e);
              QTest::mouseClick(editor.SampleCheck, Qt::LeftButton, {}, QPoint(5, 5));
              // Two clicks on the check box return it to unchecked, so the starting state written
              // is False.
              QTest::mouseClick(editor.SampleCheck, Qt::LeftButton, {}, QPoint(5, 5));
          },
          false },
        { "CheckBox", true,
          [](TSamplePropEdit &e) {
              QTest::mouseClick(static_cast<TVxCheckBoxPropEdit &>(e).SampleCheck, Qt::LeftButton, {}, QPoint(5, 5));
          },
          false },
        { "RadioButton", true,
          [](TSamplePropEdit &e) {
              auto &editor = static_cast<TVxRadioButtonPropEdit &>(e);
              EXPECT_EQ(editor.UnselectLabel->Caption(), QStringLiteral("Click here to unselect"));
              // Clicking this label is the only way to clear a checked radio button in the sample.
              QTest::mouseClick(editor.UnselectLabel, Qt::LeftButton, {}, QPoint(5, 5));
          },
          false },
        { "RadioButton", false,
          [](TSamplePropEdit &e) {
              auto &editor = static_cast<TVxRadioButtonPropEdit &>(e);
              QTest::mouseClick(editor.SampleRadio, Qt::LeftButton, {}, QPoint(5, 5));
              // Clicking a checked radio button does not uncheck it, so after two clicks it is
              // still checked.
              QTest::mouseClick(editor.SampleRadio, Qt::LeftButton, {}, QPoint(5, 5));
          },
          true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.hint) + (c.checked ? " checked" : " unchecked"));
        auto *element = Place<TJText>(c.hint);
        ASSERT_TRUE(element);
        // Set through the property system, so the same line serves both element kinds.
        element->setProperty("Checked", c.checked);
        EXPECT_TRUE(Edit<TSamplePropEdit>(element, QDialog::Accepted, c.clicks));
        EXPECT_EQ(element->property("Checked").toBool(), c.result);
        EXPECT_CONTAINS(Written(), QByteArray(c.result ? "<Checked>True</Checked>" : "<Checked>False</Checked>"));
    }
}

TEST_F(InputEditorTest, AddedColumnIsTitledByTheCountAndEditedAtOnce)
{
    auto *grid = Place<TVxGrid>("Grid");
    ASSERT_TRUE(grid);
    EXPECT_TRUE(Edit<TVxGridPropEdit>(grid, QDialog::Accepted, [](TVxGridPropEdit &editor) {
        QStringList opened;
        {
            // Cancel in the column editor keeps the new column and its title.
            AnswerEditors column(QDialog::Rejected, [&opened](TVxPropEdit &shown) {
                auto &columnEditor = static_cast<TVxGridColPropEdit &>(shown);
                EXPECT_EQ(columnEditor.windowTitle(), QStringLiteral("Edit Column"));
                // The shown editor's column number and title are recorded so they can be compared
                // once the nested editor is gone.
                opened << columnEditor.ColumnNo->text() << columnEditor.TitleEdit->text();
                columnEditor.TitleEdit->setText(QStringLiteral("Not taken"));
            });
            editor.AddButton->click();
            EXPECT_EQ(column.shown, 1);
        }
        // The grid starts with two columns, so the added column is the third: "Column # 3", titled
        // "Column 3".
        EXPECT_EQ(opened, QStringList({ "Column # 3", "Column 3" }));
        EXPECT_EQ(editor.PreGrid->ColCount(), 3);
        // The new column is also current, and the title typed into the cancelled editor was not
        // taken.
        EXPECT_EQ(editor.PreGrid->Col(), 2);
        EXPECT_EQ(editor.PreGrid->Cells(2, 0), QStringLiteral("Column 3"));
    }));
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_CONTAINS(Written(), QByteArray("<Column2 Title=\"Column 3\" Width=\"120\" Align=\"0\" ReadOnly=\"False\">"));
}

TEST_F(InputEditorTest, ColumnEditorWritesTheColumnOnOk)
{
    const struct
    {
        const char *width;
        const char *written;
    } cases[] = {
        { "250", "<Column1 Title=\"Price\" Width=\"250\" Align=\"1\" ReadOnly=\"True\">" },
        { "5", "<Column1 Title=\"Price\" Width=\"10\" Align=\"1\" ReadOnly=\"True\">" },
        { "5000", "<Column1 Title=\"Price\" Width=\"1000\" Align=\"1\" ReadOnly=\"True\">" },
        { "wide", "<Column1 Title=\"Price\" Width=\"10\" Align=\"1\" ReadOnly=\"True\">" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        auto *grid = Place<TVxGrid>("Grid");
        // The second column gets width 90, which the column editor must show when it opens.
        grid->SetColWidths(1, 90);
        EXPECT_TRUE(Edit<TVxGridPropEdit>(grid, QDialog::Accepted, [&c](TVxGridPropEdit &editor) {
            editor.PreGrid->SetCol(1);
            AnswerEditors column(QDialog::Accepted, [&c](TVxPropEdit &shown) {
                auto &columnEditor = static_cast<TVxGridColPropEdit &>(shown);
                EXPECT_EQ(columnEditor.ColumnNo->text(), QStringLiteral("Column # 2"));
                EXPECT_EQ(columnEditor.TitleEdit->text(), QStringLiteral("Column 2"));
                EXPECT_EQ(columnEditor.WidthEdit->text(), QStringLiteral("90"));
                columnEditor.TitleEdit->setText(QStringLiteral("Price"));
                columnEditor.WidthEdit->setText(QString::fromLatin1(c.width));
                // The third alignment button, the one for right, is written as Align 1.
                columnEditor.AlignButtons->Button(2)->click(); // right
                columnEditor.ReadOnlyCheck->click();
            });
            editor.EditButton->click();
            EXPECT_EQ(column.shown, 1);
        }));
        EXPECT_CONTAINS(Written(), QByteArray(c.written));
    }
}

TEST_F(InputEditorTest, ColumnEditorCancelKeepsTheColumn)
{
    auto *grid = Place<TVxGrid>("Grid");
    EXPECT_TRUE(Edit<TVxGridPropEdit>(grid, QDialog::Accepted, [](TVxGridPropEdit &editor) {
        AnswerEditors column(QDialog::Rejected, [](TVxPropEdit &shown) {
            auto &columnEditor = static_cast<TVxGridColPropEdit &>(shown);
            columnEditor.TitleEdit->setText(QStringLiteral("Price"));
            columnEditor.WidthEdit->setText(QStringLiteral("300"));
            columnEditor.ReadOnlyCheck->click();
        });
        // With no column chosen, Edit opens the first column. The cancelled editor leaves its
        // title, width, alignment and read-only flag as they were.
        editor.EditButton->click();
    }));
    EXPECT_CONTAINS(Written(), QByteArray("<Column0 Title=\"Column 1\" Width=\"120\" Align=\"0\" ReadOnly=\"False\">"));
}

TEST_F(InputEditorTest, AtTheColumnLimitAddRetitlesTheLastColumn)
{
    auto *grid = Place<TVxGrid>("Grid");
    // The test expects MaxColumns to be 255, the count that is seen before and after Add.
    grid->SetColCount(TKoStringGrid::MaxColumns);
    grid->SetCells(254, 0, QStringLiteral("Last"));
    EXPECT_TRUE(Edit<TVxGridPropEdit>(grid, QDialog::Accepted, [](TVxGridPropEdit &editor) {
        // A column other than the last is made current to show that, at the limit, Add goes to the
        // last column regardless.
        editor.PreGrid->SetCol(3);
        AnswerEditors column(QDialog::Rejected, [](TVxPropEdit &shown) {
            auto &columnEditor = static_cast<TVxGridColPropEdit &>(shown);
            EXPECT_EQ(columnEditor.ColumnNo->text(), QStringLiteral("Column # 255"));
            EXPECT_EQ(columnEditor.TitleEdit->text(), QStringLiteral("Column 255"));
        });
        editor.AddButton->click();
        EXPECT_EQ(column.shown, 1);
        EXPECT_EQ(editor.PreGrid->ColCount(), 255);
    }));
    EXPECT_EQ(grid->ColCount(), 255);
    // At the limit, Add adds nothing. It retitles the last column with its count, replacing
    // "Last", even though the column editor was rejected.
    EXPECT_EQ(grid->Cells(254, 0), QStringLiteral("Column 255"));
}

TEST_F(InputEditorTest, GridEditorDeletesAndOpensColumnsByDoubleClick)
{
    auto *grid = Place<TVxGrid>("Grid");
    grid->SetColCount(3);
    grid->SetCells(2, 0, QStringLiteral("Third"));
    EXPECT_TRUE(Edit<TVxGridPropEdit>(grid, QDialog::Accepted, [](TVxGridPropEdit &editor) {
        editor.PreGrid->SetCol(0);
        // Deleting the first column leaves the old second column first and "Third" second.
        editor.DeleteButton->click();
        ASSERT_EQ(editor.PreGrid->ColCount(), 2);

        QStringList opened;
        AnswerEditors column(QDialog::Accepted, [&opened](TVxPropEdit &shown) {
            auto &columnEditor = static_cast<TVxGridColPropEdit &>(shown);
            opened << columnEditor.TitleEdit->text();
            columnEditor.TitleEdit->setText(columnEditor.TitleEdit->text() + QStringLiteral("!"));
        });
        // On a cell of the second column, then on the first column's title.
        QWidget *cells = editor.PreGrid->viewport();
        const QPoint second(editor.PreGrid->columnViewportPosition(1) + 10, 5);
        QTest::mouseClick(cells, Qt::LeftButton, {}, second);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, second);
        QHeaderView *titles = editor.PreGrid->horizontalHeader();
        // Double-clicks on a cell of the second column and on the first column's header each open
        // the column editor on that column. Accepting both appends "!" to each title.
        QTest::mouseDClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionViewportPosition(0) + 10, 5));
        EXPECT_EQ(opened, QStringList({ "Third", "Column 2" }));
    }));
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("Column 2!"));
    EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("Third!"));
}

TEST_F(InputEditorTest, ExtensionAndSizeFieldsTakeOnlyTheirCharacters)
{
    const struct
    {
        const char *hint;
        const char *extension; // typed; none for the photo
        const char *size; // typed after clearing the field
        QList<QByteArray> written;
    } cases[] = {
        { "Attach", "Doc.x1", "12ab3", { "<Extension>docx</Extension>", "<MaxSize>123</MaxSize>" } },
        { "Attach", "", "", { "<Extension></Extension>", "<MaxSize>100000</MaxSize>" } },
        { "Photo", nullptr, "", { "<MaxSize>100000</MaxSize>" } },
        { "Photo", nullptr, "-7 000", { "<MaxSize>7000</MaxSize>" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.hint) + " " + c.size);
        QWidget *element = Place<QWidget>(c.hint);
        ASSERT_TRUE(element);
        // Starting from MaxSize 5 shows that the editor is filled from the element before the
        // field is cleared.
        element->setProperty("MaxSize", 5);
        EXPECT_TRUE(Edit<TVxPropEdit>(element, QDialog::Accepted, [&c](TVxPropEdit &editor) {
            auto *sizeEdit = editor.findChild<QLineEdit *>(QStringLiteral("SizeEdit"));
            ASSERT_TRUE(sizeEdit);
            EXPECT_EQ(sizeEdit->text(), QStringLiteral("5"));
            sizeEdit->clear();
            QTest::keyClicks(sizeEdit, QString::fromLatin1(c.size));
            if (c.extension)
                QTest::keyClicks(editor.findChild<QLineEdit *>(QStringLiteral("ExtEdit")),
                                 QString::fromLatin1(c.extension));
        }));
        for (const QByteArray &expected : c.written)
            EXPECT_CONTAINS(Written(), expected);
    }
}

// Each editor filled from an element of the sample form lays its controls
// inside its window; VX_SCREENSHOT_DIR keeps a picture of each to look at.
TEST_F(InputEditorTest, EditorsOfTheSampleFormFitTheirWindows)
{
    // Loaded in the default format, so the editors are filled from the sample's own properties.
    LoadInto(*frame, ReadFileBytes(SourceDir() + QStringLiteral("/samples/sample.vxt")));
    const QString pictures = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    const auto check = [&pictures](QWidget &editor, const QString &name) {
        for (QWidget *child : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Only direct children visible within the editor are checked; each must lie wholly
            // inside the editor's rectangle.
            if (child->isVisibleTo(&editor)) {
                EXPECT_TRUE(editor.rect().contains(child->geometry()))
                    << child->objectName().toStdString() << " outside the window";
            }
        }
        if (!pictures.isEmpty())
            editor.grab().save(QDir(pictures).filePath(name + QStringLiteral(".png")));
    };
    for (const char *className :
         { "TVxEdit", "TVxDropDown", "TVxMemo", "TVxCheckBox", "TVxRadioButton", "TVxGrid", "TVxAttach", "TVxPhoto" }) {
        SCOPED_TRACE(className);
        QWidget *element = nullptr;
        // The first element of the class anywhere in the frame; the sample must contain at least
        // one of each.
        for (QWidget *candidate : frame->findChildren<QWidget *>())
            if (!element && candidate->metaObject()->className() == QByteArray(className))
                element = candidate;
        ASSERT_TRUE(element);
        const QByteArray before = Written();
        Edit<TVxPropEdit>(element, QDialog::Rejected, [&](TVxPropEdit &editor) {
            check(editor, QString::fromLatin1(className) + QStringLiteral("PropEdit"));
            if (auto *gridEditor = qobject_cast<TVxGridPropEdit *>(&editor)) {
                AnswerEditors column(QDialog::Rejected, [&](TVxPropEdit &columnEditor) {
                    // AnswerEditors does not activate the editor the way Edit's runner does, so it
                    // is shown here before its layout is checked.
                    columnEditor.show();
                    check(columnEditor, QStringLiteral("TVxGridColPropEdit"));
                });
                gridEditor->EditButton->click();
            }
        });
        // Both editors were rejected, so the written form must be unchanged.
        EXPECT_EQ(Written(), before);
    }
}

} // namespace
