#include "engine/physics/ball_joint.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/hinge_joint.h"

#include "engine/base/float_limits.h"
#include "engine/physics/tests/physics_scene.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr Float kInfinity = Math::FloatLimits::kInfinity;
constexpr Float kFps = 60;

// The vectors of one joint's rows.
struct Rows
{
    WorkMemory memory{65536};
    WorkVector<Float> c{memory, 8, true, 0};
    WorkVector<Float> cfm{memory, 8, true, 0};
    WorkVector<Float> lo{memory, 8, true, 0};
    WorkVector<Float> hi{memory, 8, true, 0};
    WorkVector<SInt32> findex{memory, 8, true, -1};

    void Build(Joint& joint, UInt32& rows, UInt32& unbounded)
    {
        rows = 0;
        unbounded = 0;
        joint.CountRows(0, rows, unbounded);
        joint.BuildRows(kFps, c, cfm, lo, hi, findex);
    }
};

class JointTest : public testing::Test
{
protected:
    JointTest() : mBody0(&mSimulator), mBody1(&mSimulator)
    {
        Place(mBody0, mOutput0, 0, 0, 0);
        Place(mBody1, mOutput1, 2, 0, 0);
    }
    static void Place(Body& body, Matrix& output, Float x, Float y, Float z)
    {
        body.Init();
        output.SetTranslationComponent(x, y, z);
        body.SetTransform(output);
        body.SetTransformOutput(&output);
    }

    Simulator mSimulator;
    Body mBody0;
    Body mBody1;
    Matrix mOutput0;
    Matrix mOutput1;
    Rows mRows;
};

TEST_F(JointTest, BallRowsAimToCloseTheGapBetweenTheWorldAnchors)
{
    BallJoint joint(&mSimulator);
    joint.SetBody(0, &mBody0, Vector(1, 0, 0, 1), true);
    joint.SetBody(1, &mBody1, Vector(-0.5f, 0.25f, 0, 1), true);
    UInt32 rows = 0;
    UInt32 unbounded = 0;
    mRows.Build(joint, rows, unbounded);
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(unbounded, 3u);
    // World anchors (1, 0, 0) and (1.5, 0.25, 0); defaults k = 400000, d = 8000.
    const Float s = 400000.0f / kFps;
    const Float erp = s / (s + 8000);
    EXPECT_NEAR(mRows.c.Get(0), erp * kFps * kFps * 0.5f, 1e-2);
    EXPECT_NEAR(mRows.c.Get(1), erp * kFps * kFps * 0.25f, 1e-2);
    EXPECT_EQ(mRows.c.Get(2), 0.0f);
    EXPECT_NEAR(mRows.cfm.Get(0), kFps / (s + 8000), 1e-7);
    EXPECT_NEAR(erp, 0.4545f, 1e-4);
    EXPECT_EQ(mRows.lo.Get(1), -kInfinity);
    EXPECT_EQ(mRows.hi.Get(1), kInfinity);
    // Row 1 of side 0 with lever (1, 0, 0): angular (-r.z, 0, r.x) = (0, 0, 1).
    const Float* j = joint.GetBlock(0).GetJ(1);
    EXPECT_EQ(j[2], 1.0f);
    EXPECT_EQ(j[4], 1.0f);
    EXPECT_EQ(joint.GetBlock(1).GetJ(1)[4], -1.0f);
}

TEST_F(JointTest, BallWithOneBodyHoldsItToAWorldPoint)
{
    BallJoint joint(&mSimulator);
    joint.SetBody(0, &mBody0, Vector(0, -1, 0, 1), true);
    joint.SetBody(1, nullptr, Vector(0, 0, 0, 1), true);
    UInt32 rows = 0;
    UInt32 unbounded = 0;
    mRows.Build(joint, rows, unbounded);
    EXPECT_GT(mRows.c.Get(1), 0.0f);
    EXPECT_EQ(joint.GetBlock(1).GetRows(), 3u);
    EXPECT_EQ(joint.GetBlock(1).GetJ(0)[3], 0.0f);
}

