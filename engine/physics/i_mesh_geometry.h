// Vesk::Physics::IMeshGeometry: a triangle mesh given by a mesh resource's collision tree; the shape's transform,
// scale included, places its vertices.
#pragma once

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
    virtual const IObject* GetObjectInterface() const = 0;
    virtual IObject* GetObjectInterface() = 0;
    virtual const IGeometry* GetGeometryInterface() const = 0;
    virtual IGeometry* GetGeometryInterface() = 0;
    // Not owned: the mesh must outlive the geometry's use.
    virtual Bool SetMesh(const Resource::IMesh* mesh) = 0;
    virtual const Resource::IMesh* GetMesh() const = 0;
    virtual ~IMeshGeometry() = default;
};
} // namespace Vesk::Physics
