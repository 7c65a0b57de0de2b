#pragma once

#include <QPointer>
#include <QWidget>

class THookList;

// The selection frame of an element: a sibling of the element, one pixel
// larger on every side, of which only a ring of Ring pixels is there at all
// (a window mask), so the element below paints only itself and takes the
// clicks inside. The ring carries eight handles; a press on it resizes the
// selection from the zone under the mouse.
class TFastFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TFastFrame(QWidget *parent, THookList *hookList);

    static constexpr int Ring = 4;
    static constexpr int Grip = 6;

    // The zone under the mouse at the last hit test (0 to 7).
    int Zone = 0;
    // Set during a drag: only the plain ring shows.
    bool NoHandles = false;
    QPointer<THookList> HookList;

    int HitTest(QPoint point);
    // Puts the frame around element bounds Bounds (in the parent's coordinates).
    void PlaceAround(const QRect &bounds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
