#include "engine/physics/point_geometry.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& PointGeometry::GetStaticClassInfo()
{
    return GetConcreteClassInfo<PointGeometry, Geometry>("Vesk::Physics::Builtin::PointGeometry");
}

void PointGeometry::UpdateShape(BodyShape& shape, const Matrix& world, const Vector&, const Vector&)
{
    const Vector p = CollisionMath::Translation(world);
    shape.boundingBox = Math::Box<Float>(p, p);
    shape.boundingSphereCentre = p;
    shape.boundingSphereRadius = 0;
    shape.boundingSphereFlags = 0;
}
} // namespace Vesk::Physics::Builtin
