/*
 * Exercises the date-time picking dialog through PickDateTime and, in two tests, directly.
 * WhenTheDialogRuns sets a zero-delay timer that fires once PickDateTime's modal loop is running.
 * It finds the dialog as the active modal widget, lets a test work its Picker, TimeEdit and
 * buttons, and closes the dialog if the action did not. PickDateTime's result and the TDateTime
 * passed by reference are then compared with values built by At. DateTimeDialogPlace is tested as
 * a plain function of anchor, dialog size and screen, and once more through a real anchored
 * dialog.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "base/datetimedialog.h"
#include "support/testsupport.h"

namespace {

// Builds a TDateTime from calendar parts with zero seconds; a failed encoding records a test
// failure and returns 0.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0)
{
    TDateTime value = 0;
    EXPECT_TRUE(TryEncodeDateTime(year, month, day, hour, minute, 0, 0, value));
    return value;
}

// Runs Act on the date-time dialog once it runs modally. Act must close it;
// a dialog that did not open fails the test instead of blocking it.
void WhenTheDialogRuns(std::function<void(TDateTimeDialog *)> act)
{
    // A zero-delay timer fires only once control is back in an event loop, which here is the modal
    // loop PickDateTime starts.
    QTimer::singleShot(0, qApp, [act] {
        auto *dialog = qobject_cast<TDateTimeDialog *>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda only leaves the lambda, so without a dialog act is skipped
        // and the failure is reported.
        ASSERT_NE(dialog, nullptr) << "the dialog runs modally";
        act(dialog);
        // Rejecting a dialog that is still open ends the modal loop, so a faulty act fails the
        // test instead of hanging it.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->reject();
        }
    });
}

// The calendar's date and the typed time, then OK.
void PickAndConfirm(TDateTimeDialog *dialog, const QDate &date, const QString &time)
{
    dialog->Picker->setSelectedDate(date);
    dialog->TimeEdit->setText(time);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
}

TEST(DateTimeDialogTest, ReadsTheTypedTimeWithBlanksAsZero)
{
    struct Case
    {
        const char *typed;
        int hour, minute;
    };
    // Each blank counts as the digit 0 in its own position: " 9: 5" reads as 09:05, "1 :3 " as
    // 10:30, and the all-blank mask as 00:00.
    const Case cases[] = {
        { " 9: 5", 9, 5 },
        { "  :  ", 0, 0 },
        { "1 :3 ", 10, 30 },
        { "23:59", 23, 59 },
    };
    for (const Case &c : cases) {
        // Noon on 15 March, so the first checks can see that the dialog was filled from the
        // incoming value.
        TDateTime value = At(2024, 3, 15, 12, 0);
        WhenTheDialogRuns([&](TDateTimeDialog *dialog) {
            EXPECT_EQ(dialog->Picker->selectedDate(), QDate(2024, 3, 15));
            EXPECT_EQ(dialog->TimeEdit->displayText(), "12:00");
            PickAndConfirm(dialog, QDate(2024, 5, 20), QString::fromLatin1(c.typed));
        });
        // The final true asks for the time field; the streamed text names the failing case.
        EXPECT_TRUE(PickDateTime(nullptr, "Pick an expire date", value, true)) << c.typed;
        EXPECT_EQ(value, At(2024, 5, 20, c.hour, c.minute)) << c.typed;
    }
}

TEST(DateTimeDialogTest, WithoutTimeThePickedDayIsTakenAtMidnight)
{
    TDateTime value = At(2024, 3, 15, 12, 30);
    WhenTheDialogRuns([](TDateTimeDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Pick a day");
        EXPECT_FALSE(dialog->TimeEdit->isVisible());
        EXPECT_FALSE(dialog->Clock->isVisible());
        // Without the time row the dialog takes its shorter fixed height, and the OK button's
        // bottom edge sits 16 pixels above the dialog's bottom.
        EXPECT_EQ(dialog->height(), TDateTimeDialog::HeightWithoutTime);
        EXPECT_EQ(dialog->OKButton->geometry().bottom(), dialog->height() - 16) << "the buttons stay at the bottom";
        // 2024 is a leap year, and the result carries no time although the incoming value had
        // 12:30.
        dialog->Picker->setSelectedDate(QDate(2024, 2, 29));
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    });
    EXPECT_TRUE(PickDateTime(nullptr, "Pick a day", value, false));
    EXPECT_EQ(value, At(2024, 2, 29));
}

TEST(DateTimeDialogTest, CancelLeavesTheValue)
{
    TDateTime value = At(2024, 3, 15, 12, 30);
    WhenTheDialogRuns([](TDateTimeDialog *dialog) {
        dialog->Picker->setSelectedDate(QDate(2025, 1, 1));
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    });
    // Cancel reports false and leaves value as it was, although another day was selected.
    EXPECT_FALSE(PickDateTime(nullptr, "Pick", value, true));
    EXPECT_EQ(value, At(2024, 3, 15, 12, 30));
}

TEST(DateTimeDialogTest, ATimeThatIsNoneShowsTheErrorAndKeepsTheEntries)
{
    // Earlier tests' messages are cleared so the history holds only what this dialog shows.
    TestDialogs().ClearHistory();
    TDateTime value = At(2024, 3, 15, 12, 30);
    // Recorded inside the callback and checked after PickDateTime returns, because the dialog has
    // to close before the test goes on.
    bool stayedOpen = false;
    WhenTheDialogRuns([&](TDateTimeDialog *dialog) {
        dialog->Picker->setSelectedDate(QDate(2024, 6, 1));
        dialog->TimeEdit->setText("25:00");
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        ASSERT_EQ(TestDialogs().History().size(), 1);
        EXPECT_EQ(TestDialogs().History()[0].text, "'25:00' is not a valid time");
        EXPECT_EQ(TestDialogs().History()[0].type, TMsgDlgType::Error);
        stayedOpen = dialog->isVisible();
        EXPECT_EQ(dialog->Picker->selectedDate(), QDate(2024, 6, 1)) << "nothing the user picked is lost";
        // A second bad time, with minutes out of range, adds one more error, one per OK click.
        dialog->TimeEdit->setText("12:61");
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        EXPECT_EQ(TestDialogs().History().size(), 2);
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    });
    EXPECT_FALSE(PickDateTime(nullptr, "Pick", value, true));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(value, At(2024, 3, 15, 12, 30));
}

TEST(DateTimeDialogTest, TheClockFillsInTheTimeOfDay)
{
    TDateTimeDialog dialog;
    dialog.show();
    // A dialog built directly shows the blank time mask, and its calendar numbers weeks the ISO
    // way.
    EXPECT_EQ(dialog.TimeEdit->displayText(), "  :  ");
    EXPECT_EQ(dialog.Picker->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    // The clock is read before and after the click, so a minute turning over in between does not
    // fail the test.
    const QString before = QTime::currentTime().toString("hh:mm");
    QTest::mouseClick(dialog.Clock, Qt::LeftButton);
    const QString after = QTime::currentTime().toString("hh:mm");
    EXPECT_TRUE(dialog.TimeEdit->text() == before || dialog.TimeEdit->text() == after)
        << dialog.TimeEdit->text().toStdString();
}

TEST(DateTimeDialogTest, OpensBesideItsAnchorWithinTheScreen)
{
    // A 182 by 246 dialog on 800 by 600 screens goes below a 21-pixel-high anchor, left-aligned,
    // unless that would cross a screen edge.
    const QSize size(182, 246);
    const QRect first(0, 0, 800, 600);
    const QRect second(800, 0, 800, 600);
    struct Case
    {
        const char *name;
        QRect anchor;
        QRect screen;
        QPoint place;
    };
    // At x 700, 700 + 182 = 882 passes 800, so the right edges align at 700 + 90 - 182 = 608,
    // while at x 618 it ends exactly at 800 and fits; at y 333, 333 + 21 + 246 = 600 fits below,
    // but at y 400 it would reach 667, so it goes above at 400 - 246 = 154; on the second screen,
    // 1500 + 182 passes 1600, giving 1408.
    const Case cases[] = {
        { "below, left-aligned", { 100, 100, 121, 21 }, first, { 100, 121 } },
        { "right edge: right-aligned", { 700, 100, 90, 21 }, first, { 700 + 90 - 182, 121 } },
        { "exactly at the right edge", { 618, 100, 90, 21 }, first, { 618, 121 } },
        { "bottom edge: above", { 100, 400, 121, 21 }, first, { 100, 400 - 246 } },
        { "exactly at the bottom edge", { 100, 333, 121, 21 }, first, { 100, 354 } },
        { "bottom right corner", { 700, 560, 90, 21 }, first, { 608, 314 } },
        { "second screen", { 900, 100, 121, 21 }, second, { 900, 121 } },
        { "right edge of the second screen", { 1500, 100, 90, 21 }, second, { 1408, 121 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateTimeDialogPlace(c.anchor, size, c.screen), c.place) << c.name;
}

TEST(DateTimeDialogTest, NearTheBottomOfTheScreenTheDialogOpensAboveItsAnchor)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // The window sits 100 pixels above the available bottom, too little room for the dialog below
    // the anchor.
    window.setGeometry(40, screen.bottom() - 100, 300, 60);
    auto *anchor = new QLineEdit(&window);
    anchor->setGeometry(10, 20, 121, 21);
    window.show();
    // Global top-left of the anchor, which the dialog's bottom-left corner is expected to meet.
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));

    TDateTime value = At(2024, 3, 15);
    QRect placed;
    Qt::WindowType type = Qt::Widget;
    WhenTheDialogRuns([&](TDateTimeDialog *dialog) {
        placed = dialog->frameGeometry();
        type = dialog->windowType();
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    });
    PickDateTime(anchor, "Pick", value, true);
    // The frame's top sits one frame height above the anchor with x unchanged, and an anchored
    // dialog is a Qt::Tool window.
    EXPECT_EQ(placed.topLeft(), QPoint(corner.x(), corner.y() - placed.height()));
    EXPECT_EQ(type, Qt::Tool);

    WhenTheDialogRuns([&](TDateTimeDialog *dialog) {
        placed = dialog->frameGeometry();
        type = dialog->windowType();
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    });
    PickDateTime(nullptr, "Pick", value, true);
    EXPECT_EQ(placed.center(), screen.center()) << "without an anchor, in the middle of the screen";
    // Without an anchor the window is a plain Qt::Dialog.
    EXPECT_EQ(type, Qt::Dialog);
}

} // namespace
