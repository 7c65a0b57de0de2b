/*
 * A string grid on a table view: row 0 holds the column titles, shown as the header, and grid row
 * n is model row n - 1. The model stores titles and cells, the delegate paints with per-column
 * alignment and commits every keystroke, and the grid keeps per-column alignment and read-only
 * marks in fixed arrays. Until the grid is first shown, painted or sent a key, the model is not
 * attached and the current cell and column widths live in m_col, m_row and m_colWidths; EnsureView
 * hands them over. Edits and row or column changes set the modified flag.
 */
#include "controls/kostringgrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

// The data rows and titles. The title row is not a model row: the view shows
// it as the header, which keeps it fixed and never lets it become current.
class TKoStringGridModel : public QAbstractTableModel
{
public:
    explicit TKoStringGridModel(TKoStringGrid *grid) : QAbstractTableModel(grid), m_grid(grid) { }

    // Only the invalid root has rows or columns, since the model is a flat table.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_titles.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_rows[index.row()][index.column()];
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        SetCell(index.column(), index.row(), value.toString());
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
            return {};
        if (role == Qt::DisplayRole)
            return m_titles[section];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Read-only columns can still be current; they only refuse the editor.
        if (!m_grid->ColReadOnly(index.column()))
            result |= Qt::ItemIsEditable;
        return result;
    }

    QString Cell(int col, int dataRow) const { return m_rows[dataRow][col]; }
    void SetCell(int col, int dataRow, const QString &text)
    {
        m_rows[dataRow][col] = text;
        const QModelIndex changed = index(dataRow, col);
        Q_EMIT dataChanged(changed, changed);
    }
    QString Title(int col) const { return m_titles[col]; }
    void SetTitle(int col, const QString &text)
    {
        m_titles[col] = text;
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    }

    void InsertRow(int dataRow)
    {
        beginInsertRows({}, dataRow, dataRow);
        // The new row gets one empty string per column, so every row stays as wide as the titles.
        m_rows.insert(dataRow, QStringList(m_titles.size()));
        endInsertRows();
    }
    void RemoveRow(int dataRow)
    {
        beginRemoveRows({}, dataRow, dataRow);
        m_rows.removeAt(dataRow);
        endRemoveRows();
    }
    void ClearRow(int dataRow)
    {
        m_rows[dataRow].fill(QString());
        Q_EMIT dataChanged(index(dataRow, 0), index(dataRow, columnCount() - 1));
    }
    void SetRowCount(int dataRows)
    {
        const int current = rowCount();
        // Grows by appending empty rows or shrinks from the end, inside the begin and end calls so
        // the view stays in step; an equal count does nothing.
        if (dataRows > current) {
            beginInsertRows({}, current, dataRows - 1);
            while (m_rows.size() < dataRows)
                m_rows.append(QStringList(m_titles.size()));
            endInsertRows();
        } else if (dataRows < current) {
            beginRemoveRows({}, dataRows, current - 1);
            m_rows.resize(dataRows);
            endRemoveRows();
        }
    }

    void SetColCount(int cols)
    {
        const int current = columnCount();
        // Titles and every row are resized together, so new columns hold empty strings in each
        // row.
        if (cols > current) {
            beginInsertColumns({}, current, cols - 1);
            Resize(cols);
            endInsertColumns();
        } else if (cols < current) {
            beginRemoveColumns({}, cols, current - 1);
            Resize(cols);
            endRemoveColumns();
        }
    }
    void RemoveColumn(int col)
    {
        beginRemoveColumns({}, col, col);
        m_titles.removeAt(col);
        for (QStringList &row : m_rows)
            row.removeAt(col);
        endRemoveColumns();
    }
    // Both lists move the same way, and all headers and cells are reported changed rather than a
    // column move, because the header's sections stay in model order.
    void MoveColumn(int from, int to)
    {
        m_titles.move(from, to);
        for (QStringList &row : m_rows)
            row.move(from, to);
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    void Resize(int cols)
    {
        m_titles.resize(cols);
        for (QStringList &row : m_rows)
            row.resize(cols);
    }

    TKoStringGrid *m_grid;
    QStringList m_titles;
    QList<QStringList> m_rows;
};

