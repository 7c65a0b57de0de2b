#pragma once

#include <QListWidget>

#include <functional>

#include "base/color.h"
#include "base/fontstyles.h"

// A borderless list of strings that shows its selected item in colours of its
// own and, with Indicator, marks it with an arrow in a margin at the left. It
// knows nothing of pages: it shows strings and reports choices.
class TPageList : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int SelectedColor READ SelectedColor WRITE SetSelectedColor)
    Q_PROPERTY(int SelectedFontColor READ SelectedFontColor WRITE SetSelectedFontColor)
    Q_PROPERTY(int SelectedFontStyles READ SelectedFontStylesValue WRITE SetSelectedFontStylesValue)
    Q_PROPERTY(bool Indicator READ Indicator WRITE SetIndicator)
public:
    // Width of the arrow's margin; reserved on every item while Indicator is on,
    // so the texts do not jump when the selection moves.
    static constexpr int IndicatorMargin = 14;
    // Distance of an item's text from its left edge (after the margin).
    static constexpr int TextIndent = 2;

    explicit TPageList(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    // The selected item, -1 when none. An index outside the items selects none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Values of 0 and below are ignored.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TColor SelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(TColor color);
    TColor SelectedFontColor() const { return m_selectedFontColor; }
    void SetSelectedFontColor(TColor color);
    TFontStyles SelectedFontStyles() const { return m_selectedFontStyles; }
    void SetSelectedFontStyles(TFontStyles styles);
    bool Indicator() const { return m_indicator; }
    void SetIndicator(bool value);

    // Raised after the user chose an item with the mouse or the keyboard; the
    // selection has already moved.
    std::function<void(QObject *sender)> OnClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int SelectedFontStylesValue() const { return StylesToInt(m_selectedFontStyles); }
    void SetSelectedFontStylesValue(int value) { SetSelectedFontStyles(IntToStyles(value)); }
    void Click();

    int m_itemHeight = 16;
    TColor m_color = clWindow;
    TColor m_selectedColor = clWhite;
    TColor m_selectedFontColor = clBlack;
    TFontStyles m_selectedFontStyles;
    bool m_indicator = true;
    // A press beside the items must not clear the selection: the choice the
    // list shows is the page that is shown.
    bool m_pressBesideItems = false;
};
