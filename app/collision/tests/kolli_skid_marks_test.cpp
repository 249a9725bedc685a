// The skid marks on their own: lines of the scene library fed point by point, no view.
#include "app/collision/kolli_skid_marks.h"

#include "platform/kesmv/mv_poly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The line as text: "M" starts a segment, "L" continues it, x of each point.
std::string Nodes(const CMvPoly& line)
{
    std::string out;
    for (int k = 0; k < line.GetPointCount(); ++k)
    {
        const CPath::Node& node = line.GetPath().GetNode(k);
        out += (node.kind == CPath::MOVETO ? "M" : "L") + std::to_string(static_cast<int>(node.x)) + " ";
    }
    return out;
}

class SkidMarks : public ::testing::Test
{
protected:
    void SetUp() override { mMarks.Attach(2, 3, &mLine); }

    // Feeds the wheel: a value above 0 is a sliding point at x, 0 lifts the wheel.
    void Feed(const std::vector<int>& xs, bool shown)
    {
        for (int x : xs)
        {
            if (x == 0)
            {
                mMarks.Lift(2, 3);
            }
            else
            {
                mMarks.Mark(2, 3, MvPoint{static_cast<double>(x), 1.0}, shown);
            }
        }
    }

    CMvPoly mLine;
    CKolliSkidMarks mMarks;
};

TEST_F(SkidMarks, PointsGoIntoTheLineAtOnceWhileShownAndAtTheEndOfASilentRun)
{
    struct Case
    {
        const char* name;
        std::vector<int> xs;
        bool shown;
        const char* beforeFlush;
        const char* afterFlush;
    };
    const Case cases[] = {
        {"shown", {1, 2, 3, 0, 4, 5}, true, "M1 L2 L3 M4 L5 ", "M1 L2 L3 M4 L5 "},
        {"silent", {1, 2, 3}, false, "M1 ", "M1 L2 L3 "},
        // A lifted wheel: the gathered points join the old segment before the new one starts.
        {"silent, lifted", {1, 2, 3, 0, 4, 5}, false, "M1 L2 L3 M4 ", "M1 L2 L3 M4 L5 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mMarks.Restart();
        Feed(c.xs, c.shown);
        EXPECT_EQ(Nodes(mLine), c.beforeFlush);
        mMarks.Flush();
        EXPECT_EQ(Nodes(mLine), c.afterFlush);
        // A second flush has nothing left to add.
        mMarks.Flush();
        EXPECT_EQ(Nodes(mLine), c.afterFlush);
    }
}

TEST_F(SkidMarks, RestartEmptiesTheLinesAndStartsNewSegments)
{
    Feed({1, 2}, true);
    mMarks.Restart();
    EXPECT_EQ(Nodes(mLine), "");
    EXPECT_TRUE(mMarks.StartsSegment(2, 3));
    Feed({7, 8}, false);
    mMarks.Flush();
    EXPECT_EQ(Nodes(mLine), "M7 L8 ");
}

TEST_F(SkidMarks, WheelsWithoutALineOrOutOfRangeAreLeftAlone)
{
    CMvPoly other;
    mMarks.Attach(16, 0, &other);
    mMarks.Attach(0, 4, &other);
    for (const auto& [v, w] : {std::pair{-1, 0}, std::pair{16, 0}, std::pair{0, -1}, std::pair{0, 4}, std::pair{5, 0}})
    {
        EXPECT_EQ(mMarks.Line(v, w), nullptr);
        mMarks.Mark(v, w, MvPoint{1.0, 1.0}, true);
        mMarks.Mark(v, w, MvPoint{1.0, 1.0}, false);
        mMarks.Lift(v, w);
    }
    mMarks.Flush();
    mMarks.Restart();
    EXPECT_EQ(other.GetPointCount(), 0);
    EXPECT_EQ(mLine.GetPointCount(), 0);
    EXPECT_EQ(mMarks.Line(2, 3), &mLine);
}

} // namespace
