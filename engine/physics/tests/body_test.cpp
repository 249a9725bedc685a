#include "engine/physics/body.h"

#include "engine/physics/simulator.h"
#include "engine/physics/tests/physics_scene.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr Double kPi = 3.141592653589793;

void ExpectVector(const Vector& actual, Float x, Float y, Float z, Float w, const char* what)
{
    EXPECT_NEAR(actual.x, x, 1e-5) << what;
    EXPECT_NEAR(actual.y, y, 1e-5) << what;
    EXPECT_NEAR(actual.z, z, 1e-5) << what;
    EXPECT_NEAR(actual.w, w, 1e-5) << what;
}

class BodyTest : public testing::Test
{
protected:
    BodyTest() : mBody(&mSimulator) { mBody.SetTransformOutput(&mOutput); }

    Simulator mSimulator;
    Body mBody;
    Matrix mOutput;
};

TEST_F(BodyTest, UnitCubeInertiaIsTheBoxsDividedByRootTwo)
{
    ASSERT_TRUE(mBody.Init());
    const Float expected = static_cast<Float>(1.0 / 6.0 / std::sqrt(2.0));
    for (UInt32 axis = 0; axis < 3; ++axis)
    {
        EXPECT_NEAR(mBody.GetInertia().Get(axis, axis), expected, 1e-7);
        EXPECT_NEAR(mBody.GetInverseInertia().Get(axis, axis), 1 / expected, 1e-4);
    }
    EXPECT_NEAR(expected, 0.117851f, 1e-6);
}

TEST_F(BodyTest, ForceOperationsSplitIntoLinearAndAngularParts)
{
    struct Case
    {
        const char* what;
        Bool (Body::*operation)(const Vector&, const Vector&);
        Bool forceEffect;
        Vector force;
        Vector torque;
    };
    const Case cases[] = {
        {"at position", &Body::AddForceAtPosition, true, Vector(0, 10, 0, 0), Vector(0, 0, 10, 0)},
        {"linear only", &Body::AddLinearForceAtPosition, true, Vector(0, 10, 0, 0), Vector(0, 0, 0, 0)},
        {"angular only", &Body::AddAngularForceAtPosition, true, Vector(0, 0, 0, 0), Vector(0, 0, 10, 0)},
        {"force effect off", &Body::AddForceAtPosition, false, Vector(0, 0, 0, 0), Vector(0, 0, 10, 0)},
    };
    Matrix place;
    place.SetTranslationComponent(2, 3, 4);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mBody.SetTransform(place);
                                 mBody.ClearForceAndTorque();
                                 mBody.SetForceEffectEnabled(c.forceEffect);
                                 EXPECT_TRUE((mBody.*c.operation)(Vector(3, 3, 4, 1), Vector(0, 10, 0, 0)));
                                 ExpectVector(mBody.GetForce(), c.force.x, c.force.y, c.force.z, 0, "force");
                                 ExpectVector(mBody.GetTorque(), c.torque.x, c.torque.y, c.torque.z, 0, "torque");
                             });
}

TEST_F(BodyTest, LocalForcesAreTurnedByTheTransformOutput)
{
    // A quarter turn about z: local x is world y.
    mOutput.SetRotation(0, 0, 1.5707964f, Matrix::kOrderZYX);
    mBody.AddLocalForceAtLocalPosition(Vector(1, 0, 0, 1), Vector(0, 0, 5, 0));
    ExpectVector(mBody.GetForce(), 0, 0, 5, 0, "force");
    // lever (0, 1, 0) x (0, 0, 5) = (5, 0, 0)
    ExpectVector(mBody.GetTorque(), 5, 0, 0, 0, "torque");
}

TEST_F(BodyTest, IntegrateIsSemiImplicitEuler)
{
    mBody.SetInverseMass(0.5f);
    mBody.Init();
    mBody.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(2, 0, 0, 0));
    ASSERT_TRUE(mBody.Integrate(0.5f));
    ExpectVector(mBody.GetLinearMomentum(), 1, 0, 0, 0, "momentum");
    ExpectVector(mBody.GetLinearVelocity(), 0.5f, 0, 0, 0, "velocity");
    ExpectVector(mBody.GetPosition(), 0.25f, 0, 0, 1, "position");
    EXPECT_FLOAT_EQ(mOutput.Get(0, 3), 0.25f);
    EXPECT_NE(mOutput.GetFlags() & Matrix::kFlagTranslation, 0);
}

TEST_F(BodyTest, FirstIntegrationTurnsTheTorqueThroughTheBodysOwnInertia)
{
    // A torque given before the first step (a push from the graph in the first tick) spins the body as much as
    // the same torque does later: the world tensor is the body's from Init on, not the identity.
    mBody.Init();
    mBody.AddAngularForceAtPosition(Vector(1, 0, 0, 1), Vector(0, 0, 1, 0)); // torque (0, -1, 0)
    mBody.Integrate(1);
    // 1 / 0.117851 about every axis of a unit cube.
    EXPECT_NEAR(mBody.GetAngularVelocity().y, -1 / 0.117851f, 1e-3);

    // A body placed turned gets the tensor of its placement: a 1 x 2 x 4 box turned by 90 degrees about z swaps
    // its x and y moments.
    Body box(&mSimulator);
    box.SetSize(Vector(1, 2, 4, 0));
    box.Init();
    Matrix turned;
    turned.SetRotation(0, 0, Float(kPi / 2), Matrix::kOrderZYX);
    box.SetTransform(turned);
    box.SetTransformOutput(&turned);
    box.AddAngularForceAtPosition(Vector(1, 0, 0, 1), Vector(0, 0, -1, 0)); // torque (0, 1, 0)
    box.Integrate(1);
    // About world y lies the box's x axis: I_xx = (4 + 16) / 12 / sqrt(2).
    EXPECT_NEAR(box.GetAngularVelocity().y, 12 * std::sqrt(2.0f) / 20, 2e-3);
}

