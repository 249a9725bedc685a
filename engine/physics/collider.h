// Vesk::Physics::Builtin::Collider: the base of the pair colliders, one class per pair of geometry types. The
// collision detector takes a collider for a pair of shapes from its collider table, lets it Collide (which makes
// the pair's contact joints through the simulator) and gives it back to the table's pool.
//
// What every collider writes into a contact joint: shape 1 and shape 2 in the order the collider chooses, the
// contact of their surfaces, the point in world space, the unit normal from shape 1 towards shape 2 and the depth
// as the signed separation along it (0 or negative while they overlap).
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics::Builtin
{
class BodyShape;
class ContactJoint;
class Simulator;

class Collider
{
public:
    explicit Collider(Simulator* simulator) : mSimulator(simulator) {}
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    virtual ~Collider() = default;

    // A new collider of the same class for the same simulator, with empty scratch state.
    virtual Collider* Clone() const = 0;
    // Makes the contacts of the current pair.
    virtual void Collide() = 0;

    void SetShapes(BodyShape* a, BodyShape* b);
    BodyShape* GetShape(UInt32 index) const { return mShapes[index]; }
    UInt32 GetGeometryType(UInt32 index) const { return mTypes[index]; }
    UInt32 GetShapeId(UInt32 index) const { return mIds[index]; }
    UInt32 GetPairKey() const { return mPairKey; }
    static UInt32 MakePairKey(UInt32 low, UInt32 high) { return (low & 0xFFFF) | (high << 16); }
    // Whether the bounding spheres of the two shapes overlap (touching is not enough).
    Bool TestBoundingSpheres() const;

    // Links of the pool list the collider sits in while it is free.
    Collider* next = nullptr;
    Collider* previous = nullptr;

protected:
    Simulator* GetSimulator() const { return mSimulator; }
    // A contact joint from the simulator, filled as above; null without an island to take it. Surface indices
    // beyond a shape's surface list fall back to its first surface.
    ContactJoint* MakeContact(BodyShape* shape1, BodyShape* shape2, const Vector& point, const Vector& normal,
                              Float depth, UInt32 surfaceIndex1 = 0, UInt32 surfaceIndex2 = 0) const;
    // MakeContact, then hands the joint to the simulator.
    void AddContact(BodyShape* shape1, BodyShape* shape2, const Vector& point, const Vector& normal, Float depth) const;

private:
    Simulator* mSimulator;
    BodyShape* mShapes[2] = {nullptr, nullptr};
    UInt32 mTypes[2] = {4, 4};
    UInt32 mIds[2] = {0, 0};
    UInt32 mPairKey = 0;
};
} // namespace Vesk::Physics::Builtin
