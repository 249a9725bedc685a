// Vesk::Physics::IIsland: a group of bodies, joints, springs and fields simulated together with one clock. The
// graph's island node gives it its time every tick, before the traversal collects for it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class IIsland
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Sets the reset flag when time goes back; the first call never does.
    virtual Bool SetTime(Double time, Double timeStep) = 0;
    virtual ~IIsland() = default;
};
} // namespace Vesk::Physics
