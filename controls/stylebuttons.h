#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

#include "base/fontstyles.h"
#include "controls/captionbox.h"

class QButtonGroup;
class QToolButton;

// The designer's glyphs of the alignment and layout buttons by resource name
// ("GLLEFTALIGN", "GLCENTERALIGN", "GLRIGHTALIGN", "GLTOPALIGN",
// "GLVCENTERALIGN", "GLBOTTOMALIGN"), 12 x 12 on a transparent ground; a null
// pixmap for any other name.
QPixmap StyleButtonGlyph(const QString &resourceName);

// A row of three speed buttons that shows one small value and lets the user
// change it. The value is held as the integer the subclass's integer view
// publishes. A press changes the value and raises OnChange, then OnClick;
// setting the value raises only OnChange, and only when it differs.
class TStyleButtons : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
    static constexpr int DefaultWidth = 63;
    static constexpr int DefaultHeight = 21;
    static constexpr int ButtonCount = 3;

    // A read-only row keeps its value: the buttons spring back when pressed.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }

    // The buttons from left to right.
    QToolButton *Button(int index) const { return m_buttons.at(index); }

    std::function<void(QObject *sender)> OnChange;
    std::function<void(QObject *sender)> OnClick;

protected:
    // Exclusive rows keep exactly one button down.
    TStyleButtons(QWidget *parent, bool exclusive);

    int Value() const { return m_value; }
    // Stores Value and shows it; raises OnChange when it differs.
    void SetValue(int value);

    // The value after a press on button Index while the value is Current.
    virtual int PressedValue(int index, int current) const = 0;
    // Whether button Index shows down for Value.
    virtual bool IsDown(int index, int value) const = 0;

    void resizeEvent(QResizeEvent *event) override;

private:
    void Press(int index);
    void ShowValue();

    std::array<QToolButton *, ButtonCount> m_buttons;
    QButtonGroup *m_group = nullptr;
    int m_value = 0;
    bool m_readOnly = false;
};

// Bold, italic and underline as three independent toggles "B", "I", "U".
class TFontButtons : public TStyleButtons
{
    Q_OBJECT
    Q_PROPERTY(int StyleInt READ StyleInt WRITE SetStyleInt STORED false)
public:
    explicit TFontButtons(QWidget *parent = nullptr);

    TFontStyles Style() const { return IntToStyles(Value()); }
    // Only bold, italic and underline are kept.
    void SetStyle(TFontStyles style) { SetStyleInt(StylesToInt(style)); }
    // Bold 1, italic 2, underline 4.
    int StyleInt() const { return Value(); }
    void SetStyleInt(int value) { SetValue(value & UsedStyles); }

protected:
    int PressedValue(int index, int current) const override;
    bool IsDown(int index, int value) const override;

private:
    static constexpr int UsedStyles = fsBold | fsItalic | fsUnderline;
};

// Left, centre and right; the buttons are in that order, the values are
// taLeftJustify, taCenter and taRightJustify.
class TAlignButtons : public TStyleButtons
{
    Q_OBJECT
    Q_PROPERTY(int AlignmentInt READ AlignmentInt WRITE SetAlignmentInt STORED false)
public:
    explicit TAlignButtons(QWidget *parent = nullptr);

    TAlignment Alignment() const { return TAlignment(Value()); }
    void SetAlignment(TAlignment alignment) { SetAlignmentInt(alignment); }
    int AlignmentInt() const { return Value(); }
    // A number that is no alignment is ignored.
    void SetAlignmentInt(int value);

protected:
    int PressedValue(int index, int current) const override;
    bool IsDown(int index, int value) const override;
};

// Top, centre and bottom, in the order of the values.
class TLayoutButtons : public TStyleButtons
{
    Q_OBJECT
    Q_PROPERTY(int LayoutInt READ LayoutInt WRITE SetLayoutInt STORED false)
public:
    explicit TLayoutButtons(QWidget *parent = nullptr);

    TTextLayout Layout() const { return TTextLayout(Value()); }
    void SetLayout(TTextLayout layout) { SetLayoutInt(layout); }
    int LayoutInt() const { return Value(); }
    // A number that is no layout is ignored.
    void SetLayoutInt(int value);

protected:
    int PressedValue(int index, int current) const override;
    bool IsDown(int index, int value) const override;
};
