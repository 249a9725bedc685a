#include "engine/base/float_limits.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/point_geometry.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/physics/tests/collision_fixture.h"
#include "engine/physics/tests/test_mesh.h"
#include "testing/captured_output.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using Testing::CollisionFixture;

class GeometryTest : public CollisionFixture
{
};

TEST_F(GeometryTest, CreatedByShortNameWithTheirDefaults)
{
    const struct
    {
        const Char* name;
        UInt32 type;
    } rows[] = {{"BoxGeometry", Geometry::kTypeBox},
                {"SphereGeometry", Geometry::kTypeSphere},
                {"PlaneGeometry", Geometry::kTypePlane},
                {"MeshGeometry", Geometry::kTypeMesh},
                {"PointGeometry", Geometry::kTypePoint}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        IObject* object = mSimulator.CreateObject(row.name);
        Geometry* geometry = dynamic_cast<Geometry*>(object);
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->GetType(), row.type);
        EXPECT_EQ(geometry->GetCollidable(), nullptr);
        mSimulator.DestroyObject(object);
    }
    BoxGeometry box(&mSimulator);
    EXPECT_EQ(box.GetSizeX(), 1);
    EXPECT_EQ(box.GetSizeY(), 1);
    EXPECT_EQ(box.GetSizeZ(), 1);
    EXPECT_EQ(SphereGeometry(&mSimulator).GetRadius(), 1);
    PlaneGeometry plane(&mSimulator);
    EXPECT_EQ(plane.GetNormal().y, 1);
    EXPECT_FALSE(plane.SetNormal(Vector(1, 0, 0, 0)));
    EXPECT_FALSE(plane.SetDistance(2));
    EXPECT_EQ(plane.GetNormal().y, 1);
    EXPECT_EQ(MeshGeometry(&mSimulator).GetMesh(), nullptr);
    // No setter checks its value.
    SphereGeometry sphere(&mSimulator);
    EXPECT_TRUE(sphere.SetRadius(-2));
    EXPECT_EQ(sphere.GetRadius(), -2);
    EXPECT_EQ(static_cast<IGeometry*>(&sphere), sphere.GetGeometryInterface());
}

TEST_F(GeometryTest, BoundingVolumes)
{
    BoxGeometry box(&mSimulator);
    box.SetSize(2, 4, 6);
    const BodyShape& boxShape = Place(box, Matrix());
    EXPECT_VECTOR_NEAR(boxShape.boundingBox.GetMinimum(), -2, -4, -6, 0);
    EXPECT_VECTOR_NEAR(boxShape.boundingBox.GetMaximum(), 2, 4, 6, 0);
    EXPECT_FLOAT_EQ(boxShape.boundingSphereRadius, std::sqrt(56.0f));
    EXPECT_EQ(boxShape.boundingSphereFlags & 1, 0u);
    EXPECT_FALSE(boxShape.boundingBox.IsEmpty());

    SphereGeometry sphere(&mSimulator);
    const BodyShape& sphereShape = Place(sphere, At(1, 2, 3), Vector(1, 3, 2, 0));
    EXPECT_FLOAT_EQ(sphereShape.boundingSphereRadius, 3);
    EXPECT_VECTOR_NEAR(sphereShape.boundingBox.GetMinimum(), -2, -1, 0, 1e-6f);

    PlaneGeometry plane(&mSimulator);
    Matrix turned;
    turned.SetRotation(0, 0, Float(M_PI / 2), Matrix::kOrderZYX);
    Place(plane, turned);
    EXPECT_VECTOR_NEAR(plane.GetNormal(), -1, 0, 0, 1e-6f);
    EXPECT_EQ(plane.GetNormal().w, 0);

    // The point ignores its own placement in the body.
    PointGeometry point(&mSimulator);
    BodyShape& pointShape = mShapes.emplace_back();
    pointShape.SetTransform(At(5, 5, 5));
    const Vector zero(Vector::kZero);
    point.UpdateShape(pointShape, At(1, 2, 3), zero, zero);
    EXPECT_VECTOR_NEAR(pointShape.boundingSphereCentre, 1, 2, 3, 0);
    EXPECT_EQ(pointShape.boundingSphereCentre.w, 1);
    EXPECT_EQ(pointShape.boundingSphereRadius, 0);
    EXPECT_VECTOR_NEAR(pointShape.boundingBox.GetMaximum(), 1, 2, 3, 0);

    Testing::TestMesh floor = Testing::MakeFloor(1);
    MeshGeometry mesh(&mSimulator);
    mesh.SetMesh(&floor);
    Matrix doubled;
    doubled.SetScaleComponent(2, 2, 2);
    const BodyShape& meshShape = Place(mesh, doubled, Vector(2, 2, 2, 0));
    const Float half = meshShape.boundingBox.GetMaximum().x - meshShape.boundingSphereCentre.x;
    EXPECT_FLOAT_EQ(half, 2 * meshShape.boundingSphereRadius);
}