TEST_F(BodyTest, DragOpposesTheVelocityQuadratically)
{
    mBody.Init();
    mBody.AddLinearForceAtPosition(Vector(Vector::kZero), Vector(3, 4, 0, 0));
    mBody.Integrate(1);
    mBody.ClearForceAndTorque();
    mBody.SetDragCoefficient(0.4f);
    mBody.ApplyDrag();
    // 0.4 * 0.5 * |(3, 4, 0)| * (3, 4, 0)
    ExpectVector(mBody.GetForce(), -3, -4, 0, 0, "drag");
}

TEST_F(BodyTest, ShapeRecordsArePooled)
{
    Testing::PlacedGeometry geometry(&mSimulator, 0.5f);
    const Matrix identity;
    const Vector unit(1, 1, 1, 0);
    mBody.AddGeometry(&geometry, &mBody, nullptr, 0, identity, unit);
    mBody.AddGeometry(&geometry, &mBody, nullptr, 0, identity, unit);
    ASSERT_EQ(mBody.GetNumberOfShapes(), 2);
    EXPECT_EQ(mBody.GetShape(0)->GetSurfaceCount(), 1u);
    EXPECT_EQ(mBody.GetShape(0)->surfaces[0], nullptr);
    EXPECT_EQ(mBody.GetShape(0)->rootBody, &mBody);
    EXPECT_NE(mBody.GetShape(0)->id, mBody.GetShape(1)->id);
    mBody.ClearGeometries();
    EXPECT_EQ(mBody.GetNumberOfShapes(), 0);
    mBody.AddGeometry(&geometry, nullptr, nullptr, 0, identity, Vector(2, 1, 1, 0));
    mBody.AddGeometry(&geometry, nullptr, nullptr, 0, identity, unit);
    EXPECT_EQ(mBody.GetNumberOfShapesCreated(), 2u);
    EXPECT_NE(mBody.GetShape(0)->scaleTransform.GetFlags() & Matrix::kFlagScale, 0);
    EXPECT_EQ(mBody.GetShape(1)->scaleTransform.GetFlags() & Matrix::kFlagScale, 0);
    EXPECT_FLOAT_EQ(mBody.GetShape(0)->inverseScaleTransform.Get(0, 0), 0.5f);
}

// A geometry whose shapes have no extent.
class EmptyGeometry : public Geometry
{
public:
    explicit EmptyGeometry(ISimulator* simulator) : Geometry(simulator, kTypePoint) {}
    void UpdateShape(BodyShape& shape, const Matrix&, const Vector&, const Vector&) override
    {
        shape.boundingBox = Math::Box<Float>();
    }
};

TEST_F(BodyTest, BoundsComeFromTheShapes)
{
    mBody.Init();
    // Neither shapes nor children: the bounds stay as they were.
    mBody.UpdateBounds();
    EXPECT_EQ(mBody.GetBoundingSphereFlags(), 1u);

    EmptyGeometry empty(&mSimulator);
    const Matrix identity;
    mBody.AddGeometry(&empty, &mBody, nullptr, 0, identity, Vector(1, 1, 1, 0));
    mBody.Integrate(0.1f);
    EXPECT_TRUE(mBody.GetBoundingBox().IsEmpty());
    ExpectVector(mBody.GetBoundingSphereCentre(), 0, 0, 0, 1, "empty centre");
    EXPECT_EQ(mBody.GetBoundingSphereRadius(), 0.0f);

    Testing::PlacedGeometry placed(&mSimulator, 1);
    mBody.AddGeometry(&placed, &mBody, nullptr, 0, identity, Vector(1, 1, 1, 0));
    mBody.Integrate(0.1f);
    EXPECT_FALSE(mBody.GetBoundingBox().IsEmpty());
    EXPECT_EQ(mBody.GetBoundingSphereFlags(), 0u);
    EXPECT_NEAR(mBody.GetBoundingSphereRadius(), std::sqrt(3.0f), 1e-5);
}

TEST_F(BodyTest, ZeroInverseMassIsImmovable)
{
    mBody.SetInverseMass(0);
    mBody.Init();
    EXPECT_TRUE(mBody.IsImmovable());
    mBody.Integrate(1);
    mBody.AddForceAtPosition(Vector(1, 0, 0, 1), Vector(0, 100, 0, 0));
    mBody.Integrate(1);
    ExpectVector(mBody.GetLinearVelocity(), 0, 0, 0, 0, "linear");
    ExpectVector(mBody.GetAngularVelocity(), 0, 0, 0, 0, "angular");
    ExpectVector(mBody.GetPosition(), 0, 0, 0, 1, "position");
}
} // namespace
} // namespace Vesk::Physics::Builtin
