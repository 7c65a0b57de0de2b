#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

#include "base/color.h"
#include "base/fontstyles.h"

class QScrollBar;

// A borderless list of strings that shows its selected item in colours of its
// own and, with Indicator, marks it with an arrow in a margin at the left. It
// knows nothing of pages: it shows strings and reports choices.
//
// It draws itself and makes a scroll bar only when its items overflow: a form
// may hold a page list on every page, and an item view per list would cost
// more than all the other elements of the page together.
class TPageList : public QWidget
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
    const QStringList &Items() const { return m_items; }
    int Count() const { return int(m_items.size()); }
    // The selected item, -1 when none. An index outside the items selects none.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);

    // Where an item is drawn now (after scrolling), empty for no item.
    QRect ItemRect(int index) const;
    // The item under a point of the list, -1 beside the items.
    int ItemAt(const QPoint &point) const;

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
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int SelectedFontStylesValue() const { return StylesToInt(m_selectedFontStyles); }
    void SetSelectedFontStylesValue(int value) { SetSelectedFontStyles(IntToStyles(value)); }
    void Click();
    int ScrollOffset() const;
    int ItemsWidth() const;
    void UpdateScrollBar();
    void ScrollIntoView(int index);
    void DrawItem(QPainter &painter, int index) const;

    QStringList m_items;
    int m_itemIndex = -1;
    int m_itemHeight = 16;
    TColor m_color = clWindow;
    TColor m_selectedColor = clWhite;
    TColor m_selectedFontColor = clBlack;
    TFontStyles m_selectedFontStyles;
    bool m_indicator = true;
    QScrollBar *m_scrollBar = nullptr;
    // Only a press on an item starts a choice: a press beside the items must
    // not clear the selection, as the choice the list shows is the page shown.
    bool m_choosing = false;
};