TEST_F(GeometryTest, ShapeMotionTurnsTheOffsetWithTheBody)
{
    // A shape one unit out along x on a body turning about y at 1 rad per step moves by w x r.
    SphereGeometry sphere(&mSimulator);
    BodyShape& shape = mShapes.emplace_back();
    shape.SetTransform(At(1, 0, 0));
    shape.SetScale(Vector(1, 1, 1, 0));
    sphere.UpdateShape(shape, Matrix(), Vector(0, 1, 0, 0), Vector(0.5f, 0, 0, 0));
    EXPECT_VECTOR_NEAR(shape.angularMotion, 0, 1, 0, 0);
    EXPECT_VECTOR_NEAR(shape.linearMotion, 0.5f, 0, -1, 1e-6f);
    EXPECT_VECTOR_NEAR(Vector(shape.inverseWorldTransform.Get(0, 3), 0, 0, 0), -1, 0, 0, 0);
}

TEST_F(GeometryTest, MeshDataFromOutsideIsCheckedBeforeUse)
{
    const struct
    {
        const Char* what;
        void (*breakIt)(Testing::TestMesh&);
        const Char* reason;
    } rows[] = {
        {"child out of range", [](Testing::TestMesh& m) { m.mNodes[0].children[1] = 99; }, "node index out of range"},
        {"triangle out of range", [](Testing::TestMesh& m) { m.mNodes[0].children[0] = ~99; },
         "triangle index out of range"},
        {"cycle", [](Testing::TestMesh& m) { m.mNodes[0].children[1] = 0; }, "node reached twice"},
        {"vertex out of range", [](Testing::TestMesh& m) { m.mTriangles[1].vertices[2] = 4; },
         "vertex index out of range"},
        {"negative vertex", [](Testing::TestMesh& m) { m.mTriangles[0].vertices[0] = -1; },
         "vertex index out of range"},
        {"no nodes", [](Testing::TestMesh& m) { m.mNodes.clear(); }, "no tree nodes"},
        {"NaN vertex", [](Testing::TestMesh& m) { m.mVertices[3].position[1] = std::nanf(""); },
         "coordinate not finite"},
        {"infinite node radius", [](Testing::TestMesh& m) { m.mNodes[0].radius = Math::FloatLimits::kInfinity; },
         "coordinate not finite"},
        {"NaN triangle normal", [](Testing::TestMesh& m) { m.mTriangles[1].normal[2] = std::nanf(""); },
         "coordinate not finite"},
        {"infinite in-plane matrix",
         [](Testing::TestMesh& m) { m.mTriangles[0].inPlane[3] = -Math::FloatLimits::kInfinity; },
         "coordinate not finite"},
        {"too deep",
         [](Testing::TestMesh& m)
         {
             // A chain of nodes, each holding one triangle and the next node: one node too deep.
             const UInt32 count = MeshCollisionTree::kMaxDepth + 1;
             m.mNodes.resize(count);
             m.mTriangles.resize(count + 1, m.mTriangles[0]);
             for (UInt32 i = 0; i < count; ++i)
             {
                 m.mNodes[i].children[0] = ~static_cast<SInt32>(i);
                 m.mNodes[i].children[1] = static_cast<SInt32>(i + 1);
             }
             m.mNodes.back().children[1] = ~static_cast<SInt32>(count);
         },
         "tree too deep"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Testing::TestMesh floor = Testing::MakeFloor(1);
        row.breakIt(floor);
        floor.Update();
        MeshGeometry mesh(&mSimulator);
        mesh.SetMesh(&floor);
        const BodyShape* shape = nullptr;
        const std::string output = TestSupport::PrintedToStderr([&] { shape = &Place(mesh, Matrix()); });
        EXPECT_NE(output.find(row.reason), std::string::npos) << output;
        EXPECT_TRUE(mesh.GetCollisionTree().IsEmpty());
        EXPECT_EQ(shape->boundingSphereRadius, 0);
        // The same bad data is not reported again every step.
        EXPECT_EQ(TestSupport::PrintedToStderr([&] { Place(mesh, Matrix()); }), "");
    }
    // Sound data passes, also after a change of the data.
    Testing::TestMesh floor = Testing::MakeFloor(1);
    MeshGeometry mesh(&mSimulator);
    mesh.SetMesh(&floor);
    Place(mesh, Matrix());
    EXPECT_FALSE(mesh.GetCollisionTree().IsEmpty());
    EXPECT_EQ(mesh.GetCollisionTree().GetNumberOfTriangles(), 2u);
    // A node that the root does not reach passes unchecked: nothing may read its children, the walks neither.
    Testing::TestMesh loose = Testing::MakeFloor(1);
    loose.mNodes.push_back(loose.mNodes[0]);
    loose.mNodes.back().children[0] = 99;
    loose.mNodes.back().children[1] = ~99;
    loose.Update();
    MeshGeometry looseMesh(&mSimulator);
    looseMesh.SetMesh(&loose);
    Place(looseMesh, Matrix());
    const MeshCollisionTree& tree = looseMesh.GetCollisionTree();
    ASSERT_FALSE(tree.IsEmpty());
    Array<const MeshCollisionTree::Triangle*> candidates;
    tree.CollectCandidatesFromRoot(Vector(0, 0, 0, 1), 10, candidates);
    EXPECT_EQ(candidates.GetCount(), 2);
    tree.CollectCandidates(static_cast<SInt32>(loose.mNodes.size() - 1), Vector(0, 0, 0, 1), 10, candidates);
    EXPECT_EQ(candidates.GetCount(), 2);
}
} // namespace
} // namespace Vesk::Physics::Builtin
