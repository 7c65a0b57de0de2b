/*
 * Tests TTabrow, a row of tabs painted over a background, by grabbing its image and by sending
 * mouse clicks. The fixture gives it three tabs and records in clicks the TabIndex seen by each
 * OnClick; a default row is 400 pixels wide. Pixel checks sample TabRect centres, so they hold
 * whatever width the text gives each tab.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "controls/tabrow.h"
#include "support/testsupport.h"

namespace {

class TabrowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        row.SetTabs({ "One", "Two", "Three" });
        row.OnClick = [this](QObject *) { clicks.append(row.TabIndex()); };
        row.show();
    }

    TTabrow row;
    QList<int> clicks;
};

TEST_F(TabrowTest, PaintsTabsInTheirColoursOverTheBackground)
{
    // The later sample at (395, 10) relies on this width: it lies right of the last tab, in the
    // background.
    EXPECT_EQ(row.width(), 400);
    row.SetBackgroundColor(0x0000C000);
    row.SetSelectedColor(0x0000FFFF);
    row.SetUnselectedColor(0x00FFFF00);
    row.SetTabIndex(1);
    const QImage image = row.grab().toImage();

    // A little below the top line, away from the centred text.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image.pixelColor(row.TabRect(i).center().x(), 2), ColorToQColor(i == 1 ? 0x0000FFFF : 0x00FFFF00))
            << i;
    EXPECT_EQ(image.pixelColor(row.TabRect(1).center().x(), 0), ColorToQColor(0x0000FFFF))
        << "the selected tab opens upwards";
    EXPECT_NE(image.pixelColor(row.TabRect(0).center().x(), 0), ColorToQColor(0x00FFFF00))
        << "the others lie behind the line";
    EXPECT_EQ(image.pixelColor(395, 10), ColorToQColor(0x0000C000));
}

// Rows are drawn once per look and kept: whatever changes the look must
// show at once, in this row and not in another row that looked the same.
TEST_F(TabrowTest, EachChangeOfTheLookIsPaintedAnew)
{
    row.SetSelectedColor(0x0000FFFF);
    row.SetUnselectedColor(0x00FFFF00);
    // twin shows the same tabs and colours, so the two rows look alike until row changes; checking
    // twin after each change shows that repainting row leaves twin's picture untouched.
    TTabrow twin;
    twin.SetTabs(row.Tabs());
    twin.SetSelectedColor(0x0000FFFF);
    twin.SetUnselectedColor(0x00FFFF00);
    twin.show();
    const auto colourOfTab = [](TTabrow &of, int tab) {
        return of.grab().toImage().pixelColor(of.TabRect(tab).center().x(), 2);
    };
    row.SetTabIndex(0);
    twin.SetTabIndex(0);
    EXPECT_EQ(colourOfTab(row, 0), ColorToQColor(0x0000FFFF));
    EXPECT_EQ(colourOfTab(twin, 0), ColorToQColor(0x0000FFFF));

    row.SetTabIndex(2);
    EXPECT_EQ(colourOfTab(row, 0), ColorToQColor(0x00FFFF00));
    EXPECT_EQ(colourOfTab(row, 2), ColorToQColor(0x0000FFFF));
    EXPECT_EQ(colourOfTab(twin, 0), ColorToQColor(0x0000FFFF)) << "the twin keeps its own selection";

    row.SetUnselectedColor(0x00FF00FF);
    EXPECT_EQ(colourOfTab(row, 0), ColorToQColor(0x00FF00FF));
    // Longer first text shifts the other tabs, so TabRect is read anew after SetTabs; the
    // unselected colour set before and the selection at 2 both carry over.
    row.SetTabs({ "A much longer first tab", "Two", "Three" });
    EXPECT_EQ(colourOfTab(row, 1), ColorToQColor(0x00FF00FF)) << "the second tab moved right";
    EXPECT_EQ(colourOfTab(row, 2), ColorToQColor(0x0000FFFF));
    row.SetBackgroundColor(0x0000C000);
    EXPECT_EQ(row.grab().toImage().pixelColor(395, 10), ColorToQColor(0x0000C000));
}

TEST_F(TabrowTest, ChoosingATabReportsItAfterTheSelectionMoved)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row.TabAt(row.TabRect(i).center()), i);
    const QRect last = row.TabRect(2);
    // Points right of the last tab, and the top-left corner of the first tab's rectangle, which
    // lies on its slant, hit no tab.
    EXPECT_EQ(row.TabAt(QPoint(last.right() + 10, 5)), -1);
    EXPECT_EQ(row.TabAt(row.TabRect(0).topLeft()), -1) << "the slant before the first tab";

    // Only the first click chooses: the second misses every tab and the right-button click is
    // ignored, so OnClick fires once, with 2, and the selection stays at 2.
    QTest::mouseClick(&row, Qt::LeftButton, {}, row.TabRect(2).center());
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(last.right() + 10, 5));
    QTest::mouseClick(&row, Qt::RightButton, {}, row.TabRect(0).center());
    EXPECT_EQ(clicks, QList<int>{ 2 });
    EXPECT_EQ(row.TabIndex(), 2);
}

TEST_F(TabrowTest, TabIndexStaysWithinTheTabs)
{
    // 3 is one past the last of three tabs.
    row.SetTabIndex(2);
    row.SetTabIndex(3);
    EXPECT_EQ(row.TabIndex(), 2) << "outside the tabs: ignored";
    // SetTabs keeps the index while it still falls within the new tabs and drops it to -1
    // otherwise; neither raises OnClick.
    row.SetTabs({ "A", "B", "C", "D" });
    EXPECT_EQ(row.TabIndex(), 2) << "still there";
    row.SetTabs({ "A" });
    EXPECT_EQ(row.TabIndex(), -1) << "gone";
    EXPECT_TRUE(clicks.isEmpty());
}

} // namespace
