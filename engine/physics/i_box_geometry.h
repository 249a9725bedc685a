// Vesk::Physics::IBoxGeometry: a box centred on the shape's origin, given by its full edge lengths along the local
// axes before the shape's scale. Setters store what they are given and return true.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_geometry.h"

namespace Vesk::Physics
{
class IBoxGeometry
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IGeometry, Geometry);
    virtual Bool SetSize(Float x, Float y, Float z) = 0;
    // Copies all four components.
    virtual Bool SetSize(const Vector& size) = 0;
    virtual Bool SetSizeX(Float x) = 0;
    virtual Bool SetSizeY(Float y) = 0;
    virtual Bool SetSizeZ(Float z) = 0;
    virtual const Vector& GetSize() const = 0;
    virtual Float GetSizeX() const = 0;
    virtual Float GetSizeY() const = 0;
    virtual Float GetSizeZ() const = 0;
    virtual ~IBoxGeometry() = default;
};
} // namespace Vesk::Physics
