#pragma once

#include <QPoint>
#include <QRect>

#include <Qt>
#include <optional>

// The geometry of the design surface's gestures, kept free of widgets so each
// rule can be checked on its own.

// What a step changes: 0 to 7 are the zones of a selection frame (resizing
// from that corner or edge), MoveKind moves, GrowKind grows from the bottom
// right as the keyboard does.
enum TStepKind : int { MoveKind = 8, GrowKind = 9 };

// The smallest width and height a step leaves an element.
constexpr int MinStepSize = 10;

// Bounds after a step of Kind by Offset, with width and height raised to
// MinStepSize; nothing when the result would leave Area (the parent's client
// rectangle) or reach a negative position.
std::optional<QRect> SteppedBounds(const QRect &bounds, int kind, QPoint offset, const QRect &area);

// The cursor on the design grid of 8 pixels, halves to the even neighbour.
QPoint SnapToGrid(QPoint point);

// The zone (0 to 7) of a selection frame of Size under Point.
int FrameZone(QPoint point, QSize size, int grip);
Qt::CursorShape ZoneCursor(int zone);

// The offset and kind of a keyboard step for Key with Modifiers; a key that
// is no arrow gives the offset (0, 0).
struct TKeyStep
{
    int kind;
    QPoint offset;
};
TKeyStep KeyStepFor(int key, Qt::KeyboardModifiers modifiers);
