/*
 * Tests the small form controls by painting them, mostly onto a white 300 by 200 surface, and
 * checking chosen pixels and geometry. It covers caption boxes, shape boxes, the progress bar, the
 * etched heading, bevels, picture boxes, the help button with its pop-up, the edit box with a
 * button, and the focus mark. Pixel positions are checked exactly, so the tests set the font
 * wherever text width decides the result.
 */
#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "base/widgetcolors.h"
#include "controls/bevel.h"
#include "controls/buttedit.h"
#include "controls/captionbox.h"
#include "controls/helpbutton.h"
#include "controls/jtext.h"
#include "controls/kocontrol.h"
#include "controls/jbar.h"
#include "controls/picturebox.h"
#include "controls/popwindow.h"
#include "controls/shapebox.h"
#include "controls/umbrella.h"
#include "support/testsupport.h"
#include "support/testwidgets.h"

namespace {

struct Surface : WhiteSurface
{
    // A white parent of fixed size, shared by the painting tests.
    Surface() : WhiteSurface({ 300, 200 }) { }
};

TEST(CaptionBoxTest, WithoutWordWrapLineBreaksBecomeSpaces)
{
    Surface surface;
    auto *joined = new TCaptionBox(&surface);
    joined->SetCaption("a\r\nb");
    auto *written = new TCaptionBox(&surface);
    written->move(0, 40);
    written->SetCaption("a b");
    for (TCaptionBox *box : { joined, written }) {
        box->setFont(QFont("DejaVu Sans", 9));
        box->SetBorderWidth(0);
    }
    // Both boxes have the same font and no border, so a CRLF shown as a space must paint the very
    // same pixels as a typed space.
    const QImage image = surface.Image();
    EXPECT_EQ(image.copy(0, 0, 141, 23), image.copy(0, 40, 141, 23));
}

TEST(CaptionBoxTest, ABorderOfZeroPaintsNoBackground)
{
    Surface surface;
    auto *box = new TCaptionBox(&surface);
    box->SetColor(clRed);
    box->SetBorderColor(clBlue);
    EXPECT_EQ(surface.Image().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(surface.Image().pixelColor(0, 0), QColor(Qt::blue));
    // With a border of zero, the box paints neither its colour nor its border, so both pixels fall
    // back to the surface's white.
    box->SetBorderWidth(0);
    EXPECT_EQ(surface.Image().pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(surface.Image().pixelColor(0, 0), QColor(Qt::white));
}

TEST(CaptionBoxTest, OnlyATopLayoutWraps)
{
    TCaptionBox box;
    // Word wrap is taken only with a top layout: asking for it under a bottom layout switches the
    // layout to top, and a later centre layout turns wrap off.
    box.SetLayout(tlBottom);
    box.SetWordWrap(true);
    EXPECT_EQ(box.Layout(), tlTop);
    box.SetLayout(tlCenter);
    EXPECT_FALSE(box.WordWrap());
    EXPECT_EQ(box.Layout(), tlCenter);
}

TEST(ShapeBoxTest, PenWidthOutsideOneToTenIsIgnored)
{
    TShapeBox shape;
    shape.SetPenWidth(4);
    // 11, 0 and -1 are each refused, so the width of 4 set before stays.
    for (int width : { 11, 0, -1 })
        shape.SetPenWidth(width);
    EXPECT_EQ(shape.PenWidth(), 4);
    // 10 is the upper bound and is accepted.
    shape.SetPenWidth(10);
    EXPECT_EQ(shape.PenWidth(), 10);
}

// Lines grow one pixel at a time from the edge; shapes fill inside.
TEST(ShapeBoxTest, LinesAndShapesDrawWhereTheyShould)
{
    Surface surface;
    auto *shape = new TShapeBox(&surface);
    shape->SetPenColor(clBlue);
    shape->SetShapeColor(clRed);
    shape->SetPenWidth(3);
    shape->SetShape(sbtHorizontalLine);
    QImage image = surface.Image();
    EXPECT_EQ(image.pixelColor(30, 0), QColor(Qt::white));
    // A pen of 3 fills rows 1 to 3 of the horizontal line; rows 0 and 4 stay white.
    for (int y : { 1, 2, 3 })
        EXPECT_EQ(image.pixelColor(30, y), QColor(Qt::blue)) << y;
    EXPECT_EQ(image.pixelColor(30, 4), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 2), QColor(Qt::white)) << "the box starts at 1";

    shape->SetShape(sbtVerticalLine);
    image = surface.Image();
    // The vertical line's pen ends at column 3, so column 4 is white.
    EXPECT_EQ(image.pixelColor(3, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(4, 30), QColor(Qt::white));

    shape->SetShape(sbtRectangle);
    image = surface.Image();
    // The rectangle is filled red inside and outlined in blue along its top.
    EXPECT_EQ(image.pixelColor(32, 32), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(32, 1), QColor(Qt::blue));
    // With a clear style the inside is not filled, leaving the surface white.
    shape->SetShapeStyle(bsClear);
    EXPECT_EQ(surface.Image().pixelColor(32, 32), QColor(Qt::white));
}

TEST(JBarTest, FilledWidthFollowsThePosition)
{
    struct Case
    {
        int min, max, position, filled;
    };
    // On the 200-pixel bar, 35 in 10..110 is a quarter of the range, so 50 pixels are filled. A
    // position at or past max fills all 200. The cases expect nothing filled for a negative min or
    // a max of zero, and everything filled when min is above max.
    const Case cases[] = {
        { 0, 100, 50, 100 }, { 0, 100, 100, 200 }, { 0, 100, 150, 200 }, { -1, 100, 50, 0 },
        { 0, 100, 0, 0 },    { 0, 0, 50, 0 },      { 10, 5, 20, 200 },   { 10, 110, 35, 50 },
    };
    TJBar bar;
    // The cases assume the bar's default width of 200.
    ASSERT_EQ(bar.width(), 200);
    for (const Case &c : cases) {
        bar.SetMin(c.min);
        bar.SetMax(c.max);
        bar.SetPosition(c.position);
        EXPECT_EQ(bar.FilledWidth(), c.filled) << c.min << " " << c.max << " " << c.position;
    }
}

TEST(JBarTest, PaintsTheFilledPartAndTheText)
{
    Surface surface;
    auto *bar = new TJBar(&surface);
    bar->SetColor(clWhite);
    bar->SetPosition(50);
    int asked = 0;
    // Painting asks for the text with an empty string; a handler that leaves it empty still lets
    // the bar paint.
    bar->OnGetText = [&](TJBar *sender, QString &text) {
        EXPECT_EQ(sender, bar);
        EXPECT_TRUE(text.isEmpty());
        ++asked;
    };
    const QImage image = surface.Image();
    EXPECT_GT(asked, 0);
    // Rebuilt from rgb() so the colour is fully opaque, like the pixels read back from the image.
    const QColor highlight = QColor(ColorToQColor(clHighlight).rgb());
    // The highlight must reach column 98 and stop before 101, so the filled part ends near the
    // middle of the bar.
    EXPECT_EQ(image.pixelColor(50, 8), highlight);
    EXPECT_EQ(image.pixelColor(98, 8), highlight);
    EXPECT_EQ(image.pixelColor(101, 8), QColor(Qt::white));
}

TEST(UmbrellaTest, TheEtchedLineStopsBesideTheCaption)
{
    Surface surface;
    auto *umbrella = new TUmbrella(&surface);
    umbrella->setFont(QFont("DejaVu Sans", 8));
    umbrella->SetCaption("Heading");
    // x is where the caption text is expected to start; the etched line must stop at x - 5, leave
    // x - 4 clear, and resume at x + t + 4.
    const int t = QFontMetrics(umbrella->font()).horizontalAdvance("Heading");
    const int x = (185 - t) / 2;
    const QImage image = umbrella->grab().toImage();
    const QColor shadow = QColor(ColorToQColor(clBtnShadow).rgb());
    EXPECT_EQ(image.pixelColor(x - 5, 8), shadow);
    EXPECT_NE(image.pixelColor(x - 4, 8), shadow);
    EXPECT_EQ(image.pixelColor(x + t + 4, 8), shadow);
    EXPECT_EQ(image.pixelColor(0, 15), shadow) << "the ends turn down";
    EXPECT_EQ(image.pixelColor(183, 15), shadow);
}

TEST(BevelTest, LoweredAndRaisedSwapTheColours)
{
    TBevel bevel;
    const QColor shadow = QColor(ColorToQColor(clBtnShadow).rgb());
    const QColor highlight = QColor(ColorToQColor(clBtnHighlight).rgb());
    ASSERT_NE(shadow, highlight);
    bevel.SetShape(bsTopLine);
    QImage image = bevel.grab().toImage();
    // Lowered puts shadow above highlight, raised swaps them, and a lowered frame pairs shadow and
    // highlight at both its left and right edges.
    EXPECT_EQ(image.pixelColor(20, 0), shadow);
    EXPECT_EQ(image.pixelColor(20, 1), highlight);
    bevel.SetStyle(bsRaised);
    image = bevel.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 0), highlight);
    EXPECT_EQ(image.pixelColor(20, 1), shadow);
    bevel.SetStyle(bsLowered);
    bevel.SetShape(bsFrame);
    image = bevel.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 20), shadow);
    EXPECT_EQ(image.pixelColor(1, 20), highlight);
    EXPECT_EQ(image.pixelColor(48, 20), shadow);
    EXPECT_EQ(image.pixelColor(49, 20), highlight);
}

