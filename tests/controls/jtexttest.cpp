/*
 * Exercises the check box, radio box, plain text and link controls on a 200 by 100 white test
 * page. The click tests fix the event order: OnClick sees the state before a left click toggles
 * it, and SetChecked from code raises nothing. The radio tests check that checking a box clears
 * only boxes of the same group under the same parent. The paint test grabs the page and samples
 * pixels to find where bitmaps and red captions land. The link test routes a private URL scheme to
 * a recorder, so no real browser opens.
 */
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "base/widgetcolors.h"
#include "controls/controlbitmaps.h"
#include "controls/jtext.h"
#include "support/testsupport.h"
#include "support/testwidgets.h"

namespace {

// Gives every test here the same fixed-size white page, so the pixel positions sampled by the
// paint test stay put.
struct Surface : WhiteSurface
{
    Surface() : WhiteSurface({ 200, 100 }) { }
};

TEST(JCheckBoxTest, ClickRaisesOnClickBeforeToggling)
{
    Surface surface;
    auto *box = new TJCheckBox(&surface);
    QList<bool> seen;
    // The handler records Checked() at each click, so the first click sees false and the second
    // true: it runs before the toggle, and after two toggles the box ends unchecked.
    box->OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, box);
        seen << box->Checked();
    };
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(seen, QList<bool>({ false, true }));
    EXPECT_FALSE(box->Checked());
    QTest::mouseClick(box, Qt::RightButton);
    EXPECT_EQ(seen.size(), 2) << "only the left button clicks";
}

TEST(JCheckBoxTest, SettingCheckedRaisesNothing)
{
    TJCheckBox box;
    int clicks = 0;
    box.OnClick = [&](QObject *) { ++clicks; };
    box.SetChecked(true);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 0);
}

TEST(JRadioBoxTest, CheckingUnchecksTheSameGroupAmongTheParentsChildrenOnly)
{
    Surface page, otherPage;
    auto *first = new TJRadioBox(&page);
    auto *second = new TJRadioBox(&page);
    auto *third = new TJRadioBox(&page);
    auto *elsewhere = new TJRadioBox(&otherPage);
    first->SetGroupID(1);
    second->SetGroupID(1);
    third->SetGroupID(2);
    elsewhere->SetGroupID(1);
    second->SetChecked(true);
    third->SetChecked(true);
    elsewhere->SetChecked(true);

    // Starts as true so that the later false proves the handler ran and saw the box still
    // unchecked.
    bool checkedDuringClick = true;
    first->OnClick = [&](QObject *) { checkedDuringClick = first->Checked(); };
    // Expected result: second (same group, same parent) is cleared; third (other group) and
    // elsewhere (same group, other parent) keep their check.
    QTest::mouseClick(first, Qt::LeftButton);

    EXPECT_FALSE(checkedDuringClick);
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(second->Checked());
    EXPECT_TRUE(third->Checked());
    EXPECT_TRUE(elsewhere->Checked());

    first->SetChecked(false);
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(third->Checked()) << "unchecking touches no other box";
}

TEST(JRadioBoxTest, ANewGroupLeavesTheBoxUnchecked)
{
    TJRadioBox box;
    box.SetChecked(true);
    // A group ID equal to the box's current one leaves it checked; the different, negative -7 is
    // stored as given and unchecks it.
    box.SetGroupID(0);
    EXPECT_TRUE(box.Checked()) << "the same group changes nothing";
    box.SetGroupID(-7);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.GroupID(), -7);
}

TEST(JTextBitmapsTest, BitmapsHaveTheirSizes)
{
    // The four box bitmaps are 13 by 13 and INFORMATION is 16 by 16; an unknown name gives a null
    // pixmap rather than failing.
    for (const char *name : { "JCHECKBOX", "JUNCHECKBOX", "JRADIOBOX", "JUNRADIOBOX" })
        EXPECT_EQ(ControlBitmap(name).size(), QSize(13, 13)) << name;
    EXPECT_EQ(ControlBitmap("INFORMATION").size(), QSize(16, 16));
    EXPECT_TRUE(ControlBitmap("NOSUCHBITMAP").isNull());
}

