#include "platform/kesmv/mv_transf.h"
#include "platform/kesmv/path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

CPath Square(double side)
{
    CPath p;
    p.MoveTo(0, 0);
    p.LineTo(side, 0);
    p.LineTo(side, side);
    p.LineTo(0, side);
    p.CloseFigure();
    return p;
}

TEST(MvTransf, DirectAndInverseAreReverse)
{
    const CMvTransf cases[] = {
        CMvTransf(), CMvTransf(MvPoint{10, -20}, 0.5), CMvTransf(MvPoint{-3, 7}, -2.0, 2.0, 0.5),
        CMvTransf(MvPoint{1, 1}, kPi, 1.0, -1.0), // mirrored
    };
    const MvPoint points[] = {{0, 0}, {1, 0}, {-5, 12.5}, {1e4, -3e3}};
    for (const CMvTransf& t : cases)
    {
        for (MvPoint p : points)
        {
            const MvPoint back = t.InverseTransf(t.DirectTransf(p));
            EXPECT_NEAR(back.x, p.x, 1e-9);
            EXPECT_NEAR(back.y, p.y, 1e-9);
        }
    }
}

TEST(MvTransf, DirectTransfScalesThenRotatesThenMoves)
{
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), moved by (10, 5): (10, 7).
    const CMvTransf t(MvPoint{10, 5}, kPi / 2, 2.0, 3.0);
    const MvPoint p = t.DirectTransf(MvPoint{1, 0});
    EXPECT_NEAR(p.x, 10.0, 1e-12);
    EXPECT_NEAR(p.y, 7.0, 1e-12);
    // A zero scale maps back onto the origin instead of dividing by zero.
    const CMvTransf flat(MvPoint{1, 2}, 0.0, 0.0, 0.0);
    EXPECT_EQ(flat.InverseTransf(MvPoint{5, 5}), (MvPoint{0, 0}));
}

TEST(MvTransf, CombinedEqualsApplyingBothForUniformParents)
{
    const CMvTransf child(MvPoint{3, 4}, 0.3, 1.5, 0.5);
    const CMvTransf parents[] = {CMvTransf(MvPoint{-7, 2}, 1.1, 2.0, 2.0), CMvTransf(MvPoint{5, 5}, -0.4),
                                 CMvTransf(MvPoint{0, 0}, 0.0, 1.0, -1.0)};
    for (const CMvTransf& parent : parents)
    {
        const CMvTransf both = child.Combined(parent);
        for (MvPoint p : {MvPoint{0, 0}, MvPoint{1, 2}, MvPoint{-4, 9}})
        {
            const MvPoint a = both.DirectTransf(p);
            const MvPoint b = parent.DirectTransf(child.DirectTransf(p));
            EXPECT_NEAR(a.x, b.x, 1e-9);
            EXPECT_NEAR(a.y, b.y, 1e-9);
        }
    }
}

TEST(MvTransf, MapRectsCoversTurnedCorners)
{
    const CMvTransf t(MvPoint{0, 0}, kPi / 4);
    const MvRect r = t.MapRects(MvRect::Make(-1, 1, 1, -1));
    EXPECT_NEAR(r.right, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(r.bottom, -std::sqrt(2.0), 1e-12);
    EXPECT_TRUE(t.MapRects(MvRect{}).IsEmpty());
}

TEST(Path, LengthExtentAndMarks)
{
    CPath p = Square(10);
    EXPECT_DOUBLE_EQ(p.GetLength(), 40.0); // the closing side counts
    // Marks carry values and are neither drawn nor measured.
    p.AddNode(CPath::Node{500, 500, CPath::PHASE_MARK});
    EXPECT_DOUBLE_EQ(p.GetLength(), 40.0);
    const MvRect r = p.GetMaxRect();
    EXPECT_EQ(r.left, 0.0);
    EXPECT_EQ(r.top, 10.0);
    EXPECT_EQ(r.right, 10.0);
    EXPECT_EQ(r.bottom, 0.0);
    // Two figures: the move between them is not a segment.
    CPath two;
    two.MoveTo(0, 0);
    two.LineTo(3, 4);
    two.MoveTo(100, 100);
    two.LineTo(100, 110);
    EXPECT_DOUBLE_EQ(two.GetLength(), 15.0);
    EXPECT_TRUE(CPath().GetMaxRect().IsEmpty());
}

TEST(Path, MaxDistanceAlongDirections)
{
    // A square centred on the origin with half side 5: 5 along the axes, 5 sqrt 2 along the diagonals.
    CPath p;
    p.MoveTo(-5, -5);
    p.LineTo(5, -5);
    p.LineTo(5, 5);
    p.LineTo(-5, 5);
    p.CloseFigure();
    const struct
    {
        double angle;
        double expected;
    } cases[] = {{0, 5}, {kPi / 2, 5}, {kPi, 5}, {kPi / 4, 5 * std::sqrt(2.0)}, {-3 * kPi / 4, 5 * std::sqrt(2.0)}};
    for (const auto& c : cases)
    {
        EXPECT_NEAR(p.GetMaxDistance(c.angle), c.expected, 1e-9) << c.angle;
    }
    // An outline off to one side is not crossed by a ray pointing away from it.
    CPath right;
    right.MoveTo(10, -1);
    right.LineTo(10, 1);
    EXPECT_DOUBLE_EQ(right.GetMaxDistance(kPi), 0.0);
    EXPECT_DOUBLE_EQ(right.GetMaxDistance(0), 10.0);
}

TEST(Path, PointAtWalksAndClamps)
{
    CPath p;
    p.MoveTo(0, 0);
    p.LineTo(100, 0);
    p.LineTo(100, 50);
    const struct
    {
        double s;
        MvPoint point;
        double heading;
    } cases[] = {
        {-5, {0, 0}, 0}, {0, {0, 0}, 0}, {40, {40, 0}, 0}, {120, {100, 20}, kPi / 2}, {1e9, {100, 50}, kPi / 2}};
    for (const auto& c : cases)
    {
        MvPoint at;
        double heading = 0.0;
        ASSERT_TRUE(p.PointAt(c.s, at, heading));
        EXPECT_NEAR(at.x, c.point.x, 1e-12) << c.s;
        EXPECT_NEAR(at.y, c.point.y, 1e-12) << c.s;
        EXPECT_NEAR(heading, c.heading, 1e-12) << c.s;
    }
    MvPoint at;
    double heading = 0.0;
    CPath lone;
    lone.MoveTo(1, 1);
    EXPECT_FALSE(lone.PointAt(0, at, heading));
}
} // namespace

