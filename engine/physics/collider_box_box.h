// Vesk::Physics::Builtin::ColliderBoxBox: the pair collider of two boxes: a separating-axis test over the fifteen axes,
// then up to eight face contacts (the incident face clipped to the reference face) or one contact between two edges.
#pragma once

#include "engine/physics/collider.h"

namespace Vesk::Physics::Builtin
{
class ColliderBoxBox : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderBoxBox(GetSimulator()); }
    void Collide() override;
};
} // namespace Vesk::Physics::Builtin
