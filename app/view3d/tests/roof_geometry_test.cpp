#include "app/view3d/roof_geometry.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace RoofGeometryTest
{
TEST(RoofGeometry, ARoofOverSevenByThreeIsEightByFourByOneAndAHalf)
{
    EXPECT_EQ(DefaultRoofSize(7, 3), (RoofSize{8, 4, 1.5}));
    EXPECT_EQ(DefaultRoofSize(0, 0), (RoofSize{1, 1, 0.25}));
}

TEST(RoofGeometry, AShowRequestOfMinusOneKeepsTheRoofOfARectangle)
{
    struct Case
    {
        const char* what;
        int show;
        bool exists;
        int rectangle;
        int shown;
    };
    const Case cases[] = {
        {"an existing roof of a rectangle stays", -1, true, 1, 1},
        {"no roof yet: none is made", -1, false, 1, 0},
        {"a house that is no rectangle loses it", -1, true, 0, 0},
        {"an explicit show", 1, false, 0, 1},
        {"an explicit hide", 0, true, 1, 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c) { EXPECT_EQ(ResolveRoofShow(c.show, c.exists, c.rectangle), c.shown); });
}

TEST(RoofGeometry, TheRoofSitsOnTopOfTheHouse)
{
    // Ground at 30, the house's centre 150 above it with a height value of 3 m: a roof 1.5 m high has its centre
    // 75 units above the house's top less its height value.
    EXPECT_NEAR(RoofCentreHeight(30, 150, 3, 1.5), 30 + 150 - 300 + 75, 1e-12);
}
} // namespace RoofGeometryTest