namespace
{
// A closed outline of a rectangle, `steps` points per unit of perimeter fraction, counter-clockwise from the
// lower left corner, the first point repeated at the end.
CPath::Outline Rect(double x0, double y0, double x1, double y1, int perSide = 4)
{
    CPath::Outline o;
    const MvPoint c[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int side = 0; side < 4; ++side)
    {
        const MvPoint a = c[side];
        const MvPoint b = c[(side + 1) % 4];
        for (int k = 0; k < perSide; ++k)
        {
            o.push_back(MvPoint{a.x + (b.x - a.x) * k / perSide, a.y + (b.y - a.y) * k / perSide});
        }
    }
    o.push_back(o.front());
    return o;
}
} // namespace

TEST(Path, OutlineCrossingsAndRuns)
{
    const struct
    {
        const char* what;
        CPath::Outline outer, inner;
        bool plain, grenz;
        int i1, i2, crossings;
    } rows[] = {
        // The inner square's corner (2, 2) and its neighbours lie inside: points 7 (2, 1.5) to 10 (1, 2), where
        // it leaves across the outer's corner; the run ends before point 11.
        {"corner into corner", Rect(1, 1, 4, 4), Rect(0, 0, 2, 2), true, true, 7, 11, 2},
        {"apart", Rect(10, 10, 12, 12), Rect(0, 0, 2, 2), false, false, -1, -1, 0},
        {"wholly inside", Rect(-5, -5, 5, 5), Rect(0, 0, 2, 2), false, true, 0, 15, 0},
        // The outer's corner pokes through the inner's top edge between two of its points: an empty run.
        {"cut between two points", Rect(0.6, 1.9, 0.7, 3), Rect(0, 0, 2, 2), true, true, 11, 11, 2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        int i1 = 0, i2 = 0, n = -1;
        EXPECT_EQ(CPath::Intersects(row.outer, row.inner, i1, i2, false, n), row.plain);
        EXPECT_EQ(n, row.crossings);
        EXPECT_EQ(CPath::IntersectsUsingGrenzGeraden(row.outer, row.inner, i1, i2, false, n), row.grenz);
        EXPECT_EQ(i1, row.i1);
        EXPECT_EQ(i2, row.i2);
    }
}

TEST(Path, CentreOfIntersectionSharesTheGivingWayByStiffness)
{
    const CPath::Outline a = Rect(0, 0, 2, 2);
    const CPath::Outline b = Rect(1, 1, 4, 4);
    int a1, a2, b1, b2, na, nb;
    ASSERT_TRUE(CPath::IntersectsUsingGrenzGeraden(b, a, a1, a2, false, na));
    ASSERT_TRUE(CPath::IntersectsUsingGrenzGeraden(a, b, b1, b2, false, nb));
    const struct
    {
        const char* what;
        double q;
        MvPoint centre;
    } rows[] = {
        {"equal", 1.0, {1.5, 1.5}},
        {"b three times as stiff: a gives way three quarters", 3.0, {1.25, 1.25}},
        {"a rigid (q = 0): b gives way all", 0.0, {2.0, 2.0}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        double cx = 0, cy = 0;
        MvPoint P, Q;
        EXPECT_EQ(CPath::GetCenterOfIntersection(a, b, row.q, a1, a2, b1, b2, cx, cy, P, Q, na, nb), 0);
        EXPECT_NEAR(cx, row.centre.x, 1e-12);
        EXPECT_NEAR(cy, row.centre.y, 1e-12);
        // a enters b across b's bottom edge and leaves it across b's left edge.
        EXPECT_NEAR(P.x, 2.0, 1e-12);
        EXPECT_NEAR(P.y, 1.0, 1e-12);
        EXPECT_NEAR(Q.x, 1.0, 1e-12);
        EXPECT_NEAR(Q.y, 2.0, 1e-12);
    }
    double cx, cy;
    MvPoint P, Q;
    EXPECT_EQ(CPath::GetCenterOfIntersection(a, b, 1.0, -1, 3, b1, b2, cx, cy, P, Q, na, nb), -1);
}
