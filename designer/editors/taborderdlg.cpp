/*
 * Lists the controls on the designed frame's active page that take the focus by Tab, lets the user
 * reorder them, and on OK numbers them in list order. SetTarget fills ControlList; each entry's
 * text is the control's name and class, and the control itself is stored under Qt::UserRole. Up
 * and Down go through Exchange, which swaps the contents of two entries and sets m_changed. Commit
 * reads the list back through ControlOf and gives each control its row number as its tab order.
 */
#include "designer/editors/taborderdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include "base/taborder.h"
#include "controls/winpages.h"
#include "core/vxframe.h"
#include "designer/editors/editorwidgets.h"
#include "designer/surface/designhook.h"
#include "designer/surface/fastframe.h"

namespace {

// Returns the control that SetTarget stored under Qt::UserRole, or null when the stored object is
// not a QWidget.
QWidget *ControlOf(const QListWidgetItem *item)
{
    return qobject_cast<QWidget *>(item->data(Qt::UserRole).value<QObject *>());
}

} // namespace

QList<QWidget *> TabOrderControls(const QWidget *page)
{
    QList<QWidget *> controls;
    if (!page)
        return controls;
    // Only direct children count, so controls nested in a panel are not listed. The test needs the
    // TabFocus bit: a control with ClickFocus or NoFocus is left out, while TabFocus, StrongFocus
    // and WheelFocus all pass.
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<TFastFrame *>(child) && (TDesignHook::OwnFocusPolicy(child) & Qt::TabFocus) == Qt::TabFocus)
            controls.append(child);
    // Ties keep the order of creation.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget *a, const QWidget *b) { return TabOrderOf(a) < TabOrderOf(b); });
    return controls;
}

TTabOrderDlg::TTabOrderDlg(QWidget *parent)
    : TVxPropEdit(parent),
      ControlList(new QListWidget(this)),
      UpButton(new QToolButton(this)),
      DownButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("TabOrderDlg"));
    setWindowTitle(tr("Edit Tab Order"));
    setFont(QFont(QStringLiteral("Tahoma")));
    resize(246, 241);
    ControlList->setObjectName(QStringLiteral("ControlList"));
    UpButton->setObjectName(QStringLiteral("UpButton"));
    DownButton->setObjectName(QStringLiteral("DownButton"));
    UpButton->setArrowType(Qt::UpArrow);
    DownButton->setArrowType(Qt::DownArrow);
    UpButton->setToolTip(tr("Move up"));
    DownButton->setToolTip(tr("Move down"));

    auto *label = new QLabel(tr("&Controls listed in tab order:"), this);
    label->setBuddy(ControlList);
    // OKButton is kept so that SetTarget can disable it when there is nothing to order.
    QDialogButtonBox *buttons = NewEditorButtons(this);
    OKButton = buttons->button(QDialogButtonBox::Ok);
    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    // The list spans rows 1 to 3, and only row 3 stretches, so the two arrow buttons stay together
    // at the top beside it.
    layout->addWidget(ControlList, 1, 0, 3, 1);
    layout->addWidget(UpButton, 1, 1);
    layout->addWidget(DownButton, 2, 1);
    layout->setRowStretch(3, 1);
    layout->addWidget(buttons, 4, 0, 1, 2);

    connect(UpButton, &QToolButton::clicked, this, &TTabOrderDlg::MoveUp);
    connect(DownButton, &QToolButton::clicked, this, &TTabOrderDlg::MoveDown);
}

void TTabOrderDlg::SetTarget(QObject *target)
{
    // Each new target starts unchanged, so an OK straight after opening closes as Cancel.
    m_changed = false;
    // A target that is not a TVxFrame leaves m_frame null, and the list stays empty.
    m_frame = qobject_cast<TVxFrame *>(target);
    ControlList->clear();
    const QList<QWidget *> controls = TabOrderControls(m_frame ? m_frame->ActivePage() : nullptr);
    for (QWidget *control : controls) {
        auto *item = new QListWidgetItem(control->objectName() + QStringLiteral(": ")
                                             + QString::fromLatin1(control->metaObject()->className()),
                                         ControlList);
        item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(control));
    }
    // With no controls, only Cancel can close the dialog.
    OKButton->setEnabled(!controls.isEmpty());
    // Selecting the first row gives Up and Down a row to act on from the start.
    if (!controls.isEmpty())
        ControlList->setCurrentRow(0);
}

void TTabOrderDlg::MoveUp()
{
    Exchange(-1);
}

void TTabOrderDlg::MoveDown()
{
    Exchange(1);
}

void TTabOrderDlg::Exchange(int delta)
{
    m_changed = true;
    const int row = ControlList->currentRow();
    const int other = row + delta;
    // Nothing is swapped without a selection (row -1) or at either end. For example, with 3 rows
    // and row 2 selected, Down gives other = 3, which is not below count(), so nothing moves.
    if (row >= 0 && other >= 0 && other < ControlList->count()) {
        QListWidgetItem *selected = ControlList->item(row);
        QListWidgetItem *neighbour = ControlList->item(other);
        // The two items stay in place and only their text and stored control are swapped, so the
        // current row number does not change.
        const QString text = selected->text();
        const QVariant control = selected->data(Qt::UserRole);
        selected->setText(neighbour->text());
        selected->setData(Qt::UserRole, neighbour->data(Qt::UserRole));
        neighbour->setText(text);
        neighbour->setData(Qt::UserRole, control);
    }
    // Focus goes back to the list after a tool button is clicked, so the arrow keys keep working
    // on the list.
    ControlList->setFocus();
}

int TTabOrderDlg::Commit(int result)
{
    // Without a move, even OK returns Rejected, and no tab order is written.
    if (!m_changed)
        return Rejected;
    if (result != Accepted)
        return result;
    // Row number becomes tab order. For a list A, B, C, C gets 2, B gets 1 and A gets 0. A row
    // whose control is not a QWidget is skipped, and its number is not used.
    for (int row = ControlList->count() - 1; row >= 0; --row)
        if (QWidget *control = ControlOf(ControlList->item(row)))
            SetTabOrder(control, row);
    return result;
}
