// Vesk::Physics::IPointGeometry: a geometry that is only a point (the body's origin); it collides with nothing.
#pragma once

#include "engine/physics/i_geometry.h"

namespace Vesk::Physics
{
class IPointGeometry
{
public:
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    virtual const IGeometry* GetGeometryInterface() const = 0;
    virtual IGeometry* GetGeometryInterface() = 0;
    virtual ~IPointGeometry() = default;
};
} // namespace Vesk::Physics
