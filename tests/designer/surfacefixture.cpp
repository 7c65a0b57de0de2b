/*
 * Fixture for the design-surface tests: SetUp builds a shown window holding a designing TVxFrame
 * with two pages and attaches a TPropertyEdit as selection manager, recording every OnChange and
 * OnEdit call for later checks. Helpers place elements through the list, read the selection and
 * the written form, and send mouse and key input straight to widgets, mouse positions given in
 * screen points.
 */
#include "surfacefixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "controls/simplecontrol.h"
#include "designer/surface/stepgeometry.h"
#include "designer/surface/topformhook.h"
#include "support/testsupport.h"

// gtest uses this to print a ChangeCall when a comparison fails.
void PrintTo(const ChangeCall &call, std::ostream *out)
{
    *out << "{" << call.element.toStdString() << ", action " << call.action << ", index " << call.index << "}";
}

void SurfaceTest::SetUp()
{
    window = new QWidget;
    window->resize(520, 340);
    frame = new TVxFrame(window);
    frame->SetDesigning(true);
    frame->setGeometry(0, 20, 500, 300 + TVxFrame::TopPanelHeight);
    page1 = frame->AddPage(true);
    page2 = frame->AddPage(false);
    frame->SetActivePage(page1);
    list = new TPropertyEdit;
    list->AttachSink(window);
    list->AddParent(frame->VxInternalTopPanel);
    list->AddParent(page1);
    list->AddParent(page2);
    list->OnChange = [this](THookList *, TControlHook *hook, THookList::THookAction action, int index) {
        // A null hook, as a clear raises, is recorded with an empty name.
        changes.push_back({ hook ? hook->Control()->objectName() : QString(), int(action), index });
    };
    list->OnEdit = [this](THookList *, QWidget *control) { edited.append(control); };
    window->show();
    list->show();
    // The window is made active so the list's sink can take the keyboard focus the tests check.
    QApplication::setActiveWindow(window);
    TestDialogs().ClearHistory();
}

void SurfaceTest::TearDown()
{
    // The list was made without a parent, so it is deleted on its own after the window.
    delete window;
    delete list;
}

QWidget *SurfaceTest::Place(const QString &className, const QRect &bounds, TWinPage *page)
{
    // PlaceNew may give null, so the geometry is set only on a real element.
    QWidget *element = list->PlaceNew(className, frame, page ? page : page1);
    if (element)
        element->setGeometry(bounds);
    if (TControlHook *hook = HookOf(element))
        hook->PlaceFrame();
    return element;
}

QStringList SurfaceTest::SelectedNames() const
{
    QStringList names;
    for (int i = 0; i < list->SelectedCount(); ++i)
        names << list->Selected(i)->Control()->objectName();
    return names;
}

QByteArray SurfaceTest::Written() const
{
    return StreamedBytes(*frame, ffTemplate);
}

std::vector<ChangeCall> SurfaceTest::TakeChanges()
{
    // Returns the recorded calls and leaves the record empty.
    return std::exchange(changes, {});
}

namespace {

void SendMouse(QWidget *widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    // The local point is mapped from the screen point when the event is sent, so during a drag the
    // same screen point lands elsewhere on the moved widget.
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void SurfaceTest::Press(QWidget *widget, QPoint global, Qt::KeyboardModifiers modifiers)
{
    SendMouse(widget, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton, modifiers);
}

void SurfaceTest::MoveTo(QWidget *widget, QPoint global, Qt::KeyboardModifiers modifiers)
{
    // No button changes, but the left one is held, which makes this a drag move.
    SendMouse(widget, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton, modifiers);
}

void SurfaceTest::Release(QWidget *widget, QPoint global)
{
    SendMouse(widget, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void SurfaceTest::Click(QWidget *widget, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = widget->mapToGlobal(QPoint(5, 5));
    Press(widget, at, modifiers);
    Release(widget, at);
}

QPoint SurfaceTest::OnGrid(const QWidget *widget, QPoint local)
{
    // The screen point is snapped, so it may lie up to 4 pixels from Local on each axis.
    return SnapToGrid(widget->mapToGlobal(local));
}

void SurfaceTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the sink, the widget the selection tests expect to hold the focus.
    QTest::keyClick(list->Sink, Qt::Key(key), modifiers);
}
