// Vesk::Physics::IBallJoint: a joint that keeps one anchor point of each body together.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_joint.h"

namespace Vesk::Physics
{
class IBallJoint
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IJoint, Joint);
    virtual ~IBallJoint() = default;
};
} // namespace Vesk::Physics
