#include "engine/physics/collider_sphere_sphere.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/sphere_geometry.h"
#include <cmath>

namespace Vesk::Physics::Builtin
{
void ColliderSphereSphere::Collide()
{
    BodyShape* a = GetShape(0);
    BodyShape* b = GetShape(1);
    const Float rA = SphereGeometry::GetScaledRadius(*a);
    const Float rB = SphereGeometry::GetScaledRadius(*b);
    const Vector& cA = a->boundingSphereCentre;
    const Vector& cB = b->boundingSphereCentre;
    const Vector v = cB - cA;
    const Float squared = CollisionMath::LengthSquared3(v);
    if (squared - (rA + rB) * (rA + rB) >= 0)
    {
        return;
    }
    const Float d = std::sqrt(squared);
    // Concentric spheres have no direction between them: push them apart along y.
    const Vector n = d > 0 ? Vector(v.x / d, v.y / d, v.z / d, 0) : Vector(0, 1, 0, 0);
    const Vector position = ((cA + n * rA) + (cB - n * rB)) * 0.5f;
    AddContact(a, b, position, n, d - (rA + rB));
}
} // namespace Vesk::Physics::Builtin
