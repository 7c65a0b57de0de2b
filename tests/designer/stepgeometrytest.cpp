/*
 * Table tests of the surface's pure geometry helpers: SteppedBounds, which moves or resizes a
 * rectangle by an offset inside an area, SnapToGrid, FrameZone with ZoneCursor, and KeyStepFor,
 * which turns a key into a step kind and offset.
 */
#include <gtest/gtest.h>

#include "designer/surface/stepgeometry.h"
#include "support/printers.h"

// Kind 0 moves left and top: x becomes 100 + 8 = 108 with width 50 - 8 = 42, y becomes 100 - 8 =
// 92 with height 40 + 8 = 48. Kinds 0 to 7 match the frame zones below; kind 8 shifts the whole
// rectangle and kind 9 grows right and bottom like 7.
TEST(StepGeometryTest, EachKindChangesItsEdges)
{
    const QRect area(0, 0, 500, 300);
    const QRect bounds(100, 100, 50, 40);
    const QPoint offset(8, -8);
    struct Case
    {
        int kind;
        QRect expected;
    };
    const Case cases[] = {
        { 0, QRect(108, 92, 42, 48) },  { 1, QRect(100, 92, 50, 48) },  { 2, QRect(100, 92, 58, 48) },
        { 3, QRect(108, 100, 42, 40) }, { 4, QRect(100, 100, 58, 40) }, { 5, QRect(108, 100, 42, 32) },
        { 6, QRect(100, 100, 50, 32) }, { 7, QRect(100, 100, 58, 32) }, { 8, QRect(108, 92, 50, 40) },
        { 9, QRect(100, 100, 58, 32) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(SteppedBounds(bounds, c.kind, offset, area), c.expected) << "kind " << c.kind;
}

// Sizes stop at 10, so a left edge pushed past the right one leaves x at 10 + 40 = 50 and width
// 10; a step that would leave the area gives no rectangle, while reaching its edge exactly, 480 +
// 20 = 500, is allowed.
TEST(StepGeometryTest, SizesStayAtLeastTenAndStepsStayInside)
{
    const QRect area(0, 0, 500, 300);
    struct Case
    {
        const char *name;
        QRect bounds;
        int kind;
        QPoint offset;
        std::optional<QRect> expected;
    };
    const Case cases[] = {
        { "shrink below ten", QRect(10, 10, 14, 14), GrowKind, QPoint(-8, -8), QRect(10, 10, 10, 10) },
        { "left edge shrinks past the right", QRect(10, 10, 20, 20), 3, QPoint(40, 0), QRect(50, 10, 10, 20) },
        { "past the left edge", QRect(4, 10, 20, 20), MoveKind, QPoint(-8, 0), std::nullopt },
        { "past the top edge", QRect(10, 4, 20, 20), MoveKind, QPoint(0, -8), std::nullopt },
        { "onto the right edge", QRect(472, 10, 20, 20), MoveKind, QPoint(8, 0), QRect(480, 10, 20, 20) },
        { "past the right edge", QRect(480, 10, 20, 20), MoveKind, QPoint(1, 0), std::nullopt },
        { "past the bottom", QRect(10, 280, 20, 20), 6, QPoint(0, 1), std::nullopt },
        { "at the origin", QRect(8, 8, 20, 20), MoveKind, QPoint(-8, -8), QRect(0, 0, 20, 20) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(SteppedBounds(c.bounds, c.kind, c.offset, area), c.expected) << c.name;
}

// The grid is 8: 12 is 1.5 steps and goes up to 16, 20 is 2.5 and goes down to 16, -12 is -1.5 and
// goes to -16; 1003 is 125.375 steps and goes to 1000.
TEST(StepGeometryTest, SnapRoundsHalvesToEven)
{
    const std::pair<int, int> cases[] = { { 12, 16 }, { 20, 16 }, { 4, 0 },     { 3, 0 },      { 5, 8 },
                                          { 28, 32 }, { -4, 0 },  { -12, -16 }, { 1003, 1000 } };
    for (const auto &[value, snapped] : cases)
        EXPECT_EQ(SnapToGrid(QPoint(value, value)), QPoint(snapped, snapped)) << value;
}

// Left and top grips cover points 0 to 5, right and bottom start at 47 and 37; corners win over
// sides, and an inner point such as (6, 6) comes out as 6.
TEST(StepGeometryTest, ZonesAndTheirCursors)
{
    // A frame of 52 x 42 with a grip of 6.
    const QSize size(52, 42);
    struct Case
    {
        QPoint point;
        int zone;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        { { 0, 0 }, 0, Qt::SizeFDiagCursor },  { { 5, 5 }, 0, Qt::SizeFDiagCursor },
        { { 5, 6 }, 3, Qt::SizeHorCursor },    { { 5, 36 }, 3, Qt::SizeHorCursor },
        { { 5, 37 }, 5, Qt::SizeBDiagCursor }, { { 6, 0 }, 1, Qt::SizeVerCursor },
        { { 46, 5 }, 1, Qt::SizeVerCursor },   { { 6, 6 }, 6, Qt::SizeVerCursor },
        { { 26, 41 }, 6, Qt::SizeVerCursor },  { { 47, 0 }, 2, Qt::SizeBDiagCursor },
        { { 51, 20 }, 4, Qt::SizeHorCursor },  { { 51, 41 }, 7, Qt::SizeFDiagCursor },
    };
    for (const Case &c : cases) {
        const int zone = FrameZone(c.point, size, 6);
        EXPECT_EQ(zone, c.zone) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(ZoneCursor(zone), c.cursor) << "zone " << zone;
    }
}

// An arrow steps by 8, with Ctrl by 1; Shift turns a move into a grow; other keys give MoveKind
// with no offset.
TEST(StepGeometryTest, KeysGiveStepsOfOneOrEight)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int kind;
        QPoint offset;
    };
    const Case cases[] = {
        { Qt::Key_Left, Qt::NoModifier, MoveKind, { -8, 0 } },
        { Qt::Key_Up, Qt::ControlModifier, MoveKind, { 0, -1 } },
        { Qt::Key_Right, Qt::ShiftModifier, GrowKind, { 8, 0 } },
        { Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, GrowKind, { 0, 1 } },
        { Qt::Key_Tab, Qt::NoModifier, MoveKind, { 0, 0 } },
        { Qt::Key_A, Qt::NoModifier, MoveKind, { 0, 0 } },
    };
    for (const Case &c : cases) {
        const TKeyStep step = KeyStepFor(c.key, c.modifiers);
        EXPECT_EQ(step.kind, c.kind) << c.key;
        EXPECT_EQ(step.offset, c.offset) << c.key;
    }
}
