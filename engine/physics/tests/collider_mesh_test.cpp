#include "engine/physics/box_geometry.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/physics/tests/collision_fixture.h"
#include "engine/physics/tests/test_mesh.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using Testing::CollisionFixture;
using Testing::ContactValues;
using Testing::TestMesh;

class MeshCollidersTest : public CollisionFixture
{
protected:
    MeshCollidersTest() : mMesh(&mSimulator), mSphere(&mSimulator), mBox(&mSimulator), mPlane(&mSimulator) {}

    BodyShape& PlaceMesh(TestMesh& data, const Matrix& world = Matrix(), const Vector& scale = Vector(1, 1, 1, 0))
    {
        mMesh.SetMesh(&data);
        return Place(mMesh, world, scale);
    }

    MeshGeometry mMesh;
    SphereGeometry mSphere;
    BoxGeometry mBox;
    PlaneGeometry mPlane;
};

// A flat grid of cells x cells unit squares in the y = 0 plane, two triangles a square.
TestMesh GridMesh(SInt32 cells)
{
    std::vector<Vector> vertices;
    std::vector<std::array<SInt32, 3>> triangles;
    for (SInt32 i = 0; i <= cells; ++i)
    {
        for (SInt32 j = 0; j <= cells; ++j)
        {
            vertices.push_back(Vector(static_cast<Float>(i), 0, static_cast<Float>(j), 1));
        }
    }
    for (SInt32 i = 0; i < cells; ++i)
    {
        for (SInt32 j = 0; j < cells; ++j)
        {
            const SInt32 v = i * (cells + 1) + j;
            triangles.push_back({v, v + 1, v + cells + 2});
            triangles.push_back({v, v + cells + 2, v + cells + 1});
        }
    }
    return TestMesh(vertices, triangles);
}

TEST_F(MeshCollidersTest, SphereOnTheFloor)
{
    TestMesh floor = Testing::MakeFloor(10);
    BodyShape& mesh = PlaceMesh(floor);
    const struct
    {
        const Char* what;
        Vector centre;
        size_t contacts;
        Float depth;
    } rows[] = {
        {"0.5 above the middle of a triangle", Vector(3, 0.5f, -3, 1), 1, -0.5f},
        {"behind the triangles", Vector(3, -0.5f, -3, 1), 0, 0},
        {"over the shared edge", Vector(1, 0.5f, 1, 1), 1, -0.5f},
        {"over the corner both triangles share", Vector(-10.2f, 0.5f, -10.2f, 1), 1, 0},
        {"out of reach of the tree", Vector(50, 0, 0, 1), 0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyShape& sphere = Place(mSphere, At(row.centre.x, row.centre.y, row.centre.z));
        for (Bool meshFirst : {true, false})
        {
            const std::vector<ContactValues> contacts = meshFirst ? Collide(mesh, sphere) : Collide(sphere, mesh);
            ASSERT_EQ(contacts.size(), row.contacts);
            if (row.contacts == 0)
            {
                continue;
            }
            EXPECT_EQ(contacts[0].shape1, &sphere);
            EXPECT_EQ(contacts[0].shape2, &mesh);
            EXPECT_FLOAT_EQ(contacts[0].normal.GetLength(), 1);
            if (row.depth != 0)
            {
                EXPECT_NEAR(contacts[0].depth, row.depth, 1e-6f);
                EXPECT_VECTOR_NEAR(contacts[0].normal, 0, -1, 0, 1e-6f);
                // Between the sphere's deepest point and the floor.
                EXPECT_VECTOR_NEAR(contacts[0].point, row.centre.x, -0.25f, row.centre.z, 1e-5f);
            }
            else
            {
                // At the corner: the normal points from the centre towards the corner.
                const Vector towards = Vector(-10, 0, -10, 1) - row.centre;
                EXPECT_LT((contacts[0].normal - towards * (1 / towards.GetLength())).GetLength(), 1e-5f);
                EXPECT_NEAR(contacts[0].depth, towards.GetLength() - 1, 1e-5f);
            }
        }
    }
}

TEST_F(MeshCollidersTest, ACentreOnAnEdgeOrCornerLeavesAlongTheTriangleNormal)
{
    TestMesh floor = Testing::MakeFloor(10);
    BodyShape& mesh = PlaceMesh(floor);
    const struct
    {
        const Char* what;
        Vector centre;
    } rows[] = {
        {"on the shared edge", Vector(1, 0, 1, 1)},
        {"on the corner both triangles share", Vector(-10, 0, -10, 1)},
        {"on a corner of one triangle", Vector(10, 0, -10, 1)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::vector<ContactValues> contacts =
            Collide(mesh, Place(mSphere, At(row.centre.x, row.centre.y, row.centre.z)));
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_VECTOR_NEAR(contacts[0].normal, 0, -1, 0, 0);
        EXPECT_FLOAT_EQ(contacts[0].depth, -1);
        // Between the sphere's deepest point and the centre, which lies on the floor.
        EXPECT_VECTOR_NEAR(contacts[0].point, row.centre.x, -0.5f, row.centre.z, 1e-6f);
    }
}

TEST_F(MeshCollidersTest, ScaledMeshReportsTheDepthInWorldUnits)
{
    TestMesh floor = Testing::MakeFloor(5);
    Matrix doubled;
    doubled.SetScaleComponent(2, 2, 2);
    BodyShape& mesh = PlaceMesh(floor, doubled, Vector(2, 2, 2, 0));
    const std::vector<ContactValues> contacts = Collide(Place(mSphere, At(3, 0.5f, -3)), mesh);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0].depth, -0.5f, 1e-6f);
    EXPECT_VECTOR_NEAR(contacts[0].point, 3, -0.25f, -3, 1e-5f);
}

