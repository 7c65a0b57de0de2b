#pragma once

#include <QPointer>

#include "designer/editors/vxpropedit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TAlignButtons;
class TKoStringGrid;
class TUpDown;
class TVxGrid;

// One column of a grid: its title, width (10 to 1000), alignment and
// read-only mark. The target is the grid; the column is its current one,
// and OK writes the four values back to it.
class TVxGridColPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    static constexpr int MinWidth = 10;
    static constexpr int MaxWidth = 1000;

    explicit TVxGridColPropEdit(QWidget *parent = nullptr);

    QLineEdit *TitleEdit;
    QLineEdit *WidthEdit;
    // Bound to WidthEdit.
    TUpDown *WidthUD;
    // "Column # " and the column's number counted from 1.
    QLabel *ColumnNo;
    TAlignButtons *AlignButtons;
    QCheckBox *ReadOnlyCheck;

    void SetTarget(QObject *target) override;

protected:
    int Commit(int result) override;

private:
    QPointer<TKoStringGrid> m_grid;
    int m_col = 0;
};

// The grid: PreGrid is a working copy of the element's grid (columns,
// titles, widths, alignments, read-only marks and the cells) that the author
// sizes, moves and types into; the buttons add, delete and edit columns.
// OK copies PreGrid to the element and sets its row lock.
class TVxGridPropEdit : public TVxPropEdit
{
    Q_OBJECT
public:
    explicit TVxGridPropEdit(QWidget *parent = nullptr);

    TKoStringGrid *PreGrid;
    QToolButton *AddButton;
    QToolButton *DeleteButton;
    QToolButton *EditButton;
    QCheckBox *RowLockCheck;

    void SetTarget(QObject *target) override;

    // A column at the end, titled "Column " and the new count, then edited.
    // A grid that has all the columns it can hold gets none, and its last
    // column takes that title and is edited.
    void AddColumn();
    void DeleteColumn();
    // The current column in the column editor, shown modally.
    void EditColumn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int Commit(int result) override;

private:
    QPointer<TVxGrid> m_target;
};
