/*
 * Checks that a TBottomAlign attached to a widget stretches the widget across its parent's full
 * width and keeps it at the parent's bottom edge. The layout is redone when the parent resizes,
 * when the widget's own geometry changes and when the widget moves to another parent, but not
 * while the parent has never been shown.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/bottomalign.h"
#include "support/testsupport.h"

namespace {

TEST(BottomAlignTest, FollowsTheParentsSizeAndEveryNewParent)
{
    QWidget first;
    first.resize(300, 200);
    first.show();
    auto *control = new QWidget(&first);
    control->setGeometry(10, 10, 50, 20);
    control->show();
    new TBottomAlign(control);
    EXPECT_EQ(control->geometry(), QRect(0, 180, 300, 20));

    first.resize(400, 250);
    EXPECT_EQ(control->geometry(), QRect(0, 230, 400, 20));
    control->setGeometry(5, 5, 60, 30);
    // Only the new height of 30 is kept: 250 minus 30 puts the top at 220, and the requested x, y
    // and width are replaced.
    EXPECT_EQ(control->geometry(), QRect(0, 220, 400, 30)) << "its own height counts";

    QWidget second;
    second.resize(200, 100);
    second.show();
    control->setParent(&second);
    // The new parent is 100 high, so a height of 30 gives a top of 70 and the width follows the
    // new parent's 200.
    EXPECT_EQ(control->geometry(), QRect(0, 70, 200, 30));
    first.resize(500, 500);
    EXPECT_EQ(control->geometry(), QRect(0, 70, 200, 30)) << "the old parent no longer counts";
}

TEST(BottomAlignTest, WaitsUntilTheParentsSizeIsSettled)
{
    QWidget parent;
    parent.resize(300, 200);
    auto *control = new QWidget(&parent);
    control->setGeometry(10, 10, 50, 20);
    new TBottomAlign(control);
    EXPECT_EQ(control->geometry(), QRect(10, 10, 50, 20)) << "never shown: the bounds stay";
    parent.show();
    EXPECT_EQ(control->geometry(), QRect(0, 180, 300, 20));
}

} // namespace
