#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

#include "base/color.h"

// A row of tabs hanging from its top edge, as under a sheet of paper. It
// knows nothing of pages: it shows strings and reports choices. Tabs that do
// not fit are cut off at the right edge.
class TTabrow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList Tabs READ Tabs WRITE SetTabs)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE SetTabIndex)
    Q_PROPERTY(int BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(int SelectedColor READ SelectedColor WRITE SetSelectedColor)
    Q_PROPERTY(int UnselectedColor READ UnselectedColor WRITE SetUnselectedColor)
public:
    // Room before the first tab, and how far neighbouring tabs overlap with
    // their slanted sides.
    static constexpr int StartMargin = 5;
    static constexpr int Slant = 5;

    explicit TTabrow(QWidget *parent = nullptr);

    const QStringList &Tabs() const { return m_tabs; }
    // Keeps the selected tab while it still exists, else selects none.
    void SetTabs(const QStringList &tabs);
    // The selected tab, -1 when none. Indexes outside the tabs are ignored.
    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int index);

    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor color);
    TColor SelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(TColor color);
    TColor UnselectedColor() const { return m_unselectedColor; }
    void SetUnselectedColor(TColor color);

    // The bounds of a tab, slanted sides included.
    QRect TabRect(int index) const;
    // The tab under Pos, -1 beside the tabs. Where two tabs overlap, each owns
    // half of the overlap.
    int TabAt(const QPoint &pos) const;

    // Raised after the user chose a tab; TabIndex has already moved.
    std::function<void(QObject *sender)> OnClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<QRect> TabRects() const;
    QString CacheKey(qreal ratio) const;
    void PaintRow(QPainter &painter) const;
    void PaintTab(QPainter &painter, const QRect &rect, int index) const;

    QStringList m_tabs;
    int m_tabIndex = -1;
    int m_pressedTab = -1;
    TColor m_backgroundColor = clWhite;
    TColor m_selectedColor = clSilver;
    TColor m_unselectedColor = clWhite;
};