// Draws cells in the grid's own way and keeps the cells current while the
// user types, as the in-place editor of a string grid does.
class TKoStringGridDelegate : public QStyledItemDelegate
{
public:
    explicit TKoStringGridDelegate(TKoStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) { }

    // Each user edit commits at once, so Cells returns the typed text while the editor is still
    // open.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        auto *self = const_cast<TKoStringGridDelegate *>(this);
        QObject::connect(editor, &QLineEdit::textEdited, self, [self, editor] { Q_EMIT self->commitData(editor); });
        return editor;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        // The style draws the background and focus without the text, which is then drawn by hand
        // with the column's alignment and a 2-pixel inset.
        cell.text.clear();
        const QWidget *widget = cell.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        Qt::Alignment horizontal = Qt::AlignLeft;
        switch (m_grid->ColAlignment(index.column())) {
        case TKoStringGrid::taRightJustify:
            horizontal = Qt::AlignRight;
            break;
        case TKoStringGrid::taCenter:
            horizontal = Qt::AlignHCenter;
            break;
        default:
            break;
        }
        const bool selected = cell.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(cell.rect.adjusted(2, 2, 0, 0), int(horizontal | Qt::AlignTop), text);
        painter->restore();
    }

protected:
    // Keys typed inside an open editor pass through here, so they too mark the grid modified.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_grid->NoteTypedKey(static_cast<QKeyEvent *>(event));
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TKoStringGrid *m_grid;
};

TKoStringGrid::TKoStringGrid(QWidget *parent)
    : QTableView(parent), m_model(new TKoStringGridModel(this)), m_delegate(new TKoStringGridDelegate(this))
{
    setItemDelegate(m_delegate);
    // A string grid marks its current cell with the focus frame only.
    setSelectionMode(QAbstractItemView::NoSelection);
    // No single-click trigger: a click only moves the current cell, and editing starts on a key or
    // a double click.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *titles = horizontalHeader();
    titles->setMinimumSectionSize(0);
    titles->setDefaultSectionSize(DefaultColWidth);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);
    titles->setHighlightSections(false);
    titles->setSectionsClickable(true);
    // The title header is one pixel taller than a data row; rows have a fixed height and no row
    // header.
    titles->setFixedHeight(DefaultRowHeight + 1);
    // A title click only changes the current column; the table view would
    // also move the current cell to the top row.
    disconnect(titles, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(titles, &QHeaderView::sectionEntered, this, nullptr);
    connect(titles, &QHeaderView::sectionClicked, this, [this](int col) { TitleClicked(col); });
    connect(titles, &QHeaderView::sectionMoved, this,
            [this](int logical, int oldVisual, int newVisual) { SectionMoved(logical, oldVisual, newVisual); });
    connect(titles, &QHeaderView::sectionResized, this, [this] { SectionResized(); });

    resize(320, 120);
    // Before the view is ready these calls only fill the model and m_col and m_row: two titled
    // columns, one data row, current cell at column 0, row 1.
    SetColCount(2);
    SetRowCount(2);
    SetCells(0, 0, QStringLiteral("Column 1"));
    SetCells(1, 0, QStringLiteral("Column 2"));
    SetCurrentCell(0, 1);
}

TKoStringGrid::~TKoStringGrid() = default;

// Runs once. The stored widths are applied with m_restoringSections set, so SectionResized ignores
// them, and are then dropped, since the header holds the widths from here on; the stored current
// cell goes to the view as model row m_row - 1.
void TKoStringGrid::EnsureView()
{
    if (m_viewReady)
        return;
    m_viewReady = true;
    setModel(m_model);
    QHeaderView *titles = horizontalHeader();
    m_restoringSections = true;
    for (int col = 0; col < m_colWidths.size(); ++col)
        titles->resizeSection(col, m_colWidths[col]);
    m_restoringSections = false;
    m_colWidths.clear();
    setCurrentIndex(m_model->index(m_row - 1, m_col));
}

bool TKoStringGrid::event(QEvent *event)
{
    // Rendering a page that was never shown paints the grid without showing it.
    if (event->type() == QEvent::Paint)
        EnsureView();
    return QTableView::event(event);
}

