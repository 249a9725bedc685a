#include "engine/physics/collider_mesh_box.h"

#include "engine/base/float_limits.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/simulator.h"

#include <cmath>
#include <emmintrin.h>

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

thread_local Array<const Triangle*> tBoxCandidates;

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

// The planes of a triangle's prism: its unit normal and the unit inward normals of its sides (the normal crossed
// with the edges v0 v1, v1 v2 and v2 v0), four lanes at a time with Unit's arithmetic in each.
void PrismPlanes(const Vector* v, const Vector& normal, Vector* units)
{
    const Vector e0 = v[1] - v[0];
    const Vector e1 = v[2] - v[1];
    const Vector e2 = v[0] - v[2];
    const __m128 ex = _mm_setr_ps(0, e0.x, e1.x, e2.x);
    const __m128 ey = _mm_setr_ps(0, e0.y, e1.y, e2.y);
    const __m128 ez = _mm_setr_ps(0, e0.z, e1.z, e2.z);
    const __m128 nx = _mm_set1_ps(normal.x);
    const __m128 ny = _mm_set1_ps(normal.y);
    const __m128 nz = _mm_set1_ps(normal.z);
    // Lane 0 is the normal itself, lanes 1 to 3 the crosses.
    __m128 x = _mm_move_ss(_mm_sub_ps(_mm_mul_ps(ny, ez), _mm_mul_ps(nz, ey)), nx);
    __m128 y = _mm_move_ss(_mm_sub_ps(_mm_mul_ps(nz, ex), _mm_mul_ps(nx, ez)), ny);
    __m128 z = _mm_move_ss(_mm_sub_ps(_mm_mul_ps(nx, ey), _mm_mul_ps(ny, ex)), nz);
    const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z)));
    alignas(16) Float xs[4];
    alignas(16) Float ys[4];
    alignas(16) Float zs[4];
    _mm_store_ps(xs, _mm_div_ps(x, length));
    _mm_store_ps(ys, _mm_div_ps(y, length));
    _mm_store_ps(zs, _mm_div_ps(z, length));
    for (UInt32 i = 0; i < 4; ++i)
    {
        units[i] = Vector(xs[i], ys[i], zs[i], 0);
    }
}

// Keeps the part of the polygon (points, count) where m . p + d >= 0, writing it to the buffer that does not hold
// the points; a polygon wholly on the kept side stays where it is (unless it is full: the loop keeps no more than
// kMaxPolygon - 1 points). Each point's distance is taken once.
void ClipPolygon(const Vector*& points, UInt32& count, const Vector& m, Float d, Polygon* buffers)
{
    Float distances[kMaxPolygon];
    Bool allKept = count < kMaxPolygon;
    for (UInt32 i = 0; i < count; ++i)
    {
        distances[i] = Dot3(m, points[i]) + d;
        allKept = allKept && distances[i] >= 0;
    }
    if (allKept)
    {
        return;
    }
    const Vector* in = points;
    Vector* out = buffers[in == buffers[0].points ? 1 : 0].points;
    UInt32 n = 0;
    for (UInt32 i = 0; i < count && n + 2 <= kMaxPolygon; ++i)
    {
        const UInt32 next = i + 1 < count ? i + 1 : 0;
        const Vector& p0 = in[i];
        const Float s0 = distances[i];
        const Float s1 = distances[next];
        if (s0 >= 0)
        {
            out[n++] = p0;
        }
        if ((s0 > 0 && s1 < 0) || (s0 < 0 && s1 > 0))
        {
            out[n++] = p0 - (p0 - in[next]) * (s0 / (s0 - s1));
        }
    }
    points = out;
    count = n;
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

// The nine edge axes, box axis a crossed with triangle edge k (code 4 + 3a + k), in three groups of four lanes:
// lane k of group a. An axis separates where the triangle's interval [pA, pB] lies beyond the box's reach r; an
// axis shorter than epsilon is skipped. An axis that does not separate has to beat the best so far by a factor of
// 1.5. Each lane does the scalar arithmetic of one axis, so the outcome does not depend on the grouping.
struct EdgeGroup
{
    __m128 p; // the axis's components on the group's two other box axes i < j
    __m128 q;
    __m128 tested; // all bits set where the axis is long enough to count
    __m128 depth;  // the depth along the unit axis
    __m128 score;  // the depth times 1.5
    __m128 factor; // turns the axis into the unit normal from the box towards the triangle
};

inline __m128 Absolute(__m128 x)
{
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), x);
}

