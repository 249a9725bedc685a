// Vesk::Physics::IGeometry: a collision geometry of a body (point, sphere, plane, box or mesh), created by class
// name through the simulator and handed to the enclosing body every tick (ISimulator::AddGeometry).
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_collidable.h"

namespace Vesk::Physics
{
class IGeometry
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // The collision response target of the graph node that owns the geometry; not owned.
    virtual Bool SetCollidable(ICollidable* collidable) = 0;
    virtual ICollidable* GetCollidable() const = 0;
    virtual ~IGeometry() = default;
};
} // namespace Vesk::Physics
