#include "engine/physics/collider_plane_mesh.h"

#include "engine/base/c_runtime.h"
#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/simulator.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using CollisionMath::Dot3;
using Triangle = MeshCollisionTree::Triangle;

thread_local Array<const Triangle*> tPlaneCandidates;

// By vertex, then by the order the triangles came in.
int CompareCorners(const void* a, const void* b)
{
    const auto* ca = static_cast<const ColliderPlaneMesh::Corner*>(a);
    const auto* cb = static_cast<const ColliderPlaneMesh::Corner*>(b);
    if (ca->vertex != cb->vertex)
    {
        return ca->vertex < cb->vertex ? -1 : 1;
    }
    return ca->order < cb->order ? -1 : (cb->order < ca->order ? 1 : 0);
}
} // namespace

void ColliderPlaneMesh::Collide()
{
    const Bool planeFirst = GetGeometryType(0) == Geometry::kTypePlane;
    BodyShape* plane = GetShape(planeFirst ? 0 : 1);
    BodyShape* mesh = GetShape(planeFirst ? 1 : 0);
    const MeshCollisionTree& tree = static_cast<const MeshGeometry*>(mesh->geometry)->GetCollisionTree();
    Vector n = static_cast<const PlaneGeometry*>(plane->geometry)->GetNormal();
    const Float length = std::sqrt(Dot3(n, n));
    if (tree.IsEmpty() || !(length > 0))
    {
        return;
    }
    n = n * (1 / length);
    n.w = 0;
    // The plane's signed distance as a function of a mesh-space point x: (W^T n) . x + n . (t - p).
    const Matrix& world = mesh->worldTransform;
    const Vector meshNormal(Dot3(CollisionMath::Column(world, 0), n), Dot3(CollisionMath::Column(world, 1), n),
                            Dot3(CollisionMath::Column(world, 2), n), 0);
    const Float offset = Dot3(CollisionMath::Translation(world) - plane->boundingSphereCentre, n);
    tPlaneCandidates.Clear();
    tree.CollectBelowPlane(0, meshNormal, offset, tPlaneCandidates);
    // Each vertex once, however many triangles share it; the first triangle in key order gives its surface.
    MeshCollisionTree::SortByOrderKey(tPlaneCandidates);
    mCorners.Clear();
    for (const Triangle* triangle : tPlaneCandidates)
    {
        for (SInt32 vertex : triangle->vertices)
        {
            mCorners.Add({vertex, static_cast<UInt32>(mCorners.GetCount()), triangle->surfaceIndex});
        }
    }
    if (mCorners.GetCount() > 1)
    {
        System::Sort(mCorners.GetItems(), static_cast<UInt32>(mCorners.GetCount()), sizeof(Corner), &CompareCorners);
    }
    for (SInt32 i = 0; i < mCorners.GetCount(); ++i)
    {
        const Corner& corner = mCorners[i];
        if (i > 0 && mCorners[i - 1].vertex == corner.vertex)
        {
            continue;
        }
        const Vector point = world * tree.GetVertex(corner.vertex);
        const Float distance = Dot3(point - plane->boundingSphereCentre, n);
        if (distance < 0)
        {
            if (ContactJoint* contact =
                    MakeContact(mesh, plane, point - n * (0.5f * distance), -n, distance, corner.surfaceIndex, 0))
            {
                GetSimulator()->AddContactJoint(contact);
            }
        }
    }
}
} // namespace Vesk::Physics::Builtin
