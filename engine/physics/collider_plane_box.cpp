#include "engine/physics/collider_plane_box.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/plane_geometry.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
void ColliderPlaneBox::Collide()
{
    const Bool planeFirst = GetGeometryType(0) == Geometry::kTypePlane;
    BodyShape* plane = GetShape(planeFirst ? 0 : 1);
    BodyShape* box = GetShape(planeFirst ? 1 : 0);
    Vector n = static_cast<const PlaneGeometry*>(plane->geometry)->GetNormal();
    const Float length = std::sqrt(CollisionMath::LengthSquared3(n));
    if (!(length > 0))
    {
        return;
    }
    n = n * (1 / length);
    const Vector& p = plane->boundingSphereCentre;
    const Vector h = BoxGeometry::GetHalfExtents(*box);
    // Cheap rejection: the box's projected radius on the normal against the centre's height.
    const Vector centre = CollisionMath::Translation(box->worldTransform);
    Float reach = 0;
    for (UInt32 k = 0; k < 3; ++k)
    {
        reach += CollisionMath::Component(h, k) *
                 std::fabs(CollisionMath::Dot3(CollisionMath::Column(box->worldTransform, k), n));
    }
    if (CollisionMath::Dot3(centre - p, n) - reach >= 0)
    {
        return;
    }
    for (UInt32 corner = 0; corner < 8; ++corner)
    {
        const Vector local((corner & 1) != 0 ? h.x : -h.x, (corner & 2) != 0 ? h.y : -h.y,
                           (corner & 4) != 0 ? h.z : -h.z, 1);
        const Vector point = box->worldTransform * local;
        const Float distance = CollisionMath::Dot3(point - p, n);
        if (distance < 0)
        {
            // Between the corner and its foot on the plane.
            AddContact(box, plane, point - n * (0.5f * distance), -n, distance);
        }
    }
}
} // namespace Vesk::Physics::Builtin
