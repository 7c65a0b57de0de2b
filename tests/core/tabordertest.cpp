/*
 * Checks that tab-order numbers set on line edits on a page reorder Qt's focus chain: unnumbered
 * controls report their place among their siblings, numbers take effect once deferred calls run,
 * and ties keep the order of creation after ApplyPendingTabOrder.
 */
#include <QLineEdit>

#include <gtest/gtest.h>

#include "core/taborder.h"
#include "support/testsupport.h"

namespace {

TEST(TabOrderTest, FocusChainFollowsTheNumbers)
{
    QWidget window; // pages always sit inside a window
    QWidget &page = *new QWidget(&window);
    QList<QLineEdit *> edits;
    for (int i = 0; i < 4; ++i)
        edits << new QLineEdit(&page);
    EXPECT_EQ(TabOrderOf(edits[2]), 2) << "unnumbered controls count by their place";

    // Numbers 3, 0, 2 and 1 give the chain edits[1], edits[3], edits[2], edits[0], which the
    // checks below walk.
    const int numbers[] = {3, 0, 2, 1};
    for (int i = 0; i < 4; ++i)
        SetTabOrder(edits[i], numbers[i]);
    FlushDeferredCalls();
    EXPECT_EQ(TabOrderOf(edits[0]), 3);
    EXPECT_EQ(edits[1]->nextInFocusChain(), edits[3]);
    EXPECT_EQ(edits[3]->nextInFocusChain(), edits[2]);
    EXPECT_EQ(edits[2]->nextInFocusChain(), edits[0]);
    EXPECT_EQ(page.nextInFocusChain(), edits[1]);

    SetTabOrder(edits[0], 0); // ties keep their order of creation
    ApplyPendingTabOrder(&page);
    EXPECT_EQ(edits[0]->nextInFocusChain(), edits[1]);
}

} // namespace
