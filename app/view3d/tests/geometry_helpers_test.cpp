#include "app/view3d/geometry_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double kPi = std::numbers::pi;

PointF Ground(float x, float z)
{
    return PointF(x, 0.0f, z, 1.0f);
}

std::vector<int> ToVector(const IndexList& list)
{
    return std::vector<int>(list.begin(), list.end());
}

// Twice the signed area of the outline in the ground plane (shoelace formula).
double ShoelaceArea(const std::vector<PointF>& points)
{
    double sum = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const PointF& p = points[i];
        const PointF& q = points[(i + 1) % points.size()];
        sum += double(p.x) * q.z - double(q.x) * p.z;
    }
    return std::fabs(sum) / 2;
}

double TriangleArea(const PointF& a, const PointF& b, const PointF& c)
{
    return std::fabs((double(b.x) - a.x) * (double(c.z) - a.z) - (double(c.x) - a.x) * (double(b.z) - a.z)) / 2;
}
} // namespace

TEST(GeometryHelpers, IsNearlyZero)
{
    const struct
    {
        double value;
        bool zero;
    } cases[] = {{5e-10, true}, {-5e-10, true}, {0.0, true}, {-1e-9, false}, {1e-9, false}, {1e-3, false}};
    for (const auto& c : cases)
    {
        double x = c.value;
        EXPECT_EQ(IsNearlyZero(x), c.zero) << c.value;
        EXPECT_EQ(x, c.zero ? 0.0 : c.value) << c.value;
        double y = c.value;
        EXPECT_EQ(IsNearlyZero(&y), c.zero) << c.value;
    }
    EXPECT_FALSE(IsNearlyZero(static_cast<double*>(nullptr)));
    double negativeTiny = -1e-12;
    IsNearlyZero(negativeTiny);
    EXPECT_FALSE(std::signbit(negativeTiny)); // exactly 0, not -0
}

TEST(GeometryHelpers, RotateVectorAgainstSingleAxisRotations)
{
    const struct
    {
        std::array<double, 3> v;
        double a, b, c;
        std::array<double, 3> expected;
    } closedForms[] = {
        {{1, 0, 0}, 0, 0, kPi / 2, {0, 1, 0}},
        {{1, 0, 0}, 0, kPi / 2, 0, {0, 0, -1}},
        {{0, 1, 0}, kPi / 2, 0, 0, {0, 0, 1}},
        {{0, 0, 1}, 0, kPi / 2, 0, {1, 0, 0}},
        {{1, 2, 3}, 0, 0, 0, {1, 2, 3}},
        {{1, 2, 3}, kPi, 0, 0, {1, -2, -3}},
        {{0, 1, 0}, kPi / 2, 0, kPi / 2, {0, 0, 1}}, // about x first: (0, 0, 1), which z does not move
        {{0, 0, 1}, 0, kPi / 2, kPi / 2, {0, 1, 0}}, // about y first: (1, 0, 0), then about z: (0, 1, 0)
    };
    for (const auto& c : closedForms)
    {
        std::array<double, 3> out{};
        RotateVector(out, c.v, c.a, c.b, c.c);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(out[static_cast<size_t>(i)], c.expected[static_cast<size_t>(i)], 1e-12);
        }
    }

    // General angles: rotating about x, then y, then z one plane at a time gives the same vector.
    const auto turn = [](double& p, double& q, double angle)
    {
        const double np = std::cos(angle) * p - std::sin(angle) * q;
        q = std::sin(angle) * p + std::cos(angle) * q;
        p = np;
    };
    const double angles[][3] = {{0.3, -1.1, 2.7}, {-2.0, 0.4, -0.9}, {1.2, 1.3, 1.4}, {3.0, -3.0, 0.01}};
    for (const auto& an : angles)
    {
        std::array<double, 3> v{1.5, -2.25, 0.75};
        double x = v[0], y = v[1], z = v[2];
        turn(y, z, an[0]);                       // about x
        turn(z, x, an[1]);                       // about y
        turn(x, y, an[2]);                       // about z
        RotateVector(v, v, an[0], an[1], an[2]); // out may be the input
        EXPECT_NEAR(v[0], x, 1e-12);
        EXPECT_NEAR(v[1], y, 1e-12);
        EXPECT_NEAR(v[2], z, 1e-12);
    }
}

TEST(GeometryHelpers, PredicatesInTheGroundPlane)
{
    const std::vector<PointF> square = {Ground(0, 0), Ground(1, 0), Ground(1, 1), Ground(0, 1)};
    IndexList forward;
    IndexList backward;
    for (int i = 0; i < 4; ++i)
    {
        forward.Add(static_cast<Vesk::UInt16>(i));
        backward.Add(static_cast<Vesk::UInt16>(3 - i));
    }
    EXPECT_NE(IsPolygonClockwise(square.data(), forward), IsPolygonClockwise(square.data(), backward));
    EXPECT_FALSE(IsPolygonClockwise(square.data(), forward)); // sum -2

    EXPECT_TRUE(IsLeftTurn(Ground(0, 0), Ground(1, 0), Ground(1, 1)) !=
                IsLeftTurn(Ground(0, 0), Ground(1, 0), Ground(1, -1)));
    EXPECT_TRUE(IsLeftTurn(Ground(0, 0), Ground(1, 0), Ground(2, 0))); // straight on counts as 0

    const PointF a = Ground(0, 0), b = Ground(4, 0), c = Ground(0, 4);
    const struct
    {
        PointF p;
        bool inside;
    } cases[] = {
        {Ground(1, 1), true},   {Ground(0, 0), true},       {Ground(2, 0), true},
        {Ground(0, 2), true},   {Ground(2, 2), false},      {Ground(3, 3), false},
        {Ground(-1, 1), false}, {Ground(1, -0.01f), false}, {Ground(3.9f, 0.05f), true},
    };
    for (const auto& cs : cases)
    {
        EXPECT_EQ(IsPointInTriangle(cs.p, a, b, c), cs.inside) << cs.p.x << "," << cs.p.z;
    }
    // Height (y) plays no part.
    EXPECT_TRUE(IsPointInTriangle(PointF(1, 50, 1, 1), a, b, c));
}

