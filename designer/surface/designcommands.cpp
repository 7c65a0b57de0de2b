/*
 * Undo steps for the design surface. Each step holds what it needs to make its change again or
 * take it back: element references by name, pairs of rectangles, element snapshots or whole form
 * texts. TDesignCommand forwards undo and redo to Undo and Redo. It skips the first redo, which
 * QUndoStack runs on push, and does nothing once its hook list or frame is gone. Each kind
 * resolves its elements against the frame at the time it runs, applies the change and then
 * reselects what it touched.
 */
#include "designer/surface/designcommands.h"

#include <QBuffer>

#include <algorithm>

#include "core/vxframe.h"
#include "core/xmllink.h"
#include "designer/surface/designhook.h"
#include "designer/surface/hooklist.h"

TDesignCommand::TDesignCommand(THookList &list, TVxFrame &frame, const QString &text)
    : QUndoCommand(text), m_list(&list), m_frame(&frame)
{
}

void TDesignCommand::undo()
{
    // These QPointers become null when the hook list or the frame is destroyed, and the command
    // then does nothing.
    if (!m_list || !m_frame)
        return;
    Undo();
    m_list->Modified = true;
}

void TDesignCommand::redo()
{
    // QUndoStack::push calls redo at once; m_done swallows that first call because the change was
    // already made before the push.
    if (m_done) {
        m_done = false;
        return;
    }
    if (!m_list || !m_frame)
        return;
    Redo();
    m_list->Modified = true;
}

void TDesignCommand::SelectElements(const QList<QWidget *> &elements)
{
    // Undoing a step of the selection leaves it as it is: its frames stay.
    const QList<TControlHook *> &selection = m_list->Selection();
    // Compared in order: the same elements in a different order count as different and are
    // reselected.
    bool same = selection.size() == elements.size();
    for (qsizetype i = 0; same && i < elements.size(); ++i)
        same = selection[i]->Control() == elements[i];
    if (same)
        return;
    m_list->SelectOnly(nullptr);
    // Elements without a hook are left out of the new selection.
    for (QWidget *element : elements)
        if (TControlHook *hook = TControlHook::Of(element))
            m_list->AddToSelection(hook);
}

TBoundsCommand::TBoundsCommand(THookList &list, TVxFrame &frame, const QString &text, QList<TChange> changes,
                               int mergeKey)
    : TDesignCommand(list, frame, text), m_changes(std::move(changes)), m_mergeKey(mergeKey)
{
}

bool TBoundsCommand::mergeWith(const QUndoCommand *other)
{
    // The static_cast relies on QUndoStack merging only commands with equal id(), which is
    // KeyStepId for every TBoundsCommand that merges.
    const auto *next = static_cast<const TBoundsCommand *>(other);
    if (next->m_mergeKey != m_mergeKey || next->m_changes.size() != m_changes.size())
        return false;
    // Merges only when both steps move the same elements, by name, in the same order.
    for (qsizetype i = 0; i < m_changes.size(); ++i)
        if (m_changes[i].element.Name() != next->m_changes[i].element.Name())
            return false;
    bool moved = false;
    for (qsizetype i = 0; i < m_changes.size(); ++i) {
        // Only the after rectangles are taken over, so before stays where the run began. For
        // example, three one-pixel steps right merge into one command from x to x + 3.
        m_changes[i].after = next->m_changes[i].after;
        moved = moved || m_changes[i].after != m_changes[i].before;
    }
    // Steps that came back to where the run began leave nothing to undo.
    setObsolete(!moved);
    return true;
}

void TBoundsCommand::Apply(bool after)
{
    QList<QWidget *> elements;
    for (TChange &change : m_changes) {
        // An element that no longer resolves is skipped and is not reselected.
        QWidget *element = change.element.Resolve(*Frame());
        if (!element)
            continue;
        element->setGeometry(after ? change.after : change.before);
        // A shown element tells its hook of the move, which places the frame.
        if (!element->isVisible())
            if (TControlHook *hook = TControlHook::Of(element))
                hook->PlaceFrame();
        elements.append(element);
    }
    SelectElements(elements);
}

TElementsCommand::TElementsCommand(THookList &list, TVxFrame &frame, const QString &text, bool adds)
    : TDesignCommand(list, frame, text), m_adds(adds)
{
}

TElementsCommand *TElementsCommand::Added(THookList &list, TVxFrame &frame, const QString &text,
                                          const QList<QWidget *> &elements)
{
    auto *command = new TElementsCommand(list, frame, text, true);
    for (QWidget *element : elements)
        command->m_elements.append(TElementRef(element));
    return command;
}

TElementsCommand *TElementsCommand::Removed(THookList &list, TVxFrame &frame, const QString &text,
                                            QList<TElementSnapshot> snapshots)
{
    auto *command = new TElementsCommand(list, frame, text, false);
    command->m_snapshots = std::move(snapshots);
    // The deleted elements are referred to by their recorded names, which are resolved again
    // whenever the command runs.
    for (const TElementSnapshot &snapshot : std::as_const(command->m_snapshots))
        command->m_elements.append(TElementRef(snapshot.name));
    return command;
}

void TElementsCommand::Undo()
{
    if (m_adds)
        Take();
    else
        Put();
}

