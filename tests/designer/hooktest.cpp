/*
 * Tests the design hooks that take over elements on the design surface. A hooked element and every
 * widget inside it, including widgets created later, ignore clicks, keys, wheel and focus, and a
 * wheel over the element is passed on to its page. The list names each element as page, name and
 * class, and TFastFrame draws a ring with handles around a selected element. The tests use the
 * SurfaceTest fixture's window, frame, pages and list; Place puts an element on a page with a
 * hook, and HookOf returns that hook. Releasing a hook, deleting an element or deleting its page
 * removes the element's line and its place in the selection.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "core/elementregistry.h"
#include "core/xmllink.h"
#include "designer/surface/elementlist.h"
#include "support/testsupport.h"
#include "surfacefixture.h"

namespace {

// Every widget of an element, the element first.
QList<QWidget *> WidgetsOf(QWidget *element)
{
    QList<QWidget *> widgets{ element };
    // findChildren searches recursively by default, so inner parts of compound widgets are
    // included and each of them is driven in turn.
    widgets += element->findChildren<QWidget *>();
    return widgets;
}

QByteArray ElementXml(TVxFrame &frame)
{
    // The whole frame written in template form. Equal bytes before and after the input mean no
    // property of any element changed.
    return StreamedBytes(frame, ffTemplate);
}

} // namespace

using HookTest = SurfaceTest;

// Typing, wheeling, clicking and focusing reach no hooked element of any
// class: its written form stays the same and the focus never lands on it.
TEST_F(HookTest, InputNeverReachesAHookedElement)
{
    // Each registered class is placed on its own and deleted at the end of the pass, so later
    // classes start from an empty list.
    for (const QString &className : TElementRegistry::Instance().ClassNames()) {
        SCOPED_TRACE(className.toStdString());
        QWidget *element = Place(className, QRect(40, 40, 120, 60));
        ASSERT_TRUE(element);
        list->SelectOnly(nullptr);
        const QByteArray before = ElementXml(*frame);
        for (QWidget *widget : WidgetsOf(element)) {
            // Only shown widgets are driven, since a user could not reach the hidden ones.
            if (!widget->isVisible())
                continue;
            const QPoint centre = widget->rect().center();
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseClick(widget, Qt::MiddleButton, Qt::NoModifier, centre);
            QTest::keyClicks(widget, QStringLiteral("typed 1 "));
            QTest::keyClick(widget, Qt::Key_Space);
            QTest::keyClick(widget, Qt::Key_Down);
            // An angle delta of -120 is one wheel notch toward the user; the pixel delta stays
            // empty, as from a notched wheel.
            QWheelEvent wheel(QPointF(centre), QPointF(widget->mapToGlobal(centre)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
            // The focus is forced directly here, bypassing the hook's input blocking. Deferred
            // calls are flushed before the check, so a queued focus change is caught too.
            widget->setFocus();
            FlushDeferredCalls();
            EXPECT_NE(QApplication::focusWidget(), widget) << widget->metaObject()->className();
        }
        FlushDeferredCalls();
        EXPECT_EQ(ElementXml(*frame), before);
        // Deleting the element must take its line and selection entry with it; the checks after
        // the loop confirm both are empty.
        delete element;
    }
    EXPECT_EQ(list->ElementList->count(), 0);
    EXPECT_EQ(list->SelectedCount(), 0);
}

// Widgets an element makes later are taken over as well.
TEST_F(HookTest, ChildrenAddedLaterAreHookedToo)
{
    QWidget *element = Place(QStringLiteral("TVxEdit"), QRect(40, 40, 120, 21));
    auto *later = new QLineEdit(element);
    later->show();
    // The widget was made after hooking, yet it already has the hook's arrow cursor, refuses
    // typing and takes no focus.
    EXPECT_EQ(later->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClicks(later, QStringLiteral("abc"));
    EXPECT_EQ(later->text(), QString());
    EXPECT_EQ(later->focusPolicy(), Qt::NoFocus);
}

// Releasing the hook gives the element back its focus, cursor and input.
TEST_F(HookTest, ReleaseGivesTheElementBack)
{
    auto *edit = qobject_cast<QLineEdit *>(Place(QStringLiteral("TVxEdit"), QRect(40, 40, 120, 21)));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
    // The hook keeps the element's own focus policy while forcing NoFocus, so Release can restore
    // it.
    EXPECT_EQ(TDesignHook::OwnFocusPolicy(edit), Qt::StrongFocus);
    HookOf(edit)->Release();
    EXPECT_EQ(HookOf(edit), nullptr);
    EXPECT_EQ(list->ElementList->count(), 0) << "the line goes with the hook";
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
}

// A wheel over an element is not the element's: it goes to what holds it.
TEST_F(HookTest, WheelOverAnElementGoesToItsPage)
{
    struct WheelCounter : QObject
    {
        int wheels = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Counts wheel events that reach page1 without consuming them, because the filter
            // returns false.
            wheels += event->type() == QEvent::Wheel;
            return false;
        }
    } counter;
    QWidget *element = Place(QStringLiteral("TVxMemo"), QRect(40, 40, 120, 80));
    page1->installEventFilter(&counter);
    QWheelEvent wheel(QPointF(5, 5), QPointF(element->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(element, &wheel);
    // Exactly one wheel on the page shows the hook passed the event on once and did not duplicate
    // it.
    EXPECT_EQ(counter.wheels, 1);
}

TEST_F(HookTest, ElementListShowsPageOrAllPages)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 50, 20));
    QWidget *edit = Place(QStringLiteral("TVxEdit"), QRect(8, 40, 50, 20), page2);
    EXPECT_EQ(ElementText(label), QStringLiteral("Page1.VxLabel1: TVxLabel"));
    EXPECT_EQ(ElementText(edit), QStringLiteral("Page2.VxEdit1: TVxEdit"));
    // Setting DoFloat to true changes the page part of the line to All_Pages. The test expects the
    // line to be rewritten in place, keeping row 0 above the edit's line.
    label->setProperty("DoFloat", true);
    EXPECT_EQ(ElementText(label), QStringLiteral("All_Pages.VxLabel1: TVxLabel"));
    EXPECT_EQ(list->ElementList->itemText(0), QStringLiteral("All_Pages.VxLabel1: TVxLabel"));
    EXPECT_EQ(list->ElementList->itemText(1), QStringLiteral("Page2.VxEdit1: TVxEdit"));
}

TEST_F(HookTest, PlaceNewNamesAfterTheClassAndSelects)
{
    QWidget *first = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 50, 20));
    // Cleared so that the true flag checked afterwards comes from PlaceNew alone.
    list->Modified = false;
    // The class name is given in lower case. The new name numbers on from the existing VxLabel1,
    // so it becomes VxLabel2, and the new element becomes the only selection.
    QWidget *second = list->PlaceNew(QStringLiteral("tvxlabel"), frame, page1);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->objectName(), QStringLiteral("VxLabel1"));
    EXPECT_EQ(second->objectName(), QStringLiteral("VxLabel2"));
    EXPECT_EQ(second->pos(), QPoint(8, 8));
    EXPECT_EQ(second->parentWidget(), page1);
    EXPECT_EQ(SelectedNames(), QStringList{ QStringLiteral("VxLabel2") });
    EXPECT_TRUE(list->Modified);

    // An unknown class places nothing and leaves the selection empty. A null page also places
    // nothing.
    EXPECT_EQ(list->PlaceNew(QStringLiteral("TNoSuchClass"), frame, page1), nullptr);
    EXPECT_EQ(list->SelectedCount(), 0);
    EXPECT_EQ(list->PlaceNew(QStringLiteral("TVxLabel"), frame, nullptr), nullptr);
}

// Deleting an element by any means takes its line and its place in the
// selection with it.
TEST_F(HookTest, DeletedElementsLeaveListAndSelection)
{
    QWidget *a = Place(QStringLiteral("TVxLabel"), QRect(8, 8, 50, 20));
    QWidget *b = Place(QStringLiteral("TVxEdit"), QRect(8, 40, 50, 20));
    Place(QStringLiteral("TVxMemo"), QRect(8, 80, 50, 40));
    list->SelectOnly(HookOf(a));
    list->AddToSelection(HookOf(b));
    list->Modified = false;
    // Deletes the two selected elements of the three, so only the memo's line and one link in the
    // frame remain.
    list->DeleteSelected();
    EXPECT_TRUE(list->Modified);
    EXPECT_EQ(list->SelectedCount(), 0);
    ASSERT_EQ(list->ElementList->count(), 1);
    EXPECT_EQ(list->ElementList->itemText(0), QStringLiteral("Page1.VxMemo1: TVxMemo"));
    EXPECT_EQ(frame->Links().size(), 1);
    // A whole page going takes its elements' lines too.
    frame->DeletePage(page1);
    // page1 is a fixture member. Clearing it stops the fixture from holding a pointer to the
    // deleted page.
    page1 = nullptr;
    EXPECT_EQ(list->ElementList->count(), 0);
}

// The frame follows an element shown on all pages when another page shows.
TEST_F(HookTest, FrameFollowsAFloatingElement)
{
    QWidget *label = Place(QStringLiteral("TVxLabel"), QRect(40, 40, 60, 20));
    label->setProperty("DoFloat", true);
    TFastFrame *ring = HookOf(label)->Frame();
    ASSERT_TRUE(ring);
    // The floating label moves to the shown page, and its ring moves with it.
    frame->SetActivePage(page2);
    EXPECT_EQ(label->parentWidget(), page2);
    EXPECT_EQ(ring->parentWidget(), page2);
    // The ring is the element's rectangle grown by one pixel on each side: (40,40,60,20) becomes
    // (39,39,62,22).
    EXPECT_EQ(ring->geometry(), QRect(39, 39, 62, 22));
}

// Only the ring of a frame is there: inside it the element takes the click.
TEST_F(HookTest, FrameIsARingWithHandles)
{
    QWidget *edit = Place(QStringLiteral("TVxEdit"), QRect(40, 40, 120, 40));
    TFastFrame *ring = HookOf(edit)->Frame();
    ASSERT_TRUE(ring);
    // The element's rectangle (40,40,120,40) becomes (39,39,122,42) for the ring.
    EXPECT_EQ(ring->geometry(), QRect(39, 39, 122, 42));
    // Near the corner the ring is hit. Well inside it, the element or one of its own widgets is
    // hit, so only the ring band belongs to the frame.
    EXPECT_EQ(page1->childAt(41, 41), ring);
    EXPECT_NE(page1->childAt(100, 60), ring);
    EXPECT_TRUE(edit->isAncestorOf(page1->childAt(100, 60)) || page1->childAt(100, 60) == edit);

    const QImage image = ring->grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black)) << "corner handle";
    EXPECT_EQ(image.pixelColor(60, 1), QColor(Qt::black)) << "top middle handle";
    // Column 30 lies between the corner handle and the middle handle at about half of the
    // 122-pixel width, so it shows the ring's colour.
    EXPECT_EQ(image.pixelColor(30, 1), QColor(192, 192, 192)) << "ring between handles";
    ring->NoHandles = true;
    // With NoHandles set, the corner shows the ring colour instead of a handle.
    EXPECT_EQ(ring->grab().toImage().pixelColor(1, 1), QColor(192, 192, 192));
}

// The sample form in design mode: one element selected, then three with
// Shift. The pictures are kept beside the build for a look.
TEST_F(HookTest, SampleFormShowsFramesAndHandles)
{
    // Loads the sample in plain format. The pages and linked children are then hooked by hand, the
    // way the designer takes over a loaded form.
    LoadInto(*frame, ReadFileBytes(SourceDir() + QStringLiteral("/samples/sample.vxt")), ffPlain);
    window->resize(frame->width() + 20, frame->height() + 40);
    QList<QWidget *> elements;
    for (int i = 0; i < frame->PageCount(); ++i) {
        list->AddParent(frame->Page(i));
        for (QObject *child : frame->Page(i)->children())
            if (child->isWidgetType() && child->property("Link").isValid()) {
                list->AddControl(static_cast<QWidget *>(child));
                if (frame->Page(i) == frame->ActivePage())
                    elements.append(static_cast<QWidget *>(child));
            }
    }
    ASSERT_GE(elements.size(), 3);
    const QString folder = BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);

    Click(elements[0]);
    FlushDeferredCalls();
    QImage one = window->grab().toImage();
    one.save(folder + QStringLiteral("/designer-one.png"));
    // The ring's geometry is in page coordinates. Offsetting it by where frame->Pages sits in the
    // window gives its place in the grabbed picture.
    const QRect ring = HookOf(elements[0])->Frame()->geometry().translated(frame->Pages->mapTo(window, QPoint()));
    EXPECT_EQ(one.pixelColor(ring.topLeft() + QPoint(1, 1)), QColor(Qt::black));

    // Shift adds to the selection, so all three elements end up selected and framed.
    Click(elements[1], Qt::ShiftModifier);
    Click(elements[2], Qt::ShiftModifier);
    FlushDeferredCalls();
    QImage three = window->grab().toImage();
    three.save(folder + QStringLiteral("/designer-three.png"));
    for (int i = 0; i < 3; ++i) {
        const QRect at = HookOf(elements[i])->Frame()->geometry().translated(frame->Pages->mapTo(window, QPoint()));
        // A black bottom-right handle on each of the three shows that every selected element draws
        // its own handles.
        EXPECT_EQ(three.pixelColor(at.bottomRight() - QPoint(1, 1)), QColor(Qt::black)) << i;
    }
}
