#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "designer/surface/stepgeometry.h"
#include "designer/surface/topformhook.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

using SelectionTest = SurfaceTest;
using H = THookList;

// Clicks, Shift-clicks, list picks and presses on the page, with every
// OnChange call they raise.
TEST_F(SelectionTest, SelectionRuleOverClicksPicksAndShift)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 60, 20));
    QWidget *b = Place(QStringLiteral("TVxEdit"), QRect(8, 40, 60, 20));
    QWidget *c = Place(QStringLiteral("TVxMemo"), QRect(100, 8, 60, 60));
    list->SelectOnly(nullptr);
    TakeChanges();

    Click(a);
    EXPECT_EQ(SelectedNames(), QStringList{ "VxLabel1" });
    EXPECT_EQ(list->ElementList->currentIndex(), 0);
    EXPECT_EQ(TakeChanges(),
              (std::vector<ChangeCall>{
                  { "VxLabel1", H::haClick, 0 }, { "VxLabel1", H::haBounds, 0 }, { "VxLabel1", H::haBounds, 0 } }));

    Click(b, Qt::ShiftModifier);
    Click(c, Qt::ShiftModifier);
    EXPECT_EQ(SelectedNames(), (QStringList{ "VxLabel1", "VxEdit1", "VxMemo1" }));
    EXPECT_EQ(list->ElementList->currentIndex(), -1) << "several selected: no line chosen";
    TakeChanges();

    // Shift on a selected element, and a plain press on one of several,
    // keep the selection whole.
    Click(b, Qt::ShiftModifier);
    Click(a);
    EXPECT_EQ(SelectedNames(), (QStringList{ "VxLabel1", "VxEdit1", "VxMemo1" }));
    EXPECT_EQ(TakeChanges(),
              (std::vector<ChangeCall>{ { "VxEdit1", H::haBounds, 1 },
                                        { "VxEdit1", H::haBounds, 1 },
                                        { "VxLabel1", H::haBounds, 0 },
                                        { "VxLabel1", H::haBounds, 0 } }));
    EXPECT_FALSE(HookOf(b)->Frame()->NoHandles);

    // A pick in the element list of a selected element keeps the selection;
    // of another one, selects that one alone.
    list->ElementList->activated(2);
    EXPECT_EQ(SelectedNames(), (QStringList{ "VxLabel1", "VxEdit1", "VxMemo1" }));
    EXPECT_EQ(TakeChanges(), std::vector<ChangeCall>{});
    list->SelectOnly(nullptr);
    TakeChanges();
    list->ElementList->activated(2);
    EXPECT_EQ(SelectedNames(), QStringList{ "VxMemo1" });
    EXPECT_EQ(TakeChanges(), (std::vector<ChangeCall>{ { "VxMemo1", H::haPick, 2 } }));
    EXPECT_EQ(QApplication::focusWidget(), list->Sink);

    // A press on an empty spot of the page clears.
    QTest::mousePress(page1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(list->SelectedCount(), 0);
    EXPECT_EQ(HookOf(c)->Frame(), nullptr);
    EXPECT_EQ(TakeChanges(), (std::vector<ChangeCall>{ { "", H::haClear, -1 } }));
    EXPECT_EQ(list->ElementList->currentIndex(), -1);
}

// A press-move-release drags the whole selection, snapped on the cursor,
// with the handles hidden meanwhile and the hint telling where.
TEST_F(SelectionTest, DragMovesTheSelectionOnTheGrid)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(16, 16, 60, 20));
    QWidget *b = Place(QStringLiteral("TVxEdit"), QRect(16, 48, 60, 20));
    list->SelectOnly(HookOf(a));
    list->AddToSelection(HookOf(b));
    list->Modified = false;

    const QPoint start = OnGrid(a, QPoint(8, 8));
    Press(a, start);
    EXPECT_TRUE(list->Moving);
    EXPECT_TRUE(HookOf(a)->Frame()->NoHandles);
    EXPECT_EQ(list->HintText(), QStringLiteral("16, 16"));

    MoveTo(a, start + QPoint(3, 3));
    EXPECT_EQ(a->pos(), QPoint(16, 16)) << "three pixels stay on the same grid point";
    EXPECT_FALSE(list->Modified);
    MoveTo(a, start + QPoint(13, 5));
    EXPECT_EQ(a->pos(), QPoint(32, 24));
    EXPECT_EQ(b->pos(), QPoint(32, 56));
    EXPECT_EQ(list->HintText(), QStringLiteral("32, 24"));
    EXPECT_TRUE(list->Modified);
    // With Ctrl the cursor is not snapped (moves are measured from the
    // last snapped point).
    MoveTo(a, start + QPoint(16, 8) + QPoint(3, 1), Qt::ControlModifier);
    EXPECT_EQ(a->pos(), QPoint(35, 25));
    Release(a, start + QPoint(19, 9));
    EXPECT_FALSE(list->Moving);
    EXPECT_FALSE(HookOf(a)->Frame()->NoHandles);
    EXPECT_EQ(list->HintText(), QString());
    EXPECT_EQ(HookOf(b)->Frame()->geometry(), b->geometry().adjusted(-1, -1, 1, 1));
}

