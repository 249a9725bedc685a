// Vesk::Physics::IIsland: a group of bodies, joints, springs and fields simulated together with one clock. The
// graph's island node gives it its time every tick, before the traversal collects for it.
#pragma once

#include "engine/physics/i_object.h"

namespace Vesk::Physics
{
class IIsland
{
public:
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    // Sets the reset flag when time goes back; the first call never does.
    virtual Bool SetTime(Double time, Double timeStep) = 0;
    virtual ~IIsland() = default;
};
} // namespace Vesk::Physics
