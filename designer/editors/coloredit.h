#pragma once

#include <QPixmap>
#include <QPointer>

#include <optional>

#include "base/color.h"
#include "controls/kocontrol.h"
#include "controls/popwindow.h"

class QLineEdit;
class QToolButton;

// The colour edit's artwork by resource name: "COL_EDT_B", the strip of
// three buttons (sliders, hexadecimal text, the box behind the swatch), 60 x
// 19; "COL_EDT_P", the palette of two rows of seven colour cells, 63 x 18. A
// null pixmap for any other name.
QPixmap ColorEditBitmap(const QString &resourceName);

// The colour picker of the property editors: a palette to pick from, two
// buttons that open a slider and a text pop-up, and a swatch of the chosen
// colour. Always 22 pixels high. OnClick means that a colour was chosen: it
// follows a pick in the palette or a pop-up's accept, and nothing else.
class TColorEdit : public TKoControl
{
    Q_OBJECT
    Q_PROPERTY(int SelectedColor READ SelectedColor WRITE SetSelectedColor)
public:
    static constexpr int FixedHeight = 22;
    static constexpr int InitialWidth = 137;
    // Width of the button strip at the right end of the client area.
    static constexpr int StripWidth = 60;

    explicit TColorEdit(QWidget *parent = nullptr);

    TColor SelectedColor() const { return m_selectedColor; }
    // A system colour is taken at its present value.
    void SetSelectedColor(TColor color);

    // What a pop-up does on accept: the colour becomes the selected one and
    // OnClick is raised.
    void ChooseColor(TColor color);

    // The client-area rectangles, in widget coordinates.
    QRect PaletteRect() const;
    QRect SliderButtonRect() const;
    QRect TextButtonRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void RaiseClick();
    void OpenPopup(TPopWindow *popup);

    TColor m_selectedColor = 0x0000FFFF;
    // Whether the press that the coming release ends chose a colour.
    bool m_picked = false;
};

// Where a pop-up of Size goes under a control at Control (in screen
// coordinates) on Screen: under its left edge; to the left of it when it
// would pass the screen's right edge, above it when it would pass the bottom.
QPoint ColorPopupPlace(const QRect &control, const QSize &size, const QRect &screen);

// The base of the colour edit's pop-ups: a working colour, an accept and a
// cancel button, and the owning colour edit, which frees the pop-up with
// itself.
class TColorPopup : public TPopWindow
{
    Q_OBJECT
public:
    QToolButton *AcceptButton() const { return m_accept; }
    QToolButton *CancelButton() const { return m_cancel; }
    TColorEdit *Owner() const { return m_owner; }

protected:
    // The two buttons at Left and Left + 25.
    TColorPopup(TColorEdit *owner, int buttonsLeft);
    virtual void Accept() = 0;

private:
    QPointer<TColorEdit> m_owner;
    QToolButton *m_accept;
    QToolButton *m_cancel;
};

// Three sliders for red, green and blue over a working colour, with its swatch.
class TColorPopSlider : public TColorPopup
{
    Q_OBJECT
public:
    static constexpr int PopupWidth = 340;
    static constexpr int PopupHeight = 31;

    explicit TColorPopSlider(TColorEdit *owner);

    TColor WorkingColor() const { return m_working; }

protected:
    void Accept() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Sets the component of Row's slider from the mouse at X.
    void Apply(int x, int row);

    TColor m_working;
    int m_row = 0;
};

// The colour as text: "$" and six hexadecimal digits in the order red,
// green, blue.
class TColorPopEdit : public TColorPopup
{
    Q_OBJECT
public:
    static constexpr int PopupWidth = 140;
    static constexpr int PopupHeight = 24;

    explicit TColorPopEdit(TColorEdit *owner);

    QLineEdit *Edit() const { return m_edit; }

protected:
    // Text that reads as no colour keeps the pop-up open.
    void Accept() override;

private:
    QLineEdit *m_edit;
};

// The colour a typed text names: "$" or "#" and hexadecimal digits in the
// order red, green, blue, or the digits alone; nothing when it is no number.
std::optional<TColor> ColorFromText(const QString &text);
