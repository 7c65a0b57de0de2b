#include "controls/pagelist.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "base/widgetcolors.h"

namespace {

// Draws the items of a TPageList entirely by itself: the style's selection
// look would hide the list's own selected colours.
class TPageListItemDelegate : public QAbstractItemDelegate
{
public:
    explicit TPageListItemDelegate(TPageList *list) : QAbstractItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        QFont font = m_list->font();
        QColor textColor = ColorToQColor(FontColor(m_list, clWindowText));
        QColor brush = ColorToQColor(m_list->Color());
        if (selected) {
            brush = ColorToQColor(m_list->SelectedColor());
            textColor = ColorToQColor(m_list->SelectedFontColor());
            SetFontStyles(font, m_list->SelectedFontStyles());
        }

        painter->save();
        QRect rect = option.rect;
        painter->fillRect(rect, brush);
        if (m_list->Indicator()) {
            if (selected)
                DrawArrow(painter, rect, textColor);
            rect.setLeft(rect.left() + TPageList::IndicatorMargin);
        }
        painter->setFont(font);
        painter->setPen(textColor);
        painter->drawText(rect.adjusted(TPageList::TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), m_list->ItemHeight());
    }

private:
    // A right-pointing triangle that grows with the item height, as a symbol
    // glyph of the item's height would, but never leaves the margin.
    static void DrawArrow(QPainter *painter, const QRect &item, const QColor &color)
    {
        const int height = qBound(3, item.height() / 2, 2 * (TPageList::IndicatorMargin - 4)) | 1;
        const int width = height / 2 + 1;
        const int left = item.left() + (TPageList::IndicatorMargin - width) / 2;
        const int top = item.top() + (item.height() - height) / 2;
        const QPoint points[] = {{left, top}, {left + width - 1, top + height / 2}, {left, top + height - 1}};
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(color);
        painter->setBrush(color);
        painter->drawPolygon(points, 3);
    }

    TPageList *m_list;
};

} // namespace

TPageList::TPageList(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new TPageListItemDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    SetControlColor(this, m_color);
    resize(121, 97);
}

void TPageList::SetItems(const QStringList &items)
{
    clear();
    addItems(items);
}

int TPageList::ItemIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TPageList::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
}

void TPageList::SetItemHeight(int height)
{
    if (height <= 0 || height == m_itemHeight)
        return;
    m_itemHeight = height;
    doItemsLayout();
    viewport()->update();
}

void TPageList::SetColor(TColor color)
{
    m_color = color;
    SetControlColor(this, color);
    viewport()->update();
}

void TPageList::SetSelectedColor(TColor color)
{
    m_selectedColor = color;
    viewport()->update();
}

void TPageList::SetSelectedFontColor(TColor color)
{
    m_selectedFontColor = color;
    viewport()->update();
}

void TPageList::SetSelectedFontStyles(TFontStyles styles)
{
    m_selectedFontStyles = styles;
    viewport()->update();
}

void TPageList::SetIndicator(bool value)
{
    m_indicator = value;
    viewport()->update();
}

void TPageList::mousePressEvent(QMouseEvent *event)
{
    m_pressBesideItems = !indexAt(event->position().toPoint()).isValid();
    if (m_pressBesideItems) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TPageList::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressBesideItems && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void TPageList::mouseReleaseEvent(QMouseEvent *event)
{
    if (std::exchange(m_pressBesideItems, false)) {
        event->accept();
        return;
    }
    const bool chose = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    // The handler may move this list to another page; Qt's own handling of the
    // release has to be finished by then.
    QListWidget::mouseReleaseEvent(event);
    if (chose)
        Click();
}

void TPageList::keyPressEvent(QKeyEvent *event)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0)
        Click();
}

void TPageList::Click()
{
    if (OnClick)
        OnClick(this);
}
