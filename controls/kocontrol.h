#pragma once

#include "controls/simplecontrol.h"

enum TBorderStyle { bsNone = 0, bsSingle };

// The framed base of windowed controls: a sunken edge when 3-D, a thin black
// line when flat, nothing without a border. Children go inside the frame
// (the contents rectangle). A subclass that takes the focus shows it on the
// frame in the highlight colour.
class TKoControl : public TSimpleControl
{
    Q_OBJECT
public:
    explicit TKoControl(QWidget *parent = nullptr);

    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool value);

    // Width of the frame on each side.
    int BorderWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ApplyBorder();

    TBorderStyle m_borderStyle = bsSingle;
    bool m_ctl3D = true;
};
