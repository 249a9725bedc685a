// Vesk::Physics::Builtin::ColliderBoxSphere: the pair collider of a box and a sphere: the box is shape 1, the sphere
// shape 2; one contact at most.
#pragma once

#include "engine/physics/collider.h"

namespace Vesk::Physics::Builtin
{
class ColliderBoxSphere : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderBoxSphere(GetSimulator()); }
    void Collide() override;
};
} // namespace Vesk::Physics::Builtin
