#include "engine/base/color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(Color, BytesRoundHalfAwayFromZeroWithoutClamping)
{
    struct Case
    {
        float component;
        int expected;
    };
    const Case cases[] = {{0.0f, 0},     {1.0f, 255}, {0.5f, 128},        {1.5f, 383}, {-0.5f, -128},
                          {-1.0f, -255}, {0.2f, 51},  {2.0f / 255.0f, 2}, {-0.001f, 0}};
    for (const Case& c : cases)
    {
        const Vesk::Color color(c.component, c.component, c.component, 1.0f);
        EXPECT_EQ(color.GetRedByte(), c.expected) << c.component;
        EXPECT_EQ(color.GetGreenByte(), c.expected) << c.component;
        EXPECT_EQ(color.GetBlueByte(), c.expected) << c.component;
    }
}

TEST(Color, BytesAgreeWithLroundOfTheScaledComponent)
{
    for (int i = -3000; i <= 3000; ++i)
    {
        const float component = i / 1000.0f;
        const Vesk::Color color(component, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(color.GetRedByte(), std::lround(component * 255.0f)) << component;
    }
}
} // namespace
