#include "engine/base/relative_orientation.h"

#include <gtest/gtest.h>

namespace
{
using Vesk::IEnums::GetRelativeOrientation;

TEST(RelativeOrientation, TableOfQuarterTurns)
{
    // Rows: reference 1, 2, 4, 8; columns: target 1, 2, 4, 8.
    const Vesk::UInt32 values[4] = {1, 2, 4, 8};
    const Vesk::UInt32 expected[4][4] = {{1, 2, 4, 8}, {8, 1, 2, 4}, {4, 8, 1, 2}, {2, 4, 8, 1}};
    for (int r = 0; r < 4; ++r)
    {
        for (int t = 0; t < 4; ++t)
        {
            EXPECT_EQ(GetRelativeOrientation(values[r], values[t]), expected[r][t])
                << "reference " << values[r] << ", target " << values[t];
        }
    }
}

TEST(RelativeOrientation, OtherValuesCountAsNoTurn)
{
    struct Case
    {
        Vesk::UInt32 reference, target, expected;
    };
    const Case cases[] = {
        {0, 0, 1}, {3, 4, 4}, {0, 8, 8}, {2, 0, 8}, {15, 2, 2}, {16, 16, 1}, {0xFFFFFFFF, 4, 4}, {8, 6, 2},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GetRelativeOrientation(c.reference, c.target), c.expected) << c.reference << " -> " << c.target;
    }
}
} // namespace
