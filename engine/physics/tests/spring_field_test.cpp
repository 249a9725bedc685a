#include "engine/physics/plane_field.h"
#include "engine/physics/sphere_field.h"
#include "engine/physics/spring.h"

#include "engine/physics/body.h"
#include "engine/physics/simulator.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace Vesk::Physics::Builtin
{
namespace
{
class ForceTest : public testing::Test
{
protected:
    ForceTest() : mBody0(&mSimulator), mBody1(&mSimulator)
    {
        Place(mBody0, mOutput0, 0);
        Place(mBody1, mOutput1, 3);
    }
    static void Place(Body& body, Matrix& output, Float x)
    {
        body.SetTriggerGroups(1);
        body.Init();
        output.SetTranslationComponent(x, 0, 0);
        body.SetTransform(output);
        body.SetTransformOutput(&output);
    }
    void Clear()
    {
        mBody0.ClearForceAndTorque();
        mBody1.ClearForceAndTorque();
    }

    Simulator mSimulator;
    Body mBody0;
    Body mBody1;
    Matrix mOutput0;
    Matrix mOutput1;
};

TEST_F(ForceTest, SpringActsOnlyOutsideItsRange)
{
    Spring spring(&mSimulator);
    spring.SetBody(0, &mBody0, Vector(0, 0, 0, 1), true);
    spring.SetBody(1, &mBody1, Vector(0, 0, 0, 1), true);
    ASSERT_TRUE(spring.Init());
    EXPECT_FLOAT_EQ(spring.GetLength(), 3);
    struct Case
    {
        const char* what;
        Float minimum;
        Float maximum;
        Float force0; // x force on body 0
    };
    const Case cases[] = {
        {"defaults: any length pulls", 0, 0, 30},
        {"stretched past the maximum pulls", 1, 2, 10},
        {"within the range is slack", 1, 4, 0},
        {"compressed below the minimum pushes", 4, 5, -10},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Clear();
                                 spring.SetParameters(10, 0, c.minimum, c.maximum, true, true);
                                 spring.ApplyForces();
                                 EXPECT_FLOAT_EQ(mBody0.GetForce().x, c.force0);
                                 EXPECT_FLOAT_EQ(mBody1.GetForce().x, -c.force0);
                             });
}

TEST_F(ForceTest, SpringWithoutForceEffectStillTurnsAndDamps)
{
    Spring spring(&mSimulator);
    spring.SetBody(0, &mBody0, Vector(0, 1, 0, 1), true);
    spring.SetBody(1, nullptr, Vector(Vector::kZero), true);
    const Matrix place;
    spring.SetIslandTransform(&place);
    spring.Init();
    spring.SetParameters(10, 2, 0, 0, false, false);
    mBody0.AddAngularForceAtPosition(Vector(1, 0, 0, 1), Vector(0, 0, 1, 0));
    mBody0.Integrate(1);
    Clear();
    spring.ApplyForces();
    // Pulled from (0, 1, 0) toward the origin: force (0, -10, 0) at lever (0, 1, 0) gives no torque, so only the
    // angular damping -2 * omega remains, and no force.
    EXPECT_EQ(mBody0.GetForce().y, 0.0f);
    EXPECT_FLOAT_EQ(mBody0.GetTorque().y, -2 * mBody0.GetAngularVelocity().y);
}

TEST_F(ForceTest, FieldsSkipImmovableAndForeignBodies)
{
    SphereField field(&mSimulator);
    field.SetFactors(5, 0, 0);
    field.SetType(IEnums::FieldType::FORCE);
    Body fixed(&mSimulator);
    fixed.SetTriggerGroups(1);
    fixed.SetInverseMass(0);
    fixed.Init();
    field.ApplyToBody(fixed);
    EXPECT_EQ(fixed.GetForce().x, 0.0f);
    field.SetInfluenceGroups(2);
    field.ApplyToBody(mBody1);
    EXPECT_EQ(mBody1.GetForce().x, 0.0f);
    field.SetInfluenceGroups(1);
    field.ApplyToBody(mBody1);
    EXPECT_FLOAT_EQ(mBody1.GetForce().x, 5);
    // At the centre nothing acts.
    field.ApplyToBody(mBody0);
    EXPECT_EQ(mBody0.GetForce().x, 0.0f);
}

TEST_F(ForceTest, SphereFieldFallsOffWithDistance)
{
    SphereField field(&mSimulator);
    field.SetType(IEnums::FieldType::FORCE);
    field.SetFactors(1, 3, 9);
    field.ApplyToBody(mBody1);
    // r = 3: 9 / 9 + 3 / 3 + 1, pointing away from the centre.
    EXPECT_FLOAT_EQ(mBody1.GetForce().x, 3);
    EXPECT_EQ(mBody1.GetTorque().z, 0.0f);
}

TEST_F(ForceTest, AccelerationFieldGivesEveryMassTheSameAcceleration)
{
    PlaneField gravity(&mSimulator);
    gravity.SetFactors(-9.81f, 0, 0);
    mBody1.SetInverseMass(0.25f);
    gravity.ApplyToBody(mBody0);
    gravity.ApplyToBody(mBody1);
    EXPECT_FLOAT_EQ(mBody0.GetForce().y * mBody0.GetInverseMass(), -9.81f);
    EXPECT_FLOAT_EQ(mBody1.GetForce().y * mBody1.GetInverseMass(), -9.81f);
}

TEST_F(ForceTest, PlaneFieldFollowsItsNodesOrientation)
{
    PlaneField field(&mSimulator);
    field.SetType(IEnums::FieldType::FORCE);
    Matrix turned;
    turned.SetRotation(0, 0, 1.5707964f, Matrix::kOrderZYX); // y turns into -x
    field.SetIslandTransform(&turned);
    EXPECT_NEAR(field.GetNormal().x, -1, 1e-3);
    Matrix moved;
    moved.SetFlags(0);
    moved.SetTranslationComponent(0, 2, 0);
    field.SetIslandTransform(&moved);
    EXPECT_EQ(field.GetNormal().y, 1.0f);
    EXPECT_EQ(field.GetPoint().y, 2.0f);
    // Linear factor: strength linear / distance + constant, the body 2 below the plane.
    field.SetFactors(1, 4, 0);
    field.ApplyToBody(mBody0);
    EXPECT_FLOAT_EQ(mBody0.GetForce().y, -1);
}
} // namespace
} // namespace Vesk::Physics::Builtin
