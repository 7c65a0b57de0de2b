/*
 * Widget-free geometry for the design surface's gestures. It computes the bounds after a resize,
 * move or grow step, snaps a point to the 8-pixel grid, finds the zone of a selection frame under
 * a point along with its cursor, and gives the step an arrow key makes.
 */
#include "designer/surface/stepgeometry.h"

#include <cmath>

std::optional<QRect> SteppedBounds(const QRect &bounds, int kind, QPoint offset, const QRect &area)
{
    int left = bounds.left();
    int top = bounds.top();
    int width = bounds.width();
    int height = bounds.height();
    const int dx = offset.x();
    const int dy = offset.y();
    // Zones follow FrameZone: 0 to 2 run along the top, 3 and 4 are the sides, and 5 to 7 run
    // along the bottom. A moved left or top edge shrinks the width or height, so the opposite edge
    // stays: bounds (16,16,40,40) with kind 0 and offset (8,8) give (24,24,32,32).
    switch (kind) {
    case 0:
        left += dx, width -= dx, top += dy, height -= dy;
        break;
    case 1:
        top += dy, height -= dy;
        break;
    case 2:
        width += dx, top += dy, height -= dy;
        break;
    case 3:
        left += dx, width -= dx;
        break;
    case 4:
        width += dx;
        break;
    case 5:
        left += dx, width -= dx, height += dy;
        break;
    case 6:
        height += dy;
        break;
    case 7:
    case GrowKind:
        width += dx, height += dy;
        break;
    case MoveKind:
        left += dx, top += dy;
        break;
    default:
        break;
    }
    width = std::max(width, MinStepSize);
    height = std::max(height, MinStepSize);
    // The parent's client rectangle starts at (0, 0); its right and bottom
    // edges are one past the last pixel, as an element's right edge is.
    if (left < 0 || top < 0 || left + width > area.left() + area.width() || top + height > area.top() + area.height())
        return std::nullopt;
    return QRect(left, top, width, height);
}

QPoint SnapToGrid(QPoint point)
{
    // The default rounding mode rounds halves to even.
    const auto snap = [](int value) { return int(std::nearbyint(value / 8.0)) * 8; };
    return QPoint(snap(point.x()), snap(point.y()));
}

int FrameZone(QPoint point, QSize size, int grip)
{
    const int x = point.x();
    const int y = point.y();
    const int w = size.width();
    const int h = size.height();
    if (x < grip)
        return y < grip ? 0 : (y <= h - grip ? 3 : 5);
    // In the middle column, any point below the top grip is zone 6: with size 40x40 and grip 4,
    // (20,20) gives 6.
    if (x <= w - grip)
        return y < grip ? 1 : 6;
    return y < grip ? 2 : (y <= h - grip ? 4 : 7);
}

Qt::CursorShape ZoneCursor(int zone)
{
    switch (zone) {
    case 0:
    case 7:
        return Qt::SizeFDiagCursor;
    case 2:
    case 5:
        return Qt::SizeBDiagCursor;
    case 1:
    case 6:
        return Qt::SizeVerCursor;
    // Zones 3 and 4, and any other value, give the horizontal cursor.
    default:
        return Qt::SizeHorCursor;
    }
}

TKeyStep KeyStepFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl steps one pixel, otherwise one grid cell of 8. Shift grows instead of moving, so
    // Shift+Ctrl+Right gives GrowKind with (1, 0).
    const int step = modifiers & Qt::ControlModifier ? 1 : 8;
    QPoint offset;
    switch (key) {
    case Qt::Key_Left:
        offset = QPoint(-step, 0);
        break;
    case Qt::Key_Up:
        offset = QPoint(0, -step);
        break;
    case Qt::Key_Right:
        offset = QPoint(step, 0);
        break;
    case Qt::Key_Down:
        offset = QPoint(0, step);
        break;
    default:
        break;
    }
    return { modifiers & Qt::ShiftModifier ? int(GrowKind) : int(MoveKind), offset };
}