TEST(PictureBoxTest, KeepsTheBytesAndDrawsTheFittedPicture)
{
    const QByteArray png = FilledImageBytes({ 20, 10 }, Qt::red, "PNG");

    Surface surface;
    auto *box = new TPictureBox(&surface);
    box->resize(100, 100);
    box->SetPictureData(png);
    EXPECT_EQ(box->PictureData(), png);
    const QImage image = surface.Image();
    // Fitted to 100 by 100, the 20 by 10 picture becomes 100 by 50 and is centred vertically, so
    // row 10 stays white while column 2 is red.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::white)) << "the proportions stay";
    EXPECT_EQ(image.pixelColor(2, 50), QColor(Qt::red));

    // The drawn picture is kept ready at its size: a new picture or a new
    // size must not show the one drawn before.
    box->SetPictureData(FilledImageBytes({ 20, 10 }, Qt::blue, "PNG"));
    EXPECT_EQ(surface.Image().pixelColor(50, 50), QColor(Qt::blue));
    box->resize(50, 100);
    const QImage resized = surface.Image();
    // At 50 wide, the picture becomes 50 by 25, centred vertically, and column 75 is outside the
    // box.
    EXPECT_EQ(resized.pixelColor(25, 50), QColor(Qt::blue));
    EXPECT_EQ(resized.pixelColor(25, 30), QColor(Qt::white)) << "25 high, centred";
    EXPECT_EQ(resized.pixelColor(75, 50), QColor(Qt::white)) << "and no wider than the box";

    // Empty data clears the picture, and nothing is drawn.
    box->SetPictureData(QByteArray());
    EXPECT_TRUE(box->Picture().isNull());
    EXPECT_EQ(surface.Image().pixelColor(50, 50), QColor(Qt::white));
}

