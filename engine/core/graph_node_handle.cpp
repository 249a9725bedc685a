#include "engine/core/graph_node_handle.h"

#include "engine/core/graph_traversal_stacks.h"

#include <cmath>

namespace Vesk::Core
{
GraphNodeHandleInstance::GraphNodeHandleInstance(GraphNodeHandle* handle) : mHandle(handle) {}

Graph::IHandle* GraphNodeHandleInstance::GetHandle()
{
    return mHandle;
}

const Graph::IHandle* GraphNodeHandleInstance::GetHandle() const
{
    return mHandle;
}

void GraphNodeHandleInstance::UpdateWorldTransform(const Math::Matrix<Float>& world)
{
    constexpr Float kEpsilon = 1.1920929e-07f;
    Bool moved = !mVisited;
    for (UInt32 i = 0; i < 16 && !moved; ++i)
    {
        moved = std::fabs(world.GetValues()[i] - mWorldTransform.GetValues()[i]) >= kEpsilon;
    }
    mVisited = true;
    mTransformChanged = moved;
    if (moved)
    {
        mWorldTransform = world;
    }
}

void GraphNodeHandleInstance::SetPath(const GraphReferenceStack& references)
{
    mPath = references.GetNodes();
}

Bool GraphNodeHandleInstance::MatchesPath(const GraphReferenceStack& references) const
{
    const Array<const void*>& path = references.GetNodes();
    if (path.GetCount() != mPath.GetCount())
    {
        return false;
    }
    for (SInt32 i = 0; i < path.GetCount(); ++i)
    {
        if (path[i] != mPath[i])
        {
            return false;
        }
    }
    return true;
}

GraphNodeHandleInstance* GraphNodeHandle::GetInstance(const GraphReferenceStack& references)
{
    const UInt32 hash = references.GetTopHash();
    const auto [first, last] = mInstances.equal_range(hash);
    for (auto it = first; it != last; ++it)
    {
        if (it->second->MatchesPath(references))
        {
            return it->second.get();
        }
    }
    auto instance = std::make_unique<GraphNodeHandleInstance>(this);
    instance->SetPath(references);
    GraphNodeHandleInstance* made = instance.get();
    mInstances.emplace(hash, std::move(instance));
    return made;
}
} // namespace Vesk::Core
