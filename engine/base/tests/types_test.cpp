#include "engine/base/types.h"

#include <gtest/gtest.h>

TEST(Types, WidthsAreFixed)
{
    static_assert(sizeof(Vesk::Char) == 1);
    EXPECT_EQ(sizeof(Vesk::SInt32), 4u);
    EXPECT_EQ(sizeof(Vesk::UInt64), 8u);
    EXPECT_EQ(sizeof(Vesk::Float), 4u);
    EXPECT_EQ(sizeof(Vesk::Double), 8u);
}