// The format is told from the first bytes where it can be; others are found
// by asking the image plugins, as before.
TEST(PictureBoxTest, DecodesEachFormatItIsGiven)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Each encoding of the same 6 by 4 picture must decode to that size.
    for (const char *format : { "PNG", "JPEG", "BMP", "PPM" }) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, format));
        TPictureBox box;
        box.SetPictureData(bytes);
        EXPECT_EQ(box.Picture().size(), QSize(6, 4));
    }
    TPictureBox box;
    // The bytes begin with BM, the BMP signature, yet hold no picture: decoding fails but the
    // bytes are still kept.
    box.SetPictureData(QByteArray("BM not a picture"));
    EXPECT_TRUE(box.Picture().isNull());
    EXPECT_EQ(box.PictureData(), QByteArray("BM not a picture")) << "kept all the same";
}

TEST(HelpButtonTest, KeepsItsSizeWhateverItIsGiven)
{
    THelpButton button;
    button.setGeometry(5, 6, 40, 40);
    // The position is taken, but the size stays 21 by 21.
    EXPECT_EQ(button.geometry(), QRect(5, 6, 21, 21));
}

QList<TPopWindow *> PopWindows()
{
    // Finds every pop-up among the top-level widgets, so the tests can count them.
    QList<TPopWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *pop = qobject_cast<TPopWindow *>(widget))
            found << pop;
    return found;
}

