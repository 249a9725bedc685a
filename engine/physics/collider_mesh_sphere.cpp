#include "engine/physics/collider_mesh_sphere.h"

#include "engine/physics/body_shape.h"
#include "engine/physics/collision_math.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/simulator.h"
#include "engine/physics/sphere_geometry.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
using CollisionMath::Dot3;
using Triangle = MeshCollisionTree::Triangle;

// The triangles near the query sphere; one buffer per collider class and thread, kept from run to run.
thread_local Array<const Triangle*> tSphereCandidates;

Bool Holds(const ContactJoint* contact, SInt32 vertex, UInt32 slots)
{
    for (UInt32 i = 0; i < slots; ++i)
    {
        if (contact->contactFeatureVertices[i] == vertex)
        {
            return true;
        }
    }
    return false;
}

// Whether every vertex of the edge or vertex contact y lies among the first slots vertices of x.
Bool IsPartOf(const ContactJoint* y, const ContactJoint* x, UInt32 slots)
{
    const UInt32 own = y->contactFeatureKind == ColliderMeshSphere::kFeatureEdge ? 2 : 1;
    for (UInt32 i = 0; i < own; ++i)
    {
        if (!Holds(x, y->contactFeatureVertices[i], slots))
        {
            return false;
        }
    }
    return true;
}
} // namespace

void ColliderMeshSphere::Collide()
{
    mPending.Clear();
    const Bool meshFirst = GetGeometryType(0) == Geometry::kTypeMesh;
    BodyShape* mesh = GetShape(meshFirst ? 0 : 1);
    BodyShape* sphere = GetShape(meshFirst ? 1 : 0);
    const Vector c = mesh->inverseWorldTransform * CollisionMath::Translation(sphere->worldTransform);
    const Float r = SphereGeometry::GetScaledRadius(*sphere) / CollisionMath::MaxComponent(mesh->scale);
    tSphereCandidates.Clear();
    const MeshCollisionTree& tree = static_cast<const MeshGeometry*>(mesh->geometry)->GetCollisionTree();
    if (tree.IsEmpty())
    {
        return;
    }
    tree.CollectCandidatesFromRoot(c, r, tSphereCandidates);
    CollideTriangles(tree, mesh, sphere, c, r);
    ReduceContacts();
    for (ContactJoint* contact : mPending)
    {
        if (contact->IsContactActive())
        {
            GetSimulator()->AddContactJoint(contact);
        }
    }
    mPending.Clear();
}

void ColliderMeshSphere::CollideTriangles(const MeshCollisionTree& tree, BodyShape* mesh, BodyShape* sphere,
                                          const Vector& c, Float r)
{
    MeshCollisionTree::SortByOrderKey(tSphereCandidates);
    const Matrix& world = mesh->worldTransform;
    // Separations are found in mesh space; the contact's depth is a world distance.
    const Float meshScale = CollisionMath::MaxComponent(mesh->scale);
    for (const Triangle* triangle : tSphereCandidates)
    {
        const SInt32* index = triangle->vertices;
        const Vector v[3] = {tree.GetVertex(index[0]), tree.GetVertex(index[1]), tree.GetVertex(index[2])};
        const Vector n(triangle->normal[0], triangle->normal[1], triangle->normal[2], 0);
        const Vector g = c - v[0];
        const Float dist = Dot3(n, g);
        if (dist < 0 || dist - r >= 0)
        {
            continue;
        }
        const Vector q = g - n * dist;
        Float u = 0;
        Float w = 0;
        switch (triangle->dominantAxis)
        {
        case 1:
            u = q.x;
            w = q.z;
            break;
        case 2:
            u = q.x;
            w = q.y;
            break;
        default:
            u = q.y;
            w = q.z;
            break;
        }
        const Float* m = triangle->inPlane;
        const Float s = w * m[2] + u * m[3];
        const Float t = w * m[0] + u * m[1];

        SInt32 kind = kFeatureFace;
        SInt32 features[3] = {index[0], index[1], index[2]};
        Vector localNormal = n;
        Float separation = dist - r;
        if (!(s > 0 && s + t < 1 && t > 0))
        {
            const UInt32 i = s <= 0 ? 0 : (s + t < 1 ? 2 : 1);
            const UInt32 j = (i + 1) % 3;
            const Vector e = v[j] - v[i];
            const Vector di = c - v[i];
            const Float p = Dot3(di, e);
            const Float ee = Dot3(e, e);
            Vector away(Vector::kZero);
            if (p > 0 && p < ee)
            {
                kind = kFeatureEdge;
                features[0] = index[i];
                features[1] = index[j];
                features[2] = -1;
                away = di - e * (p / ee);
            }
            else
            {
                kind = kFeatureVertex;
                const UInt32 corner = p > 0 ? j : i;
                features[0] = index[corner];
                features[1] = -1;
                features[2] = -1;
                away = c - v[corner];
            }
            const Float squared = Dot3(away, away);
            if (squared - r * r >= 0)
            {
                continue;
            }
            const Float length = std::sqrt(squared);
            // A centre on the edge or corner itself (it then lies in the triangle's plane) has no direction away
            // from it: it leaves along the triangle's normal, as a face contact would.
            if (length > 0)
            {
                localNormal = away * (1 / length);
                localNormal.w = 0;
            }
            separation = length - r;
        }
        Vector deepest = c - localNormal * r;
        Vector closest = c - localNormal * (separation + r);
        deepest.w = closest.w = c.w;
        const Vector position = ((world * deepest) + (world * closest)) * 0.5f;
        Vector normal = CollisionMath::Rotate(world, localNormal);
        normal.Normalize();
        normal = -normal;
        ContactJoint* contact =
            MakeContact(sphere, mesh, position, normal, separation * meshScale, 0, triangle->surfaceIndex);
        if (contact == nullptr)
        {
            continue;
        }
        contact->contactFeatureKind = kind;
        for (UInt32 k = 0; k < 3; ++k)
        {
            contact->contactFeatureVertices[k] = features[k];
        }
        mPending.Add(contact);
    }
}

void ColliderMeshSphere::ReduceContacts()
{
    // Edges and vertices first (an edge contact hides the other contacts of its edge and its two corners, a vertex
    // contact the later ones of its vertex, which every triangle around a corner reports), then faces (a face
    // contact hides the edge and vertex contacts of its own triangle).
    for (SInt32 pass = 0; pass < 2; ++pass)
    {
        for (ContactJoint* x : mPending)
        {
            const SInt32 kind = x->contactFeatureKind;
            if (!x->IsContactActive() || (pass == 0) == (kind == kFeatureFace))
            {
                continue;
            }
            const UInt32 slots = kind == kFeatureFace ? 3 : (kind == kFeatureEdge ? 2 : 1);
            for (ContactJoint* y : mPending)
            {
                if (y == x || !y->IsContactActive() || y->contactFeatureKind == kFeatureFace)
                {
                    continue;
                }
                if (IsPartOf(y, x, slots))
                {
                    y->SetActive(false);
                }
            }
        }
    }
}
} // namespace Vesk::Physics::Builtin
