#pragma once

#include <QCursor>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "core/xmllink.h"
#include "designer/surface/fastframe.h"

class QMouseEvent;
class QWheelEvent;
class THookList;

// Takes over a control of the designed form: every event of the control and
// of every widget inside it (a memo's viewport, a drop-down's line edit,
// children added later) passes the hook first, and the hook decides what the
// control still sees. The control stops taking the focus and shows the arrow
// cursor; Release gives all of that back. The hook is a child of its control
// and goes with it; it then touches neither the control nor its link, which
// are half destroyed by the time it goes.
class TDesignHook : public QObject
{
    Q_OBJECT
public:
    // Inside: whether the widgets inside the control are taken over too (an
    // element's), or only the control itself (a container's, whose children
    // are elements with hooks of their own).
    TDesignHook(QWidget *control, THookList *hookList, bool inside);
    ~TDesignHook() override;

    QWidget *Control() const { return m_control; }
    THookList *HookList() const;

    // Unhooks the control, giving back its focus policy, cursor and drops,
    // and deletes the hook.
    void Release();

    // The focus policy a control has of its own, hooked or not: the tab
    // order of a designed form is read from it.
    static Qt::FocusPolicy OwnFocusPolicy(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // True when the event is swallowed. Events that come while the hook is
    // made or goes (taking the cursor sends one) reach this base version,
    // which lets them through.
    virtual bool HookEvent(QWidget *, QEvent *) { return false; }
    // The hook list went first: the hook lets everything through from now on.
    bool Orphaned() const { return m_hookList.isNull(); }

private:
    struct TTaken
    {
        QPointer<QWidget> widget;
        Qt::FocusPolicy focusPolicy;
        bool hadCursor;
        QCursor cursor;
        bool acceptedDrops;
    };

    void Take(QWidget *widget);
    void GiveBack(const TTaken &taken);

    QWidget *const m_control;
    const bool m_inside;
    QPointer<THookList> m_hookList;
    std::vector<TTaken> m_taken;
};

// The hook of a page and of the frame's top panel: a left press on an empty
// spot clears the selection, a double-click there asks for the container's
// editor.
class TParentHook : public TDesignHook
{
    Q_OBJECT
public:
    TParentHook(QWidget *container, THookList *hookList) : TDesignHook(container, hookList, false) { }

    bool PressedEmpty = false;

protected:
    bool HookEvent(QWidget *watched, QEvent *event) override;
};

// The hook of an element: it selects, drags and opens the editor of its
// element, and keeps the element's selection frame beside it.
class TControlHook : public TDesignHook
{
    Q_OBJECT
public:
    TControlHook(QWidget *control, THookList *hookList);
    ~TControlHook() override;

    // The hook of Control, none when it is not hooked.
    static TControlHook *Of(const QWidget *control);

    // The order of hooking: the element list keeps its lines in it.
    quint64 Sequence = 0;

    // The element's link, none for a control without the "Link" property.
    TXMLLink *Link() const { return m_link; }
    // The selection frame while the element is selected.
    TFastFrame *Frame() const { return m_frame; }
    void ShowFrame();
    void RemoveFrame();
    // Puts the frame around the element's bounds again.
    void PlaceFrame();

protected:
    bool HookEvent(QWidget *watched, QEvent *event) override;

private:
    bool MouseEvent(QMouseEvent *event);
    // A wheel turned over the element scrolls whatever holds the form.
    void PassWheelOn(QWidget *watched, QWheelEvent *event);
    void FollowControl(QEvent::Type type);

    QPointer<TXMLLink> m_link;
    QPointer<TFastFrame> m_frame; // a child of the page, which may go first
};