TEST(HelpButtonTest, OpensItsPopupBesideItAndEscapeClosesIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        int left;
        bool toTheLeft;
    };
    // The first form is near the screen's left edge. The second is 60 pixels from the right edge,
    // where the pop-up must open to the left of the button.
    for (const Case &c : { Case{ 10, false }, Case{ screen.width() - 60, true } }) {
        QWidget form;
        form.setGeometry(c.left, 20, 50, 50);
        auto *button = new THelpButton(&form);
        button->move(4, 5);
        button->SetText("Some help text that wraps over a few lines in the pop-up window");
        form.show();
        int clicks = 0;
        button->OnClick = [&](QObject *) {
            ++clicks;
            // OnClick runs before the pop-up is created.
            EXPECT_TRUE(PopWindows().isEmpty()) << "OnClick comes first";
        };
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks, 1);
        const QList<TPopWindow *> pops = PopWindows();
        ASSERT_EQ(pops.size(), 1);
        QPointer<TPopWindow> pop = pops[0];
        const QPoint p = form.mapToGlobal(QPoint(4, 5));
        EXPECT_EQ(pop->width(), THelpButton::PopupWidth);
        EXPECT_EQ(pop->x(), c.toTheLeft ? p.x() - THelpButton::PopupWidth : p.x());
        EXPECT_EQ(pop->y(), p.y());
        EXPECT_GT(pop->height(), 2 * QFontMetrics(button->font()).height()) << "the text wraps";
        EXPECT_EQ(pop->grab().toImage().pixelColor(0, 5), QColor(Qt::black)) << "framed";

        // Releasing Escape closes the pop-up; it is deleted only once deferred calls run, and then
        // the QPointer turns null.
        QTest::keyRelease(pop, Qt::Key_Escape);
        FlushDeferredCalls();
        EXPECT_TRUE(pop.isNull());
    }
}

TEST(HelpButtonTest, PopupOpensAtTheButtonOnANestedPage)
{
    QWidget form;
    form.setGeometry(10, 20, 300, 200);
    auto *page = new QWidget(&form);
    page->setGeometry(30, 40, 200, 100);
    auto *button = new THelpButton(page);
    button->move(4, 5);
    button->SetText("Help");
    form.show();
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<TPopWindow *> pops = PopWindows();
    ASSERT_EQ(pops.size(), 1);
    // The pop-up opens at the button's global top-left, mapped through the page and the form.
    EXPECT_EQ(pops[0]->pos(), button->mapToGlobal(QPoint(0, 0)));
    // Closed and flushed, so the next test's PopWindows does not find it.
    pops[0]->close();
    FlushDeferredCalls();
}

