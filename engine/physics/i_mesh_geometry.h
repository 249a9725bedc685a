// Vesk::Physics::IMeshGeometry: a triangle mesh given by a mesh resource's collision tree; the shape's transform,
// scale included, places its vertices.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_geometry.h"

namespace Vesk::Resource
{
class IMesh;
}

namespace Vesk::Physics
{
class IMeshGeometry
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    VESK_DECLARE_INTERFACE_ACCESS(IGeometry, Geometry);
    // Not owned: the mesh must outlive the geometry's use.
    virtual Bool SetMesh(const Resource::IMesh* mesh) = 0;
    virtual const Resource::IMesh* GetMesh() const = 0;
    virtual ~IMeshGeometry() = default;
};
} // namespace Vesk::Physics
