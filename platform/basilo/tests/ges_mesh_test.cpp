// The global mesh's surfaces: one sub-mesh per polyline id, replaced when set again, the bounding rectangle over the
// terrain and the surfaces, and the friction at a point.
#include "platform/basilo/ges_mesh.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CGesMesh::PlanPoint> Square(double x0, double y0, double side)
{
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

TEST(GesMesh, SettingASurfaceAgainReplacesItsSubMesh)
{
    CGesMesh mesh;
    mesh.SetSubMesh(7, Square(0, 0, 100), 0.4);
    mesh.SetSubMesh(8, Square(500, 0, 100), -1.0);
    mesh.SetSubMesh(7, Square(0, 0, 200), 0.7);
    ASSERT_EQ(mesh.GetSubMeshCount(), 2);
    ASSERT_NE(mesh.FindSubMesh(7), nullptr);
    EXPECT_DOUBLE_EQ(mesh.FindSubMesh(7)->mFriction, 0.7);
    EXPECT_EQ(mesh.FindSubMesh(7)->mOutline, Square(0, 0, 200));
    EXPECT_EQ(mesh.FindSubMesh(9), nullptr);
    EXPECT_TRUE(mesh.IsEmpty()) << "surfaces are no terrain: heights stay flat";
}

TEST(GesMesh, BoundsCoverTerrainAndSurfaces)
{
    CGesMesh mesh;
    mesh.CalcBounds();
    EXPECT_FALSE(mesh.GetBounds().mValid);
    mesh.SetSubMesh(1, Square(-300, 50, 100), 0.5);
    mesh.SetSubMesh(2, Square(400, -20, 10), 0.3);
    mesh.CalcBounds();
    const CGesMesh::Bounds& b = mesh.GetBounds();
    ASSERT_TRUE(b.mValid);
    EXPECT_DOUBLE_EQ(b.mMinX, -300);
    EXPECT_DOUBLE_EQ(b.mMinY, -20);
    EXPECT_DOUBLE_EQ(b.mMaxX, 410);
    EXPECT_DOUBLE_EQ(b.mMaxY, 150);
    mesh.AddTriangle({0, 0, 0}, {1000, 0, 0}, {0, 1000, 0});
    mesh.CalcBounds();
    EXPECT_DOUBLE_EQ(mesh.GetBounds().mMaxX, 1000);
    EXPECT_DOUBLE_EQ(mesh.GetBounds().mMaxY, 1000);
}

TEST(GesMesh, FrictionAtAPointComesFromTheSurfaceHoldingIt)
{
    CGesMesh mesh;
    // An L-shaped surface: its notch is outside it.
    mesh.SetSubMesh(1, {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}, 0.35);
    mesh.SetSubMesh(2, Square(1000, 0, 100), -1.0);
    mesh.SetSubMesh(3, {{0, 0}, {50, 50}}, 0.9); // an open line holds no area
    struct Case
    {
        double x, y, friction;
    } cases[] = {{50, 50, 0.35},   {150, 50, 0.35}, {50, 150, 0.35}, {150, 150, -1.0},
                 {1050, 50, -1.0}, {-10, 50, -1.0}, {25, 24, 0.35}};
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(mesh.GetFriction(c.x, c.y), c.friction) << c.x << ", " << c.y;
    }
}
} // namespace
