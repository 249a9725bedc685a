#include "engine/physics/simulator.h"

#include "engine/core/physics_factory.h"
#include "engine/physics/ball_joint.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/island.h"
#include "engine/physics/spring.h"
#include "engine/physics/surface.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

namespace Vesk::Physics::Builtin
{
namespace
{
// The creatable classes of this module.
constexpr UInt32 kBoundClasses = 14;

class SimulatorTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mSimulator.Init()); }
    void TearDown() override { mSimulator.DeInit(); }

    Simulator mSimulator;
};

TEST_F(SimulatorTest, CreatesByEveryTailOfTheClassName)
{
    for (const Char* name : {"Body", "Builtin::Body", "Physics::Builtin::Body", "Vesk::Physics::Builtin::Body"})
    {
        SCOPED_TRACE(name);
        IObject* object = mSimulator.CreateObject(name);
        ASSERT_NE(dynamic_cast<Body*>(object), nullptr);
        EXPECT_FALSE(object->IsInitialized());
        EXPECT_TRUE(mSimulator.DestroyObject(object));
        EXPECT_EQ(object, nullptr);
    }
}

TEST_F(SimulatorTest, AbstractAndUnknownNamesGiveNullSilently)
{
    EXPECT_EQ(
        TestSupport::PrintedToStderr(
            [&]
            {
                for (const Char* name : {"Joint", "Geometry", "Field", "Object", "ContactJoint", "NoSuchClass", ""})
                {
                    EXPECT_EQ(mSimulator.CreateObject(name), nullptr) << name;
                }
            }),
        "");
}

TEST_F(SimulatorTest, RegistersFourNamesPerClassAndNothingIsLeftAfterDeInit)
{
    EXPECT_EQ(mSimulator.GetNumberOfObjectClasses(), 4 * kBoundClasses);
    EXPECT_EQ(mSimulator.GetObjectClass(0), &BallJoint::GetStaticClassInfo());
    EXPECT_EQ(mSimulator.GetObjectClass(4 * kBoundClasses), nullptr);
    // Every tail of a class's name leads to that class.
    for (const Char* name : {"Spring", "Builtin::Spring", "Physics::Builtin::Spring", "Vesk::Physics::Builtin::Spring"})
    {
        const SInt32 index = mSimulator.GetObjectClassIndex(String(name));
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(mSimulator.GetObjectClass(static_cast<UInt32>(index)), &Spring::GetStaticClassInfo()) << name;
    }
    EXPECT_GE(mSimulator.GetObjectClassIndex(String("Builtin::Surface")), 0);
    EXPECT_EQ(mSimulator.GetObjectClassIndex(String("Simulator")), -1);
    mSimulator.DeInit();
    EXPECT_EQ(mSimulator.GetNumberOfObjectClasses(), 0u);
    EXPECT_EQ(mSimulator.GetDefaultIsland(), nullptr);
    ASSERT_TRUE(mSimulator.Init());
}

