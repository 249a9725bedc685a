#include "engine/physics/collider_mesh_box.h"

#include "engine/base/float_limits.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/simulator.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using CollisionMath::Component;
using CollisionMath::Dot3;
using Triangle = MeshCollisionTree::Triangle;

constexpr Float kEpsilon = Math::FloatLimits::Epsilon;
// A triangle clipped by five planes or a quadrilateral by four has at most 8 points.
constexpr UInt32 kMaxPolygon = 9;

thread_local Array<const Triangle*> tCandidates;

struct Polygon
{
    Vector points[kMaxPolygon] = {
        Vector(Vector::kUninitialised), Vector(Vector::kUninitialised), Vector(Vector::kUninitialised),
        Vector(Vector::kUninitialised), Vector(Vector::kUninitialised), Vector(Vector::kUninitialised),
        Vector(Vector::kUninitialised), Vector(Vector::kUninitialised), Vector(Vector::kUninitialised)};
};

Vector Axis(UInt32 k)
{
    Vector e(Vector::kZero);
    Component(e, k) = 1;
    return e;
}

Vector Unit(const Vector& v)
{
    const Float length = std::sqrt(Dot3(v, v));
    return Vector(v.x / length, v.y / length, v.z / length, 0);
}

// Keeps the part of the polygon where m . p + d >= 0; returns the new number of points.
UInt32 ClipPolygon(const Vector* in, UInt32 count, const Vector& m, Float d, Vector* out)
{
    UInt32 n = 0;
    for (UInt32 i = 0; i < count && n + 2 <= kMaxPolygon; ++i)
    {
        const Vector& p0 = in[i];
        const Vector& p1 = in[i + 1 < count ? i + 1 : 0];
        const Float s0 = Dot3(m, p0) + d;
        const Float s1 = Dot3(m, p1) + d;
        if (s0 >= 0)
        {
            out[n++] = p0;
        }
        if ((s0 > 0 && s1 < 0) || (s0 < 0 && s1 > 0))
        {
            out[n++] = p0 - (p0 - p1) * (s0 / (s0 - s1));
        }
    }
    return n;
}

struct Best
{
    SInt32 code = -1;
    Float depth = Math::FloatLimits::kInfinity;
    Vector normal = Vector(Vector::kZero);
};

// A box face axis (code 1..3): the triangle's projections p against the box's half-extent r.
Bool TestFaceAxis(Float p0, Float p1, Float p2, Float r, const Vector& e, SInt32 code, Best& best)
{
    const Float low = p0 < p1 ? (p0 < p2 ? p0 : p2) : (p1 < p2 ? p1 : p2);
    const Float high = p0 > p1 ? (p0 > p2 ? p0 : p2) : (p1 > p2 ? p1 : p2);
    const Float dmin = r - low;
    const Float dmax = high + r;
    if (dmin < 0 || dmax < 0)
    {
        return false;
    }
    if (dmin <= dmax)
    {
        if (dmin < best.depth)
        {
            best = {code, dmin, e};
        }
    }
    else if (dmax < best.depth)
    {
        best = {code, dmax, -e};
    }
    return true;
}

// An edge axis: it has to beat the best so far by a factor of 1.5; a degenerate axis is skipped.
Bool TestEdgeAxis(Float pA, Float pB, Float r, const Vector& axis, SInt32 code, Best& best)
{
    const Float squared = Dot3(axis, axis);
    if (squared <= kEpsilon)
    {
        return true;
    }
    const Float low = pA < pB ? pA : pB;
    const Float high = pA > pB ? pA : pB;
    const Float dmin = r - low;
    const Float dmax = high + r;
    if (dmin < 0 || dmax < 0)
    {
        return false;
    }
    const Float inv = 1 / std::sqrt(squared);
    if (dmax < dmin)
    {
        if (dmax * inv * 1.5f < best.depth)
        {
            best = {code, dmax * inv, axis * -inv};
        }
    }
    else if (dmin * inv * 1.5f < best.depth)
    {
        best = {code, dmin * inv, axis * inv};
    }
    return true;
}

