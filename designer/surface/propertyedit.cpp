/*
 * Shows and applies the position, size, hint and name of the one selected element in a grid under
 * the element list. NotifyChange decides whether the grid is filled or blanked, and ShowValues
 * fills it with m_filling set so that filling marks nothing. A typed value reaches ValueChanged,
 * and Enter reaches EnterPressed. Both lead to Validate, which either refuses the value and
 * reopens its editor, or calls Apply. Apply sets the whole grid on the element and pushes an undo
 * step when its snapshot changed.
 */
#include "designer/surface/propertyedit.h"

#include <QComboBox>
#include <QTimer>

#include "base/componentquery.h"
#include "base/vxapplication.h"
#include "base/vxerror.h"
#include "core/xmllink.h"
#include "designer/surface/designcommands.h"
#include "designer/surface/designhook.h"
#include "designer/surface/valuelist.h"

namespace {

// A typed number, or nothing for text that is no integer.
std::optional<int> IntegerValue(const QString &text)
{
    // Surrounding spaces are trimmed. Empty or non-numeric text gives nothing, which callers turn
    // into a default.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

TPropertyEdit::TPropertyEdit(QWidget *parent)
    : THookList(parent),
      Values(new TValueList({ QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                              QStringLiteral("Height"), QStringLiteral("Hint"), QStringLiteral("Name"),
                              QStringLiteral("More") },
                            this))
{
    resize(201, 169);
    Values->setFocusPolicy(Qt::ClickFocus);
    Values->SetEllipsisRow(rowMore, tr("Property editor.."));
    // Enter checks and applies the row, while the ellipsis button opens the current element's own
    // editor without any check.
    Values->OnEnter = [this](int row) { EnterPressed(row); };
    Values->OnEllipsisClick = [this] {
        if (Current)
            RaiseEdit(Current->Control());
    };
    connect(Values, &QTableWidget::itemChanged, this, &TPropertyEdit::ValueChanged);
    setFocusPolicy(Qt::TabFocus);
    // The grid starts blank and disabled. The blank path leaves m_filling set from its
    // initializer, so edits are ignored until an element is shown.
    ShowValues(nullptr);
}

QString TPropertyEdit::Value(int row) const
{
    return Values->Value(row);
}

void TPropertyEdit::NotifyChange(TControlHook *hook, int index, THookAction action)
{
    THookList::NotifyChange(hook, index, action);
    // Only a select, pick, click or bounds action with exactly one element selected fills the
    // grid; any other action, or a selection of two or more, blanks it.
    const bool one = (action == haSelect || action == haPick || action == haClick || action == haBounds)
        && SelectedCount() == 1 && hook;
    ShowValues(one ? hook->Control() : nullptr);
}

void TPropertyEdit::ShowValues(QWidget *control)
{
    m_filling = true;
    if (control) {
        Cleared = false;
        Values->setEnabled(true);
        // Updates are held while the six rows are written, so the grid repaints once.
        Values->setUpdatesEnabled(false);
        const QRect bounds = control->geometry();
        Values->SetValue(rowLeft, QString::number(bounds.left()));
        Values->SetValue(rowTop, QString::number(bounds.top()));
        Values->SetValue(rowWidth, QString::number(bounds.width()));
        Values->SetValue(rowHeight, QString::number(bounds.height()));
        Values->SetValue(rowHint, control->toolTip());
        Values->SetValue(rowName, control->objectName());
        Values->setUpdatesEnabled(true);
        m_filling = false;
        return;
    }
    // Blanking is done once: while Cleared holds, later calls return at once. Only Left through
    // Name are emptied, and the More row keeps its text.
    if (Cleared)
        return;
    Cleared = true;
    Values->setEnabled(false);
    Values->setUpdatesEnabled(false);
    for (int row = rowLeft; row <= rowName; ++row)
        Values->SetValue(row, QString());
    Values->setUpdatesEnabled(true);
}

void TPropertyEdit::ValueChanged(QTableWidgetItem *item)
{
    // Changes made while filling, and changes in the key column, are not edits.
    if (m_filling || item->column() != 1)
        return;
    Modified = true;
    // When Enter committed the value, EnterPressed validates next, so checking here too would
    // report a refusal twice.
    if (!Values->Entering())
        Validate(item->row());
}

void TPropertyEdit::EnterPressed(int row)
{
    if (!Validate(row))
        return;
    if (row == rowMore && Current)
        RaiseEdit(Current->Control());
}

bool TPropertyEdit::Validate(int row)
{
    // With no element, or with the design not marked changed, nothing is checked and the call
    // counts as accepted.
    if (!Current || !Modified)
        return true;
    const QString value = Values->Value(row);
    try {
        // Text that is no integer counts as 0, so "abc" and "7" are refused and "8" passes, for
        // position as well as size.
        if (row >= rowLeft && row <= rowHeight && IntegerValue(value).value_or(0) < 8)
            throw EVxError(tr("Value must be at least +8"));
        if (row == rowName && value.trimmed().isEmpty())
            throw EVxError(tr("Control must have a name"));
    } catch (const EVxError &error) {
        TVxApplication::HandleException(error);
        // The typed text stays in the grid, open to be corrected.
        QTimer::singleShot(0, Values, [list = Values, row] { list->EditValue(row); });
        return false;
    }
    // The whole grid is applied, not only Row.
    Apply(Current->Control(), row);
    return true;
}

void TPropertyEdit::Apply(QWidget *control, int row)
{
    TControlHook *hook = Current;
    TXMLLink *link = hook->Link();
    TVxFrame *frame = link ? link->Frame() : nullptr;
    // Only an element with a link gets a snapshot; without one no undo step is recorded.
    const std::optional<TElementSnapshot> before = link ? std::optional(TakeSnapshot(*link)) : std::nullopt;
    const auto record = [&] {
        if (!frame || !before)
            return;
        TElementSnapshot after = TakeSnapshot(*link);
        // Only a change in the snapshot's text or name makes a step, named after the row's key,
        // e.g. "Change Name".
        if (after.text != before->text || after.name != before->name)
            PushDone(new TElementStateCommand(*this, *frame, tr("Change %1").arg(Values->Key(row)), { *before },
                                              { std::move(after) }));
    };

    const QRect bounds = control->geometry();
    // Each coordinate is set on its own and keeps the others. A value that is no integer leaves
    // that coordinate unchanged: Width "x" keeps the current width.
    control->move(IntegerValue(Value(rowLeft)).value_or(bounds.left()), control->y());
    control->move(control->x(), IntegerValue(Value(rowTop)).value_or(bounds.top()));
    control->resize(IntegerValue(Value(rowWidth)).value_or(bounds.width()), control->height());
    control->resize(control->width(), IntegerValue(Value(rowHeight)).value_or(bounds.height()));
    control->setToolTip(Value(rowHint));
    if (row == rowName) {
        try {
            SetComponentName(control, Value(rowName));
        } catch (const EVxError &error) {
            // Bounds and hint are already set, so they are recorded and the frame follows them
            // before the refusal is reported.
            record();
            hook->PlaceFrame();
            TVxApplication::HandleException(error);
            QTimer::singleShot(0, Values, [list = Values, row] { list->EditValue(row); });
            return;
        }
        RefreshText(hook);
        SyncList();
    }
    // The selection frame moves to the new bounds before the step is recorded.
    hook->PlaceFrame();
    record();
}

void TPropertyEdit::CommitEdit()
{
    if (Current && Modified)
        Values->CommitOpenEditor();
}

void TPropertyEdit::resizeEvent(QResizeEvent *event)
{
    THookList::resizeEvent(event);
    // The grid fills the space under ElementList, and its height never goes below zero.
    const int top = ElementList->y() + ElementList->height();
    Values->setGeometry(0, top, width(), std::max(0, height() - top));
}

void TPropertyEdit::focusInEvent(QFocusEvent *event)
{
    THookList::focusInEvent(event);
    // With no current row (-1), the editor opens on the first row.
    if (Values->isEnabled())
        Values->EditValue(std::max(0, Values->currentRow()));
}
