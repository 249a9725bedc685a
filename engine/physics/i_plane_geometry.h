// Vesk::Physics::IPlaneGeometry: the infinite local x-z plane of the shape's transform. The transform alone
// defines it: the normal is the shape's world y axis of the last update, and the setters change nothing.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_geometry.h"

namespace Vesk::Physics
{
class IPlaneGeometry
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IGeometry, Geometry);
    // Returns false.
    virtual Bool SetNormal(const Vector& normal) = 0;
    virtual const Vector& GetNormal() const = 0;
    // Returns false.
    virtual Bool SetDistance(Float distance) = 0;
    // Returns 0.
    virtual Float GetDistance() const = 0;
    virtual ~IPlaneGeometry() = default;
};
} // namespace Vesk::Physics