TEST(SimulatorRegistryTest, DuplicatesFailAndShortNamesAreShared)
{
    Simulator simulator;
    const ObjectClassInfo plain("Plain", nullptr, nullptr, nullptr, nullptr);
    const ObjectClassInfo first("A::Shared", nullptr, nullptr, nullptr, nullptr);
    const ObjectClassInfo second("B::Shared", nullptr, nullptr, nullptr, nullptr);
    const ObjectClassInfo again("A::Shared", nullptr, nullptr, nullptr, nullptr);
    const ObjectClassInfo unnamed("", nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(simulator.RegisterObjectClass(&plain));
    EXPECT_EQ(simulator.GetNumberOfObjectClasses(), 1u);
    EXPECT_TRUE(simulator.RegisterObjectClass(&first));
    EXPECT_TRUE(simulator.RegisterObjectClass(&second));
    EXPECT_FALSE(simulator.RegisterObjectClass(&again));
    EXPECT_FALSE(simulator.RegisterObjectClass(&unnamed));
    EXPECT_EQ(simulator.GetNumberOfObjectClasses(), 5u);
    // "Shared" finds the first class entered under it.
    EXPECT_EQ(simulator.GetObjectClass(static_cast<UInt32>(simulator.GetObjectClassIndex(String("Shared")))), &first);
    EXPECT_TRUE(simulator.UnregisterObjectClass(&first));
    EXPECT_EQ(simulator.GetObjectClass(static_cast<UInt32>(simulator.GetObjectClassIndex(String("Shared")))), &second);
    EXPECT_FALSE(simulator.UnregisterObjectClass(&first));
    EXPECT_TRUE(simulator.UnregisterObjectClass(&second));
    EXPECT_TRUE(simulator.UnregisterObjectClass(&plain));
    EXPECT_EQ(simulator.GetNumberOfObjectClasses(), 0u);
}

TEST(SimulatorRegistryTest, DestructionWithClassesLeftSaysSo)
{
    const ObjectClassInfo plain("Plain", nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(TestSupport::PrintedToStderr(
                  [&]
                  {
                      Simulator simulator;
                      simulator.RegisterObjectClass(&plain);
                  }),
              "Physics::Builtin::Simulator::~Simulator(): Not all object classes unregistered\n");
}

class Foreign : public IObject
{
public:
    const ObjectClassInfo& GetClassInfo() const override { return Object::GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    const IObject* GetObjectInterface() const override { return this; }
    IObject* GetObjectInterface() override { return this; }
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool IsInitialized() const override { return false; }
};

IObject* CreateForeign(ISimulator*)
{
    return new Foreign();
}

TEST_F(SimulatorTest, ForeignObjectsAreRefused)
{
    const ObjectClassInfo foreign("Test::Foreign", &CreateForeign, nullptr, nullptr, nullptr);
    ASSERT_TRUE(mSimulator.RegisterObjectClass(&foreign));
    EXPECT_EQ(TestSupport::PrintedToStderr(
                  [&]
                  {
                      EXPECT_EQ(mSimulator.CreateObject("Foreign"), nullptr);
                      IObject* none = nullptr;
                      EXPECT_FALSE(mSimulator.DestroyObject(none));
                      Foreign stranger;
                      IObject* strangerPointer = &stranger;
                      EXPECT_FALSE(mSimulator.DestroyObject(strangerPointer));
                      EXPECT_EQ(strangerPointer, &stranger);
                  }),
              "Physics::Builtin::Simulator::CreateObject(): Class 'Foreign' is not derived from Builtin::Object\n"
              "Physics::Builtin::Simulator::DestroyObject(): Object is not derived from Builtin::Object\n"
              "Physics::Builtin::Simulator::DestroyObject(): Object is not derived from Builtin::Object\n");
    mSimulator.UnregisterObjectClass(&foreign);
}

TEST_F(SimulatorTest, RoutedCallsReachOnlyAnActiveIsland)
{
    IObject* object = mSimulator.CreateObject("Body");
    Body* body = static_cast<Body*>(object);
    body->Init();
    Matrix output;
    // Before the first step the default island has time step 0: nothing is active, nothing is collected.
    EXPECT_EQ(mSimulator.SetCurrentIsland(nullptr), 0.0);
    EXPECT_EQ(mSimulator.GetActiveIsland(), nullptr);
    mSimulator.PushBody(body, &output);
    EXPECT_EQ(mSimulator.GetDefaultIsland()->GetNumberOfBodies(), 0);
    // Right after BeginStep the default island is active whatever its time step.
    mSimulator.BeginStep();
    EXPECT_EQ(mSimulator.GetActiveIsland(), mSimulator.GetDefaultIsland());
    mSimulator.PushBody(body, &output);
    mSimulator.PopBody(body);
    EXPECT_EQ(mSimulator.GetDefaultIsland()->GetNumberOfBodies(), 1);
    mSimulator.PrepareStep();
    mSimulator.Step(0.5f);
    mSimulator.FinishStep();
    EXPECT_FALSE(mSimulator.IsTimeReset());
    EXPECT_EQ(mSimulator.GetCurrentIsland(), nullptr);
    EXPECT_EQ(mSimulator.SetCurrentIsland(nullptr), 0.5);
    EXPECT_EQ(mSimulator.GetActiveIsland(), mSimulator.GetDefaultIsland());
    mSimulator.DestroyObject(object);
}

TEST_F(SimulatorTest, DefaultIslandTakesTheSimulatorTimeBeforeEachStep)
{
    const Float h = 0.25f;
    for (Double expected : {0.0, 0.25, 0.5})
    {
        mSimulator.BeginStep();
        mSimulator.PrepareStep();
        mSimulator.Step(h);
        mSimulator.FinishStep();
        EXPECT_EQ(mSimulator.GetDefaultIsland()->GetTime(), expected);
        EXPECT_EQ(mSimulator.GetDefaultIsland()->GetTimeStep(), h);
    }
    EXPECT_EQ(mSimulator.GetTime(), 0.75);
}

TEST_F(SimulatorTest, ContactsAreFoundByTheirPairOfSurfacesEitherWayRound)
{
    EXPECT_EQ(mSimulator.GetContact(nullptr, nullptr), mSimulator.GetDefaultContact());
    Contact* defaults = mSimulator.GetDefaultContact();
    EXPECT_EQ(defaults->GetStaticFrictionConstant(), 0.5f);
    EXPECT_EQ(defaults->GetSpringConstant(), 60000.0f);
    EXPECT_EQ(defaults->GetDampingConstant(), 700.0f);
    EXPECT_EQ(defaults->GetBounceFactor(), 0.5f);
    EXPECT_EQ(defaults->GetBounceThreshold(), 0.1f);
    EXPECT_EQ(defaults->GetSlip(), 0.00001f);

    IObject* a = mSimulator.CreateObject("Surface");
    IObject* b = mSimulator.CreateObject("Surface");
    Surface* surfaceA = static_cast<Surface*>(a);
    Surface* surfaceB = static_cast<Surface*>(b);
    EXPECT_EQ(mSimulator.GetContact(surfaceA, surfaceB), defaults);
    IObject* first = mSimulator.CreateObject("Contact");
    IObject* second = mSimulator.CreateObject("Contact");
    Contact* contact = static_cast<Contact*>(first);
    Contact* duplicate = static_cast<Contact*>(second);
    contact->SetSurface(0, surfaceB);
    contact->SetSurface(1, surfaceA);
    duplicate->SetSurface(0, surfaceA);
    duplicate->SetSurface(1, surfaceB);
    EXPECT_FALSE(contact->SetSurface(2, surfaceA));
    EXPECT_EQ(contact->GetSurface(2), nullptr);
    ASSERT_TRUE(contact->Init());
    EXPECT_EQ(mSimulator.GetContact(surfaceA, surfaceB), contact);
    EXPECT_EQ(mSimulator.GetContact(surfaceB, surfaceA), contact);
    // A second contact for the same pair fails, and taking it down leaves the first one registered.
    EXPECT_FALSE(duplicate->Init());
    duplicate->DeInit();
    EXPECT_EQ(mSimulator.GetContact(surfaceA, surfaceB), contact);
    contact->DeInit();
    EXPECT_EQ(mSimulator.GetContact(surfaceA, surfaceB), defaults);
    EXPECT_EQ(Contact::MakeSurfacePairKey(surfaceA, nullptr), static_cast<UInt64>(surfaceA->GetId()) << 32);
    for (IObject* object : {a, b, first, second})
    {
        mSimulator.DestroyObject(object);
    }
}

TEST_F(SimulatorTest, IslandsJoinAndLeaveTheSteppedSet)
{
    IObject* object = mSimulator.CreateObject("Island");
    Island* island = static_cast<Island*>(object);
    ASSERT_TRUE(island->Init());
    EXPECT_FALSE(mSimulator.AddIsland(island));
    // An island with time step 0 never becomes active.
    EXPECT_EQ(mSimulator.SetCurrentIsland(island), 0.0);
    EXPECT_EQ(mSimulator.GetActiveIsland(), nullptr);
    island->SetTime(6, 0.1);
    EXPECT_DOUBLE_EQ(mSimulator.SetCurrentIsland(island), 0.1);
    EXPECT_EQ(mSimulator.GetActiveIsland(), island);
    EXPECT_FALSE(mSimulator.IsTimeReset());
    island->SetTime(6, 0.1);
    EXPECT_FALSE(island->IsTimeReset());
    island->SetTime(5, 0.1);
    EXPECT_TRUE(mSimulator.IsTimeReset());
    island->DeInit();
    EXPECT_FALSE(mSimulator.RemoveIsland(island));
    mSimulator.DestroyObject(object);
}

TEST(SimulatorFactoryTest, TheEngineCreatesTheBuiltInSimulatorByName)
{
    ASSERT_TRUE(Simulator::BindBuiltInClass());
    Physics::Factory factory(nullptr);
    ASSERT_TRUE(factory.Init());
    ISimulator* simulator = factory.CreateSimulator(String("Vesk::Physics::Builtin::Simulator"));
    ASSERT_NE(dynamic_cast<Simulator*>(simulator), nullptr);
    EXPECT_TRUE(simulator->Init());
    EXPECT_TRUE(simulator->DeInit());
    factory.DestroySimulator(simulator);
    factory.DeInit();
    EXPECT_EQ(factory.GetNumberOfClasses(), 0u);
    EXPECT_TRUE(Simulator::Register(factory));
    EXPECT_FALSE(Simulator::Register(factory));
    EXPECT_TRUE(Simulator::Unregister(factory));
}
} // namespace
} // namespace Vesk::Physics::Builtin
