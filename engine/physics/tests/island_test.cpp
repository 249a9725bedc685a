#include "engine/physics/island.h"

#include "engine/physics/ball_joint.h"
#include "engine/physics/tests/physics_scene.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace Vesk::Physics::Builtin
{
namespace
{
using Testing::ClosedFormDetector;
using Testing::MakeContact;
using Testing::PlacedGeometry;
using Testing::Scene;

class IslandTest : public testing::Test
{
protected:
    IslandTest() : mOuter(&mSimulator), mInner(&mSimulator), mGeometry(&mSimulator, 0.5f)
    {
        mSimulator.Init();
        mOuter.Init();
        mInner.Init();
    }
    ~IslandTest() override { mSimulator.DeInit(); }

    Island& GetIsland() { return *mSimulator.GetDefaultIsland(); }

    Simulator mSimulator;
    Body mOuter;
    Body mInner;
    PlacedGeometry mGeometry;
    Matrix mOuterOutput;
    Matrix mInnerOutput;
    Matrix mColliderTransform;
    Vector mScale = Vector(1, 1, 1, 0);
};

TEST_F(IslandTest, NestedBodiesAreAttachedAndCollidersGoToTheInnermost)
{
    mSimulator.BeginStep();
    mSimulator.SetCurrentTransform(mColliderTransform, mScale);
    mSimulator.AddGeometry(&mGeometry); // outside every body: no effect
    mSimulator.PushBody(&mOuter, &mOuterOutput);
    mSimulator.PushBody(&mInner, &mInnerOutput);
    mSimulator.AddGeometry(&mGeometry);
    mSimulator.PopBody(&mOuter); // not on top: nothing
    EXPECT_EQ(GetIsland().GetBodyStackDepth(), 2);
    mSimulator.PopBody(&mInner);
    mSimulator.PopBody(&mOuter);
    EXPECT_EQ(GetIsland().GetBodyStackDepth(), 0);

    ASSERT_EQ(GetIsland().GetNumberOfBodies(), 1);
    EXPECT_EQ(GetIsland().GetBody(0), &mOuter);
    EXPECT_EQ(mInner.GetParent(), &mOuter);
    EXPECT_EQ(mOuter.GetNumberOfChildren(), 1);
    EXPECT_EQ(mOuter.GetNumberOfShapes(), 0);
    ASSERT_EQ(mInner.GetNumberOfShapes(), 1);
    EXPECT_EQ(mInner.GetShape(0)->rootBody, &mOuter);
    EXPECT_EQ(mInner.GetShape(0)->body, &mInner);
}

TEST_F(IslandTest, NothingMovesWithoutATimeStep)
{
    IObject* object = mSimulator.CreateObject("Island");
    Island& island = *static_cast<Island*>(object);
    island.Init();
    island.SetTime(0, 0);
    island.BeginStep();
    island.PushBody(&mOuter, &mOuterOutput);
    mOuter.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(1, 0, 0, 0));
    EXPECT_TRUE(island.Step());
    EXPECT_EQ(mOuter.GetLinearVelocity().x, 0.0f);
    island.DeInit();
    mSimulator.DestroyObject(object);
}

TEST_F(IslandTest, WithoutJointsTheSolveAllocatesNothing)
{
    mSimulator.BeginStep();
    mSimulator.PushBody(&mOuter, &mOuterOutput);
    mSimulator.PopBody(&mOuter);
    GetIsland().SolveConstraints(0.1f);
    EXPECT_EQ(mSimulator.GetWorkMemory().GetOutstanding(), 0u);
}

class RecordingCollidable : public ICollidable
{
public:
    Bool ReportCollision(ICollidable* target, ICollidable*, SInt32, ICollidable* otherBody, ICollidable*, SInt32,
                         const Vector&, const Vector& normal, Float depth) override
    {
        EXPECT_EQ(target, this);
        ++reports;
        lastDepth = depth;
        lastNormalY = normal.y;
        lastOther = otherBody;
        return true;
    }
    SInt32 reports = 0;
    Float lastDepth = 0;
    Float lastNormalY = 0;
    ICollidable* lastOther = nullptr;
};

TEST(IslandContactTest, ContactWithoutCollisionEffectIsReportedButNotSolved)
{
    Scene scene;
    Body& ground = scene.AddBody(Vector(0, -1, 0, 1), 0, Vector(2, 2, 2, 0));
    Body& ball = scene.AddBody(Vector(0, 0.5f, 0, 1), 1, Vector(1, 1, 1, 0));
    RecordingCollidable groundReports;
    RecordingCollidable ballReports;
    ground.SetCollidable(&groundReports);
    ground.SetCollisionReportingEnabled(true);
    ball.SetCollidable(&ballReports);
    ball.SetCollisionReportingEnabled(true);
    ball.SetCollisionEffectEnabled(false);
    ClosedFormDetector::GetRule() = [&](Simulator& simulator, const std::vector<Body*>&)
    { MakeContact(simulator, ground, ball, Vector(0, 0, 0, 1), Vector(0, 1, 0, 0), -0.01f); };
    scene.Tick(0.01f);
    Island& island = *scene.GetSimulator().GetDefaultIsland();
    EXPECT_EQ(island.GetNumberOfContacts(), 1);
    EXPECT_EQ(island.GetNumberOfJoints(), 0);
    EXPECT_EQ(groundReports.reports, 1);
    // Each side hears the penetration as a positive depth along the normal that points away from the other.
    EXPECT_EQ(groundReports.lastDepth, 0.01f);
    EXPECT_EQ(groundReports.lastNormalY, -1.0f);
    EXPECT_EQ(groundReports.lastOther, &ballReports);
    EXPECT_EQ(ballReports.reports, 1);
    EXPECT_EQ(ballReports.lastDepth, 0.01f);
    EXPECT_EQ(ballReports.lastNormalY, 1.0f);
    // Without collision effect the ball is not held: it keeps the velocity it had.
    EXPECT_EQ(ball.GetForce().y, 0.0f);
}

TEST(IslandContactTest, ContactJointsAreReusedFromThePool)
{
    Scene scene;
    Body& ground = scene.AddBody(Vector(0, -1, 0, 1), 0, Vector(2, 2, 2, 0));
    Body& box = scene.AddBody(Vector(0, 0.5f, 0, 1), 1, Vector(1, 1, 1, 0));
    SInt32 contacts = 5;
    ClosedFormDetector::GetRule() = [&](Simulator& simulator, const std::vector<Body*>&)
    {
        for (SInt32 i = 0; i < contacts; ++i)
        {
            MakeContact(simulator, ground, box, Vector(0.1f * i, 0, 0, 1), Vector(0, 1, 0, 0), 0.5f);
        }
    };
    scene.Tick(0.01f);
    Island& island = *scene.GetSimulator().GetDefaultIsland();
    EXPECT_EQ(island.GetNumberOfContactJoints(), 5);
    contacts = 3;
    scene.Tick(0.01f);
    EXPECT_EQ(island.GetNumberOfContacts(), 3);
    EXPECT_EQ(island.GetNumberOfContactJoints(), 5);
}
// A joint node may name a body that this island does not step in this tick (its node was not visited, or it
// belongs to another island). Its joint list and solver index are then left over from an earlier tick.
class OutsideBodyTest : public testing::Test
{
protected:
    OutsideBodyTest() : mA(&mSimulator), mB(&mSimulator), mC(&mSimulator)
    {
        mSimulator.Init();
        Body* bodies[] = {&mA, &mB, &mC};
        const Float x[] = {0, 5, 2};
        for (SInt32 i = 0; i < 3; ++i)
        {
            bodies[i]->Init();
            mOutputs[i].SetTranslationComponent(x[i], 0, 0);
            bodies[i]->SetTransform(mOutputs[i]);
        }
    }
    ~OutsideBodyTest() override { mSimulator.DeInit(); }

    // One tick in which the first count bodies are pushed and then the joints added.
    void Tick(SInt32 count, std::initializer_list<Joint*> joints)
    {
        Body* bodies[] = {&mA, &mB, &mC};
        mSimulator.BeginStep();
        for (SInt32 i = 0; i < count; ++i)
        {
            mSimulator.PushBody(bodies[i], &mOutputs[i]);
            mSimulator.PopBody(bodies[i]);
        }
        for (Joint* joint : joints)
        {
            mSimulator.AddJoint(joint);
        }
        mSimulator.PrepareStep();
        mSimulator.Step(0.01f);
        mSimulator.FinishStep();
    }

    Simulator mSimulator;
    Body mA;
    Body mB;
    Body mC;
    Matrix mOutputs[3];
};

TEST_F(OutsideBodyTest, AJointToABodyThatIsNotSteppedUsesThatBodysOwnMotion)
{
    // A tick with a joint numbers the stepped bodies: C gets solver index 2.
    BallJoint numbering(&mSimulator);
    numbering.SetBody(0, &mA, Vector(2.5f, 0, 0, 1), true);
    numbering.SetBody(1, &mB, Vector(-2.5f, 0, 0, 1), true);
    Tick(3, {&numbering});
    ASSERT_EQ(mC.GetSolverIndex(), 2u);
    // A and C at rest, the anchors meet at x = 1: nothing should pull on A.
    BallJoint joint(&mSimulator);
    joint.SetBody(0, &mA, Vector(1, 0, 0, 1), true);
    joint.SetBody(1, &mC, Vector(-1, 0, 0, 1), true);
    Tick(2, {&joint});
    EXPECT_EQ(mA.GetForce().GetLength(), 0.0f);
    EXPECT_EQ(mC.GetForce().GetLength(), 0.0f);
}

TEST_F(OutsideBodyTest, ABodyThatNoIslandStepsHoldsAPendulumLikeAFixedPoint)
{
    // A hangs from C's anchor at (1, 0, 0); C is never stepped, so the constraint forces it receives pile up in its
    // accumulator, which must not make C look as if it moved.
    BallJoint joint(&mSimulator);
    joint.SetBody(0, &mA, Vector(1, 0, 0, 1), true);
    joint.SetBody(1, &mC, Vector(-1, 0, 0, 1), true);
    mC.SetTransformOutput(&mOutputs[2]);
    for (SInt32 tick = 0; tick < 300; ++tick)
    {
        mSimulator.BeginStep();
        mSimulator.PushBody(&mA, &mOutputs[0]);
        mSimulator.PopBody(&mA);
        mA.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(0, -9.81f, 0, 0));
        mSimulator.AddJoint(&joint);
        mSimulator.PrepareStep();
        mSimulator.Step(1.0f / 60);
        mSimulator.FinishStep();
    }
    EXPECT_NEAR((mA.GetPosition() - Vector(1, 0, 0, 1)).GetLength(), 1, 0.05f);
}

