// Vesk::Physics::Builtin::ColliderPlaneMesh: the pair collider of a plane and a mesh. Every mesh vertex below the
// plane makes a contact (mesh shape 1, plane shape 2, normal the reversed unit plane normal, depth the vertex's
// signed distance from the plane); the collision tree limits the search to the triangles that reach below it.
#pragma once

#include "engine/base/array.h"
#include "engine/physics/collider.h"

namespace Vesk::Physics::Builtin
{
class ColliderPlaneMesh : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderPlaneMesh(GetSimulator()); }
    void Collide() override;

    // A vertex of a triangle below the plane, with the triangle's place in key order and its surface.
    struct Corner
    {
        SInt32 vertex;
        UInt32 order;
        UInt32 surfaceIndex;
    };

private:
    Array<Corner> mCorners;
};
} // namespace Vesk::Physics::Builtin
