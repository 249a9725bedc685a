// Vesk::Physics::Builtin::MeshGeometry (type code 5): a triangle mesh given by a mesh resource's collision tree.
// Unlike box and sphere, the shape's transform keeps its scale: it places the mesh's vertices. The geometry checks
// the mesh's collision data whenever the mesh or its data changes; a mesh without sound data (or no mesh) leaves
// the shape a point at its origin that collides with nothing, and bad data prints one error line.
#pragma once

#include "engine/physics/geometry.h"
#include "engine/physics/i_mesh_geometry.h"
#include "engine/physics/mesh_collision_tree.h"

namespace Vesk::Physics::Builtin
{
class MeshGeometry : public TypedGeometry<IMeshGeometry, Geometry::kTypeMesh>
{
public:
    using TypedGeometry::TypedGeometry;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool SetMesh(const Resource::IMesh* mesh) override
    {
        mMesh = mesh;
        return true;
    }
    const Resource::IMesh* GetMesh() const override { return mMesh; }

    void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                     const Vector& linearMotion) override;

    // The checked collision data of the last update; empty before it and for a mesh without sound data.
    const MeshCollisionTree& GetCollisionTree() const { return mTree; }

private:
    const Resource::IMesh* mMesh = nullptr;
    MeshCollisionTree mTree;
};
} // namespace Vesk::Physics::Builtin