void TKoStringGrid::showEvent(QShowEvent *event)
{
    EnsureView();
    QTableView::showEvent(event);
}

int TKoStringGrid::ColCount() const
{
    return m_model->columnCount();
}

// A request for 0 columns gives 1, and one for more than MaxColumns gives MaxColumns.
void TKoStringGrid::SetColCount(int count)
{
    // Files may ask for more columns than the flag arrays cover.
    m_model->SetColCount(std::clamp(count, 1, MaxColumns));
    if (!m_viewReady && m_colWidths.size() > ColCount())
        m_colWidths.resize(ColCount()); // columns added later start at the default width
    // Re-clamps the current cell, so a cell in a removed column moves to the new last column.
    SetCurrentCell(Col(), Row());
}

int TKoStringGrid::RowCount() const
{
    return m_model->rowCount() + 1;
}

void TKoStringGrid::SetRowCount(int count)
{
    // At least one data row always remains: a count of 0, 1 or 2 gives RowCount 2.
    m_model->SetRowCount(std::max(count, 2) - 1);
    SetCurrentCell(Col(), Row());
}

QString TKoStringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return QString();
    // Row 0 reads a title; out-of-range positions read as an empty string.
    return row == 0 ? m_model->Title(col) : m_model->Cell(col, row - 1);
}

void TKoStringGrid::SetCells(int col, int row, const QString &text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return;
    if (row == 0)
        m_model->SetTitle(col, text);
    else
        m_model->SetCell(col, row - 1, text);
}

int TKoStringGrid::ColWidths(int col) const
{
    if (!m_viewReady) {
        if (col < 0 || col >= ColCount())
            return 0;
        // Before the view exists, columns beyond the stored list report the default width.
        return col < m_colWidths.size() ? m_colWidths[col] : DefaultColWidth;
    }
    return horizontalHeader()->sectionSize(col);
}

void TKoStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    if (!m_viewReady) {
        // Pads with default widths, so a later column can be set before earlier ones.
        while (m_colWidths.size() <= col)
            m_colWidths.append(DefaultColWidth);
        m_colWidths[col] = std::max(width, 0);
        return;
    }
    horizontalHeader()->resizeSection(col, std::max(width, 0));
}