TEST_F(JointTest, HingeRowsAndLimits)
{
    HingeJoint hinge(&mSimulator);
    hinge.SetBody(0, &mBody0, Vector(1, 0, 0, 1), true);
    hinge.SetBody(1, &mBody1, Vector(-1, 0, 0, 1), true);
    hinge.SetHingeAxis(Vector(0, 0, 2, 0));
    EXPECT_EQ(hinge.GetHingeAxis().z, 1.0f);
    UInt32 rows = 0;
    UInt32 unbounded = 0;
    mRows.Build(hinge, rows, unbounded);
    EXPECT_EQ(rows, 5u);
    EXPECT_EQ(unbounded, 5u);
    EXPECT_EQ(mRows.cfm.Get(3), 0.00001f);

    // Equal limits: once the angle reaches them the sixth row is two-sided and not counted as unbounded.
    hinge.SetMinHingeAngle(0);
    hinge.SetMaxHingeAngle(0);
    mRows.Build(hinge, rows, unbounded);
    EXPECT_EQ(rows, 6u);
    EXPECT_EQ(unbounded, 5u);
    EXPECT_EQ(hinge.GetLimitState(), 1);
    EXPECT_EQ(mRows.lo.Get(5), -kInfinity);
    EXPECT_EQ(mRows.hi.Get(5), kInfinity);

    // Body 1 turned by +0.3 about z relative to body 0: the hinge angle is -0.3, below a minimum of -0.2; the
    // limit row may only push (lo 0) and its target raises the angle.
    Matrix turned;
    turned.SetRotation(0, 0, 0.3f, Matrix::kOrderZYX);
    turned.SetTranslationComponent(2, 0, 0);
    mBody1.SetTransform(turned);
    mOutput1 = turned;
    hinge.SetMinHingeAngle(-0.2f);
    hinge.SetMaxHingeAngle(1);
    // The engine's rotation setters use a sine table: 1e-3.
    EXPECT_NEAR(hinge.GetHingeAngle(), -0.3f, 1e-3);
    mRows.Build(hinge, rows, unbounded);
    EXPECT_EQ(hinge.GetLimitState(), 1);
    EXPECT_NEAR(hinge.GetLimitError(), -0.1f, 1e-3);
    EXPECT_EQ(mRows.lo.Get(5), 0.0f);
    EXPECT_EQ(mRows.hi.Get(5), kInfinity);
    EXPECT_GT(mRows.c.Get(5), 0.0f);
}

TEST_F(JointTest, HingeAngleWrapsIntoMinusPiToPi)
{
    HingeJoint hinge(&mSimulator);
    hinge.SetBody(0, &mBody0, Vector(0, 0, 0, 1), true);
    hinge.SetBody(1, &mBody1, Vector(0, 0, 0, 1), true);
    hinge.SetHingeAxis(Vector(0, 0, 1, 0));
    const Float angles[] = {0.5f, -0.5f, 3.1f, -3.1f};
    for (const Float turn : angles)
    {
        Matrix turned;
        turned.SetRotation(0, 0, turn, Matrix::kOrderZYX);
        mBody1.SetTransform(turned);
        EXPECT_NEAR(hinge.GetHingeAngle(), -turn, 1e-4) << turn;
    }
}

TEST(JointPerpendicularsTest, ExactlyDiagonalZUsesTheXYBranch)
{
    Vector p(Vector::kZero);
    Vector q(Vector::kZero);
    Joint::MakePerpendiculars(Vector(0.70710677f, 0, 0.70710677f, 0), p, q);
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_FLOAT_EQ(q.x, -0.70710677f);
    EXPECT_FLOAT_EQ(q.z, 0.70710677f);
    Joint::MakePerpendiculars(Vector(0, 0.6f, 0.8f, 0), p, q);
    EXPECT_FLOAT_EQ(p.y, -0.8f);
    EXPECT_FLOAT_EQ(p.z, 0.6f);
    EXPECT_FLOAT_EQ(Joint::Dot3(p, Vector(0, 0.6f, 0.8f, 0)), 0);
}

TEST_F(JointTest, InfluenceAndEffectFlagsGateTheConstraintForces)
{
    BallJoint joint(&mSimulator);
    joint.SetBody(0, &mBody0, Vector(1, 0, 0, 1), false);
    joint.SetBody(1, &mBody1, Vector(-1, 1, 0, 1), true);
    mBody1.SetForceEffectEnabled(false);
    UInt32 rows = 0;
    UInt32 unbounded = 0;
    mRows.Build(joint, rows, unbounded);
    WorkVector<Float> lambda(mRows.memory, 3, true, 1);
    mBody0.ClearForceAndTorque();
    mBody1.ClearForceAndTorque();
    joint.ApplyConstraintForces(lambda);
    EXPECT_EQ(mBody0.GetForce().x, 0.0f);
    EXPECT_EQ(mBody0.GetTorque().z, 0.0f);
    EXPECT_EQ(mBody1.GetForce().x, 0.0f);
    EXPECT_NE(mBody1.GetTorque().z, 0.0f);
}

