/*
 * Builds a fixed key column and an editable value column, tracks the one editor open on a value,
 * and turns Enter into OnEnter. TValueDelegate records each editor it creates and routes that
 * editor's keys through the grid's eventFilter. Enter there commits the value with m_entering set
 * and then calls OnEnter, while Enter on the grid itself calls OnEnter directly. CommitOpenEditor
 * forgets the editor before committing, so each editor is committed at most once.
 */
#include "designer/surface/valuelist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolButton>

// Notes the editor it opens, so the grid can close it on request, and tells
// the grid of Enter in it once the value is in.
class TValueDelegate : public QStyledItemDelegate
{
public:
    explicit TValueDelegate(TValueList *list) : QStyledItemDelegate(list), m_list(list) { }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // m_editor is a QPointer, so it reads none once the editor is deleted.
        m_list->m_editor = editor;
        // Event filters run most recent first, so the grid sees the editor's keys before the
        // delegate's own Enter handling does.
        editor->installEventFilter(m_list);
        return editor;
    }

private:
    TValueList *m_list;
};

TValueList::TValueList(const QStringList &keys, QWidget *parent) : QTableWidget(int(keys.size()), 2, parent)
{
    setItemDelegateForColumn(1, new TValueDelegate(this));
    setHorizontalHeaderLabels({ tr("Property"), tr("Value") });
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(16);
    verticalHeader()->setDefaultSectionSize(16);
    horizontalHeader()->setFixedHeight(18);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 97);
    setColumnWidth(1, 97);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Moving onto a value cell, clicking it or typing on it opens its editor.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setToolTip(tr("Property list"));
    setBackgroundRole(QPalette::Button);
    for (int row = 0; row < keys.size(); ++row) {
        auto *key = new QTableWidgetItem(keys[row]);
        // Keys are only enabled, neither selectable nor editable.
        key->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, key);
        setItem(row, 1, new QTableWidgetItem());
    }
}

QString TValueList::Key(int row) const
{
    const QTableWidgetItem *cell = item(row, 0);
    // A row outside the grid gives an empty string, and SetValue likewise ignores it.
    return cell ? cell->text() : QString();
}

QString TValueList::Value(int row) const
{
    const QTableWidgetItem *cell = item(row, 1);
    return cell ? cell->text() : QString();
}

void TValueList::SetValue(int row, const QString &value)
{
    if (QTableWidgetItem *cell = item(row, 1))
        cell->setText(value);
}

void TValueList::SetEllipsisRow(int row, const QString &value)
{
    QTableWidgetItem *cell = item(row, 1);
    cell->setText(value);
    // Without ItemIsEditable, neither EditValue nor the edit triggers open an editor on this row.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *holder = new QWidget;
    // Covers the item's own text, which stays for whoever reads the value.
    holder->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new QLabel(value), 1);
    auto *button = new QToolButton;
    button->setText(QStringLiteral("..."));
    // The button takes no focus, so clicking it leaves the focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 15);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this] {
        if (OnEllipsisClick)
            OnEllipsisClick();
    });
    setCellWidget(row, 1, holder);
}

void TValueList::CommitOpenEditor()
{
    if (QWidget *editor = m_editor) {
        // Cleared first, so a nested call during the commit finds no editor; commitData writes the
        // editor's text into the item, which raises itemChanged.
        m_editor = nullptr;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TValueList::EditValue(int row)
{
    setCurrentCell(row, 1);
    // A row that is not editable, such as the ellipsis row, only becomes current.
    if (item(row, 1)->flags() & Qt::ItemIsEditable)
        editItem(item(row, 1));
}

void TValueList::keyPressEvent(QKeyEvent *event)
{
    // Enter on the grid with no editor open goes to OnEnter instead of the table's own handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        if (OnEnter)
            OnEnter(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TValueList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The value goes in first; then the row is checked and applied.
            const int row = currentRow();
            // m_entering tells itemChanged handlers that OnEnter follows, so they can leave the
            // check to it.
            m_entering = true;
            CommitOpenEditor();
            m_entering = false;
            if (OnEnter)
                OnEnter(row);
            // Consumed, so the delegate does not handle this Enter as well.
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}