TEST_F(MeshCollidersTest, BoxOnTheFloor)
{
    // The floor's diagonal runs through two corners of the box's bottom face, so both triangles report the corners
    // on it.
    TestMesh floor = Testing::MakeFloor(1);
    BodyShape& mesh = PlaceMesh(floor);
    const struct
    {
        const Char* what;
        Float y;
        size_t contacts;
    } rows[] = {{"pressed 0.1 into the floor", 0.4f, 4}, {"0.1 above it", 0.6f, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyShape& box = Place(mBox, At(0, row.y, 0));
        for (Bool meshFirst : {true, false})
        {
            const std::vector<ContactValues> contacts = meshFirst ? Collide(mesh, box) : Collide(box, mesh);
            ASSERT_EQ(contacts.size(), row.contacts);
            for (const ContactValues& contact : contacts)
            {
                EXPECT_EQ(contact.shape1, &box);
                EXPECT_EQ(contact.shape2, &mesh);
                EXPECT_NEAR(contact.depth, -0.1f, 1e-6f);
                EXPECT_VECTOR_NEAR(contact.normal, 0, -1, 0, 1e-6f);
                EXPECT_NEAR(std::fabs(contact.point.x), 0.5f, 1e-6f);
                EXPECT_NEAR(std::fabs(contact.point.z), 0.5f, 1e-6f);
            }
        }
    }
}

TEST_F(MeshCollidersTest, BoxEdgeAcrossATriangleEdge)
{
    // A ridge: two triangles meeting at x = 0 along z, sloping down at 45 degrees to both sides, and a box turned
    // 45 degrees about x resting its lower edge across the ridge.
    TestMesh ridge({Vector(-1, -1, -1, 1), Vector(0, 0, -1, 1), Vector(0, 0, 1, 1), Vector(-1, -1, 1, 1),
                    Vector(1, -1, -1, 1), Vector(1, -1, 1, 1)},
                   {{0, 2, 1}, {0, 3, 2}, {1, 2, 5}, {1, 5, 4}});
    BodyShape& mesh = PlaceMesh(ridge);
    const Double turn[4] = {std::cos(M_PI / 8), std::sin(M_PI / 8), 0, 0};
    BodyShape& box = Place(mBox, Testing::MakePose(turn, Vector(0, std::sqrt(0.5f) - 0.05f, 0, 1)));
    const std::vector<ContactValues> contacts = Collide(box, mesh);
    ASSERT_FALSE(contacts.empty());
    for (const ContactValues& contact : contacts)
    {
        EXPECT_VECTOR_NEAR(contact.normal, 0, -1, 0, 1e-5f);
        EXPECT_NEAR(contact.depth, -0.05f, 1e-5f);
        EXPECT_NEAR(contact.point.x, 0, 1e-5f);
        EXPECT_NEAR(contact.point.z, 0, 1e-5f);
    }
}

TEST_F(MeshCollidersTest, AnEdgeAxisAloneCanSeparateABoxFromATriangle)
{
    // Beside the unit box at the origin neither the box's faces nor the triangle's plane separate the two; the box's
    // y axis crossed with the edges v0 v1 (by 0.15) and v1 v2 (by 0.07) does. With the box moved 0.125 towards the
    // triangle on each axis, the two overlap.
    // (The second triangle, far away, is there because a tree needs two.)
    TestMesh sliver({Vector(-0.75f, 0.25f, -0.5f, 1), Vector(0.25f, 0.5f, -1.25f, 1), Vector(-1.5f, 1, -0.75f, 1),
                     Vector(10, 0, 0, 1), Vector(10, 0, 1, 1), Vector(11, 0, 0, 1)},
                    {{0, 1, 2}, {3, 4, 5}});
    BodyShape& mesh = PlaceMesh(sliver);
    const struct
    {
        const Char* what;
        Vector box;
        Bool touching;
    } rows[] = {{"apart", Vector(0, 0, 0, 1), false}, {"moved towards it", Vector(-0.125f, 0.125f, -0.125f, 1), true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyShape& box = Place(mBox, At(row.box.x, row.box.y, row.box.z));
        EXPECT_EQ(!Collide(box, mesh).empty(), row.touching);
        EXPECT_EQ(!Collide(mesh, box).empty(), row.touching);
    }
}

TEST_F(MeshCollidersTest, DegenerateTrianglesAreIgnored)
{
    TestMesh line({Vector(-1, 0, 0, 1), Vector(0, 0, 0, 1), Vector(1, 0, 0, 1), Vector(2, 0, 0, 1)},
                  {{0, 1, 2}, {1, 2, 3}});
    EXPECT_TRUE(Collide(Place(mBox, At(0, 0.2f, 0)), PlaceMesh(line)).empty());
}

TEST_F(MeshCollidersTest, CandidatesAreNotCappedByTheBufferSize)
{
    // A grid of 3200 triangles, all within a query sphere that covers it.
    const SInt32 cells = 40;
    TestMesh grid = GridMesh(cells);
    PlaceMesh(grid);
    const MeshCollisionTree& tree = mMesh.GetCollisionTree();
    Array<const MeshCollisionTree::Triangle*> candidates;
    tree.CollectCandidates(0, Vector(20, 0, 20, 1), 100, candidates);
    EXPECT_EQ(candidates.GetCount(), 2 * cells * cells);
    MeshCollisionTree::SortByOrderKey(candidates);
    for (SInt32 i = 1; i < candidates.GetCount(); ++i)
    {
        EXPECT_LE(candidates[i - 1]->orderKey, candidates[i]->orderKey);
    }
}

TEST_F(MeshCollidersTest, TreeWalkFindsExactlyTheTrianglesWhoseSpheresTouchTheQuery)
{
    // A 12 x 12 grid; each query's candidates against every triangle's own sphere tested one by one.
    const SInt32 cells = 12;
    TestMesh grid = GridMesh(cells);
    PlaceMesh(grid);
    const MeshCollisionTree& tree = mMesh.GetCollisionTree();
    const struct
    {
        const Char* what;
        Vector centre;
        Float radius;
    } rows[] = {
        {"a small sphere inside a cell", Vector(3.3f, 0.2f, 7.6f, 1), 0.1f},
        {"a box's sphere above a cell", Vector(5.3f, 0.49f, 2.3f, 1), 0.866f},
        {"over a corner of the grid", Vector(-0.4f, 0, -0.4f, 1), 0.3f},
        {"beside the grid", Vector(-5, 0, 6, 1), 1},
        {"high above it", Vector(6, 20, 6, 1), 2},
        {"the whole grid", Vector(6, 0, 6, 1), 20},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<const MeshCollisionTree::Triangle*> expected;
        for (UInt32 t = 0; t < tree.GetNumberOfTriangles(); ++t)
        {
            const MeshCollisionTree::Triangle& triangle = tree.GetTriangles()[t];
            const Float dx = row.centre.x - triangle.centre[0];
            const Float dy = row.centre.y - triangle.centre[1];
            const Float dz = row.centre.z - triangle.centre[2];
            const Float reach = row.radius + triangle.radius;
            if (dx * dx + dy * dy + dz * dz <= reach * reach)
            {
                expected.push_back(&triangle);
            }
        }
        std::sort(expected.begin(), expected.end());
        for (Bool fromRoot : {true, false})
        {
            Array<const MeshCollisionTree::Triangle*> candidates;
            if (fromRoot)
            {
                tree.CollectCandidatesFromRoot(row.centre, row.radius, candidates);
            }
            else
            {
                tree.CollectCandidates(0, row.centre, row.radius, candidates);
            }
            std::vector<const MeshCollisionTree::Triangle*> found(candidates.GetItems(),
                                                                  candidates.GetItems() + candidates.GetCount());
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, expected);
        }
    }
}

TEST_F(MeshCollidersTest, MeshBelowAPlaneTouchesWithItsLowVertices)
{
    // The floor tilted by 10 degrees about z: the two vertices at x = -1 dip below the plane y = 0.
    TestMesh floor = Testing::MakeFloor(1);
    const Double tilt[4] = {std::cos(M_PI / 36), 0, 0, std::sin(M_PI / 36)};
    BodyShape& mesh = PlaceMesh(floor, Testing::MakePose(tilt, Vector(0, 0, 0, 1)));
    BodyShape& plane = Place(mPlane, Matrix());
    const std::vector<ContactValues> contacts = Collide(plane, mesh);
    ASSERT_EQ(contacts.size(), 2u);
    for (const ContactValues& contact : contacts)
    {
        EXPECT_EQ(contact.shape1, &mesh);
        EXPECT_EQ(contact.shape2, &plane);
        EXPECT_NEAR(contact.depth, -std::sin(Float(M_PI / 18)), 1e-5f);
        EXPECT_VECTOR_NEAR(contact.normal, 0, -1, 0, 1e-6f);
    }
    EXPECT_TRUE(Collide(Place(mPlane, At(0, -1, 0)), mesh).empty());
}

TEST_F(MeshCollidersTest, MeshAgainstMeshHasNoCollider)
{
    TestMesh floor = Testing::MakeFloor(1);
    MeshGeometry other(&mSimulator);
    other.SetMesh(&floor);
    EXPECT_TRUE(Collide(PlaceMesh(floor), Place(other, Matrix())).empty());
}
} // namespace
} // namespace Vesk::Physics::Builtin
