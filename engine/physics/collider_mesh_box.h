// Vesk::Physics::Builtin::ColliderMeshBox: the pair collider of a mesh and a box. It walks the mesh's collision
// tree for the triangles near the box, runs a separating-axis test of each triangle against the box in the box's
// own frame (triangles are one-sided), makes contacts by clipping (the triangle to the box face, or the box face to
// the triangle) or from the closest points of two edges, and merges contacts that two triangles report at one
// place with one normal. The box is shape 1, the mesh shape 2.
#pragma once

#include "engine/base/array.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collision_tree.h"

namespace Vesk::Physics::Builtin
{
class ColliderMeshBox : public Collider
{
public:
    using Collider::Collider;

    Collider* Clone() const override { return new ColliderMeshBox(GetSimulator()); }
    void Collide() override;

private:
    struct Query
    {
        BodyShape* box = nullptr;
        BodyShape* mesh = nullptr;
        Vector h = Vector(Vector::kZero);
        const MeshCollisionTree::Triangle* triangle = nullptr;
    };

    void CollideTriangles(const MeshCollisionTree& tree, Query& query, const Matrix& meshToBox);
    void GenerateContacts(const Query& query, SInt32 code, const Vector& n, Float depth, const Vector* v,
                          const Vector& normal);
    // point in the box's frame, normal already in world space. The point comes by value: the callers have just
    // written its w alone, and a load of the whole vector from memory would wait for that store.
    void AddPendingContact(const Query& query, Vector point, const Vector& normal, Float penetration);

    // A contact of this run, world space; the contact joints are made once all triangles have been seen, in this
    // order, so that merging compares a few plain values instead of joints spread over the heap.
    struct Pending
    {
        Vector position;
        Vector normal;
        Float depth;
        UInt32 surfaceIndex;
    };
    Array<Pending> mPending;
    // The pending contacts' positions, four to a block in the order of mPending, for the merge's scan; the lanes
    // past the last contact are zero.
    struct PendingPositions
    {
        Float x[4] = {};
        Float y[4] = {};
        Float z[4] = {};
    };
    Array<PendingPositions> mPendingPositions;
};
} // namespace Vesk::Physics::Builtin
