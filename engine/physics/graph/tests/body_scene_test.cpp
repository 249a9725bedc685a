// The body and collider nodes in whole scenes: a graph with a gravity field, a ground collider and a falling body
// moves exactly as the same scene built on the simulator directly; the body's attributes reach the physics body;
// its collision records name the nodes that touched and resolve penetrations. The same scene written in XML and
// loaded from a package moves alike.
#include "engine/physics/body.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/graph/body.h"
#include "engine/physics/graph/collider.h"
#include "engine/physics/graph/tests/physics_graph_world.h"
#include "engine/physics/plane_field.h"
#include "engine/physics/tests/physics_scene.h"

#include <cmath>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
namespace Direct = Physics::Builtin;

class BodySceneTest : public testing::Test
{
protected:
    PhysicsGraphWorld mWorld;
};

std::unique_ptr<DescribedElement> FallingBoxScene(const char* groundCollider, const char* reporting)
{
    return Describe("Transform", {"id", "world"},
                    Describe("Body",
                             {"id", "ground", "inverseMass", "0", "sizeX", "10", "sizeZ", "10", "responseGroups", "0",
                              "collisionReportingEnabled", reporting},
                             Describe(groundCollider, {"id", "groundShape"})),
                    Describe("Body",
                             {"id", "box", "posX", "0.3", "posY", "1", "posZ", "0.2", "responseGroups", "0",
                              "collisionReportingEnabled", reporting},
                             Describe("CubeCollider", {"id", "boxShape"})),
                    Describe("Field", {"id", "gravity", "shape", "PLANE", "constantFactor", "-9.81"}));
}

// The bodies, geometries and field of the falling-box scene, handed to the simulator in the graph's order without a
// graph: the box is body 1.
void BuildFallingBoxScene(Direct::Testing::Scene& direct)
{
    Direct::Simulator& simulator = direct.GetSimulator();
    auto* plane = dynamic_cast<Direct::Geometry*>(simulator.CreateObject("PlaneGeometry"));
    plane->Init();
    direct.AddBody(Physics::Vector(0, 0, 0, 1), 0, Physics::Vector(10, 1, 10, 0), plane).SetResponseGroups(1);
    auto* cube = dynamic_cast<Direct::Geometry*>(simulator.CreateObject("BoxGeometry"));
    cube->Init();
    direct.AddBody(Physics::Vector(0.3f, 1, 0.2f, 1), 1, Physics::Vector(1, 1, 1, 0), cube).SetResponseGroups(1);
    auto& gravity = direct.Own<Direct::PlaneField>(simulator.CreateObject("PlaneField"));
    gravity.SetFactors(-9.81f, 0, 0);
    gravity.Init();
    direct.AddField(&gravity);
}

// Ticks the world and the falling-box scene built directly on the simulator side by side for three seconds: the
// graph's box keeps to the direct scene's in its translation, and with whole rows in its rotation as well.
void TickBesideTheDirectScene(PhysicsGraphWorld& world, const IBody* box, Bool wholeRows)
{
    Direct::Testing::Scene direct(false);
    BuildFallingBoxScene(direct);
    const UInt32 firstColumn = wholeRows ? 0 : 3;
    for (SInt32 tick = 0; tick < 180; ++tick)
    {
        ASSERT_TRUE(world.Tick());
        direct.Tick(static_cast<Float>(PhysicsGraphWorld::kTickDuration));
        for (UInt32 row = 0; row < 3; ++row)
        {
            for (UInt32 column = firstColumn; column < 4; ++column)
            {
                ASSERT_NEAR(box->GetBodyTransform().Get(row, column), direct.GetOutput(1).Get(row, column), 1e-5f)
                    << "tick " << tick << " row " << row << " column " << column;
            }
        }
    }
}

TEST_F(BodySceneTest, FallsLandsAndRestsAsTheSameSceneOnTheSimulator)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(FallingBoxScene("PlaneCollider", "false")));
    Probe* carried = graph.AddProbe("box", "carried");
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    const IBody* box = graph.Get<IBody>("box");
    ASSERT_NO_FATAL_FAILURE(TickBesideTheDirectScene(mWorld, box, false));
    // At rest on the ground, half its height above it.
    EXPECT_NEAR(box->GetBodyTransform().Get(1, 3), 0.5f, 0.01f);
    EXPECT_LT(box->GetLinearVelocity().GetLength(), 0.01f);
    // The output pass shows the subtree at the body's place, turned as the body is, not shifted by the node's own
    // transform on top.
    ASSERT_FALSE(carried->mOutput.empty());
    for (UInt32 row = 0; row < 4; ++row)
    {
        for (UInt32 column = 0; column < 4; ++column)
        {
            EXPECT_NEAR(carried->mOutput.back().mWorld.Get(row, column), box->GetBodyTransform().Get(row, column),
                        1e-6f)
                << "row " << row << " column " << column;
        }
    }
}