// Past the page's left edge an element stops where it last fitted, while the
// others of the selection go on.
TEST_F(SelectionTest, DragStopsAtThePageEdgePerElement)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(8, 16, 60, 20));
    QWidget *b = Place(QStringLiteral("TVxEdit"), QRect(40, 48, 60, 20));
    list->SelectOnly(HookOf(a));
    list->AddToSelection(HookOf(b));
    const QPoint start = OnGrid(b, QPoint(16, 8));
    Press(b, start);
    MoveTo(b, start - QPoint(16, 0));
    Release(b, start - QPoint(16, 0));
    EXPECT_EQ(a->pos(), QPoint(8, 16));
    EXPECT_EQ(b->pos(), QPoint(24, 48));
}

// A handle of any frame resizes every selected element by the same amount.
TEST_F(SelectionTest, FrameHandleResizesTheSelection)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(16, 16, 60, 20));
    QWidget *b = Place(QStringLiteral("TVxEdit"), QRect(16, 48, 60, 20));
    list->SelectOnly(HookOf(a));
    list->AddToSelection(HookOf(b));
    TFastFrame *ring = HookOf(b)->Frame();
    const QPoint corner = OnGrid(ring, QPoint(ring->width() - 2, ring->height() - 2));
    Press(ring, corner);
    EXPECT_EQ(ring->Zone, 7);
    EXPECT_TRUE(list->Sizing);
    EXPECT_EQ(list->HintText(), QStringLiteral("60 x 20"));
    MoveTo(ring, corner + QPoint(16, 8));
    EXPECT_EQ(a->size(), QSize(76, 28));
    EXPECT_EQ(b->size(), QSize(76, 28));
    EXPECT_EQ(list->HintText(), QStringLiteral("76 x 28"));
    Release(ring, corner + QPoint(16, 8));
    EXPECT_FALSE(list->Sizing);
}

TEST_F(SelectionTest, KeysMoveAndResizeTheSelection)
{
    QWidget *a = Place(QStringLiteral("TVxEdit"), QRect(40, 40, 60, 20));
    list->SelectOnly(HookOf(a));
    EXPECT_EQ(QApplication::focusWidget(), list->Sink);
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QRect expected;
    };
    const Case cases[] = {
        { Qt::Key_Right, Qt::NoModifier, QRect(48, 40, 60, 20) },
        { Qt::Key_Down, Qt::ControlModifier, QRect(48, 41, 60, 20) },
        { Qt::Key_Right, Qt::ShiftModifier, QRect(48, 41, 68, 20) },
        { Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier, QRect(48, 41, 68, 19) },
        { Qt::Key_Tab, Qt::NoModifier, QRect(48, 41, 68, 19) },
        { Qt::Key_Up, Qt::ShiftModifier, QRect(48, 41, 68, 11) },
        { Qt::Key_Up, Qt::ShiftModifier, QRect(48, 41, 68, 10) },
        { Qt::Key_Up, Qt::ShiftModifier, QRect(48, 41, 68, 10) },
    };
    for (const Case &c : cases) {
        Key(c.key, c.modifiers);
        EXPECT_EQ(a->geometry(), c.expected) << c.key << " " << int(c.modifiers);
    }
    EXPECT_EQ(QApplication::focusWidget(), list->Sink) << "Tab and arrows stay with the sink";
    EXPECT_EQ(list->Value(TPropertyEdit::rowHeight), QStringLiteral("10"));
}

TEST_F(SelectionTest, DoubleClickOpensTheEditorOfOneElementOnly)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(16, 16, 60, 20));
    QWidget *b = Place(QStringLiteral("TVxEdit"), QRect(16, 48, 60, 20));
    list->SelectOnly(HookOf(a));
    QTest::mouseDClick(a, Qt::LeftButton);
    EXPECT_EQ(edited, QList<QWidget *>{ a });
    list->AddToSelection(HookOf(b));
    QTest::mouseDClick(a, Qt::LeftButton);
    EXPECT_EQ(edited, QList<QWidget *>{ a });

    // On an empty spot of a page, the page's editor.
    list->SelectOnly(nullptr);
    QTest::mousePress(page1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseDClick(page1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(edited, (QList<QWidget *>{ a, page1 }));
}

// A message box in the middle of a drag takes the focus: the drag ends.
TEST_F(SelectionTest, LosingTheFocusEndsADrag)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(16, 16, 60, 20));
    Press(a, a->mapToGlobal(QPoint(4, 4)));
    ASSERT_TRUE(list->Moving);
    QLineEdit elsewhere(window);
    elsewhere.show();
    elsewhere.setFocus();
    EXPECT_FALSE(list->Moving);
    EXPECT_FALSE(HookOf(a)->Frame()->NoHandles);
}
