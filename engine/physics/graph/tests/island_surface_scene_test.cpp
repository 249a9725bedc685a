// Island, surface, contact and mesh collider nodes in whole scenes: an island follows its timeline (it sleeps while
// the timeline stands and wakes when it runs, and a rewind places its bodies from the graph again) while the
// default island goes on; the surface slots give colliders their surfaces, so that a contact node's material acts
// between them; a mesh resource's triangles carry a body, and a language change looks the mesh up again; and every node
// reports its failures at Init.
#include "engine/base/data.h"
#include "engine/physics/contact.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/field.h"
#include "engine/physics/graph/collider.h"
#include "engine/physics/graph/contact.h"
#include "engine/physics/graph/field.h"
#include "engine/physics/graph/i_body.h"
#include "engine/physics/graph/island.h"
#include "engine/physics/graph/resource_mesh_collider.h"
#include "engine/physics/graph/surface.h"
#include "engine/physics/graph/tests/physics_graph_world.h"
#include "engine/physics/i_box_geometry.h"
#include "engine/physics/i_mesh_geometry.h"
#include "engine/physics/i_sphere_geometry.h"
#include "engine/physics/island.h"
#include "engine/physics/surface.h"
#include "engine/physics/tests/test_mesh.h"
#include "engine/resource/i_package.h"
#include "engine/resource/mesh.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::AnimationState;

class IslandSurfaceSceneTest : public testing::Test
{
protected:
    PhysicsGraphWorld mWorld;
};

Float Height(const IBody* body)
{
    return body->GetBodyTransform().Get(1, 3);
}

TEST_F(IslandSurfaceSceneTest, AnIslandSleepsAndWakesWithItsTimeline)
{
    TestTimeline timeline(mWorld.mEnvironment.mFactory);
    mWorld.mTimeline = &timeline;
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(
        graph.Build(Describe("Transform", {"id", "world"}, Describe("Body", {"id", "free", "posY", "10"}),
                             Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}),
                             Describe("Island", {"id", "island"}, Describe("Body", {"id", "held", "posY", "10"}),
                                      Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"})))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    const IBody* free = graph.Get<IBody>("free");
    const IBody* held = graph.Get<IBody>("held");
    const auto run = [&](AnimationState state, SInt32 ticks)
    {
        timeline.mState = state;
        for (SInt32 tick = 0; tick < ticks; ++tick)
        {
            if (state == AnimationState::RUNNING_FORWARD)
            {
                timeline.mTime += PhysicsGraphWorld::kTickDuration;
            }
            ASSERT_TRUE(mWorld.Tick());
        }
    };

    // Running forward, the island steps with the logic tick as the default island does.
    run(AnimationState::RUNNING_FORWARD, 30);
    EXPECT_LT(Height(held), 9.0f);
    EXPECT_NEAR(Height(held), Height(free), 1e-5f);
    // Paused, stopped or running backward: the island sleeps, the default island goes on.
    for (AnimationState still : {AnimationState::PAUSED, AnimationState::STOPPED, AnimationState::RUNNING_BACKWARD})
    {
        const Float heldBefore = Height(held);
        const Float freeBefore = Height(free);
        run(still, 10);
        EXPECT_EQ(Height(held), heldBefore);
        EXPECT_LT(Height(free), freeBefore);
    }
    // Running again it wakes with the motion it had.
    const Float beforeWaking = Height(held);
    run(AnimationState::RUNNING_FORWARD, 1);
    EXPECT_LT(Height(held), beforeWaking);
    // Rewound, its bodies start again from their places in the graph.
    timeline.mTime = 0.0;
    run(AnimationState::RUNNING_FORWARD, 1);
    EXPECT_NEAR(Height(held), 10.0f, 1e-6f);
    EXPECT_LT(Height(free), 9.0f);

    mWorld.mTimeline = nullptr;
}

TEST_F(IslandSurfaceSceneTest, WithoutATimelineAnIslandStandsStill)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Island", {"id", "island"}, Describe("Body", {"id", "held", "posY", "10"}),
                                     Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}))));
    ASSERT_TRUE(graph.Attach());
    for (SInt32 tick = 0; tick < 10; ++tick)
    {
        ASSERT_TRUE(mWorld.Tick());
    }
    EXPECT_EQ(Height(graph.Get<IBody>("held")), 10.0f);
    EXPECT_NE(graph.Get<IIsland>("island")->GetPhysicsIsland(), nullptr);
}

