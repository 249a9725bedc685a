#include "engine/physics/collider_plane_sphere.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/sphere_geometry.h"

namespace Vesk::Physics::Builtin
{
void ColliderPlaneSphere::Collide()
{
    const Bool planeFirst = GetGeometryType(0) == Geometry::kTypePlane;
    BodyShape* plane = GetShape(planeFirst ? 0 : 1);
    BodyShape* sphere = GetShape(planeFirst ? 1 : 0);
    const Float r = SphereGeometry::GetScaledRadius(*sphere);
    // Not normalised: a scaled plane transform scales the distances with it.
    const Vector& n = static_cast<const PlaneGeometry*>(plane->geometry)->GetNormal();
    const Vector& p = plane->boundingSphereCentre;
    const Vector& c = sphere->boundingSphereCentre;
    const Float l = CollisionMath::Dot3(c - p, n) - r;
    if (l >= 0)
    {
        return;
    }
    const Float d = l + r;
    const Vector position = ((c - n * d) + (c - n * r)) * 0.5f;
    AddContact(sphere, plane, position, -n, d - r);
}
} // namespace Vesk::Physics::Builtin
