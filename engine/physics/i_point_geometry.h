// Vesk::Physics::IPointGeometry: a geometry that is only a point (the body's origin); it collides with nothing.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_geometry.h"

namespace Vesk::Physics
{
class IPointGeometry
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IGeometry, Geometry);
    virtual ~IPointGeometry() = default;
};
} // namespace Vesk::Physics