// A ball dropped onto the ground under two surfaces; the contact node, when given, sets their bounce.
// The contacts' bounce factor is kept in bounce.
Float ReboundHeight(PhysicsGraphWorld& world, Bool withContact, Float* bounce)
{
    DescribedScene graph(world.mEnvironment);
    auto scene = Describe("Transform", {"id", "world"},
                          Describe("Surface", {"id", "floor", "slot", "3"},
                                   Describe("Body", {"id", "ground", "inverseMass", "0", "responseGroups", "0"},
                                            Describe("PlaneCollider", {"surfaceSlot", "3"}))),
                          Describe("Surface", {"id", "rubber", "slot", "4"},
                                   Describe("Body", {"id", "ball", "posY", "1", "responseGroups", "0"},
                                            Describe("SphereCollider", {"surfaceSlot", "4", "radius", "0.25"}))),
                          Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}));
    if (withContact)
    {
        scene->Add(Describe("Contact", {"id", "contact", "surface1Id", "floor", "surface2Id", "rubber", "bounceFactor",
                                        "0.9", "bounceThreshold", "0.01"}));
    }
    EXPECT_TRUE(graph.Build(std::move(scene)));
    EXPECT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    const IBody* ball = graph.Get<IBody>("ball");
    Bool landed = false;
    Float highest = 0.0f;
    for (SInt32 tick = 0; tick < 90 && !::testing::Test::HasFatalFailure(); ++tick)
    {
        EXPECT_TRUE(world.Tick());
        Physics::Builtin::Island& island = *world.mSimulator.GetDefaultIsland();
        if (island.GetNumberOfContacts() != 0)
        {
            landed = true;
            *bounce = island.GetContactJoint(0)->GetContact()->GetBounceFactor();
        }
        if (landed)
        {
            highest = std::max(highest, Height(ball));
        }
    }
    EXPECT_TRUE(landed);
    return highest;
}

TEST_F(IslandSurfaceSceneTest, AContactNodeSetsTheMaterialBetweenTwoSurfaces)
{
    Float defaultBounce = 0.0f;
    Float nodeBounce = 0.0f;
    const Float lowBounce = ReboundHeight(mWorld, false, &defaultBounce);
    const Float highBounce = ReboundHeight(mWorld, true, &nodeBounce);
    // Without a contact node the pair takes the simulator's default contact, with one the node's.
    EXPECT_EQ(defaultBounce, 0.5f);
    EXPECT_EQ(nodeBounce, 0.9f);
    EXPECT_GT(highBounce, lowBounce + 0.1f);
}