TEST_F(OutsideBodyTest, ABodyThatIsNotSteppedHoldsOnlyThisTicksJoints)
{
    Tick(3, {});
    IObject* first = mSimulator.CreateObject("BallJoint");
    IObject* second = mSimulator.CreateObject("BallJoint");
    auto* joint1 = static_cast<BallJoint*>(first);
    auto* joint2 = static_cast<BallJoint*>(second);
    for (BallJoint* joint : {joint1, joint2})
    {
        joint->SetBody(0, &mA, Vector(1, 0, 0, 1), true);
        joint->SetBody(1, &mC, Vector(-1, 0, 0, 1), true);
    }
    Tick(2, {joint1, joint2});
    EXPECT_EQ(mC.GetNumberOfJoints(), 2);
    // The first joint goes away between ticks; C, still not stepped, must not hold on to it.
    mSimulator.DestroyObject(first);
    Tick(2, {joint2});
    ASSERT_EQ(mC.GetNumberOfJoints(), 1);
    EXPECT_EQ(mC.GetJoint(0), joint2);
    Tick(2, {joint2});
    EXPECT_EQ(mC.GetNumberOfJoints(), 1);
    mSimulator.DestroyObject(second);
}
// Joints of two islands that share a body: each island's system holds only its own joints' rows. Island A steps P
// and Q with the joints P-Q and P-C; island B steps C, D, E, F and G with joints in two groups, either C-D and F-G
// (C then lists a joint of B beside A's P-C) or D-E and F-G. P-C gives C no force, so C stays at rest and the
// forces on P must not depend on which of the two B has.
std::vector<Float> ForcesOnPWithAnotherIslandsJoints(Bool shareC)
{
    Simulator simulator;
    simulator.Init();
    IObject* islandObject = simulator.CreateObject("Island");
    Island& other = *static_cast<Island*>(islandObject);
    other.Init();
    std::deque<Body> bodies;
    Matrix outputs[7];
    const Float x[] = {0, 2, 4, 6, 8, 10, 12}; // P, Q, C, D, E, F, G
    for (SInt32 i = 0; i < 7; ++i)
    {
        Body& body = bodies.emplace_back(&simulator);
        body.Init();
        outputs[i].SetTranslationComponent(x[i], 0, 0);
        body.SetTransform(outputs[i]);
    }
    auto connect = [&](BallJoint& joint, SInt32 a, SInt32 b)
    {
        joint.SetBody(0, &bodies[static_cast<size_t>(a)], Vector(1, 0, 0, 1), true);
        joint.SetBody(1, &bodies[static_cast<size_t>(b)], Vector(-1, 0, 0, 1), true);
    };
    BallJoint pq(&simulator);
    BallJoint pc(&simulator);
    BallJoint firstOfB(&simulator);
    BallJoint fg(&simulator);
    connect(pq, 0, 1);
    pc.SetBody(0, &bodies[0], Vector(2, 0, 0, 1), true);
    pc.SetBody(1, &bodies[2], Vector(-2, 0, 0, 1), false); // C keeps still
    connect(firstOfB, shareC ? 2 : 3, shareC ? 3 : 4);
    connect(fg, 5, 6);
    std::vector<Float> forces;
    for (SInt32 tick = 0; tick < 5; ++tick)
    {
        simulator.BeginStep();
        for (SInt32 i = 0; i < 2; ++i)
        {
            simulator.PushBody(&bodies[static_cast<size_t>(i)], &outputs[i]);
            simulator.PopBody(&bodies[static_cast<size_t>(i)]);
        }
        bodies[0].AddLinearForceAtPosition(Vector(Vector::kZero), Vector(0, 100, 0, 0));
        simulator.AddJoint(&pq);
        simulator.AddJoint(&pc);
        other.SetTime(0.01 * tick, 0.01);
        simulator.SetCurrentIsland(&other);
        for (SInt32 i = 2; i < 7; ++i)
        {
            simulator.PushBody(&bodies[static_cast<size_t>(i)], &outputs[i]);
            simulator.PopBody(&bodies[static_cast<size_t>(i)]);
        }
        simulator.AddJoint(&firstOfB);
        simulator.AddJoint(&fg);
        simulator.SetCurrentIsland(nullptr);
        simulator.PrepareStep();
        simulator.Step(0.01f);
        simulator.FinishStep();
        forces.push_back(bodies[0].GetForce().x);
        forces.push_back(bodies[0].GetForce().y);
    }
    other.DeInit();
    simulator.DestroyObject(islandObject);
    simulator.DeInit();
    return forces;
}

TEST(IslandSystemTest, AnotherIslandsJointOnASharedBodyIsNotCoupledIn)
{
    EXPECT_EQ(ForcesOnPWithAnotherIslandsJoints(true), ForcesOnPWithAnotherIslandsJoints(false));
}
} // namespace
} // namespace Vesk::Physics::Builtin
