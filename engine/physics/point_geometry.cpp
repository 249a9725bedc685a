#include "engine/physics/point_geometry.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& PointGeometry::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Physics::Builtin::PointGeometry", &CreateFor<PointGeometry>,
                                      &Geometry::GetStaticClassInfo(), nullptr, nullptr);
    return info;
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
