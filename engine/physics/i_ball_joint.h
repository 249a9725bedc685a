// Vesk::Physics::IBallJoint: a joint that keeps one anchor point of each body together.
#pragma once

#include "engine/physics/i_joint.h"

namespace Vesk::Physics
{
class IBallJoint
{
public:
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    virtual const IJoint* GetJointInterface() const = 0;
    virtual IJoint* GetJointInterface() = 0;
    virtual ~IBallJoint() = default;
};
} // namespace Vesk::Physics
