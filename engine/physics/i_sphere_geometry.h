// Vesk::Physics::ISphereGeometry: a sphere about the shape's origin; the largest scale component scales it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_geometry.h"

namespace Vesk::Physics
{
class ISphereGeometry
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IGeometry, Geometry);
    // Stored as given, also when negative.
    virtual Bool SetRadius(Float radius) = 0;
    virtual Float GetRadius() const = 0;
    virtual ~ISphereGeometry() = default;
};
} // namespace Vesk::Physics
