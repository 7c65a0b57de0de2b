/*
 * Two editors for a grid element. TVxGridPropEdit copies the element's grid into PreGrid in
 * SetTarget, and the author adds, deletes, moves and sizes columns there and types into its cells.
 * Commit copies PreGrid back to the element on OK, together with the row lock. Editing a column
 * opens TVxGridColPropEdit on PreGrid itself. That editor reads the current column in SetTarget
 * and on OK writes the title, width, alignment and read-only mark into PreGrid. Nothing reaches
 * the element until the outer editor is accepted.
 */
#include "designer/editors/gridpropedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/kostringgrid.h"
#include "controls/stylebuttons.h"
#include "designer/editors/editorwidgets.h"
#include "designer/editors/updown.h"
#include "elements/vxgrid.h"

TVxGridColPropEdit::TVxGridColPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      TitleEdit(new QLineEdit(this)),
      WidthEdit(new QLineEdit(this)),
      WidthUD(new TUpDown(MinWidth, MaxWidth, this)),
      ColumnNo(new QLabel(this)),
      AlignButtons(new TAlignButtons(this)),
      ReadOnlyCheck(new QCheckBox(tr("Read only"), this))
{
    setObjectName(QStringLiteral("VxGridColPropEdit"));
    setWindowTitle(tr("Edit Column"));
    resize(323, 139);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    WidthEdit->setObjectName(QStringLiteral("WidthEdit"));
    WidthUD->setObjectName(QStringLiteral("WidthUD"));
    ColumnNo->setObjectName(QStringLiteral("ColumnNo"));
    AlignButtons->setObjectName(QStringLiteral("AlignButtons"));
    ReadOnlyCheck->setObjectName(QStringLiteral("ReadOnlyCheck"));
    WidthEdit->setFixedWidth(48);
    WidthUD->setFixedSize(17, 22);
    // The width is typed in WidthEdit or stepped with WidthUD, and Commit takes it from WidthUD
    // after reading the edit back into it.
    WidthUD->SetAssociate(WidthEdit);
    AlignButtons->setFixedSize(TStyleButtons::DefaultWidth, TStyleButtons::DefaultHeight);

    auto *width = new QHBoxLayout;
    width->setSpacing(0);
    width->addWidget(WidthEdit);
    width->addWidget(WidthUD);
    width->addStretch();
    // Row 0 holds the column number across all three columns, row 1 the labels, row 2 the fields,
    // row 3 the check and row 4 the dialog buttons.
    auto *layout = new QGridLayout(this);
    layout->addWidget(ColumnNo, 0, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Title"), this), 1, 0);
    layout->addWidget(new QLabel(tr("Width"), this), 1, 1);
    layout->addWidget(new QLabel(tr("Alignment"), this), 1, 2);
    layout->addWidget(TitleEdit, 2, 0);
    layout->addLayout(width, 2, 1);
    layout->addWidget(AlignButtons, 2, 2);
    layout->addWidget(ReadOnlyCheck, 3, 0);
    layout->addWidget(NewEditorButtons(this), 4, 0, 1, 3);
    // Only the title column takes spare width.
    layout->setColumnStretch(0, 1);
}

void TVxGridColPropEdit::SetTarget(QObject *target)
{
    // A target that is not a TKoStringGrid leaves m_grid null, so the fields stay empty and Commit
    // writes nothing.
    m_grid = qobject_cast<TKoStringGrid *>(target);
    if (!m_grid)
        return;
    // The column is fixed here to the grid's current column, and Commit writes to that index even
    // if the current column changes later.
    m_col = m_grid->Col();
    // The title is the column's cell in row 0.
    TitleEdit->setText(m_grid->Cells(m_col, 0));
    WidthUD->SetPosition(m_grid->ColWidths(m_col));
    // m_col counts from 0 and the label counts from 1, so column index 2 shows "Column # 3".
    ColumnNo->setText(tr("Column # ") + QString::number(m_col + 1));
    AlignButtons->SetAlignmentInt(m_grid->ColAlignment(m_col));
    ReadOnlyCheck->setChecked(m_grid->ColReadOnly(m_col));
}

int TVxGridColPropEdit::Commit(int result)
{
    // A cancel, a grid that has been destroyed (QPointer clears itself), or a column index past
    // the grid's current column count writes nothing and passes the result on.
    if (result != Accepted || !m_grid || m_col >= m_grid->ColCount())
        return result;
    // A width typed and not yet left counts as left.
    WidthUD->ReadAssociate();
    m_grid->SetCells(m_col, 0, TitleEdit->text());
    m_grid->SetColWidths(m_col, WidthUD->Position());
    m_grid->SetColAlignment(m_col, AlignButtons->AlignmentInt());
    m_grid->SetColReadOnly(m_col, ReadOnlyCheck->isChecked());
    return result;
}

namespace {

// A speed button: a click leaves the focus where it is.
QToolButton *NewSpeedButton(const QString &text, const QString &hint, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    // Because the button takes no focus, a cell editor that is open in PreGrid stays focused
    // through the click, and EditColumn then finds it and closes it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TVxGridPropEdit::TVxGridPropEdit(QWidget *parent)
    : TVxPropEdit(parent),
      PreGrid(new TKoStringGrid(this)),
      AddButton(NewSpeedButton(tr("Add"), tr("Add a column"), QStringLiteral("AddButton"), this)),
      DeleteButton(NewSpeedButton(tr("Delete"), tr("Delete the current column"), QStringLiteral("DeleteButton"), this)),
      EditButton(NewSpeedButton(tr("Edit"), tr("Edit the current column"), QStringLiteral("EditButton"), this)),
      RowLockCheck(new QCheckBox(tr("Lock rows"), this))
{
    setObjectName(QStringLiteral("VxGridPropEdit"));
    resize(426, 232);
    PreGrid->setObjectName(QStringLiteral("PreGrid"));
    RowLockCheck->setObjectName(QStringLiteral("RowLockCheck"));
    RowLockCheck->setToolTip(tr("Prevent user from adding or delete rows"));
    PreGrid->setFixedSize(377, 120);
    // Columns can be dragged to a new order, and Commit carries that order to the element with the
    // rest of PreGrid.
    PreGrid->SetColMoving(true);
    // A double-click edits the column, not the cell.
    PreGrid->viewport()->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddButton);
    buttons->addWidget(DeleteButton);
    buttons->addWidget(EditButton);
    buttons->addStretch();
    buttons->addWidget(RowLockCheck);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PreGrid);
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(NewEditorButtons(this));

    connect(AddButton, &QToolButton::clicked, this, &TVxGridPropEdit::AddColumn);
    connect(DeleteButton, &QToolButton::clicked, this, &TVxGridPropEdit::DeleteColumn);
    connect(EditButton, &QToolButton::clicked, this, &TVxGridPropEdit::EditColumn);
    // The column editor always edits the current column, so a double-click on a header first makes
    // that header's column current.
    connect(PreGrid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int col) {
        PreGrid->SetCol(col);
        EditColumn();
    });
}