int TKoStringGrid::Col() const
{
    if (!m_viewReady)
        return m_col;
    // Once the view is attached its current index is the only record; with none it reports column
    // 0, row 1.
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

int TKoStringGrid::Row() const
{
    if (!m_viewReady)
        return m_row;
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

void TKoStringGrid::SetCol(int col)
{
    SetCurrentCell(col, Row());
}

void TKoStringGrid::SetRow(int row)
{
    SetCurrentCell(Col(), row);
}

void TKoStringGrid::SetCurrentCell(int col, int row)
{
    // The current cell is never in the title row: row 0 becomes 1, and row 9 in a 5-row grid
    // becomes 4.
    col = std::clamp(col, 0, ColCount() - 1);
    row = std::clamp(row, 1, RowCount() - 1);
    if (!m_viewReady) {
        m_col = col;
        m_row = row;
        return;
    }
    const QModelIndex target = m_model->index(row - 1, col);
    if (currentIndex() != target)
        setCurrentIndex(target);
}

void TKoStringGrid::AddColumn()
{
    // At MaxColumns nothing changes, not even the modified flag.
    if (ColCount() >= MaxColumns)
        return;
    m_model->SetColCount(ColCount() + 1);
    m_modified = true;
}

void TKoStringGrid::DeleteCurrentColumn()
{
    // The only remaining column is never removed, yet the grid still counts as modified.
    if (ColCount() > 1) {
        const int col = Col();
        m_model->RemoveColumn(col);
        if (!m_viewReady && col < m_colWidths.size())
            m_colWidths.removeAt(col);
        // The marks belong to the columns, so they move up with them.
        std::move(m_alignment.begin() + col + 1, m_alignment.end(), m_alignment.begin() + col);
        std::move(m_readOnly.begin() + col + 1, m_readOnly.end(), m_readOnly.begin() + col);
        // The shift leaves the last slot duplicated, so it is reset to zero.
        m_alignment.back() = 0;
        m_readOnly.back() = 0;
        // The same column number stays current, now showing the column that followed, or the new
        // last column.
        SetCurrentCell(col, Row());
    }
    m_modified = true;
}

void TKoStringGrid::AppendRow()
{
    m_model->InsertRow(m_model->rowCount());
    m_modified = true;
}

void TKoStringGrid::InsertRow()
{
    const int col = Col();
    const int row = Row();
    // The view's current index moves down with its row, so it is set back to the same position,
    // which is now the new empty row.
    m_model->InsertRow(row - 1);
    SetCurrentCell(col, row);
    m_modified = true;
}

// With one data row left, Delete empties it instead, so the grid never loses its last data row.
void TKoStringGrid::DeleteCurrentRow()
{
    // An open editor follows its cell, so clearing the row empties it too.
    if (RowCount() == 2)
        ClearRow(Row());
    else
        DeleteRowAt(Row());
    viewport()->update();
    m_modified = true;
}

void TKoStringGrid::DeleteRowAt(int row)
{
    const int col = Col();
    m_model->RemoveRow(row - 1);
    // Keeps the position, landing on the row that moved up, or on the new last row when the last
    // was removed.
    SetCurrentCell(col, row);
}

void TKoStringGrid::ClearRow(int row)
{
    m_model->ClearRow(row - 1);
}

bool TKoStringGrid::IsCurrentRowEmpty() const
{
    const int row = Row();
    for (int col = 0; col < ColCount(); ++col)
        if (!Cells(col, row).isEmpty())
            return false;
    return true;
}

void TKoStringGrid::Reset()
{
    // Leaves one column with an empty title and one empty data row, and clears the modified flag.
    SetColCount(1);
    SetRowCount(2);
    SetCells(0, 0, QString());
    SetCells(0, 1, QString());
    m_modified = false;
}

void TKoStringGrid::TrimEmptyRows()
{
    // Walks up from the last row, deleting while empty, and stops at the first row with text; row
    // 1 is never removed, and the current row moves along.
    for (int row = RowCount() - 1; row >= 2; --row) {
        SetRow(row);
        if (!IsCurrentRowEmpty())
            break;
        DeleteRowAt(row);
    }
}

int TKoStringGrid::ColAlignment(int col) const
{
    // A col equal to ColCount passes this check and still fits, as the arrays hold MaxColumns + 1
    // entries and ColCount never exceeds MaxColumns.
    if (col < 0 || col > ColCount())
        return taLeftJustify;
    return m_alignment[col];
}

void TKoStringGrid::SetColAlignment(int col, int alignment)
{
    if (col < 0 || col > ColCount())
        return;
    m_alignment[col] = quint8(alignment);
    viewport()->update();
}

bool TKoStringGrid::ColReadOnly(int col) const
{
    // Out-of-range columns count as read-only, so the model never offers an editor there.
    if (col < 0 || col > ColCount())
        return true;
    return m_readOnly[col] != 0;
}

void TKoStringGrid::SetColReadOnly(int col, bool readOnly)
{
    if (col < 0 || col > ColCount())
        return;
    m_readOnly[col] = readOnly ? 1 : 0;
    viewport()->update();
}

void TKoStringGrid::Assign(const TKoStringGrid &source)
{
    // Reset first, so no old cells survive; rows are sized before columns, each column is copied
    // with its title row, and trailing empty rows are then dropped.
    Reset();
    SetRowCount(source.RowCount());
    SetColCount(source.ColCount());
    for (int col = 0; col < ColCount(); ++col) {
        SetColWidths(col, source.ColWidths(col));
        SetColAlignment(col, source.ColAlignment(col));
        SetColReadOnly(col, source.ColReadOnly(col));
        for (int row = 0; row < RowCount(); ++row)
            SetCells(col, row, source.Cells(col, row));
    }
    TrimEmptyRows();
    m_modified = true;
}

void TKoStringGrid::SetColMoving(bool value)
{
    horizontalHeader()->setSectionsMovable(value);
}

void TKoStringGrid::keyPressEvent(QKeyEvent *event)
{
    // A key can be sent straight to a grid that was never shown; the view's
    // own key handling needs the cells.
    EnsureView();
    // m_rowLock switches the row-editing keys off; the view's own navigation below still runs.
    if (!m_rowLock) {
        switch (event->key()) {
        case Qt::Key_Up:
            // Up from an empty last row removes that row when at least one data row remains; the
            // clamp in DeleteRowAt moves the current cell up, not the view.
            if (IsCurrentRowEmpty() && Row() == RowCount() - 1 && RowCount() > 2) {
                DeleteRowAt(Row());
                m_modified = true;
                event->accept();
                return;
            }
            break;
        // m_atLastRow comes from the previous key release; after AppendRow the view's own Down
        // handling below moves into the new row.
        case Qt::Key_Down:
            // Only a second Down on the last row adds one: the Down that
            // reached the last row must not.
            if (m_atLastRow)
                AppendRow();
            break;
        case Qt::Key_Insert:
            InsertRow();
            event->accept();
            return;
        case Qt::Key_Delete:
            DeleteCurrentRow();
            event->accept();
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
    // Any key with text that reaches the grid itself also counts as an edit, just as keys do
    // inside an open editor.
    NoteTypedKey(event);
}

void TKoStringGrid::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    // Recorded on release, after the view has moved, so the next Down press knows whether it
    // started on the last row.
    m_atLastRow = Row() == RowCount() - 1;
}

void TKoStringGrid::NoteTypedKey(const QKeyEvent *event)
{
    // Backspace and Escape are characters too; Delete comes as a key only.
    const QString text = event->text();
    // Key text for Tab, Return and DEL does not count: typing "a" sets the modified flag, Tab does
    // not.
    if (text.isEmpty() || text == QLatin1String("\t") || text == QLatin1String("\r") || text == QLatin1String("\x7f"))
        return;
    m_modified = true;
}

void TKoStringGrid::TitleClicked(int col)
{
    // Keeps the current row, so OnTitleClick sees the clicked column as current.
    SetCol(col);
    if (OnTitleClick)
        OnTitleClick(this);
}

void TKoStringGrid::SectionMoved(int logical, int oldVisual, int newVisual)
{
    Q_UNUSED(logical);
    // The move back below raises sectionMoved again, and the flag stops that from recursing.
    if (m_restoringSections)
        return;
    // Keep the header's sections in model order and move the column's data
    // instead, so column numbers stay the cells' positions.
    QList<int> widths;
    // Widths are read per logical column before anything moves; moving column 0 to 2 with widths
    // [50, 60, 70] gives [60, 70, 50].
    for (int col = 0; col < ColCount(); ++col)
        widths.append(ColWidths(col));
    m_restoringSections = true;
    horizontalHeader()->moveSection(newVisual, oldVisual);

    widths.move(oldVisual, newVisual);
    m_model->MoveColumn(oldVisual, newVisual);
    // Shifts the marks between the two positions by one and drops the moved mark in at newVisual,
    // as QList::move does: [a, b, c] moved from 0 to 2 becomes [b, c, a].
    const auto moveMark = [oldVisual, newVisual](std::array<quint8, MaxColumns + 1> &marks) {
        const quint8 moved = marks[oldVisual];
        if (oldVisual < newVisual)
            std::move(marks.begin() + oldVisual + 1, marks.begin() + newVisual + 1, marks.begin() + oldVisual);
        else
            std::move_backward(marks.begin() + newVisual, marks.begin() + oldVisual, marks.begin() + oldVisual + 1);
        marks[newVisual] = moved;
    };
    moveMark(m_alignment);
    moveMark(m_readOnly);
    // Widths are reapplied by position so each follows its data; the flag is still set, so no
    // resize is reported.
    for (int col = 0; col < ColCount(); ++col)
        SetColWidths(col, widths[col]);
    m_restoringSections = false;
    // The moved column becomes current before OnColumnMoved receives the old and new positions.
    SetCol(newVisual);
    if (OnColumnMoved)
        OnColumnMoved(this, oldVisual, newVisual);
}

void TKoStringGrid::SectionResized()
{
    if (m_restoringSections)
        return;
    // A width change is reported as a move from 0 to 0; restores under the flag, and resizes while
    // the grid lacks focus, raise nothing.
    if (hasFocus() && OnColumnMoved)
        OnColumnMoved(this, 0, 0);
}
