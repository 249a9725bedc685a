#include "app/view3d/ribbon_mesh.h"

#include "app/view3d/geometry_helpers.h"
#include "app/view3d/tests/mesh_faces.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace RibbonMeshTest
{
using MeshFaces::Dot;
using MeshFaces::Vec;

Vec VertexNormal(const RibbonMesh& mesh, size_t index)
{
    const float* v = mesh.vertices.data() + index * kWallVertexFloats + 3;
    return {v[0], v[1], v[2]};
}

// Whether an engine point (x, height, -y) lies inside the block over the outline (even-odd rule in the plan).
bool InsideBlock(const std::vector<OutlineCorner>& outline, double height, const Vec& p)
{
    if (p[1] < 0 || p[1] > height)
    {
        return false;
    }
    const double x = p[0];
    const double y = -p[2];
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
    {
        const OutlineCorner& a = outline[i];
        const OutlineCorner& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
        {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<OutlineCorner> Reversed(std::vector<OutlineCorner> outline)
{
    return {outline.rbegin(), outline.rend()};
}

TEST(RibbonMesh, BlocksFaceOutwardWhicheverWayTheOutlineRuns)
{
    // A square and an L (a concave outline), each running both ways in the 2D view's axes.
    const std::vector<OutlineCorner> square = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    const std::vector<OutlineCorner> ell = {{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 500}, {0, 500}};
    struct Case
    {
        const char* what;
        std::vector<OutlineCorner> outline;
        bool clockwise;
    };
    const Case cases[] = {
        {"counter-clockwise square", square, false},
        {"clockwise square", Reversed(square), true},
        {"counter-clockwise L", ell, false},
        {"clockwise L", Reversed(ell), true},
    };
    const double height = 250;
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            const RibbonMesh mesh = BuildRibbonMesh(c.outline, height);
            const size_t n = c.outline.size();
            // The engine's ground plane turns the 2D view's y axis round.
            EXPECT_EQ(mesh.clockwise, !c.clockwise);
            EXPECT_NEAR(OutlineTurning(c.outline), c.clockwise ? -2 * std::numbers::pi : 2 * std::numbers::pi, 1e-9);
            ASSERT_EQ(mesh.vertices.size(), 6 * n * kWallVertexFloats);
            ASSERT_EQ(mesh.indices.size(), 12 * n - 12);
            double area = 0;
            ASSERT_NO_FATAL_FAILURE(MeshFaces::CheckFacesOutward(
                mesh, kWallVertexFloats, [&](const Vec& p) { return InsideBlock(c.outline, height, p); },
                [&](size_t t, const Vec& unit)
                {
                    // The lighting normals of the corners agree with the face.
                    for (size_t k = 0; k < 3; ++k)
                    {
                        EXPECT_GT(Dot(VertexNormal(mesh, mesh.indices[t + k]), unit), 0);
                    }
                },
                area));
            // The faces close the block: walls all round, top and bottom once each.
            double perimeter = 0;
            double plan = 0;
            for (size_t i = 0; i < n; ++i)
            {
                const OutlineCorner& p = c.outline[i];
                const OutlineCorner& q = c.outline[(i + 1) % n];
                perimeter += std::hypot(q.x - p.x, q.y - p.y);
                plan += p.x * q.y - q.x * p.y;
            }
            EXPECT_NEAR(area, perimeter * height + std::fabs(plan), 1e-3 * area);
        });
}

TEST(RibbonMesh, TooFewOrTooManyCornersGiveNoMesh)
{
    EXPECT_TRUE(BuildRibbonMesh({{0, 0}, {1, 0}}, 1).indices.empty());
    EXPECT_TRUE(BuildRibbonMesh({}, 1).vertices.empty());
    std::vector<OutlineCorner> many(11000);
    for (size_t i = 0; i < many.size(); ++i)
    {
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(many.size());
        many[i] = {1000 * std::cos(a), 1000 * std::sin(a)};
    }
    EXPECT_TRUE(BuildRibbonMesh(many, 1).vertices.empty()) << "6 vertices per corner pass 16-bit indices";
}
} // namespace RibbonMeshTest
