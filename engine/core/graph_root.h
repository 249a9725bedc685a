// Vesk::Core::GraphRoot: the engine's graph root (see i_graph_root.h). It owns the root namespace and the system
// namespace, two "Namespace" nodes made through the graph factory, under which every graph hangs (the system
// namespace holds the graphs of system packages), runs each pass over both with the tracker the engine hands in,
// and attaches, detaches, initialises and de-initialises graphs, nodes and controllers with its own synchronous
// init and de-init trackers.
//
// Threads: the root lock (recursive for its holder) serialises the render, logic and loader threads on the graph's
// structure and on the passes; the root never holds it while a node is initialised or de-initialised. The request
// flags and the current pass are plain values read without a lock, as the engine's frame loop expects.
#pragma once

#include "engine/base/map.h"
#include "engine/base/mutex.h"
#include "engine/core/i_graph_root.h"

#include <unordered_set>

namespace Vesk::Graph
{
class IConfigChangedTracker;
class IDeInitTracker;
class IFactory;
class IFinishInputTracker;
class IFinishLogicTracker;
class IFinishOutputTracker;
class IInitTracker;
class IProcessInputTracker;
class IProcessLogicTracker;
class IProcessOutputTracker;
} // namespace Vesk::Graph

namespace Vesk::Core
{
class IGraphRootHost;

class GraphRoot : public Graph::IRoot
{
public:
    // The pass numbers of IsIdle and GetCurrentPass.
    enum Pass : UInt32
    {
        NONE,
        SUSPEND,
        RESUME,
        CONFIG_CHANGED_LOGIC,
        CONFIG_CHANGED_OUTPUT,
        PROCESS_LOGIC,
        FINISH_LOGIC,
        PROCESS_INPUT,
        FINISH_INPUT,
        PROCESS_OUTPUT,
        FINISH_OUTPUT
    };

    // The host may be null (no logic state lock, no render thread to wait for). The trackers are the root's own
    // synchronous pair and are borrowed, as is the factory.
    GraphRoot(IGraphRootHost* host, const Graph::IFactory* factory, Graph::IInitTracker* initTracker,
              Graph::IDeInitTracker* deInitTracker);
    // Destroys the system namespace's graph, then the root namespace's.
    ~GraphRoot() override;
    GraphRoot(const GraphRoot&) = delete;
    GraphRoot& operator=(const GraphRoot&) = delete;

    Graph::INode* GetRootNode() override { return mRootNode; }
    Graph::INamespace* GetRootNamespace() override { return mRootNamespace; }
    Graph::INode* FindNode(const String& path) const override;
    Bool IsIdle() const override { return mCurrentPass == NONE; }
    Graph::INode* CreateNode(const String& className, const String& namespacePath, const IAttributes* attributes,
                             const IAttributes* parameters) override;
    Graph::INode* CreateNode(const String& className, const IAttributes* attributes,
                             const IAttributes* parameters) override;
    Graph::INode* CreateNode(const String& className, const String& nodeId) override;
    Graph::INode* CreateNode(const String& className) override;
    Bool DestroyNode(Graph::INode* node) override;
    Graph::INode* CreateGraph(const Resource::IGraph* graph, const IAttributes* parameters) override;
    Graph::INode* CreateGraph(const Resource::IGraph* graph) override;
    Bool DestroyGraph(Graph::INode* node) override;
    Bool DeserializeNodeAttributes(Graph::INode* node, const String& namespacePath, const IAttributes* attributes,
                                   const IAttributes* parameters) override;
    Bool DeserializeNodeAttributes(Graph::INode* node, const IAttributes* attributes,
                                   const IAttributes* parameters) override;
    Bool InitGraph(Graph::INode* graph, Graph::INode* parent, SInt32 index, Bool unlockLogicState) override;
    Bool DeInitGraph(Graph::INode* graph, Bool unlockLogicState) override;
    Bool InitNode(Graph::INode* node, Bool unlockLogicState) override;
    Bool DeInitNode(Graph::INode* node, Bool unlockLogicState) override;
    Graph::IController* CreateController(const String& className, Graph::INode* owner, const String& namespacePath,
                                         const IAttributes* attributes, const IAttributes* parameters) override;
    Graph::IController* CreateController(const String& className, Graph::INode* owner, const IAttributes* attributes,
                                         const IAttributes* parameters) override;
    Graph::IController* CreateController(const String& className, Graph::INode* owner) override;
    Bool DestroyController(Graph::IController* controller) override;
    Graph::IMultiTouchable* CreateMultiTouchable(Graph::ITouchableTarget* target) override;
    Bool DestroyMultiTouchable(Graph::IMultiTouchable* touchable) override;
    Bool InitController(Graph::IController* controller, Bool unlockLogicState) override;
    Bool DeInitController(Graph::IController* controller, Bool unlockLogicState) override;
    SInt32 AcquireUserDataId(const String& name) override;
    Bool ReleaseUserDataId(const String& name) override;
    Bool PushUserData(SInt32 id, void* value) override;
    Bool PopUserData(SInt32 id) override;
    void* GetUserData(SInt32 id) const override;
    Bool RequestManualSuspend() override;
    Bool DumpTree() const override;
    Bool Lock() override { return mLock.Lock(); }
    Bool Unlock() override { return mLock.Unlock(); }
    Bool CancelFinishLogic(Graph::INode* node) override;
    Bool CancelFinishInput(Graph::INode* node) override;
    Bool CancelFinishOutput(Graph::INode* node) override;
    const Array<Graph::ITrackerResult*>& GetInitResults() const override;
    const Array<Graph::ITrackerResult*>& GetDeInitResults() const override;