TEST_F(JointTest, JointsSharingBodiesAreCoupledInTheLowerTriangle)
{
    BallJoint first(&mSimulator);
    BallJoint second(&mSimulator);
    for (BallJoint* joint : {&first, &second})
    {
        joint->SetBody(0, &mBody0, Vector(1, 0, 0, 1), true);
        joint->SetBody(1, &mBody1, Vector(-1, 0, 0, 1), true);
        mBody0.AddJoint(joint);
        mBody1.AddJoint(joint);
    }
    mBody0.Integrate(0.01f);
    mBody1.Integrate(0.01f);
    UInt32 rowCount = 0;
    mBody0.SetSolverIndex(0, rowCount);
    mBody1.SetSolverIndex(1, rowCount);
    WorkMemory& memory = mRows.memory;
    WorkVector<Float> u(memory, 12, true, 0);
    UInt32 m = 0;
    UInt32 nub = 0;
    first.CountRows(0, m, nub);
    second.CountRows(1, m, nub);
    first.BuildRows(kFps, mRows.c, mRows.cfm, mRows.lo, mRows.hi, mRows.findex);
    second.BuildRows(kFps, mRows.c, mRows.cfm, mRows.lo, mRows.hi, mRows.findex);
    WorkMatrix A(memory, m, m, true);
    WorkVector<Float> b(memory, m, true, 0);
    first.AddToSystem(A, b, u);
    second.AddToSystem(A, b, u);
    // The two joints are the same constraint: their coupling block equals their diagonal blocks.
    for (UInt32 i = 0; i < 3; ++i)
    {
        for (UInt32 j = 0; j < 3; ++j)
        {
            EXPECT_FLOAT_EQ(A.Get(3 + i, j), A.Get(i, j)) << i << ", " << j;
            EXPECT_EQ(A.Get(i, 3 + j), 0.0f);
        }
    }
    EXPECT_GT(A.Get(0, 0), 0.0f);
}

TEST(ContactJointTest, RowsFollowTheContactsParameters)
{
    Testing::Scene scene;
    Body& ground = scene.AddBody(Vector(0, -1, 0, 1), 0, Vector(2, 2, 2, 0));
    Body& ball = scene.AddBody(Vector(0, 0.5f, 0, 1), 1, Vector(1, 1, 1, 0));
    scene.Tick(0.01f); // gives the bodies their shapes
    Simulator& simulator = scene.GetSimulator();
    Contact& contact = *simulator.GetDefaultContact();

    struct Case
    {
        const char* what;
        Float friction;
        Float depth;
        Float approach; // the ball's velocity along the normal
        Float threshold;
        UInt32 rows;
        Float target; // c of the normal row divided by fps
    };
    const Float h = 1 / kFps;
    const Float s = h * 60000;
    const Float erp = s / (700 + s);
    const Case cases[] = {
        {"no friction: one row", 0, -0.02f, 0, 0.1f, 1, 0.02f * erp * kFps},
        {"friction: three rows", 0.5f, -0.02f, 0, 0.1f, 3, 0.02f * erp * kFps},
        {"apart: no positional target", 0.5f, 0.02f, 0, 0.1f, 3, 0},
        {"approach above the threshold bounces", 0.5f, 0.02f, -2, 0.1f, 3, 1},
        {"approach equal to the threshold does not", 0.5f, 0.02f, -2, 2, 3, 0},
        {"negative threshold never bounces", 0.5f, 0.02f, -2, -1, 3, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 contact.SetStaticFrictionConstant(c.friction);
                                 contact.SetBounceThreshold(c.threshold);
                                 ball.ResetLinearMotion();
                                 ball.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(0, c.approach / h, 0, 0));
                                 ball.Integrate(h);
                                 ball.ClearForceAndTorque();
                                 ContactJoint joint(&simulator);
                                 joint.Fill(ground.GetShape(0), ball.GetShape(0), &contact, Vector(0, 0, 0, 1),
                                            Vector(0, 1, 0, 0), c.depth, 0, 0);
                                 Rows rows;
                                 UInt32 count = 0;
                                 UInt32 unbounded = 0;
                                 rows.Build(joint, count, unbounded);
                                 EXPECT_EQ(count, c.rows);
                                 EXPECT_EQ(unbounded, 0u);
                                 EXPECT_NEAR(rows.c.Get(0) / kFps, c.target, 1e-4);
                                 EXPECT_EQ(rows.lo.Get(0), 0.0f);
                                 EXPECT_EQ(rows.hi.Get(0), kInfinity);
                                 if (c.rows == 3)
                                 {
                                     EXPECT_EQ(rows.findex.Get(1), 0);
                                     EXPECT_EQ(rows.hi.Get(2), c.friction);
                                     EXPECT_EQ(rows.cfm.Get(2), contact.GetSlip());
                                 }
                                 // The normal row measures side 1's velocity relative to side 0 along the normal.
                                 EXPECT_EQ(joint.GetBlock(1).GetJ(0)[4], 1.0f);
                                 EXPECT_EQ(joint.GetBlock(0).GetJ(0)[4], -1.0f);
                             });
    contact.SetStaticFrictionConstant(0.5f);
    contact.SetBounceThreshold(0.1f);
}
} // namespace
} // namespace Vesk::Physics::Builtin
