#include "app/dialogs/round_to_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(RoundToInt, RoundsHalvesAwayFromZeroAndSaturates)
{
    const struct
    {
        double value;
        int expected;
    } cases[] = {
        {2.5, 3},          {-2.5, -3},
        {2.4999999995, 3}, {-2.4999999995, -3},
        {2.4999, 2},       {-2.4999, -2},
        {0.0, 0},          {-0.4, 0},
        {0.5, 1},          {-0.5, -1},
        {7849.9, 7850},    {1e12, INT_MAX},
        {-1e12, INT_MIN},  {2147483646.7, 2147483647},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
    }
    // Away from the halves the rule agrees with the C library's rounding.
    for (int k = 0; k <= 270; ++k)
    {
        const double x = k * 0.37 - 50.0;
        const double fraction = std::fabs(x - std::trunc(x));
        if (std::fabs(fraction - 0.5) < 1e-6)
        {
            continue;
        }
        EXPECT_EQ(RoundToInt(x), static_cast<int>(std::lround(x))) << x;
    }
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}