void TElementsCommand::Redo()
{
    if (m_adds)
        Put();
    else
        Take();
}

void TElementsCommand::Put()
{
    // Lowest place in the stacking order first, so each lands where it was.
    QList<TElementSnapshot> snapshots = m_snapshots;
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const TElementSnapshot &a, const TElementSnapshot &b) { return a.linkIndex < b.linkIndex; });
    QList<QWidget *> elements;
    for (const TElementSnapshot &snapshot : snapshots) {
        // A snapshot that RestoreSnapshot cannot make is left out of both the hook list and the
        // selection.
        if (QWidget *element = RestoreSnapshot(*Frame(), snapshot)) {
            List()->AddControl(element);
            elements.append(element);
        }
    }
    // m_elements is rebuilt in the order of m_snapshots and points at the restored widgets, so a
    // later Take deletes exactly these.
    m_elements.clear();
    for (const TElementSnapshot &snapshot : m_snapshots)
        for (QWidget *element : elements)
            if (element->objectName() == snapshot.name)
                m_elements.append(TElementRef(element));
    SelectElements(elements);
}

void TElementsCommand::Take()
{
    QList<QWidget *> elements;
    for (TElementRef &ref : m_elements)
        if (QWidget *element = ref.Resolve(*Frame()))
            elements.append(element);
    // Elements that were added are written down only now, as they are when
    // they go.
    if (m_adds) {
        m_snapshots.clear();
        for (QWidget *element : std::as_const(elements))
            if (auto *link = qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>()))
                m_snapshots.append(TakeSnapshot(*link));
    }
    // The selection is cleared first, so it holds no hook of a widget about to be deleted.
    List()->SelectOnly(nullptr);
    qDeleteAll(elements);
}

TElementStateCommand::TElementStateCommand(THookList &list, TVxFrame &frame, const QString &text,
                                           QList<TElementSnapshot> before, QList<TElementSnapshot> after)
    : TDesignCommand(list, frame, text), m_before(std::move(before)), m_after(std::move(after))
{
}

void TElementStateCommand::Apply(const QList<TElementSnapshot> &from, const QList<TElementSnapshot> &to)
{
    QList<QWidget *> elements;
    // Pairs are matched by position, and the shorter list limits how many are applied. Each
    // element is looked up by its name in From.
    for (qsizetype i = 0; i < from.size() && i < to.size(); ++i) {
        QWidget *element = TElementRef(from[i].name).Resolve(*Frame());
        auto *link = element ? qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>()) : nullptr;
        if (!link)
            continue;
        ReadSnapshotInto(*link, to[i]);
        if (TControlHook *hook = TControlHook::Of(element)) {
            // After the read, the list refreshes the hook's text and the frame is placed around
            // the element's new bounds.
            List()->RefreshText(hook);
            hook->PlaceFrame();
        }
        elements.append(element);
    }
    SelectElements(elements);
}

void PlaceInStackingOrder(TVxFrame &frame, QWidget *element, int linkIndex)
{
    auto *link = qobject_cast<TXMLLink *>(element->property("Link").value<QObject *>());
    if (!link)
        return;
    // After the link moves, the widget is stacked just under the next link that has the same
    // parent widget. With none after it, the widget goes to the top.
    frame.MoveLink(link, linkIndex);
    const QList<TXMLLink *> &links = frame.Links();
    for (qsizetype i = links.indexOf(link) + 1; i < links.size(); ++i) {
        if (links[i]->Element()->parentWidget() == element->parentWidget()) {
            element->stackUnder(links[i]->Element());
            return;
        }
    }
    element->raise();
}

TStackCommand::TStackCommand(THookList &list, TVxFrame &frame, const QString &text, QWidget *element, int linkBefore,
                             int linkAfter)
    : TDesignCommand(list, frame, text), m_element(element), m_before(linkBefore), m_after(linkAfter)
{
}

void TStackCommand::Apply(int linkIndex)
{
    QWidget *element = m_element.Resolve(*Frame());
    if (!element)
        return;
    PlaceInStackingOrder(*Frame(), element, linkIndex);
    if (TControlHook *hook = TControlHook::Of(element))
        hook->PlaceFrame();
    SelectElements({ element });
}

TFormCommand::TState TFormCommand::Take(TVxFrame &frame)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The whole form is written into memory as a template, together with the index of the active
    // page.
    frame.SaveToStream(buffer, ffTemplate);
    return { buffer.data(), frame.ActivePageIndex() };
}

TFormCommand::TFormCommand(THookList &list, TVxFrame &frame, const QString &text, TState before, TState after,
                           std::function<void()> reloaded)
    : TDesignCommand(list, frame, text),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_reloaded(std::move(reloaded))
{
}

void TFormCommand::Restore(const TState &state)
{
    // The selection is cleared before loading replaces the form's elements, and every element is
    // hooked again afterwards.
    List()->SelectOnly(nullptr);
    QByteArray text = state.text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    Frame()->LoadFromStream(buffer, ffPlain);
    List()->HookAll(Frame());
    // An active page that is out of range for the restored form is left as loading set it.
    if (state.activePage >= 0 && state.activePage < Frame()->PageCount())
        Frame()->SetActivePageIndex(state.activePage);
    if (m_reloaded)
        m_reloaded();
}
