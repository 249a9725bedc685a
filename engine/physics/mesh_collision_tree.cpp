#include "engine/physics/mesh_collision_tree.h"

#include "engine/base/c_runtime.h"
#include "engine/resource/i_kinds.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Vesk::Physics::Builtin
{
namespace
{
Float DistanceSquared(const Vector& c, const Float* centre)
{
    const Float dx = c.x - centre[0];
    const Float dy = c.y - centre[1];
    const Float dz = c.z - centre[2];
    return dx * dx + dy * dy + dz * dz;
}

// The mesh's secondary tree: nodes, triangles (the leaves) and vertices, as bytes and byte sizes.
void TreeData(const Resource::IMesh* mesh, const UInt8* bytes[3], UInt64 sizes[3])
{
    bytes[0] = mesh->GetSecondaryNodeData();
    bytes[1] = mesh->GetSecondaryLeafData();
    bytes[2] = mesh->GetSecondaryVertexData();
    sizes[0] = static_cast<UInt64>(mesh->GetNumberOfSecondaryNodes()) * sizeof(MeshCollisionTree::Node);
    sizes[1] = static_cast<UInt64>(mesh->GetNumberOfSecondaryLeaves()) * sizeof(MeshCollisionTree::Triangle);
    sizes[2] = static_cast<UInt64>(mesh->GetNumberOfSecondaryVertices()) * sizeof(MeshCollisionTree::Vertex);
}

// Whether every value is a number and not infinite.
template <size_t N> Bool AllFinite(const Float (&values)[N])
{
    for (Float value : values)
    {
        if (!std::isfinite(value))
        {
            return false;
        }
    }
    return true;
}

int CompareOrderKeys(const void* a, const void* b)
{
    const UInt32 ka = (*static_cast<const MeshCollisionTree::Triangle* const*>(a))->orderKey;
    const UInt32 kb = (*static_cast<const MeshCollisionTree::Triangle* const*>(b))->orderKey;
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}
} // namespace

Bool MeshCollisionTree::IsBoundTo(const Resource::IMesh* mesh) const
{
    if (mesh == nullptr || mMesh != mesh)
    {
        return mesh == nullptr && mMesh == nullptr;
    }
    const UInt8* bytes[3];
    UInt64 sizes[3];
    TreeData(mesh, bytes, sizes);
    for (UInt32 i = 0; i < 3; ++i)
    {
        if (bytes[i] != mBytes[i] || sizes[i] != mSizes[i])
        {
            return false;
        }
    }
    return true;
}

Bool MeshCollisionTree::Bind(const Resource::IMesh* mesh, const Char** reason)
{
    *this = MeshCollisionTree();
    *reason = nullptr;
    if (mesh == nullptr)
    {
        return true;
    }
    mMesh = mesh;
    TreeData(mesh, mBytes, mSizes);
    *reason = Check();
    if (*reason != nullptr)
    {
        mNodes = nullptr;
        mTriangles = nullptr;
        mVertices = nullptr;
        mNodeCount = mTriangleCount = mVertexCount = 0;
        return false;
    }
    MakeWalkNodes();
    return true;
}

void MeshCollisionTree::MakeWalkNodes()
{
    // The nodes below the root (those Check has seen) in depth-first order, each node's first child right after
    // it: the walk goes on to the next cache line, which the processor fetches ahead.
    mWalkNodes.assign(mNodeCount, WalkNode());
    mWalkIndex.assign(mNodeCount, -1);
    std::vector<SInt32> stack;
    stack.push_back(0);
    SInt32 next = 0;
    while (!stack.empty())
    {
        const SInt32 node = stack.back();
        stack.pop_back();
        mWalkIndex[static_cast<UInt32>(node)] = next++;
        for (SInt32 k = 1; k >= 0; --k)
        {
            const SInt32 child = mNodes[node].children[k];
            if (child >= 0)
            {
                stack.push_back(child);
            }
        }
    }
    mWalkNodes.resize(static_cast<size_t>(next));
    for (UInt32 i = 0; i < mNodeCount; ++i)
    {
        if (mWalkIndex[i] < 0)
        {
            continue;
        }
        WalkNode& walk = mWalkNodes[static_cast<UInt32>(mWalkIndex[i])];
        for (UInt32 k = 0; k < 2; ++k)
        {
            const SInt32 child = mNodes[i].children[k];
            const Float* centre = child >= 0 ? mNodes[child].centre : mTriangles[~child].centre;
            walk.x[k] = centre[0];
            walk.y[k] = centre[1];
            walk.z[k] = centre[2];
            walk.radius[k] = child >= 0 ? mNodes[child].radius : mTriangles[~child].radius;
            walk.children[k] = child >= 0 ? mWalkIndex[static_cast<UInt32>(child)] : child;
        }
    }
}

const Char* MeshCollisionTree::Check()
{
    const UInt64 recordSizes[3] = {sizeof(Node), sizeof(Triangle), sizeof(Vertex)};
    const UInt64 limits[3] = {kMaxNodes, kMaxTriangles, kMaxVertices};
    for (UInt32 i = 0; i < 3; ++i)
    {
        if (mSizes[i] != 0 && mBytes[i] == nullptr)
        {
            return "records without data";
        }
        if (mSizes[i] / recordSizes[i] > limits[i])
        {
            return "too many records";
        }
        if (mSizes[i] != 0 && reinterpret_cast<std::uintptr_t>(mBytes[i]) % alignof(Float) != 0)
        {
            return "misaligned data";
        }
    }
    if (mSizes[0] == 0)
    {
        return "no tree nodes";
    }
    mNodes = reinterpret_cast<const Node*>(mBytes[0]);
    mTriangles = reinterpret_cast<const Triangle*>(mBytes[1]);
    mVertices = reinterpret_cast<const Vertex*>(mBytes[2]);
    mNodeCount = static_cast<UInt32>(mSizes[0] / sizeof(Node));
    mTriangleCount = static_cast<UInt32>(mSizes[1] / sizeof(Triangle));
    mVertexCount = static_cast<UInt32>(mSizes[2] / sizeof(Vertex));

    for (UInt32 t = 0; t < mTriangleCount; ++t)
    {
        for (SInt32 v : mTriangles[t].vertices)
        {
            if (v < 0 || static_cast<UInt32>(v) >= mVertexCount)
            {
                return "vertex index out of range";
            }
        }
    }
    // A NaN or an infinity would reach the contacts and, through the solve, every body they touch.
    for (UInt32 i = 0; i < mVertexCount; ++i)
    {
        if (!AllFinite(mVertices[i].position))
        {
            return "coordinate not finite";
        }
    }
    for (UInt32 i = 0; i < mNodeCount; ++i)
    {
        if (!AllFinite(mNodes[i].centre) || !std::isfinite(mNodes[i].radius))
        {
            return "coordinate not finite";
        }
    }
    for (UInt32 t = 0; t < mTriangleCount; ++t)
    {
        const Triangle& triangle = mTriangles[t];
        if (!AllFinite(triangle.normal) || !AllFinite(triangle.inPlane) || !AllFinite(triangle.centre) ||
            !std::isfinite(triangle.radius))
        {
            return "coordinate not finite";
        }
    }
    // Depth first from the root with an explicit stack: each node and triangle may be reached once only, which
    // rules out cycles and shared subtrees, and no path may be longer than MaxDepth.
    std::vector<UInt8> reachedNodes(mNodeCount, 0);
    std::vector<UInt8> reachedTriangles(mTriangleCount, 0);
    struct Entry
    {
        SInt32 index;
        UInt32 depth;
    };
    std::vector<Entry> stack;
    stack.push_back({0, 1});
    reachedNodes[0] = 1;
    while (!stack.empty())
    {
        const Entry entry = stack.back();
        stack.pop_back();
        for (SInt32 child : mNodes[entry.index].children)
        {
            if (child >= 0)
            {
                if (static_cast<UInt32>(child) >= mNodeCount)
                {
                    return "node index out of range";
                }
                if (reachedNodes[static_cast<UInt32>(child)] != 0)
                {
                    return "node reached twice";
                }
                if (entry.depth + 1 > kMaxDepth)
                {
                    return "tree too deep";
                }
                reachedNodes[static_cast<UInt32>(child)] = 1;
                stack.push_back({child, entry.depth + 1});
                continue;
            }
            const UInt32 triangle = static_cast<UInt32>(~child);
            if (triangle >= mTriangleCount)
            {
                return "triangle index out of range";
            }
            if (reachedTriangles[triangle] != 0)
            {
                return "triangle reached twice";
            }
            reachedTriangles[triangle] = 1;
        }
    }
    return nullptr;
}

void MeshCollisionTree::CollectCandidatesFromRoot(const Vector& centre, Float radius,
                                                  Array<const Triangle*>& candidates) const
{
    const Node& root = mNodes[0];
    const Float reach = radius + root.radius;
    if (DistanceSquared(centre, root.centre) - reach * reach > 0)
    {
        return;
    }
    Walk(0, centre, radius, candidates);
}

void MeshCollisionTree::CollectCandidates(SInt32 child, const Vector& centre, Float radius,
                                          Array<const Triangle*>& candidates) const
{
    const Float* first = child >= 0 ? mNodes[child].centre : mTriangles[~child].centre;
    const Float firstReach = radius + (child >= 0 ? mNodes[child].radius : mTriangles[~child].radius);
    if (DistanceSquared(centre, first) - firstReach * firstReach > 0)
    {
        return;
    }
    if (child < 0)
    {
        candidates.Add(&mTriangles[~child]);
        return;
    }
    // A node that the root does not reach has no place in the walk (nor were its children checked).
    if (mWalkIndex[static_cast<UInt32>(child)] >= 0)
    {
        Walk(mWalkIndex[static_cast<UInt32>(child)], centre, radius, candidates);
    }
}

void MeshCollisionTree::Walk(SInt32 node, const Vector& centre, Float radius, Array<const Triangle*>& candidates) const
{
    // Depth first, child 0 before child 1. A node tests both children from its own cache line; a second child that
    // is touched waits on a stack (a node to walk, or a triangle to add, below zero) until the first one's subtree is
    // walked. Bind allows no tree deeper than kMaxDepth, so the stack cannot overflow.
    const WalkNode* nodes = mWalkNodes.data();
    SInt32 pending[kMaxDepth + 1];
    SInt32 count = 0;
    for (;;)
    {
        const WalkNode& walk = nodes[node];
        const Float dx0 = centre.x - walk.x[0];
        const Float dy0 = centre.y - walk.y[0];
        const Float dz0 = centre.z - walk.z[0];
        const Float dx1 = centre.x - walk.x[1];
        const Float dy1 = centre.y - walk.y[1];
        const Float dz1 = centre.z - walk.z[1];
        const Float reach0 = radius + walk.radius[0];
        const Float reach1 = radius + walk.radius[1];
        const Bool touched0 = !(dx0 * dx0 + dy0 * dy0 + dz0 * dz0 - reach0 * reach0 > 0);
        const Bool touched1 = !(dx1 * dx1 + dy1 * dy1 + dz1 * dz1 - reach1 * reach1 > 0);
        const SInt32 second = walk.children[1];
        if (touched1)
        {
            // The second child waits until the first one's subtree is walked; a triangle is read by the collider
            // (its order key first): ask for its memory now.
            __builtin_prefetch(second >= 0 ? static_cast<const void*>(&nodes[second]) : &mTriangles[~second]);
            pending[count++] = second;
        }
        const SInt32 next = walk.children[0];
        if (touched0)
        {
            if (next >= 0)
            {
                node = next;
                continue;
            }
            __builtin_prefetch(&mTriangles[~next]);
            candidates.Add(&mTriangles[~next]);
        }
        for (;;)
        {
            if (count == 0)
            {
                return;
            }
            const SInt32 entry = pending[--count];
            if (entry >= 0)
            {
                node = entry;
                break;
            }
            candidates.Add(&mTriangles[~entry]);
        }
    }
}

void MeshCollisionTree::CollectBelowPlane(SInt32 child, const Vector& normal, Float offset,
                                          Array<const Triangle*>& candidates) const
{
    const Float length = normal.GetLength();
    while (child >= 0)
    {
        const Node& node = mNodes[child];
        if (normal.x * node.centre[0] + normal.y * node.centre[1] + normal.z * node.centre[2] + offset -
                node.radius * length >=
            0)
        {
            return;
        }
        CollectBelowPlane(node.children[0], normal, offset, candidates);
        child = node.children[1];
    }
    const Triangle& triangle = mTriangles[~child];
    if (normal.x * triangle.centre[0] + normal.y * triangle.centre[1] + normal.z * triangle.centre[2] + offset -
            triangle.radius * length <
        0)
    {
        candidates.Add(&triangle);
    }
}

void MeshCollisionTree::SortByOrderKey(Array<const Triangle*>& candidates)
{
    // A query near a mesh finds a handful of triangles: those are sorted in place by insertion, which is stable
    // like the library's merge sort and gives the same order, without the library sort's scratch from the heap.
    constexpr SInt32 insertionLimit = 64;
    const SInt32 count = candidates.GetCount();
    if (count > insertionLimit)
    {
        System::Sort(candidates.GetItems(), static_cast<UInt32>(count), sizeof(const Triangle*), &CompareOrderKeys);
        return;
    }
    const Triangle** items = candidates.GetItems();
    for (SInt32 i = 1; i < count; ++i)
    {
        const Triangle* item = items[i];
        SInt32 j = i;
        for (; j > 0 && items[j - 1]->orderKey > item->orderKey; --j)
        {
            items[j] = items[j - 1];
        }
        items[j] = item;
    }
}
} // namespace Vesk::Physics::Builtin
