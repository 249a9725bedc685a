#include "engine/physics/geometry.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"

namespace Vesk::Physics::Builtin
{
const ObjectClassInfo& Geometry::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Physics::Builtin::Geometry", nullptr, &Object::GetStaticClassInfo(),
                                      nullptr, nullptr);
    return info;
}

void Geometry::Place(BodyShape& shape, const Matrix& worldTransform, const Matrix& lever, const Vector& angularMotion,
                     const Vector& linearMotion)
{
    shape.worldTransform = worldTransform;
    shape.inverseWorldTransform = worldTransform.GetOrthogonalInverse();
    shape.angularMotion = angularMotion;
    Vector offset = CollisionMath::Translation(shape.localTransform);
    offset.w = 0;
    shape.linearMotion = angularMotion.Cross(CollisionMath::Rotate(lever, offset)) + linearMotion;
}
} // namespace Vesk::Physics::Builtin
