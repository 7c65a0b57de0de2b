/*
 * Runs the design surface's selection and editing. Pages are hooked as containers and elements as
 * TControlHooks, the hooked elements are listed in a combo box fed by TElementListModel, and the
 * selection is kept as a list of hooks whose frames show. Mouse input from element hooks and
 * frames, and key steps, move or resize every selected element and become TBoundsCommand steps;
 * deletes, cuts, pastes and placements become TElementsCommand steps. Each change is reported
 * through NotifyChange to OnChange, and each pushed step sets Modified.
 */
#include "designer/surface/hooklist.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QUndoStack>

#include "base/componentquery.h"
#include "controls/winpages.h"
#include "core/elementregistry.h"
#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/surface/designclipboard.h"
#include "designer/surface/designcommands.h"
#include "designer/surface/designhook.h"
#include "designer/surface/elementlist.h"
#include "core/xmllink.h"
#include "designer/surface/fastframe.h"
#include "designer/surface/arrangegeometry.h"
#include "designer/surface/stepgeometry.h"
#include "designer/surface/topformhook.h"

// The bounds of the selection when a drag began, so that the whole drag
// becomes one step of the undo stack.
class THookList::TGesture
{
public:
    // The undo step's name, Move or Resize.
    QString text;
    // One change per selected element; before and after both start as the bounds at the press, and
    // FinishGesture fills after.
    QList<TBoundsCommand::TChange> changes;
};

namespace {

// The first hook whose link has a frame gives the frame; none when no element has a framed link.
TVxFrame *FrameOf(const QList<TControlHook *> &hooks)
{
    for (const TControlHook *hook : hooks)
        if (hook->Link() && hook->Link()->Frame())
            return hook->Link()->Frame();
    return nullptr;
}

QList<TBoundsCommand::TChange> BoundsOf(const QList<TControlHook *> &hooks)
{
    QList<TBoundsCommand::TChange> changes;
    changes.reserve(hooks.size());
    for (TControlHook *hook : hooks) {
        const QRect bounds = hook->Control()->geometry();
        // Before and after start equal; TakeBoundsAfter or FinishGesture overwrites after.
        changes.append({ TElementRef(hook->Control()), bounds, bounds });
    }
    return changes;
}

// Takes the bounds after a change; true when any element moved or grew.
bool TakeBoundsAfter(QList<TBoundsCommand::TChange> &changes, const QList<TControlHook *> &hooks)
{
    bool changed = false;
    // Changes and hooks are matched by index, so both must come from the same list in the same
    // order.
    for (qsizetype i = 0; i < changes.size() && i < hooks.size(); ++i) {
        changes[i].after = hooks[i]->Control()->geometry();
        changed = changed || changes[i].after != changes[i].before;
    }
    return changed;
}

} // namespace

THookList::THookList(QWidget *parent)
    : QWidget(parent),
      ElementList(new QComboBox(this)),
      m_lines(new TElementListModel(this)),
      m_undo(new QUndoStack(this)),
      m_deleteText(tr("Delete"))
{
    resize(201, 25);
    ElementList->setModel(m_lines);
    ElementList->setEditable(false);
    ElementList->setToolTip(tr("Select"));
    // An empty choice stays empty when the first line comes.
    ElementList->setPlaceholderText(tr("Select"));
    ElementList->setFocusPolicy(Qt::NoFocus);
    // The combo fills the width two pixels down, and resizeEvent keeps its width in step.
    ElementList->setGeometry(0, 2, width(), ElementList->sizeHint().height());
    connect(ElementList, &QComboBox::activated, this, &THookList::ElementPicked);
    Sink = new TTopFormHook(this);
}

THookList::~THookList()
{
    // From here on, HookDestroyed returns at once, so hooks that go later do not touch the lines
    // or the selection.
    m_destroying = true;
    // The stack goes first: its commands must not act on a list half gone.
    m_undo->clear();
    HideHint();
}

TControlHook *THookList::AddControl(QWidget *control)
{
    // The hook is appended before Select, so the haHooked notice carries its line.
    auto *hook = new TControlHook(control, this);
    m_lines->Append(hook);
    Select(hook, haHooked);
    return hook;
}

TParentHook *THookList::AddParent(QWidget *container)
{
    return new TParentHook(container, this);
}

