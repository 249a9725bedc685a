#include "engine/physics/collision_detector.h"

#include "engine/physics/body.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_table.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/point_geometry.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/physics/tests/collision_fixture.h"

#include <deque>

namespace Vesk::Physics::Builtin
{
namespace
{
using Testing::CollisionFixture;

class CollisionDetectorTest : public CollisionFixture
{
protected:
    CollisionDetectorTest() : mDetector(&mSimulator), mFlat(&mSimulator), mPoint(&mSimulator), mBall(&mSimulator)
    {
        mDetector.Init();
        // A flat box whose bounding box is 6 x 8 x 0: a bounding sphere of radius exactly 5.
        mFlat.SetSize(3, 4, 0);
        mBall.SetRadius(0.5f);
    }
    ~CollisionDetectorTest() override { mDetector.DeInit(); }

    // A body at the position carrying the geometry, its shapes and bounds up to date.
    Body& AddBody(Geometry& geometry, Float x, Float y = 0, Body* parent = nullptr)
    {
        Body& body = mBodies.emplace_back(&mSimulator);
        body.SetTriggerGroups(1);
        body.SetResponseGroups(1);
        body.AddGeometry(&geometry, parent != nullptr ? parent : &body, nullptr, 0, Matrix(), Vector(1, 1, 1, 0));
        if (parent != nullptr)
        {
            body.SetParent(parent);
        }
        Place(body, x, y);
        return body;
    }
    static void Place(Body& body, Float x, Float y)
    {
        const Vector zero(Vector::kZero);
        body.UpdateGeometries(At(x, y, 0), zero, zero);
        body.UpdateBounds();
    }
    void Run()
    {
        mSimulator.GetDefaultIsland()->BeginStep();
        mDetector.Reset();
        for (Body& body : mBodies)
        {
            if (body.GetParent() == nullptr)
            {
                mDetector.AddBody(&body);
            }
        }
        mDetector.Collide();
    }

    CollisionDetector mDetector;
    BoxGeometry mFlat;
    PointGeometry mPoint;
    SphereGeometry mBall;
    std::deque<Body> mBodies;
};

TEST_F(CollisionDetectorTest, BroadPhasePairsOnlyOverlappingSpheres)
{
    const struct
    {
        const Char* what;
        Float first;
        Float second;
        Bool pointFirst;
        Bool pointSecond;
        SInt32 pairs;
    } rows[] = {
        {"just touching", 0, 10, false, false, 0},
        {"overlapping a little", 0, 9.99f, false, false, 1},
        {"same distance, opposite sides", 20, -20, false, false, 0},
        {"a point inside a sphere", 0, 4, false, true, 1},
        {"a point outside a sphere", 0, 6, false, true, 0},
        {"two points at one place", 3, 3, true, true, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mBodies.clear();
        AddBody(row.pointFirst ? static_cast<Geometry&>(mPoint) : mFlat, row.first);
        AddBody(row.pointSecond ? static_cast<Geometry&>(mPoint) : mFlat, row.second);
        Run();
        ASSERT_EQ(mDetector.GetNumberOfCandidatePairs(), row.pairs);
        if (row.pairs == 1 && row.pointSecond)
        {
            // The point event comes after the sphere's begin: the point's body is the first of the pair.
            EXPECT_EQ(mDetector.GetCandidate(0, 0), &mBodies[1]);
        }
    }
}

TEST_F(CollisionDetectorTest, GroupsDecideWhichShapePairsCollide)
{
    const struct
    {
        const Char* what;
        UInt32 triggerA, responseA, triggerB, responseB;
        Bool collides;
    } rows[] = {
        {"trigger only on both", 1, 0, 1, 0, false},
        {"A triggers what B responds to", 1, 0, 0, 1, true},
        {"B triggers what A responds to", 0, 2, 2, 0, true},
        {"different groups", 1, 1, 2, 2, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mBodies.clear();
        Body& a = AddBody(mBall, 0);
        Body& b = AddBody(mBall, 0.8f);
        a.SetTriggerGroups(row.triggerA);
        a.SetResponseGroups(row.responseA);
        b.SetTriggerGroups(row.triggerB);
        b.SetResponseGroups(row.responseB);
        Run();
        EXPECT_EQ(mDetector.GetNumberOfColliders(), row.collides ? 1 : 0);
        EXPECT_EQ(mSimulator.GetDefaultIsland()->GetNumberOfContacts(), row.collides ? 1 : 0);
    }
}

TEST_F(CollisionDetectorTest, ChildShapesFollowTheirParentsAndCollidersAreReused)
{
    PlaneGeometry plane(&mSimulator);
    SphereGeometry childBall(&mSimulator);
    childBall.SetRadius(0.5f);
    Body& ground = AddBody(plane, 0, 0);
    Body& parent = AddBody(mBall, 0, 0.4f);
    Body& child = AddBody(childBall, 0, 0.4f, &parent);
    Place(parent, 0, 0.4f);
    Run();
    // The plane collides with the parent's sphere, then with the child's.
    ASSERT_EQ(mDetector.GetNumberOfColliders(), 2);
    ASSERT_EQ(mSimulator.GetDefaultIsland()->GetNumberOfContacts(), 2);
    EXPECT_EQ(mSimulator.GetDefaultIsland()->GetContactJoint(0)->GetShape(0), parent.GetShape(0));
    EXPECT_EQ(mSimulator.GetDefaultIsland()->GetContactJoint(1)->GetShape(0), child.GetShape(0));
    EXPECT_EQ(mSimulator.GetDefaultIsland()->GetContactJoint(0)->GetShape(1), ground.GetShape(0));
    Collider* first = mDetector.GetCollider(0);
    Collider* second = mDetector.GetCollider(1);
    EXPECT_NE(first, second);
    // Both went back to their pool; the next step takes them again instead of cloning.
    Run();
    EXPECT_TRUE((mDetector.GetCollider(0) == first && mDetector.GetCollider(1) == second) ||
                (mDetector.GetCollider(0) == second && mDetector.GetCollider(1) == first));
}

TEST_F(CollisionDetectorTest, PointsAndPlanePairsWithoutColliderMakeNoContacts)
{
    PlaneGeometry plane(&mSimulator);
    PlaneGeometry otherPlane(&mSimulator);
    AddBody(plane, 0);
    AddBody(otherPlane, 0, 1);
    AddBody(mPoint, 0, -1);
    Run();
    EXPECT_EQ(mDetector.GetNumberOfCandidatePairs(), 3);
    EXPECT_EQ(mSimulator.GetDefaultIsland()->GetNumberOfContacts(), 0);
    for (SInt32 i = 0; i < mDetector.GetNumberOfColliders(); ++i)
    {
        EXPECT_EQ(mDetector.GetCollider(i), nullptr);
    }
}
} // namespace
} // namespace Vesk::Physics::Builtin