void TVxGridPropEdit::SetTarget(QObject *target)
{
    m_target = qobject_cast<TVxGrid *>(target);
    if (!m_target)
        return;
    // From here on, all edits go to this copy. A cancel leaves the element as it was.
    PreGrid->Assign(*m_target);
    RowLockCheck->setChecked(m_target->RowLock());
}

void TVxGridPropEdit::AddColumn()
{
    PreGrid->AddColumn();
    // The new column is the last one, and making it current is what makes EditColumn open it.
    PreGrid->SetCol(PreGrid->ColCount() - 1);
    // The title uses the count after the add, so a grid of 3 columns gets a fourth titled "Column
    // 4".
    PreGrid->SetCells(PreGrid->Col(), 0, tr("Column ") + QString::number(PreGrid->ColCount()));
    EditColumn();
}

void TVxGridPropEdit::DeleteColumn()
{
    PreGrid->DeleteCurrentColumn();
}

void TVxGridPropEdit::EditColumn()
{
    // Leaving the cell being typed into closes its editor; the cell already
    // holds what was typed.
    if (QWidget *focused = focusWidget(); focused && PreGrid->viewport()->isAncestorOf(focused))
        PreGrid->setFocus();
    // The editor lives on the stack and is gone when RunEditor returns.
    TVxGridColPropEdit editor(this);
    // The target is PreGrid and not the element, so an accepted column edit changes only the
    // working copy.
    editor.SetTarget(PreGrid);
    RunEditor(editor);
}

bool TVxGridPropEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click in the cell area is consumed here and never reaches the grid, so it opens the
    // column editor for the current column instead of a cell editor. Other events take the base
    // class's path.
    if (watched == PreGrid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        EditColumn();
        return true;
    }
    return TVxPropEdit::eventFilter(watched, event);
}

int TVxGridPropEdit::Commit(int result)
{
    if (result != Accepted || !m_target)
        return result;
    // The element takes everything PreGrid holds: the columns, their order, titles, widths,
    // alignments, read-only marks and cells.
    m_target->Assign(*PreGrid);
    m_target->SetRowLock(RowLockCheck->isChecked());
    return result;
}
