#include "engine/physics/plane_geometry.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& PlaneGeometry::GetStaticClassInfo()
{
    return GetConcreteClassInfo<PlaneGeometry, Geometry>("Vesk::Physics::Builtin::PlaneGeometry");
}

void PlaneGeometry::UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                                const Vector& linearMotion)
{
    shape.worldTransform = world * shape.localTransform;
    shape.inverseWorldTransform = shape.worldTransform.GetOrthogonalInverse();
    // The plane is unbounded, so a lever-arm term would mean nothing.
    shape.angularMotion = angularMotion;
    shape.linearMotion = linearMotion;
    mNormal = CollisionMath::Column(shape.worldTransform, 1);
    const Vector p = CollisionMath::Translation(shape.worldTransform);
    const Vector extent(kExtent, kExtent, kExtent, 0);
    shape.boundingBox = Math::Box<Float>(p - extent, p + extent);
    shape.boundingSphereCentre = p;
    shape.boundingSphereRadius = kExtent;
    shape.boundingSphereFlags = 0;
}
} // namespace Vesk::Physics::Builtin
