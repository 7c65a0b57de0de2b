/*
 * Tests the tab-order helpers on four line edits on a page inside a shown window. SetTabOrder
 * gives a control a number, and TabOrderedChildren sorts a page's enabled controls by it. The
 * focus helpers move keyboard focus along that order.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "base/taborder.h"
#include "support/testsupport.h"

namespace {

class TabOrderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        page = new QWidget(&window);
        for (int i = 0; i < 4; ++i)
            edits << new QLineEdit(page);
        window.show();
        // Shown and activated so that focus can move between the edits.
        window.activateWindow();
    }

    QWidget window; // pages always sit inside a window
    QWidget *page;
    QList<QLineEdit *> edits;
};

TEST_F(TabOrderTest, NumbersDecideTheOrder)
{
    EXPECT_EQ(TabOrderOf(edits[2]), 2) << "unnumbered controls count by their place";
    const int numbers[] = { 3, 0, 2, 0 };
    for (int i = 0; i < 4; ++i)
        SetTabOrder(edits[i], numbers[i]);
    EXPECT_EQ(TabOrderOf(edits[0]), 3);
    const QList<QWidget *> expected = { edits[1], edits[3], edits[2], edits[0] }; // ties keep their creation order
    EXPECT_EQ(TabOrderedChildren(page), expected);
    edits[2]->setEnabled(false);
    EXPECT_NOT_CONTAINS(TabOrderedChildren(page), edits[2]);
}

TEST_F(TabOrderTest, FocusMovesByTheNumbers)
{
    const int numbers[] = { 3, 0, 2, 1 };
    for (int i = 0; i < 4; ++i)
        SetTabOrder(edits[i], numbers[i]);
    ASSERT_TRUE(FocusFirstChildInTabOrder(page));
    EXPECT_EQ(window.focusWidget(), edits[1]);
    QStringList visited;
    // With the order 1, 3, 2, 0, moving forward from edit 1 visits 3, 2 and 0 and then returns
    // false rather than wrapping.
    while (FocusNextChildInTabOrder(page, true))
        visited << QString::number(edits.indexOf(static_cast<QLineEdit *>(window.focusWidget())));
    EXPECT_EQ(visited.join(','), "3,2,0") << "and none after the last";
    // Moving backward from edit 0 reaches edit 2.
    EXPECT_TRUE(FocusNextChildInTabOrder(page, false));
    EXPECT_EQ(window.focusWidget(), edits[2]);
}

} // namespace
