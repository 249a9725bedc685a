// Vesk::Physics::Builtin::ColliderTable: the pair colliders by the two geometry type codes (smaller code first):
// one prototype per pair of types that collide, and per pair a pool of colliders free for reuse, so a steady
// scene clones no collider after its first steps. Pairs without a prototype (anything with a point, plane-plane,
// mesh-mesh) collide with nothing.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics::Builtin
{
class BodyShape;
class Collider;
class Simulator;

class ColliderTable
{
public:
    static constexpr UInt32 kNumberOfTypes = 6;

    explicit ColliderTable(Simulator* simulator) : mSimulator(simulator) {}
    ~ColliderTable() { Destroy(); }
    ColliderTable(const ColliderTable&) = delete;
    ColliderTable& operator=(const ColliderTable&) = delete;

    // Creates the prototypes; true.
    Bool Init();
    // A pooled or newly cloned collider with the two shapes set in the order given; null when their types have no
    // collider.
    Collider* Create(BodyShape* a, BodyShape* b);
    // Puts the collider back into the pool of its two types.
    void Release(Collider* collider);
    // Deletes the pooled colliders and the prototypes; true.
    Bool Destroy();

    Collider* GetPrototype(UInt32 typeA, UInt32 typeB) const;

private:
    Simulator* mSimulator;
    Collider* mPrototypes[kNumberOfTypes][kNumberOfTypes] = {};
    Collider* mPools[kNumberOfTypes][kNumberOfTypes] = {};
};
} // namespace Vesk::Physics::Builtin
