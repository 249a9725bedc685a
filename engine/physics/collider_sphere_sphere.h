// Vesk::Physics::Builtin::ColliderSphereSphere: the pair collider of two spheres (table entry sphere-sphere): one
// contact from A towards B at the middle of the overlap.
#pragma once

#include "engine/physics/collider.h"

namespace Vesk::Physics::Builtin
{
class ColliderSphereSphere : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderSphereSphere(GetSimulator()); }
    void Collide() override;
};
} // namespace Vesk::Physics::Builtin
