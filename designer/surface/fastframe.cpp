/*
 * Paints and drives an element's selection frame. The widget is filled silver and masked to its
 * outer ring, with eight black handle squares on it unless NoHandles is set. Presses, moves with
 * the left button held and releases go on to the hook list, which resizes the selection from the
 * zone that the last hit test stored.
 */
#include "designer/surface/fastframe.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/color.h"
#include "designer/surface/hooklist.h"
#include "designer/surface/stepgeometry.h"

TFastFrame::TFastFrame(QWidget *parent, THookList *hookList) : QWidget(parent), HookList(hookList)
{
    setObjectName(QString());
    // The ring is painted whole, so nothing behind it need be: a paste
    // selects hundreds of elements at once, and a palette of its own per
    // frame cost more than the rest of the frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // This is only a start size: PlaceAround sets the real geometry, and each resize builds the
    // mask again.
    resize(30, 30);
}

int TFastFrame::HitTest(QPoint point)
{
    Zone = FrameZone(point, size(), Grip);
    return Zone;
}

void TFastFrame::PlaceAround(const QRect &bounds)
{
    // Bounds of 100 x 40 at 10,10 give a frame of 102 x 42 at 9,9.
    setGeometry(bounds.adjusted(-1, -1, 1, 1));
}

void TFastFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(clSilver));
    if (NoHandles)
        return;
    const int s = Ring;
    const int w = width();
    const int h = height();
    // Four corners come first, then the middles of the top, bottom, left and right sides; on a
    // frame 102 wide the top middle square starts at (102 - 4) / 2 = 49.
    const QPoint corners[] = { { 0, 0 },           { w - s, 0 },           { 0, h - s },       { w - s, h - s },
                               { (w - s) / 2, 0 }, { (w - s) / 2, h - s }, { 0, (h - s) / 2 }, { w - s, (h - s) / 2 } };
    for (const QPoint &corner : corners)
        painter.fillRect(QRect(corner, QSize(s, s)), Qt::black);
}

void TFastFrame::resizeEvent(QResizeEvent *)
{
    const QRect outer = rect();
    // On a 102 x 42 frame the inner rect runs from 4,4 to 97,37, so only the four-pixel ring takes
    // paint and clicks.
    setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(Ring, Ring, -Ring, -Ring))));
}

void TFastFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !HookList)
        return;
    HitTest(event->position().toPoint());
    HookList->FrameMouseDown(this, event->globalPosition().toPoint(), event->modifiers());
}

void TFastFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        // With no button held, a move only sets the cursor, and the hit test records the zone for
        // a later press.
        setCursor(ZoneCursor(HitTest(event->position().toPoint())));
        return;
    }
    if (HookList)
        HookList->FrameMouseMove(this, event->globalPosition().toPoint(), event->modifiers());
}

void TFastFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && HookList)
        HookList->FrameMouseUp(this);
}
