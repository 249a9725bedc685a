// Vesk::Physics::Builtin::ColliderPlaneSphere: the pair collider of a plane and a sphere: the sphere is shape 1, the
// plane shape 2; the normal is the reversed plane normal.
#pragma once

#include "engine/physics/collider.h"

namespace Vesk::Physics::Builtin
{
class ColliderPlaneSphere : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderPlaneSphere(GetSimulator()); }
    void Collide() override;
};
} // namespace Vesk::Physics::Builtin