TEST(ButtEditTest, ReturnClicksOnceAndKeepsTheText)
{
    QWidget form;
    auto *edit = new TButtEdit(&form);
    form.show();
    // The form is made active so key clicks reach the focused edit box.
    QApplication::setActiveWindow(&form);
    int clicks = 0, changes = 0;
    edit->OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, edit);
        ++clicks;
    };
    edit->OnChange = [&](QObject *) { ++changes; };
    QString keys;
    edit->OnKeyPress = [&](QObject *, QChar &key) { keys += key; };
    edit->Edit()->setFocus();
    QTest::keyClicks(edit->Edit(), "abc");
    QTest::keyClick(edit->Edit(), Qt::Key_Return);
    // Return raises one click and keeps the text, and it reaches neither OnKeyPress nor OnChange;
    // each of the three letters fires both once.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_EQ(keys, "abc");
    EXPECT_EQ(changes, 3);

    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(edit->Edit()->hasFocus()) << "focus returns to the edit box";
    // A click at (1, 1) hits the control's own surface outside the edit box and the button, and
    // raises no click.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks, 2) << "the surface raises nothing";
}

TEST(ButtEditTest, TheButtonSitsAtTheRightEdge)
{
    TButtEdit edit;
    edit.resize(121, 21);
    const QRect client = edit.contentsRect();
    // The button is 20 wide at the client area's right edge and spans its full height; the edit
    // box is the client width less the button and 3 more pixels.
    EXPECT_EQ(edit.Button()->geometry(), QRect(client.right() + 1 - 20, client.top(), 20, client.height()));
    EXPECT_EQ(edit.Edit()->width(), client.width() - 23);
    EXPECT_EQ(edit.Button()->focusPolicy(), Qt::NoFocus);
    edit.SetBorderStyle(bsNone);
    // Without a border the client is the full 121 by 21, so the button moves to 121 - 20 = 101.
    EXPECT_EQ(edit.Button()->geometry(), QRect(101, 0, 20, 21)) << "a new border lays out again";
    edit.SetCharCase(ecUpperCase);
    edit.Edit()->setFocus();
    QTest::keyClicks(edit.Edit(), "ab");
    EXPECT_EQ(edit.Text(), "AB");
}

// Whatever the control draws, the focus must show on it and go with it.
TEST(FocusMarkTest, FocusedControlsPaintDifferently)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *(QWidget *parent)> make;
    };
    // Builds framed controls with the given border and 3D setting, made able to take focus.
    const auto framed = [](TBorderStyle style, bool ctl3D) {
        return [=](QWidget *parent) {
            auto *control = new TKoControl(parent);
            control->SetBorderStyle(style);
            control->SetCtl3D(ctl3D);
            control->setFocusPolicy(Qt::StrongFocus); // as the attachment and photo controls
            return control;
        };
    };
    const Case cases[] = {
        { "check box",
          [](QWidget *parent) {
              auto *box = new TJCheckBox(parent);
              box->SetCaption("Agree");
              return box;
          } },
        { "check box without caption", [](QWidget *parent) { return new TJCheckBox(parent); } },
        { "radio box",
          [](QWidget *parent) {
              auto *box = new TJRadioBox(parent);
              box->SetCaption("Yes");
              box->SetChecked(true);
              return box;
          } },
        { "sunken frame", framed(bsSingle, true) },
        { "flat frame", framed(bsSingle, false) },
        { "no frame", framed(bsNone, true) },
    };
    for (const Case &c : cases) {
        Surface surface;
        auto *other = new QLineEdit(&surface);
        other->move(0, 150);
        QWidget *control = c.make(&surface);
        control->move(10, 10);
        surface.show();
        QApplication::setActiveWindow(&surface);
        other->setFocus();
        // The idle image is taken while another widget has focus; focusing the control must change
        // its pixels, and moving focus away must restore them exactly.
        const QImage idle = control->grab().toImage();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << c.name;
        EXPECT_NE(control->grab().toImage(), idle) << c.name;
        other->setFocus();
        EXPECT_EQ(control->grab().toImage(), idle) << c.name << ": the mark goes with the focus";
    }
}

} // namespace
