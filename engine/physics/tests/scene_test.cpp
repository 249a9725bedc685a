// Whole scenes stepped through the simulator, against closed forms and against ODE's dWorldStep with the same
// parameters. Contacts come from closed-form geometry (spheres and cube faces on planes) through the contact API;
// collision detection itself is not what these tests measure.
#include "engine/physics/ball_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/plane_field.h"
#include "engine/physics/spring.h"
#include "engine/physics/tests/ode_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vesk::Physics::Builtin
{
namespace
{
using namespace Testing;

constexpr Float kG = 9.81f;
constexpr Float kH = 1.0f / 60;
constexpr Double kPi = 3.141592653589793;

// A scene with gravity as an acceleration field and the fixed ground as its first body.
class GravityScene : public Scene
{
public:
    explicit GravityScene(Float g = kG)
    {
        PlaneField& gravity = Own<PlaneField>(GetSimulator().CreateObject("PlaneField"));
        gravity.SetFactors(-g, 0, 0);
        gravity.Init();
        AddField(&gravity);
        ground = &AddBody(Vector(0, -1, 0, 1), 0, Vector(2, 2, 2, 0));
    }

    Body* ground;
};

TEST(SceneTest, FreeFallLagsOneTickBehindTheClosedForm)
{
    GravityScene scene;
    Body& body = scene.AddBody(Vector(0, 100, 0, 1), 0.5f, Vector(1, 1, 1, 0));
    OdeWorld ode(kG);
    dBodyID reference = ode.AddBody(body, Vector(0, 100, 0, 1));
    const SInt32 ticks = 120;
    for (SInt32 n = 1; n <= ticks; ++n)
    {
        scene.Tick(kH);
        if (n > 1)
        {
            ode.Step(kH, nullptr, 0);
        }
    }
    // Tick 1 integrates before gravity first acts: after n ticks v = -(n - 1) g h, y = y0 - g h^2 n (n - 1) / 2.
    const Double n = ticks;
    EXPECT_NEAR(body.GetLinearVelocity().y, -(n - 1) * kG * kH, 1e-3);
    EXPECT_NEAR(body.GetPosition().y, 100 - kG * kH * kH * n * (n - 1) / 2, 2e-3);
    EXPECT_NEAR(body.GetPosition().y, dBodyGetPosition(reference)[1], 2e-3);
    EXPECT_NEAR(body.GetLinearVelocity().y, dBodyGetLinearVel(reference)[1], 1e-3);
}

TEST(SceneTest, SphereReboundsWithItsBounceFactorAndRestsAtWeightOverStiffness)
{
    GravityScene scene;
    const Float r = 0.5f;
    Body& ball = scene.AddBody(Vector(0, 2, 0, 1), 1, Vector(2 * r, 2 * r, 2 * r, 0));
    UseRule(&SpheresOnGround, 2 * r);
    const Contact& contact = *scene.GetSimulator().GetDefaultContact();
    OdeWorld ode(kG);
    ode.SetContact(contact, kH);
    dBodyID reference = ode.AddBody(ball, Vector(0, 2, 0, 1));

    Float impact = 0;
    Float rebound = 0;
    Float odeRebound = 0;
    Float odeImpact = 0;
    for (SInt32 n = 1; n <= 600; ++n)
    {
        const Float before = ball.GetLinearVelocity().y;
        scene.Tick(kH);
        const Float after = ball.GetLinearVelocity().y;
        if (before < -1 && after > 0 && impact == 0)
        {
            impact = before;
            rebound = after;
        }
        if (n > 1)
        {
            const Float odeBefore = static_cast<Float>(dBodyGetLinearVel(reference)[1]);
            ode.Step(kH, &SpheresOnGround, 2 * r);
            const Float odeAfter = static_cast<Float>(dBodyGetLinearVel(reference)[1]);
            if (odeBefore < -1 && odeAfter > 0 && odeImpact == 0)
            {
                odeImpact = odeBefore;
                odeRebound = odeAfter;
            }
        }
    }
    // Impact from 1.5 m: sqrt(2 g 1.5) within a step's speed; rebound half of it.
    EXPECT_NEAR(impact, -std::sqrt(2 * kG * 1.5f), kG * kH * 1.5f);
    // The soft normal row (its constraint force mixing) keeps the rebound somewhat below the bounce factor; ODE
    // with the same softness agrees to a few micrometres per second.
    EXPECT_GT(rebound / -impact, contact.GetBounceFactor() - 0.1f);
    EXPECT_LE(rebound / -impact, contact.GetBounceFactor());
    EXPECT_NEAR(rebound, odeRebound, 1e-3);
    EXPECT_NEAR(impact, odeImpact, 1e-3);
    // At rest the contact's spring carries the weight: penetration m g / k.
    const Float penetration = r - ball.GetPosition().y;
    EXPECT_NEAR(penetration, 1.0f * kG / contact.GetSpringConstant(), 2e-5);
    EXPECT_NEAR(ball.GetPosition().y, dBodyGetPosition(reference)[1], 2e-5);
    EXPECT_NEAR(ball.GetLinearVelocity().y, 0, 1e-3);
}

TEST(SceneTest, ThreeCubeStackStandsStillAfterFiveSeconds)
{
    GravityScene scene;
    const Contact& contact = *scene.GetSimulator().GetDefaultContact();
    OdeWorld ode(kG);
    ode.SetContact(contact, kH);
    Body* cubes[3];
    for (SInt32 i = 0; i < 3; ++i)
    {
        const Vector at(0, 0.5f + i, 0, 1);
        cubes[i] = &scene.AddBody(at, 1, Vector(1, 1, 1, 0));
        ode.AddBody(*cubes[i], at);
    }
    UseRule(&CubeTowers, 1);
    const SInt32 ticks = 300;
    for (SInt32 n = 1; n <= ticks; ++n)
    {
        scene.Tick(kH);
        if (n > 1)
        {
            ode.Step(kH, &CubeTowers, 1);
        }
    }
    for (SInt32 i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(testing::Message() << "cube " << i);
        const Vector& p = cubes[i]->GetPosition();
        // Each contact layer sinks by the weight it carries over its four springs.
        Float sink = 0;
        for (SInt32 layer = 0; layer <= i; ++layer)
        {
            sink += (3 - layer) * kG / contact.GetSpringConstant();
        }
        EXPECT_NEAR(p.y, 0.5f + i - sink, 1e-3);
        EXPECT_NEAR(p.x, 0, 1e-4);
        EXPECT_NEAR(p.z, 0, 1e-4);
        EXPECT_NEAR(cubes[i]->GetLinearVelocity().GetLength(), 0, 1e-3);
        EXPECT_NEAR(cubes[i]->GetAngularVelocity().GetLength(), 0, 1e-3);
        const Pose reference = OdeWorld::PoseOf(ode.GetBody(i));
        // ODE's own LCP gives up ("s <= 0") on the redundant corner contacts of the top layer now and then and
        // lets that cube creep; the two lower cubes agree closely.
        EXPECT_NEAR(p.y, reference.position[1], i < 2 ? 1e-4 : 1e-2);
    }
}

// Ten cubes on each other stand for ten seconds: every contact layer sinks by the weight it carries over its four
// corner springs, and nothing moves sideways or turns. (ODE's dWorldStep is no reference here: its own solver gives
// up on the redundant corner contacts of this stack within the first second and the stack falls.)
TEST(SceneTest, TenCubeStackStandsForTenSeconds)
{
    GravityScene scene;
    const Contact& contact = *scene.GetSimulator().GetDefaultContact();
    const SInt32 count = 10;
    std::vector<Body*> cubes;
    for (SInt32 i = 0; i < count; ++i)
    {
        cubes.push_back(&scene.AddBody(Vector(0, 0.5f + i, 0, 1), 1, Vector(1, 1, 1, 0)));
    }
    UseRule(&CubeTowers, 1);
    Float largestSpeed = 0;
    for (SInt32 n = 1; n <= 601; ++n)
    {
        scene.Tick(kH);
        for (const Body* cube : cubes)
        {
            largestSpeed = n > 60 ? std::max(largestSpeed, cube->GetLinearVelocity().GetLength()) : 0;
        }
    }
    EXPECT_LT(largestSpeed, 1e-3);
    Float sink = 0;
    for (SInt32 i = 0; i < count; ++i)
    {
        SCOPED_TRACE(testing::Message() << "cube " << i);
        const Body& cube = *cubes[static_cast<size_t>(i)];
        const Vector& p = cube.GetPosition();
        sink += static_cast<Float>(count - i) * kG / (4 * contact.GetSpringConstant());
        EXPECT_NEAR(p.y, 0.5f + i - sink, 1e-4);
        EXPECT_NEAR(p.x, 0, 1e-5);
        EXPECT_NEAR(p.z, 0, 1e-5);
        EXPECT_NEAR(cube.GetLinearVelocity().GetLength(), 0, 1e-4);
        EXPECT_NEAR(cube.GetAngularVelocity().GetLength(), 0, 1e-4);
    }
}

// A unit cube of mass 1 on a slope with the default contact (mu = 0.5, a friction angle of 26.6 degrees), against
// ODE step by step: below the friction angle it stays where it was put, above it it slides down with the
// acceleration g (sin a - mu cos a).
TEST(SceneTest, CubeOnASlopeRestsBelowItsFrictionAngleAndSlidesAboveIt)
{
    const struct
    {
        const char* what;
        Double degrees;
        Bool rests;
    } cases[] = {{"10 degrees: rests", 10, true},
                 {"20 degrees: rests", 20, true},
                 {"25 degrees: rests", 25, true},
                 {"35 degrees: slides", 35, false},
                 {"45 degrees: slides", 45, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Double a = c.degrees * kPi / 180;
        GravityScene scene;
        const Contact& contact = *scene.GetSimulator().GetDefaultContact();
        const Double mu = contact.GetStaticFrictionConstant();
        const Double normal[3] = {std::sin(a), std::cos(a), 0};
        const Double downhill[3] = {std::cos(a), -std::sin(a), 0};
        Matrix placement;
        placement.SetRotation(0, 0, static_cast<Float>(-a), 0);
        placement.SetTranslationComponent(
            Vector(static_cast<Float>(normal[0] / 2), static_cast<Float>(normal[1] / 2), 0, 1));
        Body& cube = scene.AddBody(placement, 1, Vector(1, 1, 1, 0));
        const ContactRule rule = CubesOnSlope(a);
        UseRule(rule, 1);
        OdeWorld ode(kG);
        ode.SetContact(contact, kH);
        dBodyID reference = ode.AddBody(cube, placement);

        const Double start[3] = {cube.GetPosition().x, cube.GetPosition().y, cube.GetPosition().z};
        // Along the slope and across it (in the plane), from the start.
        auto drift = [&](const Double* p)
        {
            Double along = 0;
            Double d[3];
            Double off = 0;
            for (UInt32 r = 0; r < 3; ++r)
            {
                d[r] = p[r] - start[r];
                along += d[r] * downhill[r];
                off += d[r] * normal[r];
            }
            const Double acrossX = d[0] - along * downhill[0] - off * normal[0];
            const Double acrossY = d[1] - along * downhill[1] - off * normal[1];
            return std::sqrt(along * along + acrossX * acrossX + acrossY * acrossY + d[2] * d[2]);
        };
        auto speed = [&](const Double* v) { return v[0] * downhill[0] + v[1] * downhill[1] + v[2] * downhill[2]; };

        const SInt32 ticks = c.rests ? 601 : 121;
        Double largestGap = 0;
        Double earlySpeed = 0;
        for (SInt32 n = 1; n <= ticks; ++n)
        {
            scene.Tick(kH);
            const Double p[3] = {cube.GetPosition().x, cube.GetPosition().y, cube.GetPosition().z};
            const Double v[3] = {cube.GetLinearVelocity().x, cube.GetLinearVelocity().y, cube.GetLinearVelocity().z};
            if (n == 31)
            {
                earlySpeed = speed(v);
            }
            if (n > 1)
            {
                ode.Step(kH, rule, 1);
                const dReal* q = dBodyGetPosition(reference);
                for (UInt32 r = 0; r < 3; ++r)
                {
                    largestGap = std::max(largestGap, std::fabs(p[r] - q[r]));
                }
            }
        }
        const Double p[3] = {cube.GetPosition().x, cube.GetPosition().y, cube.GetPosition().z};
        const Double v[3] = {cube.GetLinearVelocity().x, cube.GetLinearVelocity().y, cube.GetLinearVelocity().z};
        const dReal* q = dBodyGetPosition(reference);
        const Double odeAt[3] = {q[0], q[1], q[2]};
        if (c.rests)
        {
            // Ten seconds on the slope move it less than 0.1 mm, as ODE holds it.
            EXPECT_LT(drift(p), 1e-4);
            EXPECT_LT(drift(odeAt), 1e-4);
            EXPECT_LT(largestGap, 1e-4);
        }
        else
        {
            const Double expected = kG * (std::sin(a) - mu * std::cos(a));
            const Double measured = (speed(v) - earlySpeed) / ((ticks - 31) * kH);
            EXPECT_NEAR(measured, expected, 1e-3 * expected);
            const Double* w = dBodyGetLinearVel(reference);
            EXPECT_NEAR(speed(v), speed(w), 1e-3 * speed(w));
            EXPECT_LT(largestGap, 1e-3 * drift(odeAt));
        }
    }
}

// A sphere (box inertia, edge 1) set rolling at v0 on level ground. Rolling friction rho brakes its spin with the
// torque -100 rho w while its weight presses it on the ground; rolling, the spin carries the whole motion, so
// (I + m r^2) dw/dt = -100 rho w and it comes to rest after v0 (I + m r^2) / (100 rho). Without rolling friction it
// rolls on at v0. ODE, given the same braking torque before its step, gives the reference. (The braking stays below
// what friction can pass to the ground, m 100 rho v0 / (I + m r^2) < mu m g, so the sphere rolls and does not slide.)
TEST(SceneTest, RollingSphereStopsAtTheClosedFormDistance)
{
    const struct
    {
        const char* what;
        Float rolling;
    } cases[] = {
        {"no rolling friction: rolls on", 0}, {"rolling friction 0.004", 0.004f}, {"rolling friction 0.006", 0.006f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        GravityScene scene;
        Contact& contact = *scene.GetSimulator().GetDefaultContact();
        contact.SetRollingFrictionConstant(c.rolling);
        const Float r = 0.5f;
        const Float v0 = 2;
        const Vector at(0, r - kG / 60000, 0, 1);
        Body& ball = scene.AddBody(at, 1, Vector(2 * r, 2 * r, 2 * r, 0));
        UseRule(&SpheresOnGround, 2 * r);
        OdeWorld ode(kG);
        ode.SetContact(contact, kH);
        dBodyID reference = ode.AddBody(ball, at);
        const Float inertia = ball.GetInertia().Get(2, 2);
        dBodySetLinearVel(reference, v0, 0, 0);
        dBodySetAngularVel(reference, 0, 0, -v0 / r);
        // The first integration turns these into the starting motion: v0 forward, spinning at v0 / r.
        ball.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(v0 / kH, 0, 0, 0));
        ball.AddAngularForceAtPosition(at + Vector(0, 1, 0, 0), Vector(inertia * v0 / (r * kH), 0, 0, 0));

        const Double seconds = 10;
        const SInt32 ticks = static_cast<SInt32>(seconds / kH) + 1;
        Double largestGap = 0;
        for (SInt32 n = 1; n <= ticks; ++n)
        {
            scene.Tick(kH);
            if (n > 1)
            {
                const dReal* w = dBodyGetAngularVel(reference);
                if (c.rolling > 0 && !SpheresOnGround({OdeWorld::PoseOf(reference)}, 2 * r).empty())
                {
                    const Double brake = -100.0 * c.rolling;
                    dBodyAddTorque(reference, brake * w[0], brake * w[1], brake * w[2]);
                }
                ode.Step(kH, &SpheresOnGround, 2 * r);
                largestGap = std::max(largestGap, std::fabs(ball.GetPosition().x - dBodyGetPosition(reference)[0]));
            }
        }
        const Double travelled = ball.GetPosition().x;
        const Double odeTravelled = dBodyGetPosition(reference)[0];
        if (c.rolling > 0)
        {
            const Double brake = 100.0 * c.rolling;
            const Double expected = v0 * (inertia + ball.GetMass() * r * r) / brake;
            // ODE, one tick behind, rolls to the closed form.
            EXPECT_NEAR(odeTravelled, expected - v0 * kH, 0.01 * expected);
            // The engine brakes after the solve (the torque acts at the next integration), so the brake sees the
            // spin already slowed by the last brake, by h 100 rho / I: the sphere goes 1 / (1 - h 100 rho / I) as
            // far, which tends to the closed form as the step shrinks.
            EXPECT_NEAR(travelled, expected / (1 - kH * brake / inertia), 0.01 * expected);
            EXPECT_NEAR(ball.GetLinearVelocity().x, 0, 1e-3);
        }
        else
        {
            EXPECT_NEAR(travelled, v0 * seconds, 0.01 * v0 * seconds);
            EXPECT_NEAR(ball.GetLinearVelocity().x, v0, 0.01 * v0);
            EXPECT_LT(largestGap, 2e-3 * travelled);
        }
        EXPECT_NEAR(ball.GetAngularVelocity().z * r, -ball.GetLinearVelocity().x, 1e-3 + 0.01 * v0);
    }
}

// A bob of edge 0.2 on a ball joint at the world origin, released at a small angle.
TEST(SceneTest, BallJointPendulumHasTheSmallAnglePeriod)
{
    GravityScene scene;
    const Float length = 1;
    const Float angle = 0.05f;
    const Vector start(length * std::sin(angle), -length * std::cos(angle), 0, 1);
    Body& bob = scene.AddBody(start, 1, Vector(0.2f, 0.2f, 0.2f, 0));
    BallJoint& joint = scene.Own<BallJoint>(scene.GetSimulator().CreateObject("BallJoint"));
    joint.SetBody(0, &bob, Vector(-start.x, -start.y, 0, 1), true);
    joint.SetBody(1, nullptr, Vector(0, 0, 0, 1), true);
    joint.Init();
    scene.AddJoint(&joint);

    OdeWorld ode(kG);
    dBodyID reference = ode.AddBody(bob, start);
    dJointID odeJoint = dJointCreateBall(ode.GetWorld(), nullptr);
    dJointAttach(odeJoint, reference, nullptr);
    dJointSetBallAnchor(odeJoint, 0, 0, 0);
    const Joint::Softness softness = joint.GetSoftness(1 / kH);
    dJointSetBallParam(odeJoint, dParamERP, softness.erp);
    dJointSetBallParam(odeJoint, dParamCFM, softness.cfm * kH);

    // Period from the upward zero crossings of x, interpolated within the step.
    std::vector<Double> crossings;
    std::vector<Double> odeCrossings;
    Float previous = bob.GetPosition().x;
    Double odePrevious = start.x;
    Double maximumDifference = 0;
    for (SInt32 n = 1; n <= 1200; ++n)
    {
        scene.Tick(kH);
        const Float x = bob.GetPosition().x;
        if (previous < 0 && x >= 0)
        {
            crossings.push_back((n - 1 + previous / (previous - x)) * kH);
        }
        previous = x;
        if (n > 1)
        {
            ode.Step(kH, nullptr, 0);
            const Double odeX = dBodyGetPosition(reference)[0];
            if (odePrevious < 0 && odeX >= 0)
            {
                odeCrossings.push_back((n - 1 + odePrevious / (odePrevious - odeX)) * kH);
            }
            odePrevious = odeX;
            maximumDifference = std::max(maximumDifference, std::fabs(x - odeX));
        }
    }
    ASSERT_GE(crossings.size(), 5u);
    const Double measured = (crossings.back() - crossings.front()) / static_cast<Double>(crossings.size() - 1);
    const Double inertia = bob.GetInertia().Get(2, 2) + bob.GetMass() * length * length;
    const Double expected = 2 * kPi * std::sqrt(inertia / (bob.GetMass() * kG * length));
    EXPECT_NEAR(measured / expected, 1, 0.01);
    ASSERT_EQ(odeCrossings.size(), crossings.size());
    const Double odePeriod =
        (odeCrossings.back() - odeCrossings.front()) / static_cast<Double>(odeCrossings.size() - 1);
    EXPECT_NEAR(measured / odePeriod, 1, 0.002);
    EXPECT_LT(maximumDifference, 2e-3);
    // The joint holds the bob at its distance.
    EXPECT_NEAR(bob.GetPosition().GetLength(), std::sqrt(1.0f), 2e-3);
}

TEST(SceneTest, HingeLimitStopsTheSwing)
{
    GravityScene scene;
    // A bob 1 to the side of a hinge at the origin about z; it swings down until the limit at 0.5 stops it.
    Body& bob = scene.AddBody(Vector(1, 0, 0, 1), 1, Vector(0.2f, 0.2f, 0.2f, 0));
    HingeJoint& hinge = scene.Own<HingeJoint>(scene.GetSimulator().CreateObject("HingeJoint"));
    hinge.SetBody(0, nullptr, Vector(0, 0, 0, 1), true);
    hinge.SetBody(1, &bob, Vector(-1, 0, 0, 1), true);
    hinge.SetHingeAxis(Vector(0, 0, 1, 0));
    hinge.SetMinHingeAngle(-0.5f);
    hinge.SetMaxHingeAngle(0.5f);
    hinge.Init();
    scene.AddJoint(&hinge);

    OdeWorld ode(kG);
    dBodyID reference = ode.AddBody(bob, Vector(1, 0, 0, 1));
    dJointID odeHinge = dJointCreateHinge(ode.GetWorld(), nullptr);
    dJointAttach(odeHinge, reference, nullptr);
    dJointSetHingeAnchor(odeHinge, 0, 0, 0);
    dJointSetHingeAxis(odeHinge, 0, 0, 1);
    dJointSetHingeParam(odeHinge, dParamLoStop, -0.5);
    dJointSetHingeParam(odeHinge, dParamHiStop, 0.5);

    Float largest = 0;
    for (SInt32 n = 1; n <= 600; ++n)
    {
        scene.Tick(kH);
        largest = std::max(largest, hinge.GetHingeAngle());
        if (n > 1)
        {
            ode.Step(kH, nullptr, 0);
        }
    }
    // The hinge angle is the negative of the bob's turn about the axis; the bob turns down (negative).
    EXPECT_LT(largest, 0.5f + 0.05f);
    EXPECT_NEAR(hinge.GetHingeAngle(), 0.5f, 0.01);
    EXPECT_NEAR(bob.GetPosition().x, std::cos(0.5f), 5e-3);
    EXPECT_NEAR(bob.GetPosition().y, -std::sin(0.5f), 5e-3);
    // ODE's hinge angle is the bob's own turn.
    EXPECT_NEAR(dJointGetHingeAngle(odeHinge), -0.5, 0.01);
    EXPECT_NEAR(bob.GetPosition().y, dBodyGetPosition(reference)[1], 5e-3);
}

TEST(SceneTest, HingeWithoutAnAxisHoldsItsAnchorsLikeABallJoint)
{
    // No axis was given, or one of zero length: nothing to align, so the hinge keeps only its anchors together and
    // the bob swings on its rod like a pendulum instead of turning the whole scene non-finite.
    const struct
    {
        const char* what;
        Bool setAxis;
    } cases[] = {{"axis never set", false}, {"zero axis", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        GravityScene scene;
        Body& bob = scene.AddBody(Vector(1, 0, 0, 1), 1, Vector(0.2f, 0.2f, 0.2f, 0));
        HingeJoint& hinge = scene.Own<HingeJoint>(scene.GetSimulator().CreateObject("HingeJoint"));
        hinge.SetBody(0, nullptr, Vector(0, 0, 0, 1), true);
        hinge.SetBody(1, &bob, Vector(-1, 0, 0, 1), true);
        if (c.setAxis)
        {
            hinge.SetHingeAxis(Vector(0, 0, 0, 0));
        }
        hinge.SetMinHingeAngle(-0.5f);
        hinge.SetMaxHingeAngle(0.5f);
        const Vector axis = hinge.GetHingeAxis();
        EXPECT_EQ(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z, 0.0f);
        hinge.Init();
        scene.AddJoint(&hinge);
        Float lowest = 0;
        for (SInt32 n = 1; n <= 60; ++n)
        {
            scene.Tick(kH);
            lowest = std::min(lowest, bob.GetPosition().y);
        }
        const Vector p = bob.GetPosition();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(p.GetLength(), 1.0f, 5e-3);
        // It swings through the bottom, far past where the limits of a real axis would have stopped it.
        EXPECT_LT(lowest, -0.99f);
    }
}

TEST(SceneTest, SlidingSphereEndsRollingAtTheClosedFormSpeed)
{
    GravityScene scene;
    const Float r = 0.5f;
    const Float v0 = 3;
    Body& ball = scene.AddBody(Vector(0, r - kG / 60000, 0, 1), 1, Vector(2 * r, 2 * r, 2 * r, 0));
    UseRule(&SpheresOnGround, 2 * r);
    OdeWorld ode(kG);
    ode.SetContact(*scene.GetSimulator().GetDefaultContact(), kH);
    dBodyID reference = ode.AddBody(ball, Vector(0, r - kG / 60000, 0, 1));
    dBodySetLinearVel(reference, v0, 0, 0);
    // The first integration turns this force into the starting speed.
    ball.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(v0 / kH, 0, 0, 0));
    for (SInt32 n = 1; n <= 180; ++n)
    {
        scene.Tick(kH);
        if (n > 1)
        {
            ode.Step(kH, &SpheresOnGround, 2 * r);
        }
    }
    const Float ratio = ball.GetInertia().Get(2, 2) / (ball.GetMass() * r * r);
    EXPECT_NEAR(ball.GetLinearVelocity().x, v0 / (1 + ratio), 0.01 * v0);
    EXPECT_NEAR(ball.GetAngularVelocity().z * r, -ball.GetLinearVelocity().x, 0.01 * v0);
    EXPECT_NEAR(ball.GetLinearVelocity().x, dBodyGetLinearVel(reference)[0], 0.005 * v0);
}

TEST(SceneTest, FreeFlightKeepsMomentumAndEnergy)
{
    Scene scene;
    Body& body = scene.AddBody(Vector(0, 0, 0, 1), 0.5f, Vector(1, 1, 1, 0));
    // A first push and twist, then nothing acts.
    body.AddForceAtPosition(Vector(0.5f, 0.2f, 0, 1), Vector(30, 60, -12, 0));
    scene.Tick(kH);
    scene.Tick(kH);
    const Vector momentum = body.GetLinearMomentum();
    const Vector angular = body.GetAngularMomentum();
    const Vector v = body.GetLinearVelocity();
    const Vector w = body.GetAngularVelocity();
    const Float energy = 0.5f * body.GetMass() * (v.x * v.x + v.y * v.y + v.z * v.z) +
                         0.5f * (angular.x * w.x + angular.y * w.y + angular.z * w.z);
    for (SInt32 n = 0; n < 600; ++n)
    {
        scene.Tick(kH);
    }
    const Vector v2 = body.GetLinearVelocity();
    const Vector w2 = body.GetAngularVelocity();
    const Vector angular2 = body.GetAngularMomentum();
    const Float energy2 = 0.5f * body.GetMass() * (v2.x * v2.x + v2.y * v2.y + v2.z * v2.z) +
                          0.5f * (angular2.x * w2.x + angular2.y * w2.y + angular2.z * w2.z);
    EXPECT_EQ(body.GetLinearMomentum().x, momentum.x);
    EXPECT_EQ(body.GetLinearMomentum().y, momentum.y);
    EXPECT_EQ(angular2.z, angular.z);
    EXPECT_NEAR(energy2, energy, 1e-4 * energy);
}

TEST(SceneTest, SpringPairKeepsItsTotalMomentum)
{
    Scene scene;
    Body& left = scene.AddBody(Vector(-1, 0, 0, 1), 1, Vector(1, 1, 1, 0));
    Body& right = scene.AddBody(Vector(1.5f, 0.3f, 0, 1), 0.5f, Vector(1, 1, 1, 0));
    Spring& spring = scene.Own<Spring>(scene.GetSimulator().CreateObject("Spring"));
    spring.SetParameters(50, 0, 1, 1, true, true);
    spring.SetBody(0, &left, Vector(0, 0, 0, 1), true);
    spring.SetBody(1, &right, Vector(0, 0, 0, 1), true);
    spring.Init();
    scene.AddSpring(&spring);
    Float largest = 0;
    for (SInt32 n = 0; n < 600; ++n)
    {
        scene.Tick(kH);
        const Vector total = left.GetLinearMomentum() + right.GetLinearMomentum();
        largest = std::max(largest, total.GetLength());
    }
    EXPECT_LT(largest, 1e-4f);
    EXPECT_GT(left.GetLinearVelocity().GetLength(), 0.1f);
}

// The stack with a twist and a hinge pendulum beside it, run twice from scratch.
std::vector<Matrix> RunMixedScene()
{
    GravityScene scene;
    for (SInt32 i = 0; i < 3; ++i)
    {
        scene.AddBody(Vector(0.01f * i, 0.5f + 1.001f * i, 0, 1), 1, Vector(1, 1, 1, 0));
    }
    UseRule(&CubeTowers, 1);
    for (SInt32 n = 0; n < 120; ++n)
    {
        scene.Tick(kH);
    }
    std::vector<Matrix> outputs;
    for (SInt32 i = 1; i <= 3; ++i)
    {
        outputs.push_back(scene.GetOutput(i));
    }
    return outputs;
}

// Two bobs hanging in a chain from a fixed point, both links ball joints, after a second of swinging from the side.
Vector RunChain(Bool jointsFirst)
{
    GravityScene scene;
    scene.SetJointsFirst(jointsFirst);
    Body& upper = scene.AddBody(Vector(1, 0, 0, 1), 1, Vector(0.2f, 0.2f, 0.2f, 0));
    Body& lower = scene.AddBody(Vector(2, 0, 0, 1), 0.5f, Vector(0.2f, 0.2f, 0.2f, 0));
    BallJoint& top = scene.Own<BallJoint>(scene.GetSimulator().CreateObject("BallJoint"));
    top.SetBody(0, nullptr, Vector(0, 0, 0, 1), true);
    top.SetBody(1, &upper, Vector(-1, 0, 0, 1), true);
    top.Init();
    BallJoint& link = scene.Own<BallJoint>(scene.GetSimulator().CreateObject("BallJoint"));
    link.SetBody(0, &upper, Vector(0.5f, 0, 0, 1), true);
    link.SetBody(1, &lower, Vector(-0.5f, 0, 0, 1), true);
    link.Init();
    scene.AddJoint(&top);
    scene.AddJoint(&link);
    for (SInt32 n = 1; n <= 60; ++n)
    {
        scene.Tick(kH);
    }
    return lower.GetPosition();
}

TEST(SceneTest, AChainMovesTheSameWhetherItsJointsOrItsBodiesComeFirst)
{
    // The joints that share the upper bob are solved as one system with their coupling through it, also when the
    // traversal reaches the joints before it pushes the bodies.
    const Vector bodiesFirst = RunChain(false);
    const Vector jointsFirst = RunChain(true);
    EXPECT_EQ(jointsFirst.x, bodiesFirst.x);
    EXPECT_EQ(jointsFirst.y, bodiesFirst.y);
    EXPECT_EQ(jointsFirst.z, bodiesFirst.z);
}

TEST(SceneTest, TheSameSceneRunsBitIdentically)
{
    const std::vector<Matrix> first = RunMixedScene();
    const std::vector<Matrix> second = RunMixedScene();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(std::memcmp(first[i].GetValues(), second[i].GetValues(), 16 * sizeof(Float)), 0) << i;
    }
}
} // namespace
} // namespace Vesk::Physics::Builtin
