#include "engine/physics/box_geometry.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/physics/tests/collision_fixture.h"
#include "engine/physics/tests/ode_geometry.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using Testing::CollisionFixture;
using Testing::ContactValues;

class SphereCollidersTest : public CollisionFixture
{
protected:
    SphereCollidersTest() : mSphere(&mSimulator), mOther(&mSimulator), mPlane(&mSimulator), mBox(&mSimulator) {}

    SphereGeometry mSphere;
    SphereGeometry mOther;
    PlaneGeometry mPlane;
    BoxGeometry mBox;
};

TEST_F(SphereCollidersTest, SphereSphere)
{
    BodyShape& a = Place(mSphere, Matrix());
    BodyShape& b = Place(mOther, At(1.5f, 0, 0));
    const std::vector<ContactValues> contacts = Collide(a, b);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].shape1, &a);
    EXPECT_VECTOR_NEAR(contacts[0].point, 0.75f, 0, 0, 1e-6f);
    EXPECT_EQ(contacts[0].point.w, 1);
    EXPECT_VECTOR_NEAR(contacts[0].normal, 1, 0, 0, 0);
    EXPECT_FLOAT_EQ(contacts[0].depth, -0.5f);
    EXPECT_TRUE(Collide(a, Place(mOther, At(2, 0, 0))).empty());
    // Concentric spheres still get a unit normal.
    const std::vector<ContactValues> concentric = Collide(a, Place(mOther, Matrix()));
    ASSERT_EQ(concentric.size(), 1u);
    EXPECT_FLOAT_EQ(concentric[0].normal.GetLength(), 1);
    EXPECT_FLOAT_EQ(concentric[0].depth, -2);
}

TEST_F(SphereCollidersTest, PlaneSphereInEitherOrder)
{
    BodyShape& plane = Place(mPlane, Matrix());
    BodyShape& sphere = Place(mSphere, At(0, 0.8f, 0));
    for (Bool planeFirst : {true, false})
    {
        SCOPED_TRACE(planeFirst);
        const std::vector<ContactValues> contacts = planeFirst ? Collide(plane, sphere) : Collide(sphere, plane);
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].shape1, &sphere);
        EXPECT_EQ(contacts[0].shape2, &plane);
        EXPECT_VECTOR_NEAR(contacts[0].point, 0, -0.1f, 0, 1e-6f);
        EXPECT_VECTOR_NEAR(contacts[0].normal, 0, -1, 0, 0);
        EXPECT_NEAR(contacts[0].depth, -0.2f, 1e-6f);
    }
    EXPECT_TRUE(Collide(plane, Place(mSphere, At(0, 1, 0))).empty());
}