void THookList::AttachSink(QWidget *form)
{
    Sink->AttachTo(form);
}

void THookList::HookAll(TVxFrame *frame)
{
    for (int i = 0; i < frame->PageCount(); ++i) {
        TWinPage *page = frame->Page(i);
        AddParent(page);
        for (QObject *child : page->children())
            if (child->isWidgetType() && !qobject_cast<TFastFrame *>(child))
                AddControl(static_cast<QWidget *>(child));
    }
}

void THookList::Select(TControlHook *hook, THookAction action)
{
    // Every action starts by clearing Current, and haHooked returns with it still cleared and the
    // selection untouched.
    Current = nullptr;
    CurrentIndex = -1;
    const int line = m_lines->LineOf(hook);
    if (action == haHooked) {
        NotifyChange(hook, line, haHooked);
        return;
    }
    Current = hook;
    CurrentIndex = line;
    // A pick skips this, and ElementPicked gives the sink the focus after Select returns.
    if (hook && action != haPick)
        Sink->setFocus();
    if (action == haDelete) {
        // Snapshots are taken while the elements still exist, since DestroySelected deletes the
        // controls.
        if (!m_selection.isEmpty()) {
            TVxFrame *frame = FrameOf(m_selection);
            QList<TElementSnapshot> snapshots;
            for (TControlHook *selected : std::as_const(m_selection))
                if (selected->Link())
                    snapshots.append(TakeSnapshot(*selected->Link()));
            DestroySelected();
            // Only linked elements can be made again, so deleting unlinked ones alone pushes no
            // step but still sets Modified.
            if (frame && !snapshots.isEmpty())
                PushDone(TElementsCommand::Removed(*this, *frame, m_deleteText, std::move(snapshots)));
            Modified = true;
        }
        return;
    }
    if (!hook) {
        for (TControlHook *selected : std::as_const(m_selection))
            selected->RemoveFrame();
        m_selection.clear();
        NotifyChange(nullptr, -1, action);
        return;
    }
    // An element that is already selected leaves the selection as it is, even for haClick, so a
    // press on one of several selected elements drags them all.
    if (m_selection.contains(hook))
        return;
    // haSelect, haPick and haClick replace the selection, haAdd extends it, and any other action
    // changes nothing past this point.
    if (action == haSelect || action == haPick || action == haClick || action == haAdd) {
        if (action != haAdd) {
            for (TControlHook *selected : std::as_const(m_selection))
                selected->RemoveFrame();
            m_selection.clear();
        }
        hook->ShowFrame();
        m_selection.append(hook);
        NotifyChange(hook, line, action);
    }
}

void THookList::AddToSelection(TControlHook *hook)
{
    // While a paste is being selected, the first element selects and the rest add, so the combo
    // shows the first line and is then emptied.
    Select(hook, m_selection.isEmpty() ? haSelect : haAdd);
}

void THookList::DeleteSelected()
{
    Select(nullptr, haDelete);
}

void THookList::DestroySelected()
{
    // Each hook leaves the selection as its element goes.
    while (!m_selection.isEmpty()) {
        QWidget *control = m_selection.first()->Control();
        delete control;
    }
}

void THookList::RefreshText(TControlHook *hook)
{
    const int line = m_lines->LineOf(hook);
    if (line >= 0)
        m_lines->Refresh(line);
}

void THookList::SyncList()
{
    // The combo shows a line only for a selection of exactly one.
    ElementList->setCurrentIndex(m_selection.size() == 1 ? m_lines->LineOf(Current) : -1);
    ElementList->update();
}

void THookList::NotifyChange(TControlHook *hook, int index, THookAction action)
{
    // Actions that leave no single chosen element empty the combo, haSelect and haClick show the
    // hook's line, and haPick and haBounds leave it as it is.
    switch (action) {
    case haClear:
    case haHooked:
    case haAdd:
    case haDelete:
        ElementList->setCurrentIndex(-1);
        break;
    case haSelect:
    case haClick:
        ElementList->setCurrentIndex(index);
        break;
    default:
        break;
    }
    if (OnChange)
        OnChange(this, hook, action, index);
}

void THookList::ElementPicked(int line)
{
    Select(m_lines->HookAt(line), haPick);
    Sink->setFocus();
}

