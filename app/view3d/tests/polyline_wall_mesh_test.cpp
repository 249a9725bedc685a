#include "app/view3d/polyline_wall_mesh.h"

#include "app/view3d/tests/mesh_faces.h"
#include "platform/basilo/ges_mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace PolylineWallMeshTest
{
using MeshFaces::Vec;

Vec Vertex(const PolylineWallMesh& mesh, size_t index)
{
    return MeshFaces::Position(mesh, index, kPolylineWallVertexFloats);
}

TEST(PolylineWallMesh, AClosedPolylineOfFourPointsIsAWallOfFourSegments)
{
    const std::vector<WallPoint> square = {{0, 0, 200}, {1000, 0, 200}, {1000, 1000, 200}, {0, 1000, 200}, {0, 0, 200}};
    const PolylineWallMesh mesh = BuildPolylineWallMesh(square, 10, nullptr);
    EXPECT_EQ(mesh.vertices.size(), 20u * kPolylineWallVertexFloats);
    // Eight triangles per segment and two per end cap.
    EXPECT_EQ(mesh.indices.size(), 3u * (8 * 4 + 4));
    EXPECT_EQ(mesh.indices.size(), 24u * 5 - 12);
    for (const Vesk::UInt16 index : mesh.indices)
    {
        EXPECT_LT(index, 20u);
    }
}

TEST(PolylineWallMesh, AStraightWallIsABoxWithItsFacesOutward)
{
    // 10 m along x from (5, 5) m, 20 cm thick and 2 m high (centimetres).
    const PolylineWallMesh mesh = BuildPolylineWallMesh({{500, 500, 200}, {1500, 500, 200}}, 10, nullptr);
    ASSERT_EQ(mesh.indices.size(), 36u);
    auto inside = [](const Vec& p)
    { return p[0] > 500 && p[0] < 1500 && p[1] > 0 && p[1] < 200 && p[2] > -510 && p[2] < -490; };
    double area = 0;
    ASSERT_NO_FATAL_FAILURE(MeshFaces::CheckFacesOutward(
        mesh, kPolylineWallVertexFloats, inside, [](size_t, const Vec&) {}, area));
    // The box's surface: two long sides, top and bottom, two caps.
    EXPECT_NEAR(area, 2 * 1000 * 200 + 2 * 1000 * 20 + 2 * 20 * 200, 1e-3);
    // The bounds hold the origin as well as the wall.
    EXPECT_EQ(mesh.boundsMin, (std::array<float, 3>{0, 0, -510}));
    EXPECT_EQ(mesh.boundsMax, (std::array<float, 3>{1500, 200, 0}));
}

TEST(PolylineWallMesh, EachPointStandsOnTheTerrainUnderIt)
{
    CGesMesh terrain;
    terrain.AddTriangle({-10000, -10000, 0}, {10000, -10000, 2000}, {10000, 10000, 2000});
    terrain.AddTriangle({-10000, -10000, 0}, {10000, 10000, 2000}, {-10000, 10000, 0});
    const PolylineWallMesh mesh = BuildPolylineWallMesh({{0, 0, 100}, {1000, 0, 300}}, 10, &terrain);
    // Ground 1000 at x = 0 and 1100 at x = 1000; the tops at the points' own heights above it.
    EXPECT_NEAR(Vertex(mesh, 0)[1], 1000, 1e-3);
    EXPECT_NEAR(Vertex(mesh, 2)[1], 1100, 1e-3);
    EXPECT_NEAR(Vertex(mesh, 4)[1], 1100, 1e-3);
    EXPECT_NEAR(Vertex(mesh, 6)[1], 1400, 1e-3);
}

TEST(PolylineWallMesh, TooFewPointsGiveNoWall)
{
    EXPECT_TRUE(BuildPolylineWallMesh({{0, 0, 100}}, 10, nullptr).indices.empty());
    EXPECT_TRUE(BuildPolylineWallMesh({}, 10, nullptr).vertices.empty());
}
} // namespace PolylineWallMeshTest
