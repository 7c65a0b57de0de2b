#pragma once

#include <QTableView>

#include <array>
#include <functional>

class TKoStringGridModel;
class TKoStringGridDelegate;

// A string table with one fixed title row. Rows are numbered as the form
// files number them: row 0 holds the column titles (shown as the header), the
// data rows follow from 1, and RowCount() includes the title row. Cells are
// addressed (column, row). Each column has its own alignment and read-only
// mark; the keyboard adds, inserts and deletes data rows unless RowLock is set.
//
// The table view is joined to the cells only when the grid is first shown or
// painted: joining costs more than the rest of the grid, and a long form
// shows few of its grids at once. Until then this class keeps the current
// cell and the column widths itself, so its own interface behaves the same.
class TKoStringGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool RowLock READ RowLock WRITE SetRowLock)
public:
    using TNotifyEvent = std::function<void(TKoStringGrid *sender)>;
    using TMovedEvent = std::function<void(TKoStringGrid *sender, int fromIndex, int toIndex)>;

    // The flag arrays hold one slot beyond the last column, so they stay
    // addressable at index = column count.
    static constexpr int MaxColumns = 255;
    static constexpr int DefaultRowHeight = 16;
    static constexpr int DefaultColWidth = 120;

    enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

    explicit TKoStringGrid(QWidget *parent = nullptr);
    ~TKoStringGrid() override;

    // Size of the table; at least one column and two rows (titles and one data row).
    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);

    // The current cell; its row is always a data row.
    int Col() const;
    int Row() const;
    void SetCol(int col);
    void SetRow(int row);

    void AddColumn();
    void DeleteCurrentColumn();
    void AppendRow();
    void InsertRow();
    void DeleteCurrentRow();
    bool IsCurrentRowEmpty() const;
    void Reset();
    void TrimEmptyRows();

    // 0 left, 1 right, 2 centre.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    bool ColReadOnly(int col) const;
    void SetColReadOnly(int col, bool readOnly);

    // Copies size, cells, widths, alignments and read-only marks, then drops
    // trailing empty rows.
    void Assign(const TKoStringGrid &source);

    // Set by every change the user or one of the row and column operations
    // makes; the owner reads and clears it.
    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }

    bool RowLock() const { return m_rowLock; }
    void SetRowLock(bool value) { m_rowLock = value; }

    // Lets the user drag columns to another place; off unless the owner wants it.
    void SetColMoving(bool value);

    // Joins the view to the cells now. QTableView's own interface (model,
    // headers, index rectangles) sees the cells only after this; showing or
    // painting the grid does it.
    void EnsureView();

    TNotifyEvent OnTitleClick;
    // Raised when the user moves a column, and with both indexes 0 when the
    // user sizes one while the grid has the focus.
    TMovedEvent OnColumnMoved;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    friend class TKoStringGridDelegate;

    void SetCurrentCell(int col, int row);
    void DeleteRowAt(int row);
    void ClearRow(int row);
    void TitleClicked(int col);
    void SectionMoved(int logical, int oldVisual, int newVisual);
    void SectionResized();
    void NoteTypedKey(const QKeyEvent *event);

    TKoStringGridModel *m_model;
    TKoStringGridDelegate *m_delegate;
    std::array<quint8, MaxColumns + 1> m_alignment{};
    std::array<quint8, MaxColumns + 1> m_readOnly{};
    bool m_atLastRow = false;
    bool m_modified = false;
    bool m_rowLock = false;
    bool m_restoringSections = false;
    // Kept here until the view is joined.
    bool m_viewReady = false;
    int m_col = 0;
    int m_row = 1;
    QList<int> m_colWidths;
};
