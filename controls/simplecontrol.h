#pragma once

#include <QWidget>

#include <functional>

#include "base/color.h"

// A plain windowed panel that paints its client area with Color. The frame's
// strip of small buttons is one.
class TSimpleControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
public:
    explicit TSimpleControl(QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    virtual void SetColor(TColor color);

    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    TColor m_color = clBtnFace;
};
