#include "engine/physics/box_geometry.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& BoxGeometry::GetStaticClassInfo()
{
    return GetConcreteClassInfo<BoxGeometry, Geometry>("Vesk::Physics::Builtin::BoxGeometry");
}

void BoxGeometry::UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                              const Vector& linearMotion)
{
    const Matrix placed = world * shape.localTransform * shape.inverseScaleTransform;
    Place(shape, placed, placed, angularMotion, linearMotion);
    const Vector p = CollisionMath::Translation(placed);
    const Vector e(shape.scale.x * mSize.x, shape.scale.y * mSize.y, shape.scale.z * mSize.z, 0);
    shape.boundingBox = Math::Box<Float>(p - e, p + e);
    shape.boundingSphereCentre = p;
    shape.boundingSphereRadius = e.GetLength();
    shape.boundingSphereFlags = 0;
}

Vector BoxGeometry::GetHalfExtents(const BodyShape& shape)
{
    const Vector& size = static_cast<const BoxGeometry*>(shape.geometry)->GetSize();
    return Vector(0.5f * size.x * shape.scale.x, 0.5f * size.y * shape.scale.y, 0.5f * size.z * shape.scale.z, 0);
}
} // namespace Vesk::Physics::Builtin
