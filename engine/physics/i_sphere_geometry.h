// Vesk::Physics::ISphereGeometry: a sphere about the shape's origin; the largest scale component scales it.
#pragma once

#include "engine/physics/i_geometry.h"

namespace Vesk::Physics
{
class ISphereGeometry
{
public:
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    virtual const IGeometry* GetGeometryInterface() const = 0;
    virtual IGeometry* GetGeometryInterface() = 0;
    // Stored as given, also when negative.
    virtual Bool SetRadius(Float radius) = 0;
    virtual Float GetRadius() const = 0;
    virtual ~ISphereGeometry() = default;
};
} // namespace Vesk::Physics
