/*
 * Tests ArrangedBounds, which takes the elements' bounds, the area each may use, the index of the
 * current element and an arrangement kind, and returns the new bounds in input order. The first
 * test runs every kind against one set with the second element current. The second test checks the
 * shared spacing gaps and elements near the edge of their area.
 */
#include <gtest/gtest.h>

#include "designer/surface/arrangegeometry.h"
#include "support/printers.h"

TEST(ArrangeGeometryTest, EachKindFollowsTheCurrentElement)
{
    // All three elements share one 500 by 300 area, so no case is limited by it.
    const QRect area(0, 0, 500, 300);
    const QList<QRect> bounds{ QRect(10, 10, 50, 20), QRect(100, 40, 30, 40), QRect(40, 120, 80, 10) };
    const QList<QRect> areas{ area, area, area };
    using K = TArrangeKind;
    struct Case
    {
        K kind;
        QList<QRect> expected;
    };
    // The current element, index 1, is at 100,40 with size 30 by 40. For example, it is centred
    // across at 115, so the first element of width 50 goes to 90 and the third, of width 80, goes
    // to 75. Its bottom is at 80, so elements of height 20 and 10 get tops of 60 and 70.
    const Case cases[] = {
        { K::AlignLefts, { QRect(100, 10, 50, 20), QRect(100, 40, 30, 40), QRect(100, 120, 80, 10) } },
        { K::AlignRights, { QRect(80, 10, 50, 20), QRect(100, 40, 30, 40), QRect(50, 120, 80, 10) } },
        { K::AlignTops, { QRect(10, 40, 50, 20), QRect(100, 40, 30, 40), QRect(40, 40, 80, 10) } },
        { K::AlignBottoms, { QRect(10, 60, 50, 20), QRect(100, 40, 30, 40), QRect(40, 70, 80, 10) } },
        { K::AlignCentresAcross, { QRect(90, 10, 50, 20), QRect(100, 40, 30, 40), QRect(75, 120, 80, 10) } },
        { K::AlignCentresDown, { QRect(10, 50, 50, 20), QRect(100, 40, 30, 40), QRect(40, 55, 80, 10) } },
        { K::SameWidth, { QRect(10, 10, 30, 20), QRect(100, 40, 30, 40), QRect(40, 120, 30, 10) } },
        { K::SameHeight, { QRect(10, 10, 50, 40), QRect(100, 40, 30, 40), QRect(40, 120, 80, 40) } },
        // Left to right: 10..60, 40..120 and 100..130; 120 - 160 = -40 across
        // two gaps of -20.
        { K::SpaceAcross, { QRect(10, 10, 50, 20), QRect(100, 40, 30, 40), QRect(40, 120, 80, 10) } },
        // Top to bottom: 10..30, 40..80, 120..130: 120 free - 70 = 50, 25 a gap.
        { K::SpaceDown, { QRect(10, 10, 50, 20), QRect(100, 55, 30, 40), QRect(40, 120, 80, 10) } },
    };
    for (const Case &c : cases) {
        // The second element is current, so it stays where it is in every case.
        const QList<QRect> arranged = ArrangedBounds(bounds, areas, 1, c.kind);
        for (qsizetype i = 0; i < bounds.size(); ++i)
            EXPECT_EQ(arranged[i], c.expected[i]) << int(c.kind) << " element " << i;
    }
}

TEST(ArrangeGeometryTest, SpacingSharesTheGapsAndKeepsElementsInside)
{
    const QRect area(0, 0, 200, 100);
    const QList<QRect> bounds{ QRect(0, 0, 20, 10), QRect(30, 0, 20, 10), QRect(100, 0, 20, 10),
                               QRect(180, 0, 20, 10) };
    // Four 20-wide elements spread from 0 to 200, with the first one current.
    const QList<QRect> arranged = ArrangedBounds(bounds, { area, area, area, area }, 0, TArrangeKind::SpaceAcross);
    // 200 wide, 80 of elements: 120 over three gaps of 40.
    EXPECT_EQ(arranged[1], QRect(60, 0, 20, 10));
    EXPECT_EQ(arranged[2], QRect(120, 0, 20, 10));

    // An element that would leave its page keeps its bounds.
    const QList<QRect> wide{ QRect(150, 0, 50, 10), QRect(0, 20, 20, 10) };
    // Taking the width 20 of the current element, the first keeps its left at 150 and so still
    // ends inside the area at 170.
    const QList<QRect> aligned = ArrangedBounds(wide, { area, area }, 1, TArrangeKind::SameWidth);
    EXPECT_EQ(aligned[0], QRect(150, 0, 20, 10));
    const QList<QRect> right = ArrangedBounds(wide, { area, area }, 0, TArrangeKind::AlignRights);
    // Aligned to the current right edge at 200, the 20-wide element goes to 180.
    EXPECT_EQ(right[1], QRect(180, 20, 20, 10));
    const QList<QRect> grown =
        ArrangedBounds({ QRect(0, 0, 20, 10), QRect(10, 20, 195, 10) }, { area, area }, 1, TArrangeKind::AlignLefts);
    // The current element runs from 10 to 205, yet only its left of 10 is copied, and the first
    // element then ends at 30, inside the area.
    EXPECT_EQ(grown[0], QRect(10, 0, 20, 10));
}
