// Bodies falling onto the ground through the whole step: the built-in collision detector finds the contacts from
// the bodies' geometries.
#include "engine/physics/box_geometry.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/plane_field.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/physics/tests/physics_scene.h"
#include "engine/physics/tests/test_mesh.h"

#include <gtest/gtest.h>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr Float kH = 1.0f / 60;

TEST(CollisionSceneTest, BodiesComeToRestOnTheGround)
{
    Testing::TestMesh floor = Testing::MakeFloor(5);
    const struct
    {
        const Char* what;
        const Char* ground;
        const Char* falling;
    } rows[] = {
        {"box on a plane", "PlaneGeometry", "BoxGeometry"},
        {"sphere on a plane", "PlaneGeometry", "SphereGeometry"},
        {"box on a mesh floor", "MeshGeometry", "BoxGeometry"},
        {"sphere on a mesh floor", "MeshGeometry", "SphereGeometry"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Testing::Scene scene(false);
        Simulator& simulator = scene.GetSimulator();
        PlaneField& gravity = scene.Own<PlaneField>(simulator.CreateObject("PlaneField"));
        gravity.SetFactors(-9.81f, 0, 0);
        gravity.Init();
        scene.AddField(&gravity);

        Geometry* ground = dynamic_cast<Geometry*>(simulator.CreateObject(row.ground));
        if (MeshGeometry* mesh = dynamic_cast<MeshGeometry*>(ground))
        {
            mesh->SetMesh(&floor);
        }
        ground->Init();
        // Each body triggers a contact with what responds to its group.
        scene.AddBody(Vector(0, 0, 0, 1), 0, Vector(10, 1, 10, 0), ground).SetResponseGroups(1);
        Geometry* falling = dynamic_cast<Geometry*>(simulator.CreateObject(row.falling));
        if (SphereGeometry* sphere = dynamic_cast<SphereGeometry*>(falling))
        {
            sphere->SetRadius(0.5f);
        }
        falling->Init();
        Body& body = scene.AddBody(Vector(0.3f, 1, 0.2f, 1), 1, Vector(1, 1, 1, 0), falling);
        body.SetResponseGroups(1);

        for (SInt32 tick = 0; tick < 180; ++tick)
        {
            scene.Tick(kH);
        }
        EXPECT_NEAR(scene.GetOutput(1).Get(1, 3), 0.5f, 0.01f);
        EXPECT_LT(body.GetLinearVelocity().GetLength(), 0.01f);
        EXPECT_GT(simulator.GetDefaultIsland()->GetNumberOfContacts(), 0);
    }
}
} // namespace
} // namespace Vesk::Physics::Builtin
