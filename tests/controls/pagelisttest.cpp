/*
 * Exercises TPageList, a vertical list of fixed-height items, through its painting, layout, mouse
 * and keyboard handling. The fixture builds a 120 by 100 list of three 20-pixel items, so the
 * bands cover y 0 to 59 and y 60 to 99 is the empty area below them. Each OnClick appends the
 * ItemIndex it sees to clicks. Painting tests grab the widget and compare single pixels with the
 * fixture colours, so every coordinate used depends on Height and on the size set in SetUp.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "base/widgetcolors.h"
#include "controls/pagelist.h"
#include "support/testsupport.h"

namespace {

// The three colours differ from each other and from the blue font, so a sampled pixel tells fill,
// selection and ink apart.
constexpr TColor Background = 0x0000C000;
constexpr TColor Selected = 0x0000FFFF;
constexpr TColor SelectedText = clRed;
// Every band and pixel row in these tests is computed as item * Height.
constexpr int Height = 20;

class PageListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        list.resize(120, 100);
        list.SetItems({ "WWW", "WWW", "WWW" });
        list.SetItemHeight(Height);
        list.SetColor(Background);
        list.SetSelectedColor(Selected);
        list.SetSelectedFontColor(SelectedText);
        SetFontColor(&list, clBlue);
        // The handler reads ItemIndex while OnClick runs, so clicks records the selection after it
        // moved, which the click tests rely on.
        list.OnClick = [this](QObject *) { clicks.append(list.ItemIndex()); };
        list.show();
    }

    // The leftmost column of an item's band that is not its background colour.
    static int LeftmostInk(const QImage &image, int item, const QColor &background)
    {
        // Scans column by column, top to bottom within the band, so the first pixel found that
        // differs from the fill gives the smallest x; a band that is all fill returns -1.
        for (int x = 0; x < image.width(); ++x)
            for (int y = item * Height; y < (item + 1) * Height; ++y)
                if (image.pixelColor(x, y) != background)
                    return x;
        return -1;
    }

    TPageList list;
    QList<int> clicks;
};

TEST_F(PageListTest, SelectedItemTakesItsColoursAndTheArrowOnlyWithIndicator)
{
    // Both settings run in turn on the same list, so the second pass also shows that switching the
    // indicator off repaints.
    for (bool indicator : { true, false }) {
        SCOPED_TRACE(indicator ? "indicator" : "no indicator");
        list.SetIndicator(indicator);
        list.SetItemIndex(1);
        const QImage image = list.grab().toImage();

        // x = 110 lies near the right edge, past the short "WWW" text, so it samples the band fill
        // one row below the band's top.
        EXPECT_EQ(image.pixelColor(110, 1 * Height + 1), ColorToQColor(Selected));
        EXPECT_EQ(image.pixelColor(110, 0 * Height + 1), ColorToQColor(Background));
        // (60, 90) lies below the three bands, which end at y 60, so it must show the plain
        // background.
        EXPECT_EQ(image.pixelColor(60, 90), ColorToQColor(Background)) << "the empty area";

        const int selectedInk = LeftmostInk(image, 1, ColorToQColor(Selected));
        const int plainInk = LeftmostInk(image, 0, ColorToQColor(Background));
        if (indicator) {
            // With the indicator on, the selected band's first ink is the arrow inside the margin,
            // and the pixel right of its first column at the band's middle row (20 + 10 = 30) has
            // the selected text colour.
            EXPECT_LT(selectedInk, TPageList::IndicatorMargin) << "the arrow";
            EXPECT_EQ(image.pixelColor(selectedInk + 1, Height + Height / 2), ColorToQColor(SelectedText));
            EXPECT_GE(plainInk, TPageList::IndicatorMargin + TPageList::TextIndent) << "the margin is kept";
        } else {
            // Without the indicator, text starts at TextIndent, before the margin would end, and
            // selected and plain items begin at the same x.
            EXPECT_GE(selectedInk, TPageList::TextIndent);
            EXPECT_LT(selectedInk, TPageList::IndicatorMargin) << "no margin";
            EXPECT_EQ(plainInk, selectedInk) << "text where the arrow was";
        }
    }
}

TEST_F(PageListTest, SelectedFontStylesApplyOnlyToTheSelectedItem)
{
    // Counts pixels whose blue channel exceeds 128 while green stays under 128, a measure of how
    // much blue text a band holds.
    auto ink = [](const QImage &image, int item) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = item * Height; y < (item + 1) * Height; ++y)
                count += image.pixelColor(x, y).blue() > 128 && image.pixelColor(x, y).green() < 128;
        return count;
    };
    // All text is blue and the selected fill equals the background, so the font style is the only
    // difference left between bands; bold strokes cover more pixels.
    SetFontColor(&list, clBlue);
    list.SetSelectedFontColor(clBlue);
    list.SetSelectedColor(Background);
    list.SetItemIndex(1);
    list.SetIndicator(false);
    list.SetSelectedFontStyles(fsBold);
    const QImage image = list.grab().toImage();
    EXPECT_GT(ink(image, 1), ink(image, 0));
    // Item 2 holds the same text unselected as item 0, so equal counts show the bold style reached
    // no other item.
    EXPECT_EQ(ink(image, 2), ink(image, 0));
}

TEST_F(PageListTest, ItemHeightLaysOutEveryItem)
{
    // At height 24, item 2 starts at 2 * 24 = 48 and spans the full width, because three items (72
    // pixels) fit in 100 without a scroll bar.
    list.SetItemHeight(24);
    EXPECT_EQ(list.ItemRect(2), QRect(0, 48, list.width(), 24));
    // A zero height is refused and the previous 24 kept.
    list.SetItemHeight(0);
    EXPECT_EQ(list.ItemHeight(), 24) << "no empty items";
}

TEST_F(PageListTest, ChoosingAnItemReportsItAfterTheSelectionMoved)
{
    list.SetItemIndex(0);
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.ItemRect(1).center());
    EXPECT_EQ(clicks, QList<int>{ 1 });

    // This click lands below the items; it neither moves the selection nor raises OnClick, as the
    // clicks list checked below shows.
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(60, 90));
    EXPECT_EQ(list.ItemIndex(), 1) << "a click beside the items keeps the choice";

    // The first Down moves from 1 to 2 and reports 2; the second finds the last item and reports
    // nothing.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks, (QList<int>{ 1, 2 })) << "the last item cannot move further down";
}

TEST_F(PageListTest, KeysMoveTheChoiceWithinTheItems)
{
    struct Case
    {
        int from;
        Qt::Key key;
        int to;
    };
    // Each row is start index, key, expected index; -1 means no selection, so Down from none
    // chooses item 0. With only three items PageDown and PageUp reach the ends, as End and Home
    // do.
    const Case cases[] = {
        { -1, Qt::Key_Down, 0 }, { 0, Qt::Key_Down, 1 },     { 2, Qt::Key_Down, 2 },
        { 1, Qt::Key_Up, 0 },    { 0, Qt::Key_Up, 0 },       { 2, Qt::Key_Home, 0 },
        { 0, Qt::Key_End, 2 },   { 0, Qt::Key_PageDown, 2 }, { 2, Qt::Key_PageUp, 0 },
    };
    for (const Case &c : cases) {
        list.SetItemIndex(c.from);
        // Cleared per case so only the key press is seen; SetItemIndex itself raises no OnClick.
        clicks.clear();
        QTest::keyClick(&list, c.key);
        // A key that cannot move the choice must raise no OnClick; a move raises exactly one,
        // carrying the new index.
        EXPECT_EQ(list.ItemIndex(), c.to) << c.from << " " << c.key;
        // (Empty lists are not compared with ==: Qt 6.4's compare passes
        // memcmp a null pointer.)
        if (c.to == c.from)
            EXPECT_TRUE(clicks.isEmpty()) << "only a move is a choice";
        else
            EXPECT_EQ(clicks, QList<int>{ c.to });
    }
}

TEST_F(PageListTest, ItemsBeyondTheHeightScrollIntoView)
{
    // Twenty items of 20 pixels need 400 pixels in a 100-pixel list, so a vertical scroll bar
    // appears and narrows the item rectangles.
    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("Page %1").arg(i + 1);
    list.SetItems(many);
    EXPECT_LT(list.ItemRect(0).width(), list.width()) << "a scroll bar takes the right edge";
    // Choosing the last item scrolls it into view; ItemRect reports scrolled coordinates, so its
    // bottom lies inside the widget and ItemAt maps its centre back to 19.
    list.SetItemIndex(19);
    EXPECT_LE(list.ItemRect(19).bottom(), list.height() - 1) << "the chosen item is shown";
    EXPECT_EQ(list.ItemAt(list.ItemRect(19).center()), 19);
    const QImage image = list.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, list.ItemRect(19).top() + 1), ColorToQColor(Selected));

    // A single item needs no scroll bar, so its rectangle regains the full width, and a point just
    // below it hits no item.
    list.SetItems({ "One" });
    EXPECT_EQ(list.ItemRect(0), QRect(0, 0, list.width(), Height)) << "no scroll bar when all fit";
    EXPECT_EQ(list.ItemAt(QPoint(5, Height + 2)), -1);
}

TEST_F(PageListTest, IndexOutsideTheItemsSelectsNone)
{
    // Both -1 and 3, one past the last of three items, clear the selection rather than being
    // clamped.
    for (int index : { -1, 3 }) {
        list.SetItemIndex(1);
        list.SetItemIndex(index);
        EXPECT_EQ(list.ItemIndex(), -1) << index;
    }
    EXPECT_TRUE(clicks.isEmpty()) << "only the user's choices are reported";
}

} // namespace