TEST_F(SphereCollidersTest, BoxSphere)
{
    const struct
    {
        const Char* what;
        Float x;
        Float radius;
        Float depth;
        Float pointX;
    } rows[] = {
        // Outside: between the face point 0.5 and the deepest point 0.8 - 0.5.
        {"centre 0.3 outside the +x face", 0.8f, 0.5f, -0.2f, 0.4f},
        // Inside: the centre is 0.1 below the face; between the face and the deepest point 0.4 - 0.25.
        {"centre 0.1 inside the +x face", 0.4f, 0.25f, -0.35f, 0.325f},
        // Equal distances to all faces: x wins, upper face because 0 is not below 0.
        {"centre at the box centre", 0, 0.25f, -0.75f, 0.125f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mSphere.SetRadius(row.radius);
        BodyShape& box = Place(mBox, Matrix());
        BodyShape& sphere = Place(mSphere, At(row.x, 0, 0));
        for (Bool boxFirst : {true, false})
        {
            const std::vector<ContactValues> contacts = boxFirst ? Collide(box, sphere) : Collide(sphere, box);
            ASSERT_EQ(contacts.size(), 1u);
            EXPECT_EQ(contacts[0].shape1, &box);
            EXPECT_VECTOR_NEAR(contacts[0].normal, 1, 0, 0, 0);
            EXPECT_NEAR(contacts[0].depth, row.depth, 1e-6f);
            EXPECT_VECTOR_NEAR(contacts[0].point, row.pointX, 0, 0, 1e-6f);
        }
    }
    mSphere.SetRadius(0.5f);
    EXPECT_TRUE(Collide(Place(mBox, Matrix()), Place(mSphere, At(1.0f, 0, 0))).empty());
}

TEST_F(SphereCollidersTest, BoxOnPlaneTouchesWithItsLowCorners)
{
    BodyShape& plane = Place(mPlane, Matrix());
    const Double tilt[4] = {std::cos(M_PI / 36), 0, 0, std::sin(M_PI / 36)};
    const struct
    {
        const Char* what;
        Matrix pose;
        size_t contacts;
    } rows[] = {{"flat, 0.1 deep", At(0, 0.4f, 0), 4},
                {"flat, 0.1 above", At(0, 0.6f, 0), 0},
                {"tilted, one edge down", Testing::MakePose(tilt, Vector(0, 0.5f, 0, 1)), 2}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyShape& box = Place(mBox, row.pose);
        const std::vector<ContactValues> contacts = Collide(plane, box);
        ASSERT_EQ(contacts.size(), row.contacts);
        for (const ContactValues& contact : contacts)
        {
            EXPECT_EQ(contact.shape1, &box);
            EXPECT_VECTOR_NEAR(contact.normal, 0, -1, 0, 0);
            EXPECT_LT(contact.depth, 0);
            // Halfway between the corner and its foot on the plane.
            EXPECT_NEAR(contact.point.y, contact.depth / 2, 1e-6f);
        }
    }
}

TEST_F(SphereCollidersTest, AgreeWithOdeOnDepthAndNormal)
{
    Testing::InitialiseOde();
    dGeomID odeSphere = dCreateSphere(nullptr, 1);
    dGeomID odeOther = dCreateSphere(nullptr, 1);
    dGeomID odeBox = dCreateBox(nullptr, 1, 1, 1);
    std::mt19937 random(7);
    std::uniform_real_distribution<Float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<Float> extent(0.2f, 1.5f);
    UInt32 touching[3] = {0, 0, 0};
    for (UInt32 n = 0; n < 2000; ++n)
    {
        SCOPED_TRACE(n);
        const Float radius = extent(random);
        const Float otherRadius = extent(random);
        const Vector size(extent(random), extent(random), extent(random), 0);
        Double q[4];
        Testing::RandomRotation(random, q);
        const Vector position(unit(random), unit(random), unit(random), 1);
        const Matrix spherePose = At(position.x, position.y, position.z);
        const Matrix otherPose = At(unit(random), unit(random), unit(random));
        const Matrix boxPose = Testing::MakePose(q, Vector(unit(random), unit(random), unit(random), 1));
        mSphere.SetRadius(radius);
        mOther.SetRadius(otherRadius);
        mBox.SetSize(size);
        dGeomSphereSetRadius(odeSphere, radius);
        dGeomSphereSetRadius(odeOther, otherRadius);
        dGeomBoxSetLengths(odeBox, size.x, size.y, size.z);
        Testing::SetOdePose(odeSphere, spherePose);
        Testing::SetOdePose(odeOther, otherPose);
        Testing::SetOdePose(odeBox, boxPose);
        // The plane y = 0 through a plane body at the origin.
        dGeomID odePlane = dCreatePlane(nullptr, 0, 1, 0, 0);
        BodyShape& sphere = Place(mSphere, spherePose);
        const std::pair<std::vector<ContactValues>, std::vector<ContactValues>> pairs[3] = {
            {Collide(sphere, Place(mOther, otherPose)), Testing::OdeContacts(odeSphere, odeOther)},
            {Collide(sphere, Place(mPlane, Matrix())), Testing::OdeContacts(odeSphere, odePlane)},
            {Collide(Place(mBox, boxPose), sphere), Testing::OdeContacts(odeBox, odeSphere)}};
        dGeomDestroy(odePlane);
        for (UInt32 kind = 0; kind < 3; ++kind)
        {
            SCOPED_TRACE(kind);
            const auto& [engine, ode] = pairs[kind];
            ASSERT_EQ(engine.size(), ode.size());
            if (engine.empty())
            {
                continue;
            }
            ++touching[kind];
            EXPECT_NEAR(engine[0].depth, ode[0].depth, 1e-4f);
            EXPECT_LT((engine[0].normal - ode[0].normal).GetLength(), 1e-4f);
        }
    }
    for (UInt32 count : touching)
    {
        EXPECT_GT(count, 0u);
    }
    dGeomDestroy(odeSphere);
    dGeomDestroy(odeOther);
    dGeomDestroy(odeBox);
}
} // namespace
} // namespace Vesk::Physics::Builtin