TEST(GeometryHelpers, TriangulationCoversTheOutline)
{
    const std::vector<std::vector<PointF>> outlines = {
        {Ground(0, 0), Ground(1, 0), Ground(1, 1), Ground(0, 1)},
        {Ground(0, 1), Ground(1, 1), Ground(1, 0), Ground(0, 0)},
        // L shape, both orientations
        {Ground(0, 0), Ground(4, 0), Ground(4, 1), Ground(1, 1), Ground(1, 3), Ground(0, 3)},
        {Ground(0, 3), Ground(1, 3), Ground(1, 1), Ground(4, 1), Ground(4, 0), Ground(0, 0)},
        // comb with three teeth
        {Ground(0, 0), Ground(5, 0), Ground(5, 3), Ground(4, 3), Ground(4, 1), Ground(3, 1), Ground(3, 3), Ground(2, 3),
         Ground(2, 1), Ground(1, 1), Ground(1, 3), Ground(0, 3)},
        // regular hexagon
        {Ground(2, 0), Ground(1, 1.7320508f), Ground(-1, 1.7320508f), Ground(-2, 0), Ground(-1, -1.7320508f),
         Ground(1, -1.7320508f)},
    };
    for (size_t o = 0; o < outlines.size(); ++o)
    {
        SCOPED_TRACE(o);
        const std::vector<PointF>& pts = outlines[o];
        IndexList indices;
        TriangulatePolygon(pts.data(), static_cast<int>(pts.size()), indices);
        ASSERT_EQ(indices.GetCount(), 3 * (static_cast<int>(pts.size()) - 2));
        double area = 0;
        for (int t = 0; t < indices.GetCount(); t += 3)
        {
            area += TriangleArea(pts[indices[t]], pts[indices[t + 1]], pts[indices[t + 2]]);
        }
        EXPECT_NEAR(area, ShoelaceArea(pts), 1e-4);
    }
}

TEST(GeometryHelpers, TriangulationOfSquaresWithRepeatedPointsAndShortOutlines)
{
    const std::vector<PointF> square = {Ground(0, 0), Ground(1, 0), Ground(1, 1), Ground(0, 1)};
    IndexList plain;
    TriangulatePolygon(square.data(), 4, plain);
    ASSERT_EQ(plain.GetCount(), 6);

    const std::vector<PointF> repeated = {Ground(0, 0), Ground(1, 0), Ground(1, 0), Ground(1, 1), Ground(0, 1)};
    IndexList padded;
    TriangulatePolygon(repeated.data(), 5, padded);
    ASSERT_EQ(padded.GetCount(), 9);
    // Point 2 repeats point 1, so the outline is points 0, 1, 3, 4: the square's triangles with index 2 and 3
    // of the square shifted to 3 and 4.
    std::vector<int> expected;
    for (int index : ToVector(plain))
    {
        expected.push_back(index >= 2 ? index + 1 : index);
    }
    expected.insert(expected.end(), {0, 0, 0});
    EXPECT_EQ(ToVector(padded), expected);

    IndexList none;
    TriangulatePolygon(square.data(), 2, none);
    EXPECT_EQ(none.GetCount(), 0);
    TriangulatePolygon(nullptr, 4, none);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(GeometryHelpers, ClippingWithoutAnEarClosesWithTheFirstThreeEntries)
{
    // Points on one line: no corner is an ear, so after the counter passes 3 * n the first three entries close.
    const std::vector<PointF> line = {Ground(0, 0), Ground(1, 0), Ground(2, 0), Ground(3, 0), Ground(4, 0)};
    IndexList indices;
    TriangulatePolygon(line.data(), 5, indices);
    EXPECT_EQ(ToVector(indices), (std::vector<int>{0, 1, 2, 0, 0, 0, 0, 0, 0}));

    IndexList outline;
    outline.Add(4);
    outline.Add(2);
    IndexList fewer;
    ClipEars(line.data(), outline, fewer);
    EXPECT_EQ(fewer.GetCount(), 0);
}

TEST(GeometryHelpers, WallSegmentVertices)
{
    const struct
    {
        bool flip;
        float nx, nz;
    } cases[] = {{false, -4.0f, 2.0f}, {true, 4.0f, -2.0f}};
    for (const auto& c : cases)
    {
        std::vector<float> buffer(kWallVertices * kWallVertexFloats + 1, -99.0f);
        float* at = buffer.data();
        AppendWallVertices(at, 1.0f, 2.0f, 3.0f, 3.0f, 6.0f, 5.0f, c.flip);
        EXPECT_EQ(at, buffer.data() + kWallVertices * kWallVertexFloats);
        const std::vector<float> expected = {
            1, 0, 2, c.nx, 0,  c.nz, 0,   1, //
            3, 0, 6, c.nx, 0,  c.nz, 0.5, 1, //
            1, 3, 2, c.nx, 0,  c.nz, 0,   0, //
            3, 5, 6, c.nx, 0,  c.nz, 0.5, 0, //
            1, 3, 2, 0,    1,  0,    0,   0, //
            1, 0, 2, 0,    -1, 0,    0,   0, //
        };
        EXPECT_EQ(std::vector<float>(buffer.begin(), buffer.end() - 1), expected) << c.flip;
        EXPECT_EQ(buffer.back(), -99.0f);
    }
}