// The box and the caption as they appear on a white page.
TEST(JTextPaintTest, BoxesShowTheirStateAndTheCaptionStartsAtTheIndent)
{
    Surface surface;
    auto *check = new TJCheckBox(&surface);
    auto *radio = new TJRadioBox(&surface);
    radio->move(0, 20);
    auto *text = new TJText(&surface);
    text->move(0, 40);
    text->resize(73, 60);
    // A red font keeps caption ink apart from the black and white pixels of the box bitmaps.
    for (TJText *control : std::initializer_list<TJText *>{ check, radio, text }) {
        control->setFont(QFont("DejaVu Sans", 9));
        SetFontColor(control, clRed);
    }
    check->SetCaption("MMMM");
    radio->SetCaption("MMMM");
    text->SetCaption("MMMM\r\nMMMM");

    // Scans the rectangle inclusively, from top to bottom and left to right, and stops at the
    // first pure red pixel.
    const auto redIn = [](const QImage &image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    return true;
        return false;
    };

    QImage image = surface.grab().toImage();
    // The sampled points lie inside each bitmap: (6, 8) in the check box at the top, and (6, 26)
    // in the radio box moved down to y 20.
    EXPECT_EQ(image.pixelColor(6, 8), QColor(Qt::white)) << "unchecked box";
    EXPECT_EQ(image.pixelColor(6, 26), QColor(Qt::white)) << "unchecked radio";
    EXPECT_EQ(image.pixelColor(0, 32), QColor(Qt::white)) << "the radio's corner shows the page";
    // QRect(0, 0, 16, 16) covers columns 0 to 15, so no red there puts the caption's first ink at
    // x 16 or later.
    EXPECT_FALSE(redIn(image, QRect(0, 0, 16, 16))) << "the check box caption starts at 16";
    EXPECT_TRUE(redIn(image, QRect(16, 0, 57, 16)));
    EXPECT_TRUE(redIn(image, QRect(0, 40, 16, 14))) << "a plain text starts at 0";
    // The text sits at y 40, so its first 14 rows end at 53; red from row 54 down shows the CR LF
    // started a second line.
    EXPECT_TRUE(redIn(image, QRect(0, 54, 73, 46))) << "the line break starts a second line";

    // Checking both boxes turns the same kind of inside points black.
    check->SetChecked(true);
    radio->SetChecked(true);
    image = surface.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 8), QColor(Qt::black)) << "tick";
    EXPECT_EQ(image.pixelColor(6, 26), QColor(Qt::black)) << "dot";
}

TEST(JURLTest, ClickRaisesOnClickThenOpensTheExpandedURL)
{
    UrlRecorder recorder;
    // Once a handler is registered for the scheme, QDesktopServices::openUrl calls the recorder's
    // Open slot instead of the system handler.
    QDesktopServices::setUrlHandler("vxtest", &recorder, "Open");
    qputenv("VXJURLTEST", "expanded");
    TJURL link;
    QStringList order;
    // Records how many URLs were already opened when OnClick runs; "0" on both clicks shows the
    // event comes before any open.
    link.OnClick = [&](QObject *) { order << QString::number(recorder.opened.size()); };
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_TRUE(recorder.opened.isEmpty()) << "no URL, nothing opened";
    link.SetURL("vxtest://host/%VXJURLTEST%");
    QTest::mouseClick(&link, Qt::LeftButton);
    // Unregistered before the assertions, so a failing ASSERT cannot leave the handler behind for
    // later tests.
    QDesktopServices::unsetUrlHandler("vxtest");
    EXPECT_EQ(order, QStringList({ "0", "0" }));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl("vxtest://host/expanded"));
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(FontColor(&link), clBlue);
}

} // namespace
