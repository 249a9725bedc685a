#include "engine/physics/sphere_geometry.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& SphereGeometry::GetStaticClassInfo()
{
    return GetConcreteClassInfo<SphereGeometry, Geometry>("Vesk::Physics::Builtin::SphereGeometry");
}

void SphereGeometry::UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                                 const Vector& linearMotion)
{
    // The scale leaves the transform and goes into the radius.
    const Matrix placed = world * shape.localTransform * shape.inverseScaleTransform;
    Place(shape, placed, placed, angularMotion, linearMotion);
    const Vector p = CollisionMath::Translation(placed);
    const Float r = mRadius * CollisionMath::MaxComponent(shape.scale);
    const Vector extent(r, r, r, 0);
    shape.boundingBox = Math::Box<Float>(p - extent, p + extent);
    shape.boundingSphereCentre = p;
    shape.boundingSphereRadius = r;
    shape.boundingSphereFlags = 0;
}

Float SphereGeometry::GetScaledRadius(const BodyShape& shape)
{
    return static_cast<const SphereGeometry*>(shape.geometry)->GetRadius() * CollisionMath::MaxComponent(shape.scale);
}
} // namespace Vesk::Physics::Builtin
