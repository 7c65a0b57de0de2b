/*
 * Hooks give form widgets their design-time behaviour. A hook takes a widget, and with inside set
 * its descendants as well: it filters their events, turns off focus and drops, and forces the
 * arrow cursor, recording the old values so that Release can give them back. TParentHook watches
 * left presses on a container's empty area to clear the selection or call RaiseEdit. TControlHook
 * swallows input on an element and forwards left mouse input to the hook list. It also passes
 * wheel events to the parent and keeps its selection frame around the element as it moves, resizes
 * or restacks.
 */
#include "designer/surface/designhook.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include "base/taborder.h"
#include "core/xmllink.h"
#include "designer/surface/fastframe.h"
#include "designer/surface/hooklist.h"
#include "designer/surface/topformhook.h"

TDesignHook::TDesignHook(QWidget *control, THookList *hookList, bool inside)
    : QObject(control), m_control(control), m_inside(inside), m_hookList(hookList)
{
    Take(control);
}

TDesignHook::~TDesignHook() = default;

THookList *TDesignHook::HookList() const
{
    return m_hookList;
}

void TDesignHook::Release()
{
    // Each taken widget gets its settings back, then the hook deletes itself, so nothing may use
    // it after Release.
    for (const TTaken &taken : m_taken)
        GiveBack(taken);
    m_taken.clear();
    delete this;
}

Qt::FocusPolicy TDesignHook::OwnFocusPolicy(const QWidget *control)
{
    return ::OwnFocusPolicy(control);
}

void TDesignHook::Take(QWidget *widget)
{
    // For a widget taken before, for instance again on ChildPolished, only settings it got since
    // then are saved and reset, and the event filter is not installed a second time.
    for (TTaken &taken : m_taken) {
        if (taken.widget != widget)
            continue;
        if (widget->focusPolicy() != Qt::NoFocus) {
            taken.focusPolicy = widget->focusPolicy();
            if (widget == m_control)
                RecordOwnFocusPolicy(widget, taken.focusPolicy);
            widget->setFocusPolicy(Qt::NoFocus);
        }
        if (widget->cursor().shape() != Qt::ArrowCursor) {
            taken.hadCursor = true;
            taken.cursor = widget->cursor();
            widget->setCursor(Qt::ArrowCursor);
        }
        return;
    }
    // The record keeps whether a cursor was set explicitly (WA_SetCursor), so GiveBack can unset
    // the cursor instead of fixing an inherited one.
    m_taken.push_back({ widget, widget->focusPolicy(), widget->testAttribute(Qt::WA_SetCursor), widget->cursor(),
                        widget->acceptDrops() });
    widget->installEventFilter(this);
    // The tab order and the form checker still read the control's own.
    if (widget == m_control)
        RecordOwnFocusPolicy(widget, widget->focusPolicy());
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setCursor(Qt::ArrowCursor);
    if (widget->acceptDrops())
        widget->setAcceptDrops(false);
    // Without inside, only the control itself is taken and its children keep their own behaviour.
    if (!m_inside)
        return;
    for (QObject *child : widget->children())
        if (child->isWidgetType())
            Take(static_cast<QWidget *>(child));
}

void TDesignHook::GiveBack(const TTaken &taken)
{
    QWidget *widget = taken.widget;
    if (!widget)
        return;
    widget->removeEventFilter(this);
    // The own focus policy is forgotten only for the control, matching where Take recorded it.
    if (widget == m_control)
        ForgetOwnFocusPolicy(widget);
    widget->setFocusPolicy(taken.focusPolicy);
    if (taken.hadCursor)
        widget->setCursor(taken.cursor);
    else
        widget->unsetCursor();
    widget->setAcceptDrops(taken.acceptedDrops);
}

bool TDesignHook::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) && m_inside) {
        // A widget is taken as soon as it is added, and again once it is
        // polished: its constructor, still running at the first, may set a
        // focus policy or cursor of its own after that.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType() && child != this)
            Take(static_cast<QWidget *>(child));
        // Child events return false, so the widget still handles them normally.
        return false;
    }
    if (!watched->isWidgetType() || Orphaned())
        return false;
    return HookEvent(static_cast<QWidget *>(watched), event);
}