TEST_F(BodySceneTest, TheSceneWrittenInXmlMovesAsTheSameSceneOnTheSimulator)
{
    // The scene as a graph resource of a package, made live by an instance of it.
    ASSERT_EQ(mWorld.LoadPackage("physics", {{"package.xml", R"(<Package id="physics">
  <Resource id="fall" fileName="fall.xml" type="GRAPH"/>
</Package>)"},
                                             {"fall.xml", R"(<Graph>
  <Transform id="world">
    <Body id="ground" inverseMass="0" sizeX="10" sizeZ="10" responseGroups="0">
      <PlaneCollider id="groundShape"/>
    </Body>
    <Body id="box" posX="0.3" posY="1" posZ="0.2" responseGroups="0">
      <CubeCollider id="boxShape"/>
    </Body>
    <Field id="gravity" shape="PLANE" constantFactor="-9.81"/>
  </Transform>
</Graph>)"}}),
              "");
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Instance", {"id", "imported", "graphResourceId", "physics:fall"})));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    const IBody* box = graph.Get<IBody>("box");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(graph.Get<IBody>("ground"), nullptr);
    ASSERT_NO_FATAL_FAILURE(TickBesideTheDirectScene(mWorld, box, true));
    EXPECT_NEAR(box->GetBodyTransform().Get(1, 3), 0.5f, 0.01f);
    EXPECT_LT(box->GetLinearVelocity().GetLength(), 0.01f);
}

TEST_F(BodySceneTest, ABoxFallsFreelyWithTheClosedFormUntilItLands)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(FallingBoxScene("PlaneCollider", "false")));
    ASSERT_TRUE(graph.Attach());
    const IBody* box = graph.Get<IBody>("box");
    const Double h = PhysicsGraphWorld::kTickDuration;
    // A step integrates the motion first and then applies the fields, so the force of step k moves the body from
    // step k + 1: after n steps the velocity is g h (n - 1) and the fall g h^2 n (n - 1) / 2.
    for (SInt32 n = 1; n <= 12; ++n)
    {
        ASSERT_TRUE(mWorld.Tick());
        const Double fall = 9.81 * h * h * n * (n - 1) / 2;
        EXPECT_NEAR(box->GetBodyTransform().Get(1, 3), 1.0 - fall, 1e-5) << "step " << n;
        EXPECT_NEAR(box->GetLinearVelocity().y, -9.81 * h * (n - 1), 1e-4) << "step " << n;
    }
}

TEST_F(BodySceneTest, CollisionRecordsNameTheNodesThatTouched)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(FallingBoxScene("PlaneCollider", "true")));
    ASSERT_TRUE(graph.Attach());
    for (SInt32 tick = 0; tick < 120; ++tick)
    {
        ASSERT_TRUE(mWorld.Tick());
    }
    IBody* box = graph.Get<IBody>("box");
    IBody* ground = graph.Get<IBody>("ground");
    ASSERT_GT(box->GetNumberOfCollisions(), 0u);
    ASSERT_EQ(ground->GetNumberOfCollisions(), box->GetNumberOfCollisions());
    EXPECT_EQ(box->GetCollisionBody(0, 0), box);
    EXPECT_EQ(box->GetCollisionBody(0, 1), ground);
    EXPECT_EQ(box->GetCollisionOtherBody(0), ground);
    EXPECT_EQ(box->GetCollisionCollider(0, 0), graph.Get<ICollider>("boxShape"));
    EXPECT_EQ(box->GetCollisionCollider(0, 1), graph.Get<ICollider>("groundShape"));
    EXPECT_EQ(box->GetCollisionBody(0, 2), nullptr);
    EXPECT_EQ(box->GetCollisionPosition(box->GetNumberOfCollisions()), nullptr);
    // Each side hears the contact with the normal that pushes it out: up for the box, down for the ground.
    EXPECT_NEAR(box->GetCollisionNormal(0)->y, 1.0f, 1e-5f);
    EXPECT_NEAR(ground->GetCollisionNormal(0)->y, -1.0f, 1e-5f);
    EXPECT_GE(box->GetCollisionDepth(0), 0.0f);
    // Resting contacts stay within a millimetre's tolerance.
    const Math::Vector<Float> resolution = box->GetCollisionResolution(ground, 0.001f);
    EXPECT_EQ(resolution.x, 0.0f);
    EXPECT_EQ(resolution.y, 0.0f);

    // Turned off, the next step records nothing.
    box->SetCollisionReportingEnabled(false);
    ASSERT_TRUE(mWorld.Tick());
    EXPECT_EQ(box->GetNumberOfCollisions(), 0u);
}