TEST_F(IslandSurfaceSceneTest, ContactSettersReachThePhysicsContactAtTheNextStep)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Transform", {"id", "world"}, Describe("Surface", {"id", "a"}),
                                     Describe("Contact", {"id", "contact", "surface1Id", "a", "slip", "0.001"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    auto* contact = graph.Get<Contact>("contact");
    auto* physics = dynamic_cast<Physics::Builtin::Contact*>(contact->GetPhysicsContact());
    ASSERT_NE(physics, nullptr);
    // Registered for its pair: surface "a" with no second surface.
    auto* surface = dynamic_cast<Physics::Builtin::Surface*>(graph.Get<ISurface>("a")->GetPhysicsSurface());
    EXPECT_EQ(mWorld.mSimulator.GetContact(surface, nullptr), physics);
    EXPECT_EQ(physics->GetSlip(), 0.001f);
    contact->SetSlip(0.001f);
    EXPECT_FALSE(contact->AreParametersChanged());
    contact->SetBounceFactor(0.25f);
    EXPECT_TRUE(contact->AreParametersChanged());
    EXPECT_EQ(physics->GetBounceFactor(), 0.5f);
    ASSERT_TRUE(mWorld.Tick());
    EXPECT_EQ(physics->GetBounceFactor(), 0.25f);
    EXPECT_FALSE(contact->AreParametersChanged());
}

TEST_F(IslandSurfaceSceneTest, ABoxComesToRestOnAMeshResource)
{
    // The same floor as a test mesh and as a native mesh read from its file.
    Physics::Builtin::Testing::TestMesh floor = Physics::Builtin::Testing::MakeFloor(5);
    const Data file = Physics::Builtin::Testing::WriteMeshFile(floor, {0});
    Result result;
    Bool releasable = true;
    std::unique_ptr<Resource::IObject> native(
        Resource::NativeMesh::Create(nullptr, nullptr, IEnums::ResourceType::MESH, nullptr, String("floor"),
                                     String("floor.mesh"), IEnums::FileCategory::ROOT, file, releasable, result));
    ASSERT_NE(native, nullptr) << result.GetNumberOfErrors();
    const struct
    {
        const char* what;
        Resource::IMesh* mesh;
    } meshes[] = {{"test mesh", &floor}, {"native mesh", dynamic_cast<Resource::IMesh*>(native.get())}};
    for (const auto& row : meshes)
    {
        SCOPED_TRACE(row.what);
        DescribedScene graph(mWorld.mEnvironment);
        ASSERT_TRUE(
            graph.Build(Describe("Transform", {"id", "world"},
                                 Describe("Body", {"id", "ground", "inverseMass", "0", "responseGroups", "0"},
                                          Describe("ResourceMeshCollider", {"id", "floor"})),
                                 Describe("Body", {"id", "box", "posX", "0.3", "posY", "1", "responseGroups", "0"},
                                          Describe("CubeCollider", {"id", "boxShape"})),
                                 Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}))));
        IGenericResourceTarget<Resource::IMesh>* target =
            graph.Get<IResourceMeshCollider>("floor")->GetMeshResourceTarget();
        target->SetNumberOfResources(1);
        target->SetResource(row.mesh, 0);
        ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
        for (SInt32 tick = 0; tick < 180; ++tick)
        {
            ASSERT_TRUE(mWorld.Tick());
        }
        const IBody* box = graph.Get<IBody>("box");
        EXPECT_NEAR(Height(box), 0.5f, 0.01f);
        EXPECT_LT(box->GetLinearVelocity().GetLength(), 0.01f);
        auto* collider = graph.Get<ResourceMeshCollider>("floor");
        EXPECT_FALSE(collider->SetSurfaceSlot(0));
        EXPECT_EQ(collider->GetSurfaceSlot(), -1);
    }
}