bool TParentHook::HookEvent(QWidget *watched, QEvent *event)
{
    // Only the container's own presses: those on its children either belong
    // to their hooks or came up from a child that let them through.
    if (watched != Control())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // PressedEmpty remembers whether the last left press hit no child, so a later double
            // click calls RaiseEdit only on the empty area.
            PressedEmpty = !Control()->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (PressedEmpty)
                HookList()->Select(nullptr, THookList::haClear);
        }
        // Presses are never consumed here, so the container still receives them.
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && PressedEmpty
            && HookList()->SelectedCount() <= 1)
            HookList()->RaiseEdit(Control());
        return false;
    default:
        return false;
    }
}

TControlHook::TControlHook(QWidget *control, THookList *hookList) : TDesignHook(control, hookList, true)
{
    m_link = qobject_cast<TXMLLink *>(control->property("Link").value<QObject *>());
}

TControlHook *TControlHook::Of(const QWidget *control)
{
    // The hook is created with its control as QObject parent, so a search of direct children finds
    // it.
    return control ? control->findChild<TControlHook *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TControlHook::~TControlHook()
{
    // The frame goes with the hook, and the list is told through HookDestroyed.
    delete m_frame;
    if (THookList *list = HookList())
        list->HookDestroyed(this);
}

void TControlHook::ShowFrame()
{
    // There is at most one frame per hook, so a second ShowFrame does nothing.
    if (m_frame)
        return;
    m_frame = new TFastFrame(Control()->parentWidget(), HookList());
    PlaceFrame();
    m_frame->show();
    m_frame->raise();
}

void TControlHook::RemoveFrame()
{
    delete m_frame;
}

void TControlHook::PlaceFrame()
{
    if (!m_frame)
        return;
    // When the control has another parent, the frame is reparented; setParent hides a widget, so
    // the frame is shown and raised again.
    const bool moved = m_frame->parentWidget() != Control()->parentWidget();
    if (moved)
        m_frame->setParent(Control()->parentWidget());
    m_frame->PlaceAround(Control()->geometry());
    if (moved) {
        m_frame->show();
        m_frame->raise();
    }
}

bool TControlHook::HookEvent(QWidget *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only a program gives a hooked widget the focus: it goes back to
        // where the surface's keys go, once the focus change is over.
        QTimer::singleShot(0, HookList(), [list = QPointer<THookList>(HookList())] {
            if (list && list->Sink->isVisible())
                list->Sink->setFocus();
        });
        // Returning true keeps the hooked widget from reacting to the focus.
        return true;
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Keys, focus changes and drops are swallowed, so the widget cannot be typed into or
        // dropped on while it is being designed.
        return true;
    case QEvent::Wheel:
        PassWheelOn(watched, static_cast<QWheelEvent *>(event));
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return MouseEvent(static_cast<QMouseEvent *>(event));
    case QEvent::ParentChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        // Only the control's own geometry and stacking move the frame; changes of its inner
        // widgets do not.
        if (watched == Control())
            FollowControl(event->type());
        return false;
    default:
        return false;
    }
}

bool TControlHook::MouseEvent(QMouseEvent *event)
{
    THookList *list = HookList();
    const QPoint global = event->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseMove:
        if ((event->buttons() & Qt::LeftButton) && list->Moving)
            list->ControlMouseMove(global, event->modifiers());
        return true;
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton)
            list->ControlMouseDown(this, global, event->modifiers());
        // Right-button presses and releases reach the widget, while the other buttons are
        // consumed.
        return event->button() != Qt::RightButton;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton)
            list->ControlMouseUp();
        return event->button() != Qt::RightButton;
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton && list->SelectedCount() <= 1)
            list->RaiseEdit(Control());
        return true;
    default:
        return true;
    }
}

void TControlHook::PassWheelOn(QWidget *watched, QWheelEvent *event)
{
    QWidget *outside = Control()->parentWidget();
    if (!outside)
        return;
    // The position is mapped from the watched widget, which may be a descendant, into the parent's
    // coordinates before the event is sent again.
    const QPointF position = watched->mapTo(outside, event->position());
    QWheelEvent passed(position, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
                       event->modifiers(), event->phase(), event->inverted(), event->source());
    QApplication::sendEvent(outside, &passed);
}

void TControlHook::FollowControl(QEvent::Type type)
{
    if (!m_frame)
        return;
    if (type == QEvent::ZOrderChange) {
        // A restacked control may cover its frame, so the frame is raised back above it.
        m_frame->raise();
        return;
    }
    PlaceFrame();
}