    Graph::INode* GetSystemRootNode() { return mSystemNode; }
    Graph::INamespace* GetSystemRootNamespace() { return mSystemNamespace; }
    // Initialises the system namespace, then the root namespace; false, with a failure line, when the root node is
    // no namespace.
    Bool InitGraph(Graph::IInitTracker* tracker);
    // De-initialises the root namespace, then the system namespace.
    Bool DeInitGraph(Graph::IDeInitTracker* tracker);
    Bool ClearManualSuspendRequest();
    Bool IsManualSuspendRequested() const { return mManualSuspendRequested; }
    Bool Suspend(Graph::IDeInitTracker* tracker);
    Bool Resume(Graph::IInitTracker* tracker);
    Bool ConfigChangedLogic(Graph::IConfigChangedTracker* tracker);
    Bool ConfigChangedOutput(Graph::IConfigChangedTracker* tracker);
    Bool ProcessLogic(Graph::IProcessLogicTracker* tracker);
    Bool FinishLogic(Graph::IFinishLogicTracker* tracker);
    Bool ProcessInput(Graph::IProcessInputTracker* tracker);
    Bool FinishInput(Graph::IFinishInputTracker* tracker);
    // Clears the pending flags of the whole graph afterwards, whatever the result.
    Bool ProcessOutput(Graph::IProcessOutputTracker* tracker);
    Bool FinishOutput(Graph::IFinishOutputTracker* tracker);
    Bool RequestConfigChanged();
    Bool ClearConfigChangedRequest();
    Bool IsConfigChangedRequested() const { return mConfigChangedRequested; }

    UInt32 GetCurrentPass() const { return mCurrentPass; }

private:
    using CancelledSet = std::unordered_set<const Graph::INode*>;

    // Runs a pass on the first namespace and, when that succeeded, on the second.
    template <class Call> Bool RunPass(Pass pass, Graph::INode* first, Graph::INode* second, Call call);
    template <class Tracker, class Call>
    Bool RunFinish(Pass pass, Tracker* tracker, Array<Graph::INode*>& list, CancelledSet& cancelled, Call call);
    // False, with the failure line, for a null node or one without a parent.
    static Bool IsAttached(const Graph::INode* node);
    // False, with the failure line, for a null or uninitialised parent.
    static Bool IsInitialisedParent(const Graph::INode* parent);
    // Init or DeInit with the root's own tracker, its results cleared first; alone leaves the children out.
    Bool InitWithOwnTracker(Graph::INode* node, Bool alone);
    Bool DeInitWithOwnTracker(Graph::INode* node, Bool alone);
    // Whether an init or de-init that was asked to release the logic state lock releases it: only when the calling
    // thread holds it and does not hold the root lock. Unlock and Lock then act on the answer (true: release, and
    // take again).
    Bool ReleasesLogicState(Bool asked) const;
    Bool UnlockLogicState(Bool asked);
    Bool LockLogicState(Bool asked);
    void WaitForRenderThread();
    // Runs the action under the root lock.
    template <class Action> void Locked(Action action)
    {
        mLock.Lock();
        action();
        mLock.Unlock();
    }

    IGraphRootHost* mHost;
    const Graph::IFactory* mFactory;
    Graph::INode* mRootNode = nullptr;
    Graph::INamespace* mRootNamespace = nullptr;
    Graph::INode* mSystemNode = nullptr;
    Graph::INamespace* mSystemNamespace = nullptr;
    Graph::IInitTracker* mInitTracker;
    Graph::IDeInitTracker* mDeInitTracker;
    UInt32 mCurrentPass = NONE;
    Bool mConfigChangedRequested = false;
    Bool mManualSuspendRequested = false;
    Map<String, SInt32> mUserDataIds;
    Array<UInt32> mUserDataUses;
    CancelledSet mCancelledLogic;
    CancelledSet mCancelledInput;
    CancelledSet mCancelledOutput;
    System::Mutex mLock;
};
} // namespace Vesk::Core
