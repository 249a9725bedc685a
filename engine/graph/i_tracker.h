// Vesk::Graph::ITracker: what every pass tracker shares, as the nodes and the graph root see it. A tracker is the
// context of one pass (Init, DeInit, a process or finish pass ...): the engine's configurations, the frame's time
// values, the node being processed, per-id user data and the results the nodes report. The engine core implements
// it (Vesk::Core::GraphTracker); each pass interface (i_pass_trackers.h) hands it out through GetTracker.
//
// A tracker serves one traversal on one thread at a time and takes no lock.
#pragma once

#include "engine/base/array.h"
#include "engine/base/types.h"

#include <atomic>

namespace Vesk
{
class IAppConfiguration;
class IEngineConfiguration;
class IPlatformConfiguration;
} // namespace Vesk

namespace Vesk::Logic
{
class IEngineState;
}

namespace Vesk::Graph
{
class INode;
class IRoot;
class ITrackerResult;

class ITracker
{
public:
    // Called by the engine right after construction; time := 0.
    virtual Bool Init() = 0;
    // Drops the stored results.
    virtual Bool DeInit() = 0;
    virtual ITracker* GetTracker() = 0;
    virtual void SetLogicState(Logic::IEngineState* logicState) = 0;
    virtual Logic::IEngineState* GetLogicState() const = 0;
    // False for null.
    virtual Bool SetGraphRoot(IRoot* root) = 0;
    virtual IRoot* GetGraphRoot() = 0;
    // While false, a node's Init and DeInit do not descend into its children (the root initialises single nodes
    // this way). True after construction.
    virtual Bool SetRecursive(Bool recursive) = 0;
    virtual Bool IsRecursive() const = 0;
    // Starts a pass or frame: no current node, the clock's values, user data emptied, results cleared.
    virtual Bool Begin() = 0;
    virtual Bool End() = 0;
    virtual UInt32 GetFrameCount() const = 0;
    virtual Double GetTime() const = 0;
    virtual Double GetFrameDuration() const = 0;
    virtual UInt32 GetNumberOfTicks() const = 0;
    // The node being processed; returns the previous one. Nodes call SetCurrentNode on entry and
    // RestoreCurrentNode with the returned value on leaving. Kept here rather than behind virtual calls: every node
    // of every pass enters and leaves, so this bookkeeping is part of the per-node cost of a traversal.
    INode* SetCurrentNode(INode* node)
    {
        INode* previous = mCurrentNode;
        mCurrentNode = node;
        ++mNodeChanges;
        return previous;
    }
    INode* RestoreCurrentNode(INode* node) { return SetCurrentNode(node); }
    INode* GetCurrentNode() const { return mCurrentNode; }
    // Grows with every change of the current node, so that what a tracker keeps for one node's visit can be told
    // from what the next visit finds.
    UInt32 GetNodeChangeCount() const { return mNodeChanges; }
    // Receives the stage numbers 0 to 7 of a node that traces its process passes; the node relies on nothing.
    virtual Bool MarkStage(UInt32 stage) = 0;
    virtual const IAppConfiguration* GetAppConfiguration() const = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    // True when the bits meet the engine configuration's suspendable resources.
    virtual Bool MatchesEngineMask(UInt32 bits) const = 0;
    // The nodes processed since the count was reset. The traversal's thread alone writes the count; the statistics
    // read it from the render thread while the loader's init and de-init trackers count, so it is atomic, and
    // counted with a plain load and store rather than a locked add, which would slow every visit.
    void ResetNodeCount() { mNodeCount.store(0, std::memory_order_relaxed); }
    void CountNode() { mNodeCount.store(mNodeCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
    UInt32 GetNodeCount() const { return mNodeCount.load(std::memory_order_relaxed); }
    // One stack of values per user data id; negative ids are ignored and read as null.
    virtual void PushUserData(SInt32 id, void* value) = 0;
    virtual void PopUserData(SInt32 id) = 0;
    virtual void* GetUserData(SInt32 id) const = 0;
    virtual void ClearResults() = 0;
    // Stores a copy of the result and prints it when the report level asks for it.
    virtual void AddResult(const ITrackerResult& result) = 0;
    virtual const Array<ITrackerResult*>& GetResults() const = 0;
    virtual ~ITracker() = default;

protected:
    // No current node, as at the start of a pass.
    void ClearCurrentNode() { mCurrentNode = nullptr; }

private:
    INode* mCurrentNode = nullptr;
    UInt32 mNodeChanges = 0;
    std::atomic<UInt32> mNodeCount = 0;
};
} // namespace Vesk::Graph