TEST_F(BodySceneTest, ResolutionPushesOutAlongTheNormalsBeyondTheTolerance)
{
    Body body(mWorld.mEnvironment.mFactory);
    body.SetCollisionReportingEnabled(true);
    EXPECT_EQ(body.GetCollisionResolution(nullptr, 0.1f).GetLength(), 0.0f);
    CollisionRecord record;
    record.normal = Math::Vector<Float>(0.0f, 1.0f, 0.0f, 0.0f);
    record.depth = 0.3f;
    ASSERT_TRUE(body.AddCollisionRecord(record));
    const Math::Vector<Float> up = body.GetCollisionResolution(nullptr, 0.1f);
    EXPECT_NEAR(up.y, 0.2f, 1e-6f);
    EXPECT_EQ(up.x, 0.0f);
    // Two walls at right angles: each pushes out by its own depth.
    record.normal = Math::Vector<Float>(1.0f, 0.0f, 0.0f, 0.0f);
    record.depth = 0.5f;
    ASSERT_TRUE(body.AddCollisionRecord(record));
    const Math::Vector<Float> corner = body.GetCollisionResolution(nullptr, 0.1f);
    EXPECT_NEAR(corner.x, 0.4f, 1e-6f);
    EXPECT_NEAR(corner.y, 0.2f, 1e-6f);
    body.SetCollisionReportingEnabled(false);
    EXPECT_FALSE(body.AddCollisionRecord(record));
}

TEST_F(BodySceneTest, AttributesReachThePhysicsBody)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        Float mass;
        Float inverseMass;
        UInt32 triggerGroups;
        UInt32 responseGroups;
    };
    const Case cases[] = {
        {"defaults", {}, 1.0f, 1.0f, 1, 0xFFFFFFFF},
        {"mass wins over inverse mass", {"mass", "4", "inverseMass", "0.5"}, 4.0f, 0.25f, 1, 0xFFFFFFFF},
        {"inverse mass alone", {"inverseMass", "0.5"}, 2.0f, 0.5f, 1, 0xFFFFFFFF},
        {"group lists", {"triggerGroups", "0,3", "responseGroups", "2,40"}, 1.0f, 1.0f, 9, 4},
        {"an empty group list", {"triggerGroups", ""}, 1.0f, 1.0f, 0, 0xFFFFFFFF},
        {"a group out of range", {"responseGroups", "40"}, 1.0f, 1.0f, 1, 0},
    };
    // A group number out of range is reported and the description still read.
    mWorld.mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_NUMBER_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const std::vector<const Char*> attributes = WithId("body", row.attributes);
        DescribedScene graph(mWorld.mEnvironment);
        ASSERT_TRUE(graph.Build(Describe("Body", attributes)));
        ASSERT_TRUE(graph.Attach());
        const IBody* body = graph.Get<IBody>("body");
        EXPECT_EQ(body->GetMass(), row.mass);
        EXPECT_EQ(body->GetInverseMass(), row.inverseMass);
        const Physics::IBody* physics = body->GetPhysicsBody(0);
        ASSERT_NE(physics, nullptr);
        EXPECT_EQ(physics->GetInverseMass(), row.inverseMass);
        EXPECT_EQ(physics->GetTriggerGroups(), row.triggerGroups);
        EXPECT_EQ(physics->GetResponseGroups(), row.responseGroups);
    }
}

TEST_F(BodySceneTest, ABodyWithoutForceEffectFollowsTheGraph)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Transform", {"id", "world"},
                                     Describe("Body", {"id", "carried", "posY", "2", "forceEffectEnabled", "false"}),
                                     Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}))));
    ASSERT_TRUE(graph.Attach());
    auto* carried = graph.Get<Body>("carried");
    for (SInt32 tick = 0; tick < 10; ++tick)
    {
        carried->SetPositionX(0.1f * static_cast<Float>(tick));
        ASSERT_TRUE(mWorld.Tick());
        EXPECT_NEAR(carried->GetBodyTransform().Get(0, 3), 0.1f * static_cast<Float>(tick), 1e-6f);
        EXPECT_NEAR(carried->GetBodyTransform().Get(1, 3), 2.0f, 1e-6f);
        EXPECT_EQ(carried->GetLinearVelocity().GetLength(), 0.0f);
    }
}
} // namespace
} // namespace Vesk::Graph
