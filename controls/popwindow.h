#pragma once

#include <QWidget>

#include <functional>

#include "base/color.h"

// A borderless pop-up that stays on top, paints through OnPaint inside a
// one-pixel black frame and frees itself once it loses activation or Escape
// is released in it. It has no owner: create it with new and show it.
class TPopWindow : public QWidget
{
    Q_OBJECT
public:
    TPopWindow();

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    std::function<void(TPopWindow *sender, QPainter &canvas)> OnPaint;

    // Hides the window and frees it after the current event.
    void Release();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TColor m_color = clBtnFace;
    bool m_releasing = false;
};
