/*
 * Tests the property grid of the fixture's list, whose Values table shows and edits one selected
 * element's position, size, hint and name. Each test starts with a TVxEdit placed at (40, 48) with
 * size 121 by 21, selected alone, and with the dialog history empty. The helpers either type into
 * an opened editor and press Enter, or set a cell's text directly, which the tests treat as
 * leaving the row. Results are read back from the element, from the messages in ShownTexts, from
 * Modified and from the undo stack.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

#include "designer/surface/valuelist.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

namespace {

using R = TPropertyEdit::TRow;

class PropertyEditTest : public SurfaceTest
{
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        edit = Place(QStringLiteral("TVxEdit"), QRect(40, 48, 121, 21));
        // Clearing first and then selecting the edit alone makes the grid show just that element.
        list->SelectOnly(nullptr);
        list->SelectOnly(HookOf(edit));
        // The palette, where the list lives, is the active window.
        QApplication::setActiveWindow(list);
        // Pending deferred calls run before the history is cleared, so each test sees only the
        // messages it causes itself.
        FlushDeferredCalls();
        TestDialogs().ClearHistory();
    }

    // Types Text into Row's editor and presses Enter there.
    void TypeAndEnter(int row, const QString &text)
    {
        list->Values->EditValue(row);
        auto *editor = qobject_cast<QLineEdit *>(list->Values->OpenEditor());
        // An ASSERT in a void helper returns from the helper only, so the calling test goes on.
        ASSERT_TRUE(editor) << "no editor open on row " << row;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // The user leaves Row after typing Text.
    void TypeAndLeave(int row, const QString &text)
    {
        list->Values->setFocus();
        // The cell is set without an editor, and the tests treat this as typing the text and then
        // leaving the row.
        list->Values->item(row, 1)->setText(text);
    }

    QWidget *edit = nullptr;
};

} // namespace

TEST_F(PropertyEditTest, SelectingOneElementFillsTheGridWithoutChangingTheForm)
{
    list->Modified = false;
    list->SelectOnly(nullptr);
    EXPECT_TRUE(list->Cleared);
    EXPECT_FALSE(list->Values->isEnabled());
    list->SelectOnly(HookOf(edit));
    EXPECT_FALSE(list->Cleared);
    EXPECT_TRUE(list->Values->isEnabled());
    const QStringList values{ list->Value(R::rowLeft),   list->Value(R::rowTop),  list->Value(R::rowWidth),
                              list->Value(R::rowHeight), list->Value(R::rowHint), list->Value(R::rowName),
                              list->Value(R::rowMore) };
    // The hint is empty, and the More row holds only its label text.
    EXPECT_EQ(values, (QStringList{ "40", "48", "121", "21", "", "VxEdit1", "Property editor.." }));
    // Filling the grid must not mark the form as changed.
    EXPECT_FALSE(list->Modified);

    // A second element with Shift blanks and disables the grid.
    QWidget *other = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 60, 20));
    list->SelectOnly(HookOf(edit));
    list->AddToSelection(HookOf(other));
    EXPECT_TRUE(list->Cleared);
    EXPECT_EQ(list->Value(R::rowLeft), QString());
    EXPECT_FALSE(list->Values->isEnabled());
}

// Each refused value reports why, leaves the element as it was and keeps
// the typed text open for correction.
TEST_F(PropertyEditTest, RefusedValuesKeepTheElementAndTheText)
{
    struct Case
    {
        int row;
        QString typed;
        QString message;
    };
    // Width 5, left 0, letters and empty text all get the same minimum message, and a name made
    // only of spaces counts as no name.
    const Case cases[] = {
        { R::rowWidth, "5", "Value must be at least +8" }, { R::rowLeft, "0", "Value must be at least +8" },
        { R::rowTop, "abc", "Value must be at least +8" }, { R::rowHeight, "", "Value must be at least +8" },
        { R::rowName, "  ", "Control must have a name" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TestDialogs().ClearHistory();
        TypeAndLeave(c.row, c.typed);
        EXPECT_EQ(ShownTexts(), QStringList{ c.message });
        EXPECT_EQ(edit->geometry(), QRect(40, 48, 121, 21));
        EXPECT_EQ(edit->objectName(), QStringLiteral("VxEdit1"));
        FlushDeferredCalls();
        // After the deferred calls the editor is open again on the refused row and still holds the
        // typed text.
        EXPECT_TRUE(list->Values->Editing());
        EXPECT_EQ(list->Values->currentRow(), c.row);
        EXPECT_EQ(list->Value(c.row), c.typed);
        // The grid is refilled from the element so that the next case starts clean.
        list->ShowValues(edit);
    }
    // The name the class library refuses: the values before it are in.
    Place(QStringLiteral("TVxLabel"), QRect(8, 8, 60, 20));
    list->SelectOnly(HookOf(edit));
    TestDialogs().ClearHistory();
    list->Values->item(R::rowLeft, 1)->setText(QStringLiteral("16"));
    TypeAndLeave(R::rowName, QStringLiteral("VxLabel1"));
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_EQ(edit->objectName(), QStringLiteral("VxEdit1"));
    // The left value of 16 was applied before the name was refused, so it stays.
    EXPECT_EQ(edit->x(), 16);
}

TEST_F(PropertyEditTest, AcceptedValuesApplyInOrderAndMarkTheForm)
{
    list->Modified = false;
    TypeAndLeave(R::rowLeft, QStringLiteral("8"));
    EXPECT_TRUE(ShownTexts().isEmpty()) << ShownTexts().join("|").toStdString();
    EXPECT_EQ(edit->pos(), QPoint(8, 48));
    EXPECT_TRUE(list->Modified);
    TypeAndLeave(R::rowHint, QStringLiteral("Your name"));
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Your name"));
    TypeAndLeave(R::rowHeight, QStringLiteral("30"));
    EXPECT_EQ(edit->geometry(), QRect(8, 48, 121, 30));
    // The frame is 1 pixel larger on every side: (8 - 1, 48 - 1) with size 121 + 2 by 30 + 2.
    EXPECT_EQ(HookOf(edit)->Frame()->geometry(), QRect(7, 47, 123, 32));
    // Not tested against the page: the grid may put an element partly off it.
    TypeAndLeave(R::rowLeft, QStringLiteral("480"));
    EXPECT_EQ(edit->x(), 480);
}

TEST_F(PropertyEditTest, RenameWithEnterUpdatesTheChosenLine)
{
    TypeAndEnter(R::rowName, QStringLiteral("Surname"));
    EXPECT_EQ(edit->objectName(), QStringLiteral("Surname"));
    // The chosen line in the element list now shows the new name with its page and class.
    EXPECT_EQ(list->ElementList->currentIndex(), 0);
    EXPECT_EQ(list->ElementList->currentText(), QStringLiteral("Page1.Surname: TVxEdit"));
    EXPECT_TRUE(ShownTexts().isEmpty()) << ShownTexts().join("|").toStdString();

    // An empty name is refused and the old name is kept.
    TypeAndEnter(R::rowName, QString());
    EXPECT_EQ(ShownTexts(), QStringList{ "Control must have a name" });
    EXPECT_EQ(edit->objectName(), QStringLiteral("Surname"));
}

TEST_F(PropertyEditTest, EnterOnMoreAppliesAndOpensTheEditor)
{
    list->Values->item(R::rowWidth, 1)->setText(QStringLiteral("200"));
    list->Values->setCurrentCell(R::rowMore, 1);
    list->Values->setFocus();
    // Enter on the More row applies the pending width and then reports the edit as being edited.
    QTest::keyClick(list->Values, Qt::Key_Return);
    EXPECT_EQ(edit->width(), 200);
    EXPECT_EQ(edited, QList<QWidget *>{ edit });
}

// A value still being typed goes in before a file command.
TEST_F(PropertyEditTest, CommitEditAppliesTheOpenEditor)
{
    list->Modified = false;
    list->Values->EditValue(R::rowTop);
    auto *editor = qobject_cast<QLineEdit *>(list->Values->OpenEditor());
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("64"));
    list->CommitEdit();
    // The first call changes nothing because Modified is false.
    EXPECT_EQ(edit->y(), 48) << "nothing is marked changed yet, so nothing is committed";
    list->Modified = true;
    list->CommitEdit();
    EXPECT_EQ(edit->y(), 64);
    // The two undo entries are the placing in SetUp and the change to Top.
    EXPECT_EQ(list->UndoStack()->count(), 2) << "the placing and the change";
}
