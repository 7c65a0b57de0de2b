/*
 * Undo tests of the property list's stack: the fixture places four elements, one on the second
 * page, gives them values and starts with an empty stack and no selection. Each test changes the
 * form through the list and compares the template it writes before and after undo and redo, byte
 * for byte, or checks how steps merge and when a gesture leaves none.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

#include <functional>

#include "core/elementregistry.h"
#include "designer/surface/valuelist.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

namespace {

class UndoTest : public SurfaceTest
{
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        label = Place(QStringLiteral("TVxLabel"), QRect(16, 16, 65, 17));
        edit = Place(QStringLiteral("TVxEdit"), QRect(16, 48, 121, 21));
        memo = Place(QStringLiteral("TVxMemo"), QRect(160, 48, 121, 61));
        // The check box goes on the second page so deletions can span both pages.
        check = Place(QStringLiteral("TVxCheckBox"), QRect(16, 120, 97, 17), page2);
        label->setToolTip(QStringLiteral("the label"));
        // Values too come back with an element.
        qobject_cast<QLineEdit *>(edit)->setText(QStringLiteral("Jane & <Doe>"));
        memo->setProperty("Text", QStringLiteral("one\r\ntwo"));
        check->setProperty("Checked", true);
        list->SelectOnly(nullptr);
        // The placements above are cleared from the stack, so each test's first change is its step
        // 1.
        list->ClearUndo();
    }

    QUndoStack &Stack() { return *list->UndoStack(); }

    QWidget *label = nullptr;
    QWidget *edit = nullptr;
    QWidget *memo = nullptr;
    QWidget *check = nullptr;
};

} // namespace

// Every kind of change is one step: undone, the form writes exactly what it
// wrote before; redone, what it wrote after.
TEST_F(UndoTest, EachChangeUndoesAndRedoesByteForByte)
{
    // Each case makes one change through the list or the mouse and keys; the loop checks it is
    // exactly one step.
    struct Case
    {
        const char *name;
        std::function<void()> change;
    };
    const Case cases[] = {
        { "place", [&] { list->PlaceNew(QStringLiteral("TVxShape"), frame, page1); } },
        { "delete the middle of the stack",
          [&] {
              list->SelectOnly(HookOf(edit));
              list->DeleteSelected();
          } },
        { "delete several on two pages",
          [&] {
              list->SelectOnly(HookOf(memo));
              list->AddToSelection(HookOf(label));
              list->AddToSelection(HookOf(check));
              list->DeleteSelected();
          } },
        { "cut",
          [&] {
              list->SelectOnly(HookOf(edit));
              list->CutToClipboard();
          } },
        { "paste",
          [&] {
              list->SelectOnly(HookOf(edit));
              list->AddToSelection(HookOf(memo));
              list->CopyToClipboard();
              list->PasteFromClipboard(frame, page2);
          } },
        { "drag of three",
          [&] {
              list->SelectOnly(HookOf(label));
              list->AddToSelection(HookOf(edit));
              list->AddToSelection(HookOf(memo));
              const QPoint start = OnGrid(edit, QPoint(8, 8));
              Press(edit, start);
              MoveTo(edit, start + QPoint(8, 0));
              MoveTo(edit, start + QPoint(16, 8));
              MoveTo(edit, start + QPoint(24, 16));
              Release(edit, start + QPoint(24, 16));
          } },
        { "resize by a handle",
          [&] {
              list->SelectOnly(HookOf(memo));
              TFastFrame *ring = HookOf(memo)->Frame();
              const QPoint corner = ring->mapToGlobal(QPoint(ring->width() - 2, ring->height() - 2));
              Press(ring, corner);
              MoveTo(ring, corner + QPoint(16, 16));
              Release(ring, corner + QPoint(16, 16));
          } },
        { "a run of arrow steps",
          [&] {
              list->SelectOnly(HookOf(memo));
              for (int i = 0; i < 4; ++i)
                  Key(Qt::Key_Right);
          } },
        { "property list width",
          [&] {
              list->SelectOnly(HookOf(edit));
              list->Values->item(TPropertyEdit::rowWidth, 1)->setText(QStringLiteral("200"));
          } },
        { "property list rename",
          [&] {
              list->SelectOnly(HookOf(edit));
              list->Values->item(TPropertyEdit::rowName, 1)->setText(QStringLiteral("Surname"));
          } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with nothing selected, before the form is written.
        list->SelectOnly(nullptr);
        const QByteArray before = Written();
        c.change();
        const QByteArray after = Written();
        ASSERT_NE(after, before);
        ASSERT_EQ(Stack().count(), 1) << "one step";
        // Cleared first so the next check proves that undo itself marks the form modified.
        list->Modified = false;
        Stack().undo();
        EXPECT_EQ(Written(), before);
        EXPECT_TRUE(list->Modified);
        list->Modified = false;
        Stack().redo();
        EXPECT_EQ(Written(), after);
        EXPECT_TRUE(list->Modified);
        // The final undo brings the form back to where the case began, and ClearUndo then empties
        // the stack for the next case.
        Stack().undo();
        EXPECT_EQ(Written(), before);
        list->ClearUndo();
        // Elements brought back by undo may be other widgets, so all four are found again by name,
        // which also checks that each came back.
        label = frame->findChild<QWidget *>(QStringLiteral("VxLabel1"));
        edit = frame->findChild<QWidget *>(QStringLiteral("VxEdit1"));
        memo = frame->findChild<QWidget *>(QStringLiteral("VxMemo1"));
        check = frame->findChild<QWidget *>(QStringLiteral("VxCheckBox1"));
        ASSERT_TRUE(label && edit && memo && check);
    }
}

// An element of any class, deleted and brought back, is the same element.
TEST_F(UndoTest, EveryClassComesBackWhole)
{
    // Each registered class is placed, deleted and undone; the written form must match the one
    // before the delete.
    for (const QString &className : TElementRegistry::Instance().ClassNames()) {
        SCOPED_TRACE(className.toStdString());
        QWidget *element = Place(className, QRect(200, 120, 80, 40));
        ASSERT_TRUE(element);
        const QByteArray before = Written();
        list->SelectOnly(nullptr);
        list->SelectOnly(HookOf(element));
        list->DeleteSelected();
        Stack().undo();
        EXPECT_EQ(Written(), before);
        ASSERT_EQ(list->SelectedCount(), 1) << "the element comes back selected";
        // The restored element is deleted directly so the next class is placed on a form without
        // it.
        delete list->Selected(0)->Control();
    }
}

TEST_F(UndoTest, StepsMergeWhileTheSameKeyRepeats)
{
    // Right, Right merge into one step moving x from 160 to 176; Down is a second step to y 56;
    // the two Shift+Right merge into a third, growing width from 121 to 137.
    list->SelectOnly(HookOf(memo));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Stack().count(), 3);
    EXPECT_EQ(memo->geometry(), QRect(176, 56, 137, 61));
    Stack().undo();
    EXPECT_EQ(memo->geometry(), QRect(176, 56, 121, 61));
    Stack().undo();
    Stack().undo();
    EXPECT_EQ(memo->geometry(), QRect(160, 48, 121, 61));
    // Undo selects what it changed.
    EXPECT_EQ(SelectedNames(), QStringList{ "VxMemo1" });
    // A step after a save starts a new run.
    Stack().redo();
    // After one redo the clean state is set at index 1; the next Right does not merge into the
    // Right step, so a new step brings the index to 2.
    Stack().setClean();
    Key(Qt::Key_Right);
    EXPECT_EQ(Stack().index(), 2);
}

// A gesture that ends where it began leaves nothing to undo.
TEST_F(UndoTest, NoStepForAGestureThatChangedNothing)
{
    list->SelectOnly(HookOf(edit));
    const QPoint start = OnGrid(edit, QPoint(8, 8));
    // Two pixels keep the cursor on the same grid point, so the drag moves nothing.
    Press(edit, start);
    MoveTo(edit, start + QPoint(2, 2));
    Release(edit, start + QPoint(2, 2));
    // Shift+Left shrinks the width from 121 to 113, the only real change here.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    // The edit was given no hint, so setting an empty one changes nothing.
    list->Values->item(TPropertyEdit::rowHint, 1)->setText(QString());
    // The text of the one remaining step is printed if the count is wrong.
    EXPECT_EQ(Stack().count(), 1) << Stack().text(0).toStdString();
}
