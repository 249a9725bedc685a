#include "engine/physics/mesh_geometry.h"

#include "engine/base/error_output.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& MeshGeometry::GetStaticClassInfo()
{
    return GetConcreteClassInfo<MeshGeometry, Geometry>("Vesk::Physics::Builtin::MeshGeometry");
}

void MeshGeometry::UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                               const Vector& linearMotion)
{
    if (!mTree.IsBoundTo(mMesh))
    {
        const Char* reason = nullptr;
        if (!mTree.Bind(mMesh, &reason))
        {
            String text("Physics::Builtin::MeshGeometry::UpdateShape(): Mesh collision data rejected: ");
            text.Append(String(reason));
            System::PrintErrorMessage(text.Begin());
        }
    }
    const Matrix placed = world * shape.localTransform;
    Place(shape, placed, placed * shape.inverseScaleTransform, angularMotion, linearMotion);
    if (mTree.IsEmpty())
    {
        const Vector p = CollisionMath::Translation(placed);
        shape.boundingBox = Math::Box<Float>(p, p);
        shape.boundingSphereCentre = p;
        shape.boundingSphereRadius = 0;
        shape.boundingSphereFlags = 0;
        return;
    }
    const MeshCollisionTree::Node& root = mTree.GetRoot();
    const Vector centre = placed * Vector(root.centre[0], root.centre[1], root.centre[2], root.centre[3]);
    const Float reach = root.radius * CollisionMath::MaxComponent(shape.scale);
    const Vector extent(reach, reach, reach, 0);
    shape.boundingBox = Math::Box<Float>(centre - extent, centre + extent);
    shape.boundingSphereCentre = centre;
    // The colliders test the mesh in its own space; this radius is the root's as stored.
    shape.boundingSphereRadius = root.radius;
    shape.boundingSphereFlags = 0;
}
} // namespace Vesk::Physics::Builtin
