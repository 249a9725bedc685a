#include "engine/physics/box_geometry.h"
#include "engine/physics/tests/collision_fixture.h"
#include "engine/physics/tests/ode_geometry.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using Testing::CollisionFixture;
using Testing::ContactValues;

class BoxBoxTest : public CollisionFixture
{
protected:
    BoxBoxTest() : mA(&mSimulator), mB(&mSimulator) {}

    BoxGeometry mA;
    BoxGeometry mB;
};

TEST_F(BoxBoxTest, FaceContactsOfAlignedBoxes)
{
    const struct
    {
        const Char* what;
        Float distance;
        size_t contacts;
        Float depth;
    } rows[] = {{"overlapping by 0.1", 0.9f, 4, -0.1f}, {"touching", 1.0f, 4, 0}, {"apart by 0.1", 1.1f, 0, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        BodyShape& a = Place(mA, Matrix());
        BodyShape& b = Place(mB, At(row.distance, 0, 0));
        const std::vector<ContactValues> contacts = Collide(a, b);
        ASSERT_EQ(contacts.size(), row.contacts);
        for (const ContactValues& contact : contacts)
        {
            EXPECT_EQ(contact.shape1, &a);
            EXPECT_EQ(contact.shape2, &b);
            EXPECT_NEAR(contact.point.x, row.distance - 0.5f, 1e-6f);
            EXPECT_NEAR(std::fabs(contact.point.y), 0.5f, 1e-6f);
            EXPECT_NEAR(std::fabs(contact.point.z), 0.5f, 1e-6f);
            EXPECT_VECTOR_NEAR(contact.normal, 1, 0, 0, 1e-6f);
            EXPECT_NEAR(contact.depth, row.depth, 1e-6f);
        }
    }
}

TEST_F(BoxBoxTest, ReferenceBoxBKeepsAAsShapeOneAndTheNormalFromAToB)
{
    // A, tilted by 10 degrees about x, rests on the larger B: B's top face is the axis of least penetration.
    mB.SetSize(4, 4, 4);
    const Double tilt[4] = {std::cos(M_PI / 36), std::sin(M_PI / 36), 0, 0};
    BodyShape& a = Place(mA, Testing::MakePose(tilt, Vector(0, 2.4f, 0, 1)));
    BodyShape& b = Place(mB, Matrix());
    const std::vector<ContactValues> contacts = Collide(a, b);
    ASSERT_EQ(contacts.size(), 4u);
    for (const ContactValues& contact : contacts)
    {
        EXPECT_EQ(contact.shape1, &a);
        EXPECT_EQ(contact.shape2, &b);
        EXPECT_VECTOR_NEAR(contact.normal, 0, -1, 0, 1e-6f);
        // The points lie on A's bottom face, their depth below B's top.
        EXPECT_NEAR(contact.depth, contact.point.y - 2, 1e-5f);
        EXPECT_LT(contact.depth, 0);
    }
}

TEST_F(BoxBoxTest, CrossedEdgesGiveOneContactBetweenTheEdges)
{
    const Double turnX[4] = {std::cos(M_PI / 8), std::sin(M_PI / 8), 0, 0};
    const Double turnY[4] = {std::cos(M_PI / 8), 0, std::sin(M_PI / 8), 0};
    // A's top edges run along x, B's edges along y; both reach sqrt(0.5) from their centres along z, where they
    // cross at right angles.
    BodyShape& a = Place(mA, Testing::MakePose(turnX, Vector(0, 0, 0, 1)));
    BodyShape& b = Place(mB, Testing::MakePose(turnY, Vector(0, 0, 1.4f, 1)));
    const std::vector<ContactValues> contacts = Collide(a, b);
    ASSERT_EQ(contacts.size(), 1u);
    const Float expectedDepth = 1.4f - 2 * std::sqrt(0.5f);
    EXPECT_NEAR(contacts[0].depth, expectedDepth, 1e-5f);
    EXPECT_VECTOR_NEAR(contacts[0].normal, 0, 0, 1, 1e-5f);
    EXPECT_VECTOR_NEAR(contacts[0].point, 0, 0, 0.7f, 1e-5f);
}

TEST_F(BoxBoxTest, AgreesWithOdeOnRandomPairs)
{
    Testing::InitialiseOde();
    dGeomID odeA = dCreateBox(nullptr, 1, 1, 1);
    dGeomID odeB = dCreateBox(nullptr, 1, 1, 1);
    std::mt19937 random(41);
    std::uniform_real_distribution<Float> size(0.2f, 2.0f);
    std::uniform_real_distribution<Float> unit(-1.0f, 1.0f);
    UInt32 separated = 0;
    UInt32 faceCases = 0;
    for (UInt32 n = 0; n < 10000; ++n)
    {
        const Vector sizeA(size(random), size(random), size(random), 0);
        const Vector sizeB(size(random), size(random), size(random), 0);
        Double qa[4];
        Double qb[4];
        Testing::RandomRotation(random, qa);
        Testing::RandomRotation(random, qb);
        const Vector positionA(unit(random), unit(random), unit(random), 1);
        const Float reach = 0.5f * (sizeA.GetLength() + sizeB.GetLength());
        const Vector positionB = positionA + Vector(unit(random), unit(random), unit(random), 0) * reach;
        const Matrix poseA = Testing::MakePose(qa, positionA);
        const Matrix poseB = Testing::MakePose(qb, positionB);
        mA.SetSize(sizeA);
        mB.SetSize(sizeB);
        BodyShape& a = Place(mA, poseA);
        BodyShape& b = Place(mB, poseB);
        const std::vector<ContactValues> engine = Collide(a, b);
        dGeomBoxSetLengths(odeA, sizeA.x, sizeA.y, sizeA.z);
        dGeomBoxSetLengths(odeB, sizeB.x, sizeB.y, sizeB.z);
        Testing::SetOdePose(odeA, poseA);
        Testing::SetOdePose(odeB, poseB);
        const std::vector<ContactValues> ode = Testing::OdeContacts(odeA, odeB);
        SCOPED_TRACE(n);
        ASSERT_EQ(engine.empty(), ode.empty());
        if (engine.empty())
        {
            ++separated;
            continue;
        }
        EXPECT_LT((engine[0].normal - ode[0].normal).GetLength(), 1e-3f);
        if (engine.size() == 1 && ode.size() == 1)
        {
            // Edge against edge (or a single clipped point): one contact at the same place.
            EXPECT_LT((engine[0].point - ode[0].point).GetLength(), 1e-3f);
            continue;
        }
        ++faceCases;
        ASSERT_EQ(engine.size(), ode.size());
        for (const ContactValues& contact : engine)
        {
            Bool found = false;
            for (const ContactValues& reference : ode)
            {
                if ((contact.point - reference.point).GetLength() < 1e-3f &&
                    std::fabs(contact.depth - reference.depth) < 1e-3f)
                {
                    found = true;
                }
            }
            EXPECT_TRUE(found) << contact.point.x << " " << contact.point.y << " " << contact.point.z;
        }
    }
    // Both outcomes and the face cases were exercised.
    EXPECT_GT(separated, 0u);
    EXPECT_GT(faceCases, 0u);
    dGeomDestroy(odeA);
    dGeomDestroy(odeB);
}
} // namespace
} // namespace Vesk::Physics::Builtin
