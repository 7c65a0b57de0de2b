/*
 * Tests the TVerifyButton family, buttons that validate a sibling control found by name and show a
 * normal, warning or error picture. Form places an edit box, a check box and the button on one
 * white widget and binds the button through SetMyControl and LinkControl; rule tests then set
 * rules and text, call Validate and check its result, State and Value. Further tests cover how
 * typing or clicking in the bound control resets the state, OnClick running before validation, the
 * painted pictures, ISO week Mondays, and the calendar window TDateValidate opens on click: where
 * it is placed and what it writes back.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/calwindow.h"
#include "controls/jtext.h"
#include "controls/shortdates.h"
#include "controls/verifybutton.h"
#include "support/testsupport.h"

namespace {

// A white form holding an edit box "Edit1", a check box "CheckBox1" and the
// button under test beside them.
template<class Button>
struct Form : QWidget
{
    // The members are created before the constructor body runs, all parented to the form, so they
    // are siblings and are deleted with it.
    QLineEdit *edit = new QLineEdit(this);
    TJCheckBox *checkBox = new TJCheckBox(this);
    Button *button = new Button(this);

    // The default name is lower case while the edit is "Edit1", so every default Form also relies
    // on the name lookup ignoring case.
    explicit Form(const QString &myControl = "edit1")
    {
        setGeometry(20, 20, 300, 200);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        // The white fill is what the painting test compares against, so transparent parts of the
        // button show white.
        setAutoFillBackground(true);
        edit->setObjectName("Edit1");
        edit->setGeometry(10, 10, 120, 21);
        checkBox->setObjectName("CheckBox1");
        checkBox->move(10, 40);
        button->move(134, 10);
        // Object names are given above before LinkControl, because it looks the control up among
        // the button's siblings by name.
        button->SetMyControl(myControl);
        button->LinkControl();
    }
};

// The locale a test runs in for its duration.
struct LocaleGuard
{
    // saved is built from the default locale before the constructor body installs the new one, so
    // the destructor restores the previous default.
    QLocale saved;
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

QList<TCalWindow *> CalWindows()
{
    QList<TCalWindow *> found;
    // Only visible top-level TCalWindow objects count, so a hidden or already freed window is not
    // found.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<TCalWindow *>(widget); window && window->isVisible())
            found << window;
    return found;
}

// Clicks the calendar's cell of its selected day, as the user would.
void ClickSelectedDay(TCalWindow *window)
{
    // The calendar's day grid is its QTableView child, and its current index is the selected
    // date's cell, so clicking it picks that day as a user would.
    auto *view = window->Calendar()->findChild<QTableView *>();
    // A failed ASSERT in this void helper returns from the helper only; the calling test goes on.
    ASSERT_NE(view, nullptr);
    const QRect cell = view->visualRect(view->currentIndex());
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST(VerifyButtonTest, TextLengthRules)
{
    struct Case
    {
        int minLength, maxLength;
        bool required;
        const char *text;
        bool valid;
    };
    // Empty text passes unless required; once there is text its length must lie within min..max
    // inclusive. Blanks count toward the length, so three spaces fail a maximum of 2, and with
    // 0..0 any character is too long.
    const Case cases[] = {
        { 3, 5, false, "", true },      { 3, 5, false, "ab", false },     { 3, 5, false, "abc", true },
        { 3, 5, false, "abcde", true }, { 3, 5, false, "abcdef", false }, { 3, 5, true, "", false },
        { 3, 5, true, "abc", true },    { 0, 50, true, "a", true },       { 0, 50, false, "   ", true },
        { 0, 2, false, "   ", false },  { 0, 0, false, "", true },        { 0, 0, true, "x", false },
    };
    for (const Case &c : cases) {
        Form<TStringValidate> form;
        form.button->SetMinLength(c.minLength);
        form.button->SetMaxLength(c.maxLength);
        form.button->SetRequired(c.required);
        form.edit->setText(c.text);
        const QString label =
            QString("%1..%2 required %3 \"%4\"").arg(c.minLength).arg(c.maxLength).arg(c.required).arg(c.text);
        EXPECT_EQ(form.button->Validate(), c.valid) << label.toStdString();
        // A broken rule puts the button in the warning state; the error state is left for an
        // unbound button.
        EXPECT_EQ(form.button->State(), c.valid ? TVerifyButton::vsNormal : TVerifyButton::vsWarning)
            << label.toStdString();
        EXPECT_EQ(form.button->Value(), QString(c.text).length()) << "blanks count: " << label.toStdString();
    }
}

TEST(VerifyButtonTest, NumberRulesInTheLocalesNotation)
{
    struct Case
    {
        QLocale::Language language;
        bool decimals, negative, required;
        const char *text;
        bool valid;
        double value;
    };
    const auto en = QLocale::English, de = QLocale::German;
    // Surrounding blanks are trimmed, so "  12  " reads as 12. A rejected number still reports its
    // value (-3, 12.5, 2147483648, one past the largest 32-bit int), but text that does not parse
    // in the locale gives 0: English takes no group separator in "1,000", and German reads the
    // comma as the decimal point and refuses the dot. Required also fails on blanks.
    const Case cases[] = {
        { en, false, false, false, "  12  ", true, 12 }, { en, false, false, false, "-3", false, -3 },
        { en, false, true, false, "-3", true, -3 },      { en, false, false, false, "12.5", false, 12.5 },
        { en, true, false, false, "12.5", true, 12.5 },  { en, true, false, false, "-12.5", false, -12.5 },
        { en, true, true, false, "-12.5", true, -12.5 }, { en, true, false, false, "12,5", false, 0 },
        { en, false, false, false, "1,000", false, 0 },  { en, false, false, false, "2147483648", false, 2147483648.0 },
        { en, false, false, false, "abc", false, 0 },    { en, false, false, false, "", true, 0 },
        { en, false, false, true, "", false, 0 },        { en, false, false, true, "   ", false, 0 },
        { de, true, false, false, "12,5", true, 12.5 },  { de, true, false, false, "12.5", false, 0 },
    };
    for (const Case &c : cases) {
        // The guard is declared before form, so the locale is in force while the form is built and
        // checked and is restored at the end of each pass.
        LocaleGuard locale{ QLocale(c.language) };
        Form<TNumberValidate> form;
        form.button->SetAllowDecimals(c.decimals);
        form.button->SetAllowNegative(c.negative);
        form.button->SetRequired(c.required);
        form.edit->setText(c.text);
        const std::string label = QString("%1 decimals %2 negative %3 required %4 \"%5\"")
                                      .arg(QLocale::languageToString(c.language))
                                      .arg(c.decimals)
                                      .arg(c.negative)
                                      .arg(c.required)
                                      .arg(c.text)
                                      .toStdString();
        EXPECT_EQ(form.button->Validate(), c.valid) << label;
        EXPECT_EQ(form.button->Value(), c.value) << label;
    }
}

TEST(VerifyButtonTest, DateAndWeekRules)
{
    struct Case
    {
        bool weeks, required;
        const char *text;
        bool valid;
        double value;
    };
    // 15 March 2024 is day 45366 counted from 30 December 1899.
    const Case cases[] = {
        { true, false, "0", true, 0 },
        { true, false, "53", true, 53 },
        { true, false, "54", false, 54 },
        { true, false, "-1", false, -1 },
        { true, false, "5.5", false, 5.5 },
        { true, false, "x", false, 0 },
        { true, false, "", true, 0 },
        { true, true, "", false, 0 },
        { false, false, "3/15/2024", true, 45366 },
        { false, false, "3/15/24", true, 45366 },
        { false, false, "2/30/2024", false, 0 },
        { false, false, "15.03.2024", false, 0 },
        { false, false, "", true, 0 },
        { false, true, "", false, 0 },
        { false, true, " ", false, 0 },
    };
    // Week numbers accept whole numbers 0 to 53 and report even rejected ones; dates are read
    // month first with two- or four-digit years, while an impossible day and a day-first form both
    // fail with value 0.
    for (const Case &c : cases) {
        Form<TDateValidate> form;
        form.button->SetWeekNumbers(c.weeks);
        form.button->SetRequired(c.required);
        form.edit->setText(c.text);
        const std::string label =
            QString("weeks %1 required %2 \"%3\"").arg(c.weeks).arg(c.required).arg(c.text).toStdString();
        EXPECT_EQ(form.button->Validate(), c.valid) << label;
        EXPECT_EQ(form.button->Value(), c.value) << label;
    }
}

TEST(VerifyButtonTest, CheckRules)
{
    struct Case
    {
        bool required, checked, valid;
    };
    for (const Case &c : { Case{ false, false, true }, Case{ false, true, true }, Case{ true, false, false },
                           Case{ true, true, true } }) {
        Form<TCheckValidate> form("CHECKBOX1");
        // "CHECKBOX1" in capitals must still find "CheckBox1".
        ASSERT_EQ(form.button->LinkedControl(), form.checkBox);
        form.button->SetRequired(c.required);
        form.checkBox->SetChecked(c.checked);
        EXPECT_EQ(form.button->Validate(), c.valid) << c.required << c.checked;
        // Value is 1 when checked and 0 otherwise, whether or not the rule passes.
        EXPECT_EQ(form.button->Value(), c.checked ? 1 : 0);
    }
}

TEST(VerifyButtonTest, BindsOnlyASiblingOfTheGivenName)
{
    struct Case
    {
        const char *myControl;
        bool bound;
    };
    // Only the exact sibling name, case aside, binds: a prefix, an empty name and a grandchild's
    // name leave the button unbound, so Validate fails with the error state and Value 0.
    for (const Case &c : { Case{ "EDIT1", true }, Case{ "Edit1", true }, Case{ "Edit", false }, Case{ "", false },
                           Case{ "Inner", false } }) {
        Form<TStringValidate> form(c.myControl);
        // A control of that name one level down is no sibling.
        auto *box = new QWidget(&form);
        (new QWidget(box))->setObjectName("Inner");
        // Nameless children must not match an empty name either.
        new QWidget(&form);
        // Called again after the extra widgets are added, so the lookup sees them.
        form.button->LinkControl();
        form.edit->setText("abc");
        EXPECT_EQ(form.button->LinkedControl() != nullptr, c.bound) << c.myControl;
        EXPECT_EQ(form.button->Validate(), c.bound) << c.myControl;
        EXPECT_EQ(form.button->State(), c.bound ? TVerifyButton::vsNormal : TVerifyButton::vsError) << c.myControl;
        EXPECT_EQ(form.button->Value(), c.bound ? 3 : 0) << c.myControl;
    }
}

TEST(VerifyButtonTest, TypingOrClickingInTheBoundControlClearsTheWarning)
{
    Form<TStringValidate> form;
    form.show();
    form.button->SetRequired(true);
    // Required with an empty edit fails into the warning state.
    ASSERT_FALSE(form.button->Validate());
    ASSERT_EQ(form.button->State(), TVerifyButton::vsWarning);
    // A key typed in the bound edit resets the warning to normal.
    QTest::keyClick(form.edit, Qt::Key_A);
    EXPECT_EQ(form.button->State(), TVerifyButton::vsNormal);

    // Rebinding lets go of the old control.
    form.edit->clear();
    // Binding the check box must stop the button watching the edit, so typing there afterwards
    // leaves the state as set.
    form.button->SetMyControl("CheckBox1");
    form.button->LinkControl();
    form.button->SetState(TVerifyButton::vsWarning);
    QTest::keyClick(form.edit, Qt::Key_B);
    EXPECT_EQ(form.button->State(), TVerifyButton::vsWarning) << "the edit box is no longer bound";
    // Clicking the bound check box resets the state and still toggles the box.
    QTest::mouseClick(form.checkBox, Qt::LeftButton);
    EXPECT_EQ(form.button->State(), TVerifyButton::vsNormal);
    EXPECT_TRUE(form.checkBox->Checked()) << "the check box still does its own job";
}

TEST(VerifyButtonTest, ClickRaisesOnClickThenValidatesAndTheSizeStaysFixed)
{
    Form<TNumberValidate> form;
    form.show();
    form.edit->setText("x");
    int clicks = 0;
    // At the moment OnClick runs the state is still normal; "x" is no number, so the warning
    // appears only once validation follows the handler.
    form.button->OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, form.button);
        EXPECT_EQ(form.button->State(), TVerifyButton::vsNormal) << "OnClick comes first";
        ++clicks;
    };
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.button->State(), TVerifyButton::vsWarning);

    form.button->setGeometry(0, 0, 40, 40);
    // The button stays 21 by 21 whatever geometry is asked for.
    EXPECT_EQ(form.button->size(), QSize(21, 21));
}

TEST(VerifyButtonTest, PaintsThePictureOfItsStateTransparently)
{
    // "Nothing" names no sibling, so the button is unbound and its first Validate shows the error
    // picture.
    Form<TCheckValidate> form("Nothing");
    form.button->move(0, 100);
    // Each call grabs the form anew, so it reflects the current state; rows are offset by the
    // button's top at 100 and written as 2 plus the row within the picture.
    const auto pixel = [&](int x, int y) { return form.grab().toImage().pixelColor(x, 100 + y); };
    // Normal: the mouse, with the grey around it left out.
    EXPECT_EQ(pixel(0, 2 + 15), QColor(Qt::white));
    EXPECT_EQ(pixel(0, 0), QColor(Qt::white)) << "nothing is drawn above the picture";
    EXPECT_NE(pixel(8, 2 + 10), QColor(Qt::white));
    // Error: a white cross on a red disc.
    form.button->Validate();
    EXPECT_EQ(pixel(2, 2 + 8), QColor(208, 0, 0));
    EXPECT_EQ(pixel(7, 2 + 7), QColor(Qt::white));
    EXPECT_EQ(pixel(0, 2 + 15), QColor(Qt::white));
    // Warning: a yellow triangle with a black exclamation mark.
    form.button->SetMyControl("CheckBox1");
    form.button->LinkControl();
    // Binding the check box and requiring it while unchecked makes Validate fail with a warning
    // instead of an error.
    form.button->SetRequired(true);
    form.button->Validate();
    EXPECT_EQ(pixel(4, 2 + 12), QColor(255, 216, 0));
    EXPECT_EQ(pixel(7, 2 + 5), QColor(Qt::black));
    EXPECT_EQ(pixel(0, 2 + 15), QColor(Qt::white));
}

TEST(ShortDatesTest, IsoWeekMondays)
{
    struct Case
    {
        int year, week;
        QDate monday;
    };
    // IsoWeekMonday gives the Monday that opens the ISO week, which may fall in the previous
    // December; week 0, or a week 53 the year lacks, gives an invalid QDate.
    const Case cases[] = {
        { 2021, 1, QDate(2021, 1, 4) },
        { 2025, 1, QDate(2024, 12, 30) },
        { 2020, 53, QDate(2020, 12, 28) },
        { 2021, 53, QDate() },
        { 2026, 0, QDate() },
        { 2026, 10, QDate(2026, 3, 2) },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsoWeekMonday(c.year, c.week), c.monday) << c.year << " week " << c.week;
        if (c.monday.isValid()) {
            // QDate::weekNumber cross-checks each expected Monday, so the table itself is
            // verified.
            EXPECT_EQ(c.monday.weekNumber(), c.week);
        }
    }
}

TEST(DateValidateTest, PickingADayWritesTheDateOrWeekIntoTheEditBox)
{
    struct Case
    {
        bool weeks;
        const char *text;
        QDate shownFirst;
        QDate picked;
        QString written;
    };
    // Cases that depend on the current date compute it; week10 is the Monday of ISO week 10 this
    // year, which the calendar must show for the text "10".
    const QDate today = QDate::currentDate();
    const QDate week10 = IsoWeekMonday(today.year(), 10);
    // The calendar opens on the typed date or week Monday, or on today when the text does not
    // parse or the week is 0. Picking writes month/day/two-digit year, or in week mode the ISO
    // week number of the picked day, which may belong to the neighbouring year's numbering.
    const Case cases[] = {
        { false, "3/15/2024", QDate(2024, 3, 15), QDate(2024, 3, 20), "3/20/24" },
        { false, "no date", today, QDate(2024, 1, 1), "1/1/24" },
        { true, "10", week10, QDate(2021, 1, 3), "53" },
        { true, "0", today, QDate(2026, 12, 31), "53" },
        { true, "x", today, QDate(2027, 1, 4), "1" },
    };
    for (const Case &c : cases) {
        Form<TDateValidate> form;
        form.show();
        form.button->SetWeekNumbers(c.weeks);
        form.edit->setText(c.text);
        // Clearing the modified flag and setting the warning first lets the later checks show that
        // the pick marked the edit modified and reset the state.
        form.edit->setModified(false);
        form.button->SetState(TVerifyButton::vsWarning);
        int clicks = 0;
        form.button->OnClick = [&](QObject *) {
            EXPECT_TRUE(CalWindows().isEmpty()) << "OnClick comes first";
            ++clicks;
        };
        QTest::mouseClick(form.button, Qt::LeftButton);
        EXPECT_EQ(clicks, 1);
        const QList<TCalWindow *> windows = CalWindows();
        ASSERT_EQ(windows.size(), 1) << c.text;
        QPointer<TCalWindow> window = windows[0];
        EXPECT_EQ(window->Date(), c.shownFirst) << c.text;
        EXPECT_EQ(window->size(), QSize(TCalWindow::WindowWidth, TCalWindow::WindowHeight));
        // The calendar's top-left is the edit's bottom-left plus 2 pixels: the edit sits at (10,
        // 10) and is 21 high.
        EXPECT_EQ(window->pos(), form.mapToGlobal(QPoint(10, 10 + 21 + 2))) << "just below the edit box";

        window->SetDate(c.picked);
        // Clicks the day just set, as a user picking it would.
        ClickSelectedDay(window);
        EXPECT_EQ(form.edit->text(), c.written) << c.text;
        // The written text is left selected.
        EXPECT_EQ(form.edit->selectedText(), c.written);
        EXPECT_TRUE(form.edit->isModified());
        EXPECT_EQ(form.button->State(), TVerifyButton::vsNormal);
        // The window deletes itself through a deferred call, so pending deferred calls must run
        // before the QPointer turns null.
        FlushDeferredCalls();
        EXPECT_TRUE(window.isNull()) << "the window frees itself";
    }
}

TEST(DateValidateTest, CalendarOpensAwayFromTheScreenEdges)
{
    // Placement is judged against the primary screen, so the cases put the form near its right or
    // bottom edge.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        QPoint formAt;
        bool toTheLeft, above;
    };
    const Case cases[] = {
        { QPoint(20, 20), false, false },
        { QPoint(screen.width() - 100, 20), true, false },
        { QPoint(20, screen.height() - 60), false, true },
    };
    for (const Case &c : cases) {
        Form<TDateValidate> form;
        form.move(c.formAt);
        form.show();
        TCalWindow *window = form.button->ShowCalendar();
        ASSERT_NE(window, nullptr);
        const QPoint p = form.edit->mapToGlobal(QPoint(0, 21 + 2));
        // Near the right edge the window's right side meets the edit's left x; near the bottom its
        // bottom meets the point 2 pixels below the edit.
        EXPECT_EQ(window->x(), c.toTheLeft ? p.x() - TCalWindow::WindowWidth : p.x());
        EXPECT_EQ(window->y(), c.above ? p.y() - TCalWindow::WindowHeight : p.y());
        // Each case hands its window back and runs deferred calls before the next form opens
        // another.
        window->Release();
        FlushDeferredCalls();
    }
}

TEST(DateValidateTest, UnboundClickShowsTheErrorAndOpensNothing)
{
    Form<TDateValidate> form("Nothing");
    form.show();
    // Unbound, a click fails validation into the error state and shows no calendar.
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_EQ(form.button->State(), TVerifyButton::vsError);
    EXPECT_TRUE(CalWindows().isEmpty());
}

TEST(CalWindowTest, MarksTodayAndShowsIsoWeeksOnRequest)
{
    TCalWindow window;
    // A new calendar window has week numbers on and weeks starting on Monday; SetShowToday toggles
    // a bold format on today's cell, and turning week numbers off removes the vertical header.
    EXPECT_TRUE(window.WeekNumbers());
    EXPECT_EQ(window.Calendar()->firstDayOfWeek(), Qt::Monday);
    const QDate today = QDate::currentDate();
    EXPECT_NE(window.Calendar()->dateTextFormat(today).fontWeight(), QFont::Bold);
    window.SetShowToday(true);
    EXPECT_EQ(window.Calendar()->dateTextFormat(today).fontWeight(), QFont::Bold);
    window.SetShowToday(false);
    EXPECT_NE(window.Calendar()->dateTextFormat(today).fontWeight(), QFont::Bold);
    window.SetWeekNumbers(false);
    EXPECT_EQ(window.Calendar()->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

} // namespace
