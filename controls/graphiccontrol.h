#pragma once

#include <QWidget>

#include <functional>

#include "base/color.h"

// The base of the controls drawn on their parent's surface: they take no
// focus unless a subclass gives them a focus policy, and a completed left
// click, or Space while focused, goes through the virtual Click, which raises
// OnClick. Elements override Click to decide whether the control's own click
// runs (not in design mode, say).
class TGraphicControl : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget *parent = nullptr);

    // Raised by Click before the control changes its own state, so handlers
    // still see the state from before the click.
    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnDblClick;

    virtual void Click();

    // Colour of the background. With ParentColor (the default) the control
    // takes its parent's background colour; setting Color turns it off.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);

protected:
    // The colour to fill with: the parent's or the control's own.
    QColor BackgroundColor() const;
    // The text colour kept with SetFontColor (base/widgetcolors.h).
    QColor TextColor() const;

    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
};