TEST_F(IslandSurfaceSceneTest, AMeshColliderLooksItsMeshUpAgainAfterALanguageChangeOnly)
{
    const Physics::Builtin::Testing::TestMesh small = Physics::Builtin::Testing::MakeFloor(5);
    const Physics::Builtin::Testing::TestMesh wide = Physics::Builtin::Testing::MakeFloor(10);
    const auto bytes = [](const Data& file)
    { return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetByteSize()); };
    ASSERT_EQ(mWorld.LoadPackage("floors", {{"package.xml", R"(<Package id="floors">
  <Resource id="small" fileName="small.mesh" type="MESH"/>
  <Resource id="wide" fileName="wide.mesh" type="MESH"/>
</Package>)"},
                                            {"small.mesh", bytes(Physics::Builtin::Testing::WriteMeshFile(small, {0}))},
                                            {"wide.mesh", bytes(Physics::Builtin::Testing::WriteMeshFile(wide, {0}))}}),
              "");
    const Resource::ICollection& collection = *mWorld.mResources.collection;
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(
        graph.Build(Describe("Body", {"id", "ground", "inverseMass", "0"},
                             Describe("ResourceMeshCollider", {"id", "floor", "meshResourceId", "floors:small"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    auto* collider = graph.Get<ResourceMeshCollider>("floor");
    const auto* geometry = dynamic_cast<const Physics::IMeshGeometry*>(collider->GetGeometry());
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetMesh(), collection.GetMesh(String("floors:small")));

    // Another id, as another language's package would give it: looked up at the next language change only.
    collider->GetMeshResourceTarget()->SetResourceId(String("floors:wide"), 0);
    const auto configChanged = [&]
    {
        mWorld.mEnvironment.mConfigChanged->Begin();
        return mWorld.mEnvironment.mRoot->ConfigChangedLogic(mWorld.mEnvironment.mConfigChanged.get());
    };
    ASSERT_TRUE(configChanged());
    EXPECT_EQ(geometry->GetMesh(), collection.GetMesh(String("floors:small"))) << "no language change";
    mWorld.mEnvironment.mPlatform->GetAppConfiguration()->SetLanguage(IEnums::Language::GERMAN);
    ASSERT_TRUE(configChanged());
    EXPECT_EQ(geometry->GetMesh(), collection.GetMesh(String("floors:wide")));
    ASSERT_TRUE(mWorld.Tick());
}

TEST_F(IslandSurfaceSceneTest, ColliderParametersReachTheirGeometries)
{
    struct Case
    {
        const char* what;
        const char* className;
        std::vector<const Char*> attributes;
        Math::Vector<Float> size; // of a box; x is the radius of a sphere
    };
    const Case cases[] = {
        {"a unit cube", "CubeCollider", {}, {1.0f, 1.0f, 1.0f, 0.0f}},
        {"a uniform scale factor", "CubeCollider", {"scaleFactor", "2"}, {2.0f, 2.0f, 2.0f, 0.0f}},
        {"one component", "CubeCollider", {"scaleFactorY", "3"}, {1.0f, 3.0f, 1.0f, 0.0f}},
        {"a component after the uniform factor",
         "CubeCollider",
         {"scaleFactor", "2", "scaleFactorZ", "4"},
         {2.0f, 2.0f, 4.0f, 0.0f}},
        {"the default sphere", "SphereCollider", {}, {0.5f, 0.0f, 0.0f, 0.0f}},
        {"a radius", "SphereCollider", {"radius", "0.25"}, {0.25f, 0.0f, 0.0f, 0.0f}},
        {"no surface", "SphereCollider", {"surfaceSlot", "-1"}, {0.5f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const std::vector<const Char*> attributes = WithId("shape", row.attributes);
        DescribedScene graph(mWorld.mEnvironment);
        ASSERT_TRUE(graph.Build(Describe("Body", {"id", "body"}, Describe(row.className, attributes))));
        ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
        Physics::IGeometry* geometry = graph.Get<Collider>("shape")->GetGeometry();
        if (const auto* box = dynamic_cast<const Physics::IBoxGeometry*>(geometry))
        {
            EXPECT_EQ(box->GetSizeX(), row.size.x);
            EXPECT_EQ(box->GetSizeY(), row.size.y);
            EXPECT_EQ(box->GetSizeZ(), row.size.z);
        }
        else
        {
            const auto* sphere = dynamic_cast<const Physics::ISphereGeometry*>(geometry);
            ASSERT_NE(sphere, nullptr);
            EXPECT_EQ(sphere->GetRadius(), row.size.x);
        }
    }

    // Initialised, the parameter setters reach the geometry at once; the surface slot takes the slots' range.
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Body", {"id", "body"}, Describe("CubeCollider", {"id", "cube"}),
                                     Describe("SphereCollider", {"id", "sphere"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    auto* cube = graph.Get<CubeCollider>("cube");
    EXPECT_TRUE(cube->SetScaleFactor(1.0f, 2.0f, 3.0f));
    const auto* box = dynamic_cast<const Physics::IBoxGeometry*>(cube->GetGeometry());
    EXPECT_EQ(box->GetSizeX(), 1.0f);
    EXPECT_EQ(box->GetSizeY(), 2.0f);
    EXPECT_EQ(box->GetSizeZ(), 3.0f);
    auto* sphere = graph.Get<SphereCollider>("sphere");
    EXPECT_TRUE(sphere->SetRadius(2.0f));
    EXPECT_EQ(dynamic_cast<const Physics::ISphereGeometry*>(sphere->GetGeometry())->GetRadius(), 2.0f);
    EXPECT_FALSE(sphere->SetSurfaceSlot(256));
    EXPECT_EQ(sphere->GetSurfaceSlot(), 0);
    EXPECT_TRUE(sphere->SetSurfaceSlot(255));
    EXPECT_EQ(sphere->GetSurfaceSlot(), 255);
}

TEST_F(IslandSurfaceSceneTest, FieldParametersReachThePhysicsField)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Field", {"id", "field", "influenceGroups", "1,4", "type", "FORCE"})));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    auto* field = graph.Get<Field>("field");
    const auto* physics = dynamic_cast<const Physics::Builtin::Field*>(field->GetPhysicsField());
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->GetShape(), IEnums::FieldShape::SPHERE);
    EXPECT_EQ(physics->GetType(), IEnums::FieldType::FORCE);
    EXPECT_EQ(physics->GetInfluenceGroups(), 0x12u);

    // Initialised, type and groups follow the setters at once (the factors go the same way); the shape stays.
    EXPECT_TRUE(field->SetInfluenceGroups(0x8u));
    EXPECT_TRUE(field->SetType(IEnums::FieldType::ACCELERATION));
    EXPECT_EQ(physics->GetInfluenceGroups(), 0x8u);
    EXPECT_EQ(physics->GetType(), IEnums::FieldType::ACCELERATION);
    EXPECT_FALSE(field->SetShape(IEnums::FieldShape::PLANE));
    EXPECT_EQ(field->GetShape(), IEnums::FieldShape::SPHERE);
}

TEST_F(IslandSurfaceSceneTest, InitFailuresAreReported)
{
    struct Case
    {
        const char* what;
        const char* className;
        std::vector<const Char*> attributes;
        std::string message;
    };
    const Case cases[] = {
        {"one island slot", "Island", {"slot", "1"}, "Slot index 1 out of range (max. 0)"},
        {"256 surface slots", "CubeCollider", {"surfaceSlot", "256"}, "Surface slot index 256 out of range (max. 255)"},
        {"surface node slots", "Surface", {"slot", "256"}, "Slot index 256 out of range (max. 255)"},
        {"an unknown field shape", "Field", {"shape", "CONE"}, "Unknown field shape 2"},
        {"a joint on a node that is no body", "BallJoint", {"body1Id", "world"}, "Failed to init body target"},
        {"a spring on a missing node", "Spring", {"body2Id", "nobody"}, "Failed to init body target"},
        {"a mesh collider without a mesh", "ResourceMeshCollider", {}, "Failed to init collider resource target"},
    };
    mWorld.mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const std::vector<const Char*> attributes = WithId("node", row.attributes);
        DescribedScene graph(mWorld.mEnvironment);
        ASSERT_TRUE(graph.Build(Describe("Transform", {"id", "world"}, Describe(row.className, attributes))));
        EXPECT_FALSE(graph.Attach());
        EXPECT_NE(std::find(graph.mInitResults.begin(), graph.mInitResults.end(), row.message),
                  graph.mInitResults.end())
            << testing::PrintToString(graph.mInitResults);
    }
}

TEST(PhysicsNodesWithoutSimulatorTest, EveryNodeNeedsTheSimulator)
{
    BindPhysicsClasses();
    GraphEnvironment environment;
    for (const char* className : {"Body", "CubeCollider", "SphereCollider", "PlaneCollider", "BallJoint", "HingeJoint",
                                  "Spring", "Field", "Contact", "Island", "Surface"})
    {
        SCOPED_TRACE(className);
        DescribedScene graph(environment);
        ASSERT_TRUE(graph.Build(Describe(className, {"id", "node"})));
        EXPECT_FALSE(graph.Attach());
        EXPECT_NE(std::find(graph.mInitResults.begin(), graph.mInitResults.end(), "No simulator present"),
                  graph.mInitResults.end())
            << testing::PrintToString(graph.mInitResults);
    }
}
} // namespace
} // namespace Vesk::Graph