inline __m128 Negated(__m128 x)
{
    return _mm_xor_ps(_mm_set1_ps(-0.0f), x);
}

inline __m128 Select(__m128 mask, __m128 whereSet, __m128 whereClear)
{
    return _mm_or_ps(_mm_and_ps(mask, whereSet), _mm_andnot_ps(mask, whereClear));
}

// Fills one group for the axes (p, q) on box axes i < j: vi, vj are the first vertex's and hi, hj the half-extents'
// components there, third the triangle normal's component on the group's own box axis. False when one of its axes
// separates.
Bool FillEdgeGroup(EdgeGroup& group, Float vi, Float vj, Float hi, Float hj, Float third)
{
    const __m128 p = group.p;
    const __m128 q = group.q;
    const __m128 squared = _mm_add_ps(_mm_mul_ps(p, p), _mm_mul_ps(q, q));
    const __m128 pA = _mm_add_ps(_mm_mul_ps(p, _mm_set1_ps(vi)), _mm_mul_ps(q, _mm_set1_ps(vj)));
    // The second vertex along edge 0 lies at pA + third, the third vertex along edges 1 and 2 at pA - third.
    const __m128 pB = _mm_add_ps(pA, _mm_mul_ps(_mm_set1_ps(third), _mm_setr_ps(1, -1, -1, 0)));
    const __m128 r = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(hi), Absolute(p)), _mm_mul_ps(_mm_set1_ps(hj), Absolute(q)));
    const __m128 dmin = _mm_sub_ps(r, _mm_min_ps(pA, pB));
    const __m128 dmax = _mm_add_ps(_mm_max_ps(pA, pB), r);
    const __m128 zero = _mm_setzero_ps();
    group.tested = _mm_cmpnle_ps(squared, _mm_set1_ps(kEpsilon));
    const __m128 separated = _mm_and_ps(group.tested, _mm_or_ps(_mm_cmplt_ps(dmin, zero), _mm_cmplt_ps(dmax, zero)));
    if (_mm_movemask_ps(separated) != 0)
    {
        return false;
    }
    const __m128 inv = _mm_div_ps(_mm_set1_ps(1), _mm_sqrt_ps(squared));
    const __m128 useMax = _mm_cmplt_ps(dmax, dmin);
    group.depth = _mm_mul_ps(Select(useMax, dmax, dmin), inv);
    group.score = _mm_mul_ps(group.depth, _mm_set1_ps(1.5f));
    group.factor = Select(useMax, Negated(inv), inv);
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
    const __m128 ex = _mm_setr_ps(edges[0].x, edges[1].x, edges[2].x, 0);
    const __m128 ey = _mm_setr_ps(edges[0].y, edges[1].y, edges[2].y, 0);
    const __m128 ez = _mm_setr_ps(edges[0].z, edges[1].z, edges[2].z, 0);
    // x cross edge = (0, -ez, ey), y cross edge = (ez, 0, -ex), z cross edge = (-ey, ex, 0).
    EdgeGroup groups[3];
    groups[0].p = Negated(ez);
    groups[0].q = ey;
    groups[1].p = ez;
    groups[1].q = Negated(ex);
    groups[2].p = Negated(ey);
    groups[2].q = ex;
    if (!FillEdgeGroup(groups[0], v[0].y, v[0].z, h.y, h.z, normal.x) ||
        !FillEdgeGroup(groups[1], v[0].x, v[0].z, h.x, h.z, normal.y) ||
        !FillEdgeGroup(groups[2], v[0].x, v[0].y, h.x, h.y, normal.z))
    {
        return false;
    }
    UInt32 tested[3];
    alignas(16) Float edgeDepth[3][4];
    alignas(16) Float score[3][4];
    alignas(16) Float factor[3][4];
    for (UInt32 a = 0; a < 3; ++a)
    {
        tested[a] = static_cast<UInt32>(_mm_movemask_ps(groups[a].tested));
        _mm_store_ps(edgeDepth[a], groups[a].depth);
        _mm_store_ps(score[a], groups[a].score);
        _mm_store_ps(factor[a], groups[a].factor);
    }
    SInt32 winner = -1;
    for (UInt32 a = 0; a < 3; ++a)
    {
        for (UInt32 k = 0; k < 3; ++k)
        {
            if ((tested[a] >> k & 1) != 0 && score[a][k] < best.depth)
            {
                winner = static_cast<SInt32>(3 * a + k);
                best.depth = edgeDepth[a][k];
            }
        }
    }
    if (winner >= 0)
    {
        const UInt32 a = static_cast<UInt32>(winner) / 3;
        const UInt32 k = static_cast<UInt32>(winner) % 3;
        Vector axis = Axis(a).Cross(edges[k]);
        axis.w = 0;
        best.code = 4 + winner;
        best.normal = axis * factor[a][k];
    }
    return true;
}
} // namespace

