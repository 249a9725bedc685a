#include "engine/physics/collider_box_box.h"

#include "engine/base/float_limits.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collision_math.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using CollisionMath::Column;
using CollisionMath::Component;
using CollisionMath::Dot3;

constexpr UInt32 kMaxClipped = 8;

struct Point2
{
    Float v[2];
};

// Clips the polygon to the rectangle |x| < h[0], |y| < h[1], line by line (x against -h then +h, y likewise);
// stops as soon as a line has produced kMaxClipped points. Returns the number of points in out.
UInt32 ClipToRectangle(const Float h[2], const Point2* polygon, UInt32 count, Point2* out)
{
    Point2 buffers[2][kMaxClipped];
    const Point2* source = polygon;
    UInt32 sourceCount = count;
    UInt32 target = 0;
    for (UInt32 dir = 0; dir < 2; ++dir)
    {
        for (Float sign = -1; sign <= 1; sign += 2)
        {
            Point2* result = buffers[target];
            UInt32 n = 0;
            for (UInt32 i = 0; i < sourceCount; ++i)
            {
                const Point2& q = source[i];
                const Point2& next = source[i + 1 < sourceCount ? i + 1 : 0];
                const Bool inside = sign * q.v[dir] < h[dir];
                if (inside)
                {
                    result[n++] = q;
                    if (n == kMaxClipped)
                    {
                        break;
                    }
                }
                if (inside != (sign * next.v[dir] < h[dir]))
                {
                    const UInt32 other = 1 - dir;
                    Point2 crossing;
                    crossing.v[other] = q.v[other] + (next.v[other] - q.v[other]) * (sign * h[dir] - q.v[dir]) /
                                                         (next.v[dir] - q.v[dir]);
                    crossing.v[dir] = sign * h[dir];
                    result[n++] = crossing;
                    if (n == kMaxClipped)
                    {
                        break;
                    }
                }
            }
            if (n == kMaxClipped || n == 0)
            {
                for (UInt32 i = 0; i < n; ++i)
                {
                    out[i] = result[i];
                }
                return n;
            }
            source = result;
            sourceCount = n;
            target = 1 - target;
        }
    }
    for (UInt32 i = 0; i < sourceCount; ++i)
    {
        out[i] = source[i];
    }
    return sourceCount;
}

} // namespace

