/*
 * Tests the colour edit control and its two pop-ups by sending real mouse and key events to a
 * window that is shown on screen. ColorEditForm puts one edit in an active window and counts its
 * OnClick calls. Each test clicks a region that the edit reports, such as the palette, the slider
 * button or the text button. It then checks SelectedColor, the click count and the TColorPopup
 * children found under the edit. Pop-ups close through deferred calls, so tests flush those before
 * checking that a QPointer has gone null. Placement is checked on fixed rectangles through
 * ColorPopupPlace and once on the real primary screen.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "designer/editors/coloredit.h"
#include "support/testsupport.h"

namespace {

// Turns "#RRGGBB" text into the control's TColor through QColor, so the expected values can be
// written in hex.
TColor Rgb(const char *hex)
{
    return QColorToColor(QColor(QLatin1String(hex)));
}

// A shown, active window holding one colour edit that counts its clicks.
struct ColorEditForm
{
    QWidget window;
    TColorEdit *edit;
    int clicks = 0;

    // The window is 20 pixels wider than the edit, so the edit at (10, 10) has a margin on each
    // side; its height of 40 leaves room for the edit's 22.
    explicit ColorEditForm(int width = TColorEdit::InitialWidth, QPoint at = { 50, 50 }) : edit(new TColorEdit(&window))
    {
        window.setGeometry(at.x(), at.y(), width + 20, 40);
        edit->setGeometry(10, 10, width, 22);
        // Every OnClick must come from this form's edit; the counter lets tests check that a pick
        // or an accept fires exactly one click and that opening a pop-up fires none.
        edit->OnClick = [this](QObject *sender) {
            EXPECT_EQ(sender, edit);
            ++clicks;
        };
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Releases any pop-up still open, so none outlives the window it hangs under.
    ~ColorEditForm() { ClosePopups(); }

    // Pop-ups are children of the edit, so an empty list means nothing is open once deferred
    // deletions have run.
    QList<TColorPopup *> Popups() const { return edit->findChildren<TColorPopup *>(); }

    void ClosePopups()
    {
        for (TColorPopup *popup : Popups())
            popup->Release();
        // Release alone is not enough: the flush makes the pop-ups really go before the next call
        // to Popups counts them.
        FlushDeferredCalls();
        // The offscreen platform leaves no window active once a pop-up has
        // gone; a desktop gives the activation back to the form.
        QApplication::setActiveWindow(&window);
    }
};

TEST(ColorEditTest, StartsYellowAndKeepsItsHeight)
{
    TColorEdit edit;
    // A default edit is 137 by 22 and starts with colour value 0x0000FFFF.
    EXPECT_EQ(edit.size(), QSize(137, 22));
    EXPECT_EQ(edit.SelectedColor(), 0x0000FFFF);
    edit.setGeometry(3, 4, 200, 60);
    // Any height given through setGeometry is dropped back to 22; the position and width are kept.
    EXPECT_EQ(edit.geometry(), QRect(3, 4, 200, 22));

    edit.SetSelectedColor(clBtnFace);
    // A system colour is stored as the colour it resolves to, not as a system-colour value.
    EXPECT_EQ(edit.SelectedColor(), QColorToColor(ColorToQColor(clBtnFace))) << "a system colour at its value";
    EXPECT_FALSE(IsSystemColor(edit.SelectedColor()));
}

TEST(ColorEditTest, APickInThePaletteChoosesTheCellsColourAndClicks)
{
    // Expected colour of each palette cell, laid out in two rows of seven.
    const char *const cells[2][7] = {
        { "#000000", "#808080", "#FF0000", "#FFFF00", "#00FF00", "#C0DCC0", "#FFCAB0" },
        { "#FFFFFF", "#C0C0C0", "#00FFFF", "#0000FF", "#FF00FF", "#A6CAF0", "#FFFF80" },
    };
    // The palette is stretched over whatever the control's width leaves it.
    for (int width : { TColorEdit::InitialWidth, 260 }) {
        ColorEditForm form(width);
        const QRect palette = form.edit->PaletteRect();
        int expectedClicks = 0;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 7; ++column) {
                // Aims at the middle of each cell: column c lies at (2c+1)/14 of the width and row
                // r at (2r+1)/4 of the height. With a 140-pixel palette, column 3 is at left + 7 *
                // 140 / 14 = left + 70.
                const QPoint centre(palette.left() + (2 * column + 1) * palette.width() / 14,
                                    palette.top() + (2 * row + 1) * palette.height() / 4);
                QTest::mouseClick(form.edit, Qt::LeftButton, {}, centre);
                EXPECT_EQ(form.edit->SelectedColor(), Rgb(cells[row][column]))
                    << "width " << width << ", cell " << row << ", " << column;
                // Each pick in the palette fires one click, so the count climbs by one per cell.
                EXPECT_EQ(form.clicks, ++expectedClicks);
            }
    }
}

TEST(ColorEditTest, TheButtonStripOpensPopupsAndRaisesNothing)
{
    ColorEditForm form;
    TColorEdit *edit = form.edit;
    // A colour that differs from the default, so the text pop-up's contents and the unchanged
    // colour at the end can be checked.
    edit->SetSelectedColor(Rgb("#123456"));

    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->SliderButtonRect().center());
    ASSERT_EQ(form.Popups().size(), 1);
    EXPECT_TRUE(qobject_cast<TColorPopSlider *>(form.Popups()[0]));
    // The slider pop-up has a fixed size of 340 by 31, the same size the placement cases assume.
    EXPECT_EQ(form.Popups()[0]->size(), QSize(340, 31));
    form.ClosePopups();

    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->TextButtonRect().center());
    ASSERT_EQ(form.Popups().size(), 1);
    auto *text = qobject_cast<TColorPopEdit *>(form.Popups()[0]);
    ASSERT_TRUE(text);
    // The text pop-up starts out filled with the current colour, written as "$" followed by six
    // hex digits.
    EXPECT_EQ(text->Edit()->text(), "$123456") << "red, green, blue";
    form.ClosePopups();

    const QRect client = edit->contentsRect();
    // Five pixels in from the right of the client area lands on the swatch and not on either
    // button.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(client.right() - 5, client.center().y()));
    EXPECT_TRUE(form.Popups().isEmpty()) << "the swatch opens nothing";

    // Opening and closing pop-ups neither clicks nor changes the colour.
    EXPECT_EQ(form.clicks, 0);
    EXPECT_EQ(edit->SelectedColor(), Rgb("#123456"));
}

TEST(ColorEditTest, TheTextPopupReadsRedGreenBlue)
{
    struct Case
    {
        const char *typed;
        const char *color; // nullptr: not a colour, the pop-up stays open
    };
    // Accepted entries may have a leading '#', a leading '$' or neither, may use either case, and
    // may have spaces around them; a short value is padded at the left, so "12" gives #000012.
    // Refused entries are empty text, a word, non-hex digits, a lone "$", and nine digits, which
    // do not fit in 32 bits.
    const Case cases[] = {
        { "#FF0000", "#FF0000" },   { "FF0000", "#FF0000" }, { "ff0000", "#FF0000" },  { "$00ff00", "#00FF00" },
        { "  0000FF ", "#0000FF" }, { "12", "#000012" },     { "#A6CAF0", "#A6CAF0" }, { "", nullptr },
        { "red", nullptr },         { "#GG0000", nullptr },  { "$", nullptr },         { "$1FFFFFFFF", nullptr },
    };
    for (const Case &c : cases) {
        ColorEditForm form;
        // Grey to start with, so a refused entry can be seen to leave the colour alone.
        form.edit->SetSelectedColor(Rgb("#808080"));
        QTest::mouseClick(form.edit, Qt::LeftButton, {}, form.edit->TextButtonRect().center());
        ASSERT_EQ(form.Popups().size(), 1) << c.typed;
        // A guarded pointer becomes null when the pop-up is deleted, so the test can tell closed
        // from still open.
        QPointer<TColorPopEdit> popup = qobject_cast<TColorPopEdit *>(form.Popups()[0]);
        // Clears the pre-filled "$808080" before the case's text is typed.
        popup->Edit()->clear();
        QTest::keyClicks(popup->Edit(), c.typed);
        QTest::keyClick(popup->Edit(), Qt::Key_Return);
        // Closing happens in a deferred call, so it must run before the pointer is checked.
        FlushDeferredCalls();
        if (c.color) {
            EXPECT_EQ(form.edit->SelectedColor(), Rgb(c.color)) << c.typed;
            EXPECT_EQ(form.clicks, 1) << c.typed;
            EXPECT_TRUE(popup.isNull()) << c.typed << ": closed";
        } else {
            EXPECT_EQ(form.edit->SelectedColor(), Rgb("#808080")) << c.typed;
            EXPECT_EQ(form.clicks, 0) << c.typed;
            ASSERT_FALSE(popup.isNull()) << c.typed << ": still open";
            EXPECT_TRUE(popup->isVisible()) << c.typed;
        }
    }
}

TEST(ColorEditTest, EscapeAndCancelCloseTheTextPopupWithoutAColour)
{
    ColorEditForm form;
    // Escape and then the Cancel button are tried one after the other on the same form; each must
    // close the pop-up.
    for (bool escape : { true, false }) {
        QTest::mouseClick(form.edit, Qt::LeftButton, {}, form.edit->TextButtonRect().center());
        ASSERT_EQ(form.Popups().size(), 1);
        QPointer<TColorPopEdit> popup = qobject_cast<TColorPopEdit *>(form.Popups()[0]);
        QTest::keyClicks(popup->Edit(), "#FF0000");
        if (escape)
            QTest::keyClick(popup->Edit(), Qt::Key_Escape);
        else
            QTest::mouseClick(popup->CancelButton(), Qt::LeftButton);
        FlushDeferredCalls();
        EXPECT_TRUE(popup.isNull());
    }
    // Both rounds typed #FF0000, yet the colour is still the starting one and nothing clicked.
    EXPECT_EQ(form.edit->SelectedColor(), 0x0000FFFF);
    EXPECT_EQ(form.clicks, 0);
}

TEST(ColorEditTest, TheSlidersSetOneComponentEachAndAcceptChooses)
{
    ColorEditForm form;
    form.edit->SetSelectedColor(Rgb("#000000"));
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, form.edit->SliderButtonRect().center());
    ASSERT_EQ(form.Popups().size(), 1);
    QPointer<TColorPopSlider> slider = qobject_cast<TColorPopSlider *>(form.Popups()[0]);
    ASSERT_TRUE(slider);

    // The slider's rows lie at about y 5, 15 and 25 for red, green and blue; the x position sets
    // the value.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(102, 5)); // red row
    QTest::mouseMove(slider, QPoint(202, 25)); // the row of the press counts
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(202, 25));
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(40, 15)); // green
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(0, 28)); // blue, below the scale
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(262, 28)); // past the scale's end: 255
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(280, 5)); // on the swatch: nothing
    // Red 0xC8 = 200 and green 0x26 = 38 are each two less than the x of their click. Blue is set
    // twice, the second time to 255. WorkingColor holds these values while the edit's own colour
    // stays as it was.
    EXPECT_EQ(slider->WorkingColor(), Rgb("#C826FF"));
    EXPECT_EQ(form.clicks, 0);
    EXPECT_EQ(form.edit->SelectedColor(), Rgb("#000000")) << "nothing chosen yet";

    // Only Accept hands the working colour to the edit, with one click, and closes the pop-up.
    QTest::mouseClick(slider->AcceptButton(), Qt::LeftButton);
    FlushDeferredCalls();
    EXPECT_EQ(form.edit->SelectedColor(), Rgb("#C826FF"));
    EXPECT_EQ(form.clicks, 1);
    EXPECT_TRUE(slider.isNull());
}

TEST(ColorEditTest, PopupsOpenUnderTheControlWithinTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    const QSize slider(340, 31);
    struct Case
    {
        const char *name;
        QRect control;
        QPoint place;
    };
    // Cases with a 340-pixel slider on an 800 by 600 screen. At x = 500, 500 + 340 = 840 passes
    // 800, so x becomes 500 - 340 = 160; at x = 459, 459 + 340 = 799 still fits. At y = 560 the
    // top would be 582 and 582 + 31 passes 600, so the pop-up goes above at 560 - 31 = 529.
    const Case cases[] = {
        { "under the left edge", { 100, 100, 137, 22 }, { 100, 122 } },
        { "right edge: to the left", { 500, 100, 137, 22 }, { 160, 122 } },
        { "just inside the right edge", { 459, 100, 137, 22 }, { 459, 122 } },
        { "bottom edge: above", { 100, 560, 137, 22 }, { 100, 529 } },
        { "bottom right corner", { 700, 560, 137, 22 }, { 360, 529 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorPopupPlace(c.control, slider, screen), c.place) << c.name;

    // A real control in the bottom right corner of the screen.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Puts the form 200 pixels left of and 40 above the bottom-right corner of the primary
    // screen's available area.
    ColorEditForm form(TColorEdit::InitialWidth, available.bottomRight() - QPoint(200, 40));
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, form.edit->TextButtonRect().center());
    ASSERT_EQ(form.Popups().size(), 1);
    // The edit's top-left in screen coordinates, which the pop-up's bottom edge should meet.
    const QPoint corner = form.edit->mapToGlobal(QPoint(0, 0));
    const QRect popup = form.Popups()[0]->geometry();
    EXPECT_EQ(popup.topLeft(), corner - QPoint(0, popup.height())) << "above the control: room on the right";
}

} // namespace