void ColliderMeshBox::Collide()
{
    mPending.Clear();
    mPendingPositions.Clear();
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
    tBoxCandidates.Clear();
    const MeshCollisionTree& tree = static_cast<const MeshGeometry*>(query.mesh->geometry)->GetCollisionTree();
    if (tree.IsEmpty())
    {
        return;
    }
    const Matrix meshToBox = query.box->inverseWorldTransform * query.mesh->worldTransform;
    tree.CollectCandidatesFromRoot(c, r, tBoxCandidates);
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
    MeshCollisionTree::SortByOrderKey(tBoxCandidates);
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
    for (const Triangle* triangle : tBoxCandidates)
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
            ClipPolygon(points, count, planes[i].m, planes[i].d, buffers);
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
        Vector units[4] = {Vector(Vector::kUninitialised), Vector(Vector::kUninitialised),
                           Vector(Vector::kUninitialised), Vector(Vector::kUninitialised)};
        PrismPlanes(v, normal, units);
        const Vector& across = units[0];
        const Vector& side0 = units[1];
        const Vector& side1 = units[2];
        const Vector& side2 = units[3];
        const struct
        {
            Vector m;
            Float d;
        } planes[4] = {{-across, 0}, {side0, 0}, {side1, Dot3(v[0] - v[2], side1)}, {side2, 0}};
        const Vector* points = corners;
        UInt32 count = 4;
        for (UInt32 i = 0; i < 4 && count > 0; ++i)
        {
            ClipPolygon(points, count, planes[i].m, planes[i].d, buffers);
        }
        for (UInt32 i = 0; i < count; ++i)
        {
            const Float behind = -Dot3(n, points[i]);
            AddPendingContact(query, points[i] + v[0], worldNormal, behind < 0 ? -behind : 0);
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
    AddPendingContact(query, (qa + qb) * 0.5f, worldNormal, depth);
}

void ColliderMeshBox::AddPendingContact(const Query& query, Vector point, const Vector& normal, Float penetration)
{
    point.w = 1;
    const Vector position = query.box->worldTransform * point;
    // Every contact of this run at the same place (squared distance below epsilon) and with the same normal takes
    // the shallower depth; the distances are taken four contacts at a time, the normals only where they are near.
    const __m128 x = _mm_set1_ps(position.x);
    const __m128 y = _mm_set1_ps(position.y);
    const __m128 z = _mm_set1_ps(position.z);
    const __m128 limit = _mm_set1_ps(kEpsilon);
    const SInt32 count = mPending.GetCount();
    Bool absorbed = false;
    for (SInt32 first = 0; first < count; first += 4)
    {
        const PendingPositions& block = mPendingPositions[first / 4];
        const __m128 dx = _mm_sub_ps(x, _mm_loadu_ps(block.x));
        const __m128 dy = _mm_sub_ps(y, _mm_loadu_ps(block.y));
        const __m128 dz = _mm_sub_ps(z, _mm_loadu_ps(block.z));
        const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        UInt32 near = static_cast<UInt32>(_mm_movemask_ps(_mm_cmplt_ps(squared, limit)));
        while (near != 0)
        {
            const SInt32 index = first + __builtin_ctz(near);
            near &= near - 1;
            if (index >= count)
            {
                break;
            }
            Pending& pending = mPending[index];
            if (1 - Dot3(pending.normal, normal) < kEpsilon)
            {
                // Two triangles (or one clipped through a corner) report the same point: the shallower depth stays.
                if (-penetration > pending.depth)
                {
                    pending.depth = -penetration;
                }
                absorbed = true;
            }
        }
    }
    if (absorbed)
    {
        return;
    }
    const UInt32 lane = static_cast<UInt32>(count) % 4;
    if (lane == 0)
    {
        mPendingPositions.Add({});
    }
    PendingPositions& block = mPendingPositions[count / 4];
    block.x[lane] = position.x;
    block.y[lane] = position.y;
    block.z[lane] = position.z;
    mPending.Add({position, normal, -penetration, query.triangle->surfaceIndex});
}
} // namespace Vesk::Physics::Builtin
