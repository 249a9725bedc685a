// Vesk::Physics::Builtin::ColliderPlaneBox: the pair collider of a plane and a box: every corner of the box below the
// plane makes a contact (box shape 1, plane shape 2, normal the reversed plane normal, depth the corner's signed
// distance from the plane).
#pragma once

#include "engine/physics/collider.h"

namespace Vesk::Physics::Builtin
{
class ColliderPlaneBox : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderPlaneBox(GetSimulator()); }
    void Collide() override;
};
} // namespace Vesk::Physics::Builtin