void THookList::HookDestroyed(TControlHook *hook)
{
    // Once the destructor has begun, a hook that goes reports nothing.
    if (m_destroying)
        return;
    // The line is -1 for a hook not in the model, and haDelete is still reported with it.
    const int line = m_lines->LineOf(hook);
    if (line >= 0)
        m_lines->Remove(line);
    m_selection.removeOne(hook);
    if (Current == hook) {
        Current = nullptr;
        CurrentIndex = -1;
    }
    NotifyChange(hook, line, haDelete);
    ElementList->update();
}

void THookList::RaiseEdit(QWidget *control)
{
    if (OnEdit)
        OnEdit(this, control);
}

QWidget *THookList::PlaceNew(const QString &className, TVxFrame *frame, TWinPage *page)
{
    // The selection is cleared even when nothing can be placed.
    SelectOnly(nullptr);
    if (!frame || !page || !TElementRegistry::Instance().Contains(className))
        return nullptr;
    QWidget *element = TElementRegistry::Instance().Create(className, frame);
    if (!element)
        return nullptr;
    element->setParent(page);
    SetComponentName(element,
                     TComponentQuery::UniqueName(QString::fromLatin1(element->metaObject()->className()), frame));
    // A new element starts at 8,8 on its page.
    element->move(8, 8);
    element->show();
    // The element is hooked here rather than through AddControl, so no haHooked notice goes out
    // before SelectOnly.
    auto *hook = new TControlHook(element, this);
    m_lines->Append(hook);
    SelectOnly(hook);
    Modified = true;
    PushDone(TElementsCommand::Added(*this, *frame, tr("Place %1").arg(element->objectName()), { element }));
    return element;
}

bool THookList::ApplyStep(int kind, QPoint offset)
{
    bool changed = false;
    for (TControlHook *hook : std::as_const(m_selection)) {
        QWidget *control = hook->Control();
        const QWidget *parent = control->parentWidget();
        if (!parent)
            continue;
        const QRect bounds = control->geometry();
        // No bounds, or unchanged bounds, mean this element cannot take the step, and it is
        // skipped while the others still move.
        const std::optional<QRect> stepped = SteppedBounds(bounds, kind, offset, parent->rect());
        if (!stepped || *stepped == bounds)
            continue;
        control->setGeometry(*stepped);
        // A shown element tells its hook of the move, which places the frame.
        if (!control->isVisible())
            hook->PlaceFrame();
        changed = true;
    }
    // LastStep is recorded even when nothing moved.
    LastStep = offset;
    if (changed)
        Modified = true;
    return changed;
}

