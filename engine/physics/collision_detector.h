// Vesk::Physics::Builtin::CollisionDetector: the built-in collision detection of an island. Per step the island
// resets it, adds its bodies and lets it Collide:
//   1. broad phase: a sweep over the bodies' bounding spheres by their distance from the world origin, then an
//      exact sphere test, gives candidate pairs of bodies;
//   2. each pair expands into pairs of shapes (a body's own shapes, then its child bodies' depth first), kept when
//      the trigger groups of either body meet the response groups of the other;
//   3. the collider table gives each shape pair its pair collider, which makes the contact joints.
// Event and pair records, and the colliders in the table's pools, are reused from step to step.
#pragma once

#include "engine/base/array.h"
#include "engine/physics/i_collision_detector.h"

namespace Vesk::Physics::Builtin
{
class BodyShape;
class Collider;
class ColliderTable;

class CollisionDetector : public ICollisionDetector
{
public:
    explicit CollisionDetector(Simulator* simulator) : mSimulator(simulator) {}
    ~CollisionDetector() override;
    CollisionDetector(const CollisionDetector&) = delete;
    CollisionDetector& operator=(const CollisionDetector&) = delete;

    Bool Init() override;
    Bool DeInit() override;
    void Reset() override;
    UInt32 AddBody(Body* body) override;
    void Collide() override;

    ColliderTable* GetColliderTable() const { return mTable; }
    // The candidate pairs and the colliders of the last Collide (a null collider where a shape pair has none).
    SInt32 GetNumberOfCandidatePairs() const { return mPairs.GetCount(); }
    Body* GetCandidate(SInt32 pair, UInt32 side) const { return side == 0 ? mPairs[pair].first : mPairs[pair].second; }
    SInt32 GetNumberOfColliders() const { return mColliders.GetCount(); }
    Collider* GetCollider(SInt32 index) const { return mColliders[index]; }

    static ICollisionDetector* Create(Simulator& simulator) { return new CollisionDetector(&simulator); }

    struct SweepEvent
    {
        static constexpr UInt32 kBegin = 0;
        static constexpr UInt32 kEnd = 1;
        static constexpr UInt32 kPoint = 2;

        Body* body;
        Float key;
        UInt32 kind;
    };

private:
    struct Pair
    {
        Body* first;
        Body* second;
    };

    void Sweep();
    void TestAgainstActive(Body* body, Body* active);
    static void CollectShapes(Body* body, Array<BodyShape*>& shapes);

    Simulator* mSimulator;
    Array<Body*> mBodies;
    Array<Collider*> mColliders;
    Array<SweepEvent> mEvents;
    Array<Pair> mPairs;
    ColliderTable* mTable = nullptr;
    Array<BodyShape*> mShapeLists[2];
};
} // namespace Vesk::Physics::Builtin