void ColliderBoxBox::Collide()
{
    BodyShape* shapeA = GetShape(0);
    BodyShape* shapeB = GetShape(1);
    const Vector& centreA = shapeA->boundingSphereCentre;
    const Vector& centreB = shapeB->boundingSphereCentre;
    const Float reach = shapeA->boundingSphereRadius + shapeB->boundingSphereRadius;
    if (CollisionMath::LengthSquared3(centreB - centreA) - reach * reach >= 0)
    {
        return;
    }
    const Vector hA = BoxGeometry::GetHalfExtents(*shapeA);
    const Vector hB = BoxGeometry::GetHalfExtents(*shapeB);
    const Matrix& worldA = shapeA->worldTransform;
    const Matrix& worldB = shapeB->worldTransform;
    const Matrix m = shapeA->inverseWorldTransform * worldB;
    const Vector p = CollisionMath::Translation(m);
    const Vector c[3] = {Column(m, 0), Column(m, 1), Column(m, 2)};

    // The separating-axis test in A's frame; face axes first, then the edge axes e_i x c_j.
    Float best = -Math::FloatLimits::kInfinity;
    SInt32 bestCode = -1;
    Vector bestNormal(Vector::kZero);
    for (SInt32 code = 0; code < 15; ++code)
    {
        Vector u(Vector::kZero);
        if (code < 3)
        {
            Component(u, static_cast<UInt32>(code)) = 1;
        }
        else if (code < 6)
        {
            u = c[code - 3];
        }
        else
        {
            const UInt32 i = static_cast<UInt32>(code - 6) / 3;
            Vector e(Vector::kZero);
            Component(e, i) = 1;
            u = e.Cross(c[(code - 6) % 3]);
            u.w = 0;
        }
        const Float rhoA = hA.x * std::fabs(u.x) + hA.y * std::fabs(u.y) + hA.z * std::fabs(u.z);
        const Float rhoB =
            hB.x * std::fabs(Dot3(c[0], u)) + hB.y * std::fabs(Dot3(c[1], u)) + hB.z * std::fabs(Dot3(c[2], u));
        const Float pu = Dot3(p, u);
        const Float s = std::fabs(pu) - rhoA - rhoB;
        if (s > 0)
        {
            return;
        }
        if (code < 6)
        {
            if (s > best)
            {
                best = s;
                bestCode = code;
                bestNormal = pu >= 0 ? u : -u;
            }
            continue;
        }
        const Float l = std::sqrt(CollisionMath::LengthSquared3(u));
        // An edge axis has to beat the best so far by 5 % of its own depth; parallel edges (l = 0) never count.
        if (l > 0 && best < (s / l) * 1.05f)
        {
            best = s / l;
            bestCode = code;
            bestNormal = (pu >= 0 ? u : -u) * (1 / l);
        }
    }
    if (bestCode < 0)
    {
        return;
    }
    const Vector n = CollisionMath::Rotate(worldA, bestNormal);

    if (bestCode >= 6)
    {
        const UInt32 i = static_cast<UInt32>(bestCode - 6) / 3;
        const UInt32 j = static_cast<UInt32>(bestCode - 6) % 3;
        Vector localA(Vector::kOrigin);
        for (UInt32 k = 0; k < 3; ++k)
        {
            const Float half = Component(hA, k);
            Component(localA, k) = k == i ? -half : (Component(bestNormal, k) >= 0 ? half : -half);
        }
        const Vector towardsA = CollisionMath::Rotate(shapeB->inverseWorldTransform, -n);
        Vector localB(Vector::kOrigin);
        for (UInt32 k = 0; k < 3; ++k)
        {
            const Float half = Component(hB, k);
            Component(localB, k) = k == j ? -half : (Component(towardsA, k) >= 0 ? half : -half);
        }
        Vector qa(Vector::kOrigin);
        Vector qb(Vector::kOrigin);
        CollisionMath::ClosestPointsOfLines(worldA * localA, Column(worldA, i), worldB * localB, Column(worldB, j), qa,
                                            qb);
        const Vector v = qa - qb;
        const Float length = std::sqrt(CollisionMath::LengthSquared3(v));
        // Edges that meet exactly give no direction of their own: the axis normal stands in.
        const Vector normal = length > 0 ? Vector(v.x / length, v.y / length, v.z / length, 0) : n;
        AddContact(shapeA, shapeB, (qa + qb) * 0.5f, normal, -length);
        return;
    }

    // Face contacts: the incident box's face most opposed to the normal, clipped to the reference face.
    const Bool referenceIsA = bestCode < 3;
    const Matrix& referenceWorld = referenceIsA ? worldA : worldB;
    const Matrix& incidentWorld = referenceIsA ? worldB : worldA;
    const Vector& c1 = referenceIsA ? centreA : centreB;
    const Vector& c2 = referenceIsA ? centreB : centreA;
    const Vector& hr = referenceIsA ? hA : hB;
    const Vector& hi = referenceIsA ? hB : hA;
    const Vector normal2 = referenceIsA ? n : -n;
    const UInt32 codeN = static_cast<UInt32>(bestCode) % 3;
    const Vector referenceAxes[3] = {Column(referenceWorld, 0), Column(referenceWorld, 1), Column(referenceWorld, 2)};
    const Vector incidentAxes[3] = {Column(incidentWorld, 0), Column(incidentWorld, 1), Column(incidentWorld, 2)};

    Float nr[3];
    Float anr[3];
    for (UInt32 k = 0; k < 3; ++k)
    {
        nr[k] = Dot3(incidentAxes[k], normal2);
        anr[k] = std::fabs(nr[k]);
    }
    UInt32 lanr = 0;
    if (anr[1] > anr[0])
    {
        lanr = anr[1] > anr[2] ? 1 : 2;
    }
    else
    {
        lanr = anr[0] > anr[2] ? 0 : 2;
    }
    const UInt32 a1 = lanr == 0 ? 1 : 0;
    const UInt32 a2 = lanr == 2 ? 1 : 2;
    Vector center = c2 - c1;
    center.w = 0;
    const Vector faceOffset = incidentAxes[lanr] * Component(hi, lanr);
    center = nr[lanr] >= 0 ? center - faceOffset : center + faceOffset;

    const UInt32 code1 = codeN == 0 ? 1 : 0;
    const UInt32 code2 = codeN == 2 ? 1 : 2;
    const Float c1x = Dot3(center, referenceAxes[code1]);
    const Float c2x = Dot3(center, referenceAxes[code2]);
    const Float m11 = Dot3(referenceAxes[code1], incidentAxes[a1]);
    const Float m12 = Dot3(referenceAxes[code1], incidentAxes[a2]);
    const Float m21 = Dot3(referenceAxes[code2], incidentAxes[a1]);
    const Float m22 = Dot3(referenceAxes[code2], incidentAxes[a2]);
    const Float k1 = m11 * Component(hi, a1);
    const Float k2 = m21 * Component(hi, a1);
    const Float k3 = m12 * Component(hi, a2);
    const Float k4 = m22 * Component(hi, a2);
    const Point2 quad[4] = {{{c1x - k1 - k3, c2x - k2 - k4}},
                            {{c1x - k1 + k3, c2x - k2 + k4}},
                            {{c1x + k1 + k3, c2x + k2 + k4}},
                            {{c1x + k1 - k3, c2x + k2 - k4}}};
    const Float rectangle[2] = {Component(hr, code1), Component(hr, code2)};
    Point2 clipped[kMaxClipped];
    const UInt32 count = ClipToRectangle(rectangle, quad, 4, clipped);
    if (count == 0)
    {
        return;
    }
    const Float det = 1 / (m11 * m22 - m12 * m21);
    for (UInt32 index = 0; index < count; ++index)
    {
        const Float x = clipped[index].v[0] - c1x;
        const Float y = clipped[index].v[1] - c2x;
        const Float k1p = det * (m22 * x - m12 * y);
        const Float k2p = det * (-m21 * x + m11 * y);
        const Vector point = center + incidentAxes[a1] * k1p + incidentAxes[a2] * k2p;
        const Float dep = Component(hr, codeN) - Dot3(normal2, point);
        if (dep >= 0)
        {
            Vector position = point + c1;
            position.w = 1;
            AddContact(shapeA, shapeB, position, n, -dep);
        }
    }
}
} // namespace Vesk::Physics::Builtin