void THookList::KeyStep(int key, Qt::KeyboardModifiers modifiers)
{
    const TKeyStep step = KeyStepFor(key, modifiers);
    // A copy of the selection, so the bounds taken before the step match the same hooks after it.
    const QList<TControlHook *> hooks = m_selection;
    QList<TBoundsCommand::TChange> changes = BoundsOf(hooks);
    ApplyStep(step.kind, step.offset);
    if (Current)
        NotifyChange(Current, CurrentIndex, haBounds);
    TVxFrame *frame = FrameOf(hooks);
    if (frame && TakeBoundsAfter(changes, hooks)) {
        // Holding Shift or Control changes the key: Right with Shift gives 0x01000014 ^ 0x02000000
        // = 0x03000014, while Right alone gives the same number on every press.
        const int mergeKey = key ^ int(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
        PushDone(new TBoundsCommand(*this, *frame, step.kind == MoveKind ? tr("Move") : tr("Resize"),
                                    std::move(changes), mergeKey));
    }
}

QPoint THookList::CursorPoint(QPoint global, Qt::KeyboardModifiers modifiers) const
{
    // Holding Control places freely; otherwise points snap before any difference is taken, so
    // steps follow the grid.
    return modifiers & Qt::ControlModifier ? global : SnapToGrid(global);
}

void THookList::ControlMouseDown(TControlHook *hook, QPoint global, Qt::KeyboardModifiers modifiers)
{
    LastPoint = CursorPoint(global, modifiers);
    // Shift adds the element to the selection, and a plain press selects it alone unless it is
    // already selected.
    Select(hook, modifiers & Qt::ShiftModifier ? haAdd : haClick);
    Moving = true;
    // Handles hide on every selected frame during the drag, and ControlMouseUp shows them again.
    for (TControlHook *selected : std::as_const(m_selection))
        if (TFastFrame *frame = selected->Frame()) {
            frame->NoHandles = true;
            frame->update();
        }
    // StartGesture runs after Select, so it takes the bounds of the new selection.
    StartGesture();
    m_gesture->text = tr("Move");
    ShowHint();
    NotifyChange(Current, CurrentIndex, haBounds);
}

void THookList::ControlMouseMove(QPoint global, Qt::KeyboardModifiers modifiers)
{
    const QPoint point = CursorPoint(global, modifiers);
    // Only the offset since the last point is applied: from 100,100 to 108,100 the selection moves
    // 8 pixels right.
    ApplyStep(MoveKind, point - LastPoint);
    LastPoint = point;
    ShowHint();
}

void THookList::ControlMouseUp()
{
    // A release with no drag underway does nothing, so the gesture is never finished twice.
    if (!Moving && !Sizing)
        return;
    Moving = false;
    Sizing = false;
    for (TControlHook *selected : std::as_const(m_selection))
        if (TFastFrame *frame = selected->Frame()) {
            frame->NoHandles = false;
            frame->update();
        }
    HideHint();
    FinishGesture();
    NotifyChange(Current, CurrentIndex, haBounds);
}

void THookList::FrameMouseDown(TFastFrame *, QPoint global, Qt::KeyboardModifiers modifiers)
{
    // The frame's hit test set its Zone just before this call, and FrameMouseMove steps by it.
    Sizing = true;
    LastPoint = CursorPoint(global, modifiers);
    StartGesture();
    m_gesture->text = tr("Resize");
    ShowHint();
    NotifyChange(Current, CurrentIndex, haBounds);
}

void THookList::FrameMouseMove(TFastFrame *frame, QPoint global, Qt::KeyboardModifiers modifiers)
{
    if (!Sizing)
        return;
    const QPoint point = CursorPoint(global, modifiers);
    // The zone (0 to 7) serves as the step kind, so the part of the ring under the press decides
    // which edges move.
    ApplyStep(frame->Zone, point - LastPoint);
    LastPoint = point;
    ShowHint();
}

void THookList::FrameMouseUp(TFastFrame *)
{
    if (!Sizing)
        return;
    Sizing = false;
    HideHint();
    FinishGesture();
    NotifyChange(Current, CurrentIndex, haBounds);
}

void THookList::EndGesture()
{
    // Ends whichever drag is underway as a release would, pushing its undo step.
    if (Moving)
        ControlMouseUp();
    else if (Sizing)
        FrameMouseUp(nullptr);
}

void THookList::StartGesture()
{
    m_gesture = std::make_unique<TGesture>();
    m_gesture->changes = BoundsOf(m_selection);
}

void THookList::FinishGesture()
{
    // The gesture is moved out first, so a second call finds none.
    const std::unique_ptr<TGesture> gesture = std::move(m_gesture);
    // With no linked element left in the selection there is no frame, and no step is pushed.
    TVxFrame *frame = FrameOf(m_selection);
    if (!gesture || !frame)
        return;
    bool changed = false;
    QList<TBoundsCommand::TChange> changes;
    for (TBoundsCommand::TChange &change : gesture->changes) {
        // An element deleted during the drag drops out of it.
        if (QWidget *element = change.element.Resolve(*frame)) {
            change.after = element->geometry();
            changed = changed || change.after != change.before;
            changes.append(change);
        }
    }
    if (changed)
        PushDone(new TBoundsCommand(*this, *frame, gesture->text, std::move(changes)));
}

void THookList::ShowHint()
{
    const QString text = HintText();
    if (text.isEmpty())
        return;
    if (!m_hint) {
        // A parentless tooltip window, made on the first hint and deleted by HideHint.
        m_hint = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
        m_hint->setAutoFillBackground(true);
        m_hint->setBackgroundRole(QPalette::ToolTipBase);
        m_hint->setForegroundRole(QPalette::ToolTipText);
        m_hint->setMaximumWidth(255);
        m_hint->setMargin(2);
    }
    m_hint->setText(text);
    m_hint->adjustSize();
    // LastPoint is global, so the hint shows 8 pixels right of and 22 pixels below the cursor
    // point.
    m_hint->move(LastPoint + QPoint(8, 22));
    m_hint->show();
}

void THookList::HideHint()
{
    m_hint.reset();
}

QString THookList::HintText() const
{
    // There is no hint outside a drag or without a current element.
    if (!Current || (!Moving && !Sizing))
        return {};
    const QRect bounds = Current->Control()->geometry();
    // A resize shows the size, as "120 x 40"; a move shows the top left, as "8, 16".
    if (Sizing)
        return QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height());
    return QStringLiteral("%1, %2").arg(bounds.left()).arg(bounds.top());
}

