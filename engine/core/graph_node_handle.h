// Vesk::Core::GraphNodeHandle and GraphNodeHandleInstance: the output pass's record of a node and of each path by
// which it reaches the node. The handle is the node's user object (the node deletes it at DeInit) and owns its
// instances; an instance keeps the last world transform seen on its path and the light entries computed for it.
// Paths are told apart by their pointer arrays; the path hash only narrows the search.
#pragma once

#include "engine/base/array.h"
#include "engine/graph/i_handle.h"

#include <memory>
#include <unordered_map>

namespace Vesk::Core
{
class GraphNodeHandle;
class GraphReferenceStack;

class GraphNodeHandleInstance : public Graph::IHandleInstance
{
public:
    static constexpr UInt32 kNumberOfLightUnits = 4;

    explicit GraphNodeHandleInstance(GraphNodeHandle* handle);
    Graph::IHandle* GetHandle() override;
    const Graph::IHandle* GetHandle() const override;
    Math::Matrix<Float>& GetWorldTransform() override { return mWorldTransform; }
    const Math::Matrix<Float>& GetWorldTransform() const override { return mWorldTransform; }

    void SetPath(const GraphReferenceStack& references);
    Bool MatchesPath(const GraphReferenceStack& references) const;
    Bool IsTransformChanged() const { return mTransformChanged; }
    void SetTransformChanged(Bool changed) { mTransformChanged = changed; }
    // Takes the world transform of this visit: changed when some element differs from the kept one by the
    // single-precision epsilon or more (the transform and its content flags are then kept), or on the first visit,
    // which has no light entries yet.
    void UpdateWorldTransform(const Math::Matrix<Float>& world);
    Array<UInt32>& GetLightEntries(UInt32 unit) { return mLightEntries[unit]; }
    const Array<UInt32>& GetLightEntries(UInt32 unit) const { return mLightEntries[unit]; }
    UInt32& GetLightEntryCount(UInt32 unit) { return mLightEntryCounts[unit]; }
    UInt32 GetLightEntryCount(UInt32 unit) const { return mLightEntryCounts[unit]; }

private:
    // Identity with content flags 256 (not yet classified) until the first update.
    Math::Matrix<Float> mWorldTransform;
    Array<UInt32> mLightEntries[kNumberOfLightUnits];
    UInt32 mLightEntryCounts[kNumberOfLightUnits] = {};
    GraphNodeHandle* mHandle;
    Array<const void*> mPath;
    Bool mTransformChanged = false;
    Bool mVisited = false;
};

class GraphNodeHandle : public Graph::IHandle
{
public:
    explicit GraphNodeHandle(Graph::INode* node) : mNode(node) {}
    Graph::INode* GetNode() override { return mNode; }
    const Graph::INode* GetNode() const override { return mNode; }
    // The instance for the current path, made on first use; a path is stored once.
    GraphNodeHandleInstance* GetInstance(const GraphReferenceStack& references);

private:
    Graph::INode* mNode;
    std::unordered_multimap<UInt32, std::unique_ptr<GraphNodeHandleInstance>> mInstances;
};
} // namespace Vesk::Core
