// Vesk::Physics::Builtin::MeshCollisionTree: a checked view of a mesh resource's collision data (its secondary tree, a
// tree of bounding spheres over the mesh's triangles, in the mesh's own space), and the tree walk that the mesh
// colliders share. The data comes from outside the program, so Bind checks it whole before anything reads it: record
// sizes, counts within their limits, every child and vertex index in range, and a tree that reaches each node once and
// is at most MaxDepth deep. The walks then need no checks of their own.
#pragma once

#include "engine/base/array.h"
#include "engine/physics/i_object.h"
#include "engine/resource/mesh_collision_layout.h"

#include <vector>

namespace Vesk::Resource
{
class IMesh;
}

namespace Vesk::Physics::Builtin
{
class MeshCollisionTree
{
public:
    using Node = Resource::MeshCollision::Node;
    using Triangle = Resource::MeshCollision::Triangle;
    using Vertex = Resource::MeshCollision::Vertex;

    static constexpr UInt32 kMaxNodes = 65536;
    static constexpr UInt32 kMaxTriangles = 65536;
    static constexpr UInt32 kMaxVertices = 65536;
    static constexpr UInt32 kMaxDepth = 64;

    // Refers to the mesh's data when it passes the checks; otherwise (and for a null mesh) the tree is empty and,
    // for a mesh with bad data, reason says what is wrong.
    Bool Bind(const Resource::IMesh* mesh, const Char** reason);
    // Whether the tree refers to this mesh's current data (or is empty for a null mesh).
    Bool IsBoundTo(const Resource::IMesh* mesh) const;
    Bool IsEmpty() const { return mNodes == nullptr; }

    const Node& GetRoot() const { return mNodes[0]; }
    const Triangle* GetTriangles() const { return mTriangles; }
    UInt32 GetNumberOfTriangles() const { return mTriangleCount; }
    // A vertex as a point (w = 1).
    Vector GetVertex(SInt32 index) const
    {
        const Float* p = mVertices[index].position;
        return Vector(p[0], p[1], p[2], 1);
    }

    // The walk from the root: nothing when the sphere misses the root's sphere, else both children's candidates.
    void CollectCandidatesFromRoot(const Vector& centre, Float radius, Array<const Triangle*>& candidates) const;
    // Appends to candidates every triangle below the node (or the triangle) that child names whose bounding sphere
    // touches the sphere (centre, radius); subtrees whose sphere does not are skipped whole.
    void CollectCandidates(SInt32 child, const Vector& centre, Float radius, Array<const Triangle*>& candidates) const;
    // Appends every triangle below the node (or the triangle) that child names whose bounding sphere reaches below
    // the plane f(x) = normal . x + offset < 0 (mesh space; the normal need not be of unit length).
    void CollectBelowPlane(SInt32 child, const Vector& normal, Float offset, Array<const Triangle*>& candidates) const;
    // Sorts candidates by order key, ascending.
    static void SortByOrderKey(Array<const Triangle*>& candidates);

private:
    // A node as the walk reads it: the bounding spheres of both children beside their indices, in one cache line,
    // so that a child the query misses is never read. A child of zero or above is its place in mWalkNodes, one
    // below zero names a triangle (~child) as in the mesh's records.
    struct alignas(64) WalkNode
    {
        Float x[2];
        Float y[2];
        Float z[2];
        Float radius[2];
        SInt32 children[2];
    };

    // Sets the record views and counts, then checks them; the reason of the first fault, or null.
    const Char* Check();
    // Fills mWalkNodes from the checked records.
    void MakeWalkNodes();
    // Appends the triangles below a node whose own sphere touches the query's, as CollectCandidates does.
    void Walk(SInt32 node, const Vector& centre, Float radius, Array<const Triangle*>& candidates) const;

    const Resource::IMesh* mMesh = nullptr;
    const UInt8* mBytes[3] = {nullptr, nullptr, nullptr};
    UInt64 mSizes[3] = {0, 0, 0};
    const Node* mNodes = nullptr;
    const Triangle* mTriangles = nullptr;
    const Vertex* mVertices = nullptr;
    UInt32 mNodeCount = 0;
    UInt32 mTriangleCount = 0;
    UInt32 mVertexCount = 0;
    std::vector<WalkNode> mWalkNodes;
    // Each node's place in mWalkNodes, or -1 for a node that the root does not reach.
    std::vector<SInt32> mWalkIndex;
};
} // namespace Vesk::Physics::Builtin
