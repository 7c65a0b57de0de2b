#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QUndoCommand>

#include <functional>

#include "designer/surface/elementsnapshot.h"

#include "designer/surface/hooklist.h"
#include "core/vxframe.h"

// A change of the designed form, pushed on the surface's undo stack once it
// has been made: the push does not make it again. Undo and redo mark the
// design as changed.
class TDesignCommand : public QUndoCommand
{
public:
    TDesignCommand(THookList &list, TVxFrame &frame, const QString &text);

    void undo() final;
    void redo() final;

protected:
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    THookList *List() const { return m_list; }
    TVxFrame *Frame() const { return m_frame; }
    // Selects the elements alone (none: clears the selection).
    void SelectElements(const QList<QWidget *> &elements);

private:
    QPointer<THookList> m_list;
    QPointer<TVxFrame> m_frame;
    bool m_done = true;
};

// Elements moved or resized: a drag, or a run of keyboard steps that merges
// while the same key repeats on the same selection.
class TBoundsCommand : public TDesignCommand
{
public:
    struct TChange
    {
        TElementRef element;
        QRect before;
        QRect after;
    };
    static constexpr int KeyStepId = 1;

    // MergeKey tells runs of steps apart (the key and its modifiers); -1 for
    // a change that never merges.
    TBoundsCommand(THookList &list, TVxFrame &frame, const QString &text, QList<TChange> changes, int mergeKey = -1);

    int id() const override { return m_mergeKey < 0 ? -1 : KeyStepId; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void Undo() override { Apply(false); }
    void Redo() override { Apply(true); }

private:
    void Apply(bool after);

    QList<TChange> m_changes;
    int m_mergeKey;
};

// Elements that came or went: placed and pasted ones (Adds), deleted and cut
// ones. Elements that go are written down first, so they come back as they
// were.
class TElementsCommand : public TDesignCommand
{
public:
    // Added: the elements just made. Removed: the snapshots of the elements
    // just deleted.
    static TElementsCommand *Added(THookList &list, TVxFrame &frame, const QString &text,
                                   const QList<QWidget *> &elements);
    static TElementsCommand *Removed(THookList &list, TVxFrame &frame, const QString &text,
                                     QList<TElementSnapshot> snapshots);

protected:
    void Undo() override;
    void Redo() override;

private:
    TElementsCommand(THookList &list, TVxFrame &frame, const QString &text, bool adds);
    void Put();
    void Take();

    bool m_adds;
    QList<TElementRef> m_elements;
    QList<TElementSnapshot> m_snapshots; // taken when the elements go
};

// Properties of elements changed in place: the property list, an element
// editor, any command that leaves the elements where they are. Before and
// After are snapshots of the same elements in the same order.
class TElementStateCommand : public TDesignCommand
{
public:
    TElementStateCommand(THookList &list, TVxFrame &frame, const QString &text, QList<TElementSnapshot> before,
                         QList<TElementSnapshot> after);

protected:
    void Undo() override { Apply(m_after, m_before); }
    void Redo() override { Apply(m_before, m_after); }

private:
    void Apply(const QList<TElementSnapshot> &from, const QList<TElementSnapshot> &to);

    QList<TElementSnapshot> m_before;
    QList<TElementSnapshot> m_after;
};

// An element brought to the front or sent to the back: its place in the
// stacking order, among its page's widgets and among the frame's links
// (which is the order the form file is written in).
class TStackCommand : public TDesignCommand
{
public:
    TStackCommand(THookList &list, TVxFrame &frame, const QString &text, QWidget *element, int linkBefore,
                  int linkAfter);

protected:
    void Undo() override { Apply(m_before); }
    void Redo() override { Apply(m_after); }

private:
    void Apply(int linkIndex);

    TElementRef m_element;
    int m_before;
    int m_after;
};

// Puts Element at LinkIndex of the frame's links and stacks its widget
// among its page's elements in the same order.
void PlaceInStackingOrder(TVxFrame &frame, QWidget *element, int linkIndex);

// A change of the whole form: pages added, deleted or reordered, the form's
// information, its size. The form is written whole before and after;
// undo and redo read it back and hook it again, so such steps cost a
// form's text each and are kept for the commands that need them.
class TFormCommand : public TDesignCommand
{
public:
    struct TState
    {
        QByteArray text;
        int activePage = -1;
        bool operator==(const TState &other) const = default;
    };
    static TState Take(TVxFrame &frame);

    // Reloaded runs after the form was read back and hooked (the window
    // fits itself to the form, the caption follows).
    TFormCommand(THookList &list, TVxFrame &frame, const QString &text, TState before, TState after,
                 std::function<void()> reloaded);

protected:
    void Undo() override { Restore(m_before); }
    void Redo() override { Restore(m_after); }

private:
    void Restore(const TState &state);

    TState m_before;
    TState m_after;
    std::function<void()> m_reloaded;
};