// True when one of the box's face axes separates the triangle from the box: the same outcome as the face-axis
// tests of TestTriangleBox, without their bookkeeping.
Bool SeparatedOnFaceAxes(const Vector* v, const Vector& h)
{
    for (UInt32 k = 0; k < 3; ++k)
    {
        const Float p0 = Component(v[0], k);
        const Float p1 = Component(v[1], k);
        const Float p2 = Component(v[2], k);
        const Float r = Component(h, k);
        const Float low = p0 < p1 ? (p0 < p2 ? p0 : p2) : (p1 < p2 ? p1 : p2);
        const Float high = p0 > p1 ? (p0 > p2 ? p0 : p2) : (p1 > p2 ? p1 : p2);
        if (r - low < 0 || high + r < 0)
        {
            return true;
        }
    }
    return false;
}

// The separating-axis test of the triangle v (box frame, N = its unnormalised normal) against the box of
// half-extents h at the origin. On overlap, best holds the axis of least penetration, its normal from the box
// towards the triangle and the positive depth.
Bool TestTriangleBox(const Vector* v, const Vector& normal, const Vector& h, Best& best)
{
    const Float length = std::sqrt(Dot3(normal, normal));
    if (length < kEpsilon)
    {
        return false;
    }
    const Float rho = std::fabs(normal.x) * h.x + std::fabs(normal.y) * h.y + std::fabs(normal.z) * h.z;
    const Float depth = rho + Dot3(normal, v[0]);
    // One-sided: only the front of the triangle separates.
    if (depth < 0)
    {
        return false;
    }
    if (depth / length < best.depth)
    {
        best = {0, depth / length, normal * (-1 / length)};
    }
    for (UInt32 k = 0; k < 3; ++k)
    {
        if (!TestFaceAxis(Component(v[0], k), Component(v[1], k), Component(v[2], k), Component(h, k), Axis(k),
                          static_cast<SInt32>(k) + 1, best))
        {
            return false;
        }
    }
    const Vector edges[3] = {v[1] - v[0], v[2] - v[0], v[2] - v[1]};
    for (UInt32 a = 0; a < 3; ++a)
    {
        const Vector e = Axis(a);
        const Float third = Component(normal, a);
        for (UInt32 k = 0; k < 3; ++k)
        {
            Vector axis = e.Cross(edges[k]);
            axis.w = 0;
            const Float pA = Dot3(axis, v[0]);
            const Float pB = k == 0 ? pA + third : pA - third;
            Float r = 0;
            for (UInt32 b = 0; b < 3; ++b)
            {
                if (b != a)
                {
                    r += Component(h, b) * std::fabs(Component(axis, b));
                }
            }
            if (!TestEdgeAxis(pA, pB, r, axis, static_cast<SInt32>(4 + 3 * a + k), best))
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

void ColliderMeshBox::Collide()
{
    mPending.Clear();
    const Bool meshFirst = GetGeometryType(0) == Geometry::kTypeMesh;
    Query query;
    query.mesh = GetShape(meshFirst ? 0 : 1);
    query.box = GetShape(meshFirst ? 1 : 0);
    query.h = BoxGeometry::GetHalfExtents(*query.box);
    const Vector c = query.mesh->inverseWorldTransform * CollisionMath::Translation(query.box->worldTransform);
    // Half the box's diagonal in mesh space; the smallest scale component keeps it enclosing under any rotation.
    const Vector& meshScale = query.mesh->scale;
    const Float smallest = meshScale.x < meshScale.y ? (meshScale.x < meshScale.z ? meshScale.x : meshScale.z)
                                                     : (meshScale.y < meshScale.z ? meshScale.y : meshScale.z);
    const Float r = query.h.GetLength() / smallest;
    tCandidates.Clear();
    const MeshCollisionTree& tree = static_cast<const MeshGeometry*>(query.mesh->geometry)->GetCollisionTree();
    if (tree.IsEmpty())
    {
        return;
    }
    const Matrix meshToBox = query.box->inverseWorldTransform * query.mesh->worldTransform;
    tree.CollectCandidatesFromRoot(c, r, tCandidates);
    CollideTriangles(tree, query, meshToBox);
    for (const Pending& pending : mPending)
    {
        ContactJoint* contact = MakeContact(query.box, query.mesh, pending.position, pending.normal, pending.depth, 0,
                                            pending.surfaceIndex);
        if (contact != nullptr && contact->IsContactActive())
        {
            GetSimulator()->AddContactJoint(contact);
        }
    }
    mPending.Clear();
}

void ColliderMeshBox::CollideTriangles(const MeshCollisionTree& tree, Query& query, const Matrix& meshToBox)
{
    MeshCollisionTree::SortByOrderKey(tCandidates);
    // Neighbouring triangles share their vertices: each vertex is brought into the box's frame once per query,
    // kept in a small table by its index.
    constexpr UInt32 slotCount = 64;
    struct Slot
    {
        SInt32 index;
        Float x;
        Float y;
        Float z;
        Float w;
    };
    Slot slots[slotCount];
    for (Slot& slot : slots)
    {
        slot.index = -1;
    }
    const auto toBox = [&](SInt32 index)
    {
        Slot& slot = slots[static_cast<UInt32>(index) % slotCount];
        if (slot.index != index)
        {
            const Vector p = meshToBox * tree.GetVertex(index);
            slot = {index, p.x, p.y, p.z, p.w};
        }
        return Vector(slot.x, slot.y, slot.z, slot.w);
    };
    for (const Triangle* triangle : tCandidates)
    {
        const SInt32* index = triangle->vertices;
        const Vector v[3] = {toBox(index[0]), toBox(index[1]), toBox(index[2])};
        // Most candidates lie beside the box: the box's face axes (the cheapest of the test, and part of it)
        // separate them before the triangle's normal is formed.
        if (SeparatedOnFaceAxes(v, query.h))
        {
            continue;
        }
        Vector normal = (v[1] - v[0]).Cross(v[2] - v[0]);
        normal.w = 0;
        Best best;
        if (TestTriangleBox(v, normal, query.h, best))
        {
            query.triangle = triangle;
            GenerateContacts(query, best.code, best.normal, best.depth, v, normal);
        }
    }
}

void ColliderMeshBox::GenerateContacts(const Query& query, SInt32 code, const Vector& n, Float depth, const Vector* v,
                                       const Vector& normal)
{
    // Every contact of this triangle has the same normal; in world space, unit length.
    Vector worldNormal = CollisionMath::Rotate(query.box->worldTransform, n);
    worldNormal.Normalize();
    const Vector& h = query.h;
    Polygon buffers[2];
    if (code >= 1 && code <= 3)
    {
        // The box face is the reference: the triangle clipped to the face's slab and its four sides.
        const UInt32 k = static_cast<UInt32>(code - 1);
        const UInt32 a1 = k == 0 ? 1 : 0;
        const UInt32 a2 = k == 2 ? 1 : 2;
        const struct
        {
            Vector m;
            Float d;
        } planes[5] = {{-n, Component(h, k)},
                       {Axis(a1), Component(h, a1)},
                       {-Axis(a1), Component(h, a1)},
                       {Axis(a2), Component(h, a2)},
                       {-Axis(a2), Component(h, a2)}};
        const Vector* points = v;
        UInt32 count = 3;
        for (UInt32 i = 0; i < 5 && count > 0; ++i)
        {
            count = ClipPolygon(points, count, planes[i].m, planes[i].d, buffers[i % 2].points);
            points = buffers[i % 2].points;
        }
        for (UInt32 i = 0; i < count; ++i)
        {
            const Float over = Dot3(n, points[i]) - Component(h, k);
            AddPendingContact(query, points[i], worldNormal, over < 0 ? -over : 0);
        }
        return;
    }
    if (code == 0)
    {
        // The triangle is the reference: the box face turned towards it, clipped to the triangle's prism.
        const Vector m = -n;
        const Float ax = std::fabs(m.x);
        const Float ay = std::fabs(m.y);
        const Float az = std::fabs(m.z);
        UInt32 b0 = 0;
        if (ay > ax)
        {
            b0 = ay > az ? 1 : 2;
        }
        else
        {
            b0 = ax > az ? 0 : 2;
        }
        const UInt32 b1 = b0 == 0 ? 1 : 0;
        const UInt32 b2 = b0 == 2 ? 1 : 2;
        const Float sigma = Component(m, b0) > 0 ? 1.0f : (Component(m, b0) < 0 ? -1.0f : 0.0f);
        Vector f = -v[0] - Axis(b0) * (sigma * Component(h, b0));
        f.w = 0;
        const Vector s1 = Axis(b1) * Component(h, b1);
        const Vector s2 = Axis(b2) * Component(h, b2);
        const Vector corners[4] = {f + s1 - s2, f - s1 - s2, f - s1 + s2, f + s1 + s2};
        const Vector across = Unit(normal);
        const Vector side0 = Unit(normal.Cross(v[1] - v[0]));
        const Vector side1 = Unit(normal.Cross(v[2] - v[1]));
        const Vector side2 = Unit(normal.Cross(v[0] - v[2]));
        const struct
        {
            Vector m;
            Float d;
        } planes[4] = {{-across, 0}, {side0, 0}, {side1, Dot3(v[0] - v[2], side1)}, {side2, 0}};
        const Vector* points = corners;
        UInt32 count = 4;
        for (UInt32 i = 0; i < 4 && count > 0; ++i)
        {
            count = ClipPolygon(points, count, planes[i].m, planes[i].d, buffers[i % 2].points);
            points = buffers[i % 2].points;
        }
        for (UInt32 i = 0; i < count; ++i)
        {
            const Float behind = -Dot3(n, points[i]);
            Vector point = points[i] + v[0];
            point.w = 1;
            AddPendingContact(query, point, worldNormal, behind < 0 ? -behind : 0);
        }
        return;
    }
    // Edge against edge: the closest points of the box edge and the triangle edge of the axis.
    const UInt32 a = static_cast<UInt32>(code - 4) / 3;
    const UInt32 k = static_cast<UInt32>(code - 4) % 3;
    Vector pa(Vector::kOrigin);
    for (UInt32 j = 0; j < 3; ++j)
    {
        Component(pa, j) = Component(n, j) > 0 ? Component(h, j) : -Component(h, j);
    }
    const Vector ua = Axis(a);
    const Vector starts[3] = {v[0], v[2], v[1]};
    const Vector directions[3] = {v[1] - v[0], v[2] - v[0], v[2] - v[1]};
    const Vector pb = starts[k];
    const Vector ub = Unit(directions[k]);
    Vector qa(Vector::kOrigin);
    Vector qb(Vector::kOrigin);
    CollisionMath::ClosestPointsOfLines(pa, ua, pb, ub, qa, qb);
    Vector point = (qa + qb) * 0.5f;
    point.w = 1;
    AddPendingContact(query, point, worldNormal, depth);
}

void ColliderMeshBox::AddPendingContact(const Query& query, const Vector& point, const Vector& normal,
                                        Float penetration)
{
    Vector local = point;
    local.w = 1;
    const Vector position = query.box->worldTransform * local;
    Bool absorbed = false;
    for (Pending& pending : mPending)
    {
        if (CollisionMath::LengthSquared3(position - pending.position) < kEpsilon &&
            1 - Dot3(pending.normal, normal) < kEpsilon)
        {
            // Two triangles (or one clipped through a corner) report the same point: the shallower depth stays.
            if (-penetration > pending.depth)
            {
                pending.depth = -penetration;
            }
            absorbed = true;
        }
    }
    if (!absorbed)
    {
        mPending.Add({position, normal, -penetration, query.triangle->surfaceIndex});
    }
}
} // namespace Vesk::Physics::Builtin
