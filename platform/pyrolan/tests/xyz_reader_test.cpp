#include "platform/pyrolan/xyz_reader.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using Pyrolan::CloudPoint;

CloudPoint At(double x, double y, double z, int r = 0, int g = 0, int b = 0)
{
    return {x, y, z, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

TEST(XyzReaderTest, ReadsPointLines)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<CloudPoint> points;
        bool colour;
    };
    const Case cases[] = {
        {"positions only", "1 2 3\n-4.5 5e2 +6\n", {At(1, 2, 3), At(-4.5, 500, 6)}, false},
        {"positions and colour",
         "1 2 3 255 128 0\n0 0 0 1 2 3\n",
         {At(1, 2, 3, 255, 128, 0), At(0, 0, 0, 1, 2, 3)},
         true},
        {"commas, semicolons, tabs and CR LF",
         "1,2,3\r\n4;5;6\r\n7\t8\t9\r\n",
         {At(1, 2, 3), At(4, 5, 6), At(7, 8, 9)},
         false},
        {"comments and empty lines skipped", "# header\n// X Y Z\n\n  \n1 2 3\n", {At(1, 2, 3)}, false},
        {"colours rounded and clamped", "0 0 0 300 -5 12.6\n", {At(0, 0, 0, 255, 0, 13)}, true},
        {"an empty file", "", {}, false},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 std::istringstream in(c.text);
                                 Pyrolan::PointCloud cloud;
                                 std::string error;
                                 ASSERT_TRUE(Pyrolan::XyzReader::Read(in, cloud, error)) << error;
                                 EXPECT_EQ(cloud.points, c.points);
                                 EXPECT_EQ(cloud.hasColour, c.colour);
                             });
}

TEST(XyzReaderTest, BadLinesFailTheRead)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"two numbers", "1 2 3\n1 2\n", "line 2"},
        {"four numbers", "1 2 3 4\n", "line 1"},
        {"a word", "1 2 x\n", "line 1"},
        {"a decimal comma read as a separator gives four numbers", "1,5 2,5 3\n", "line 1"},
        {"colour on some lines only", "1 2 3 4 5 6\n1 2 3\n", "line 2"},
        {"not a number", "nan 0 0\n", "line 1"},
        {"infinite", "1e999 0 0\n", "line 1"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 std::istringstream in(c.text);
                                 Pyrolan::PointCloud cloud;
                                 std::string error;
                                 EXPECT_FALSE(Pyrolan::XyzReader::Read(in, cloud, error));
                                 EXPECT_NE(error.find(c.reason), std::string::npos) << error;
                                 EXPECT_TRUE(cloud.points.empty());
                             });
}
} // namespace
