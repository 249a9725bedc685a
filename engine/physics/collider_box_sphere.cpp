#include "engine/physics/collider_box_sphere.h"

#include "engine/base/float_limits.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/sphere_geometry.h"
#include <cmath>

namespace Vesk::Physics::Builtin
{
using CollisionMath::Component;

void ColliderBoxSphere::Collide()
{
    const Bool boxFirst = GetGeometryType(0) == Geometry::kTypeBox;
    BodyShape* box = GetShape(boxFirst ? 0 : 1);
    BodyShape* sphere = GetShape(boxFirst ? 1 : 0);
    const Vector s = CollisionMath::Translation(sphere->worldTransform);
    const Vector c = box->inverseWorldTransform * s;
    const Float r = SphereGeometry::GetScaledRadius(*sphere);
    const Vector h = BoxGeometry::GetHalfExtents(*box);

    Vector delta(Vector::kZero);
    Float q = 0;
    Bool outside = false;
    for (UInt32 k = 0; k < 3; ++k)
    {
        const Float below = Component(c, k) + Component(h, k);
        const Float above = Component(c, k) - Component(h, k);
        if (below < 0)
        {
            Component(delta, k) = below;
            outside = true;
        }
        if (above > 0)
        {
            Component(delta, k) = above;
            outside = true;
        }
        q += Component(delta, k) * Component(delta, k);
    }

    Vector local(Vector::kZero);
    Float dist = 0;
    Float depth = 0;
    if (outside)
    {
        if (q - r * r >= 0)
        {
            return;
        }
        dist = std::sqrt(q);
        local = delta * (1 / dist);
        local.w = 0;
        depth = dist - r;
    }
    else
    {
        // The centre is inside: out through the nearest face; on equal distances the earlier axis wins.
        Float best = Math::FloatLimits::Max;
        SInt32 axis = -1;
        Float direction = 0;
        for (UInt32 k = 0; k < 3; ++k)
        {
            const Bool lower = Component(c, k) < 0;
            const Float g = lower ? Component(c, k) + Component(h, k) : Component(h, k) - Component(c, k);
            if (g >= 0 && g * g < best)
            {
                best = g * g;
                axis = static_cast<SInt32>(k);
                direction = lower ? -1.0f : 1.0f;
            }
        }
        if (axis < 0)
        {
            return;
        }
        Component(local, static_cast<UInt32>(axis)) = direction;
        // The centre lies the distance g inside the face, so its signed distance from the face is -g.
        dist = -std::sqrt(best);
        depth = dist - r;
    }
    const Vector n = CollisionMath::Rotate(box->worldTransform, local);
    // The closest point of the box's surface and the sphere's deepest point, both on the line through the centre
    // along the normal.
    const Vector position = ((s - n * dist) + (s - n * r)) * 0.5f;
    AddContact(box, sphere, position, n, depth);
}
} // namespace Vesk::Physics::Builtin