void THookList::CopyToClipboard()
{
    QList<TXMLLink *> links;
    for (TControlHook *hook : std::as_const(m_selection))
        if (hook->Link())
            links.append(hook->Link());
    // Only linked elements are put on the clipboard.
    QApplication::clipboard()->setText(QString::fromUtf8(ClipboardDocument(links)));
}

void THookList::CutToClipboard()
{
    CopyToClipboard();
    // The delete is named Cut for this one step, and then the usual name comes back.
    m_deleteText = tr("Cut");
    Select(nullptr, haDelete);
    m_deleteText = tr("Delete");
}

void THookList::PasteFromClipboard(TVxFrame *frame, TWinPage *page)
{
    // No page, nothing to paste onto: the selection stays too.
    if (!frame || !page)
        return;
    const QString text = QApplication::clipboard()->text();
    // Text that is not a clipboard document leaves the selection untouched.
    if (!IsClipboardDocument(text))
        return;
    SelectOnly(nullptr);
    const QList<QWidget *> elements = PasteElements(text, *frame, *page);
    // Each pasted element is hooked through AddControl and then added to the selection.
    for (QWidget *element : elements) {
        auto *hook = AddControl(element);
        AddToSelection(hook);
    }
    if (elements.isEmpty())
        return;
    Modified = true;
    PushDone(TElementsCommand::Added(*this, *frame, tr("Paste"), elements));
}

bool THookList::Arrange(int kind)
{
    TVxFrame *frame = FrameOf(m_selection);
    // The index of Current in the selection is given to ArrangedBounds as the reference, and 0 is
    // used when Current is not selected.
    const int current = int(m_selection.indexOf(Current));
    // With fewer than two selected elements there is nothing to arrange.
    if (!frame || m_selection.size() < 2)
        return false;
    QList<QRect> bounds;
    QList<QRect> areas;
    for (const TControlHook *hook : std::as_const(m_selection)) {
        bounds.append(hook->Control()->geometry());
        const QWidget *parent = hook->Control()->parentWidget();
        areas.append(parent ? parent->rect() : QRect());
    }
    const QList<QRect> arranged = ArrangedBounds(bounds, areas, current < 0 ? 0 : current, TArrangeKind(kind));
    QList<TBoundsCommand::TChange> changes = BoundsOf(m_selection);
    // The arranged list is taken to hold one rect per selected element, in selection order.
    for (qsizetype i = 0; i < m_selection.size(); ++i)
        if (arranged[i] != bounds[i])
            m_selection[i]->Control()->setGeometry(arranged[i]);
    // When nothing moved, no step is pushed and no notice goes out.
    if (!TakeBoundsAfter(changes, m_selection))
        return false;
    // Frames are placed again for every selected element, not only for hidden ones as in
    // ApplyStep.
    for (TControlHook *hook : std::as_const(m_selection))
        hook->PlaceFrame();
    Modified = true;
    PushDone(new TBoundsCommand(*this, *frame, tr("Arrange"), std::move(changes)));
    NotifyChange(Current, CurrentIndex, haBounds);
    return true;
}

void THookList::PushDone(QUndoCommand *command)
{
    // QUndoStack::push calls the command's redo at once.
    m_undo->push(command);
    Modified = true;
}

void THookList::ClearUndo()
{
    m_undo->clear();
}

void THookList::resizeEvent(QResizeEvent *)
{
    // Only the width follows the list; the combo keeps its height.
    ElementList->setGeometry(0, 2, width(), ElementList->height());
}
