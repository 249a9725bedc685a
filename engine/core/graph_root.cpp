#include "engine/core/graph_root.h"

#include "engine/base/error_output.h"
#include "engine/core/i_graph_factory.h"
#include "engine/core/i_graph_root_host.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Core
{
namespace
{
const Array<Graph::ITrackerResult*>& NoResults()
{
    static const Array<Graph::ITrackerResult*> none;
    return none;
}
} // namespace

GraphRoot::GraphRoot(IGraphRootHost* host, const Graph::IFactory* factory, Graph::IInitTracker* initTracker,
                     Graph::IDeInitTracker* deInitTracker)
    : mHost(host), mFactory(factory), mInitTracker(initTracker), mDeInitTracker(deInitTracker)
{
    if (mFactory != nullptr)
    {
        mRootNode = mFactory->CreateNode(String("Namespace"));
        mSystemNode = mFactory->CreateNode(String("Namespace"));
    }
    mRootNamespace = dynamic_cast<Graph::INamespace*>(mRootNode);
    mSystemNamespace = dynamic_cast<Graph::INamespace*>(mSystemNode);
}

GraphRoot::~GraphRoot()
{
    if (mFactory != nullptr)
    {
        if (mSystemNode != nullptr)
        {
            mFactory->DestroyGraph(mSystemNode);
        }
        if (mRootNode != nullptr)
        {
            mFactory->DestroyGraph(mRootNode);
        }
    }
}

Graph::INode* GraphRoot::FindNode(const String& path) const
{
    if (mRootNamespace == nullptr)
    {
        VESK_PRINT_ERROR("Root node is not a namespace");
        return nullptr;
    }
    return mRootNamespace->FindNode(path);
}

Graph::INode* GraphRoot::CreateNode(const String& className, const String& namespacePath, const IAttributes* attributes,
                                    const IAttributes* parameters)
{
    return mFactory->CreateNode(className, namespacePath, attributes, parameters);
}

Graph::INode* GraphRoot::CreateNode(const String& className, const IAttributes* attributes,
                                    const IAttributes* parameters)
{
    return mFactory->CreateNode(className, String(), attributes, parameters);
}

Graph::INode* GraphRoot::CreateNode(const String& className, const String& nodeId)
{
    Graph::INode* node = mFactory->CreateNode(className);
    if (node != nullptr)
    {
        node->SetId(nodeId);
    }
    return node;
}

Graph::INode* GraphRoot::CreateNode(const String& className)
{
    return mFactory->CreateNode(className);
}

Bool GraphRoot::DestroyNode(Graph::INode* node)
{
    if (node != nullptr && node->GetNumberOfChildren() != 0)
    {
        VESK_PRINT_ERROR("Node '%s' still has children.", node->GetId().Begin());
        return false;
    }
    return DestroyGraph(node);
}

Graph::INode* GraphRoot::CreateGraph(const Resource::IGraph* graph, const IAttributes* parameters)
{
    return mFactory->CreateGraph(graph, parameters);
}

Graph::INode* GraphRoot::CreateGraph(const Resource::IGraph* graph)
{
    return mFactory->CreateGraph(graph, nullptr);
}

Bool GraphRoot::DestroyGraph(Graph::INode* node)
{
    if (node != nullptr && node->IsInitialized())
    {
        VESK_PRINT_ERROR("Node '%s' is still initialized.", node->GetId().Begin());
        return false;
    }
    Graph::INode* copy = node;
    mFactory->DestroyGraph(copy);
    return true;
}

Bool GraphRoot::DeserializeNodeAttributes(Graph::INode* node, const String& namespacePath,
                                          const IAttributes* attributes, const IAttributes* parameters)
{
    return mFactory->DeserializeNodeAttributes(node, namespacePath, attributes, parameters);
}

Bool GraphRoot::DeserializeNodeAttributes(Graph::INode* node, const IAttributes* attributes,
                                          const IAttributes* parameters)
{
    return mFactory->DeserializeNodeAttributes(node, String(), attributes, parameters);
}

// A caller outside the logic steps (a window's command, say) holds no logic state lock to release: releasing one
// that another thread holds, and taking it again afterwards, would leave this thread holding it for good.
// A caller inside a logic tick holds the root lock as well, taken after the logic state: taking the logic state
// again while holding the root would take the two in the opposite order to the tick's, so a package's logic
// initialised on the loader thread meanwhile (logic state, then the root for the graphs its processors add) could
// take the released lock and wait for the root for ever, as would the tick for the lock. Such a caller keeps it.
Bool GraphRoot::ReleasesLogicState(Bool asked) const
{
    return asked && mHost != nullptr && mHost->HoldsLogicState() && !mLock.IsHeldByCurrentThread();
}

Bool GraphRoot::UnlockLogicState(Bool asked)
{
    if (asked && mHost != nullptr && !mHost->UnlockLogicState())
    {
        VESK_PRINT_ERROR("Failed to unlock logic state.");
        return false;
    }
    return true;
}

Bool GraphRoot::LockLogicState(Bool asked)
{
    if (asked && mHost != nullptr && !mHost->LockLogicState())
    {
        VESK_PRINT_ERROR("Failed to lock logic state.");
        return false;
    }
    return true;
}

void GraphRoot::WaitForRenderThread()
{
    if (mHost != nullptr)
    {
        mHost->WaitForRenderThread();
    }
}

Bool GraphRoot::IsAttached(const Graph::INode* node)
{
    if (node == nullptr)
    {
        VESK_PRINT_ERROR("Root node is null.");
        return false;
    }
    if (node->GetNumberOfParents() == 0)
    {
        VESK_PRINT_ERROR("Root node has no parent.");
        return false;
    }
    return true;
}

Bool GraphRoot::IsInitialisedParent(const Graph::INode* parent)
{
    if (parent == nullptr)
    {
        VESK_PRINT_ERROR("Parent node is null.");
        return false;
    }
    if (!parent->IsInitialized())
    {
        VESK_PRINT_ERROR("Parent node is not initialized.");
        return false;
    }
    return true;
}

Bool GraphRoot::InitWithOwnTracker(Graph::INode* node, Bool alone)
{
    Graph::ITracker* common = mInitTracker->GetTracker();
    common->ClearResults();
    const Bool recursive = common->IsRecursive();
    common->SetRecursive(recursive && !alone);
    const Bool initialised = node->Init(mInitTracker);
    common->SetRecursive(recursive);
    if (!initialised)
    {
        VESK_PRINT_ERROR("Failed to init child.");
    }
    return initialised;
}

Bool GraphRoot::DeInitWithOwnTracker(Graph::INode* node, Bool alone)
{
    Graph::ITracker* common = mDeInitTracker->GetTracker();
    common->ClearResults();
    const Bool recursive = common->IsRecursive();
    common->SetRecursive(recursive && !alone);
    const Bool released = node->DeInit(mDeInitTracker);
    common->SetRecursive(recursive);
    if (!released)
    {
        VESK_PRINT_ERROR("Failed to de-init child.");
    }
    return released;
}

Bool GraphRoot::InitGraph(Graph::INode* graph, Graph::INode* parent, SInt32 index, Bool unlockLogicState)
{
    if (!IsInitialisedParent(parent))
    {
        return false;
    }
    if (graph == nullptr)
    {
        VESK_PRINT_ERROR("Root node is null.");
        return false;
    }
    if (graph->GetNumberOfParents() != 0)
    {
        VESK_PRINT_ERROR("Root node already has a parent.");
        return false;
    }
    Bool attached = false;
    Locked(
        [&]
        {
            graph->SetExcluded(true);
            const UInt32 count = parent->GetNumberOfChildren();
            attached = (index < 0 || static_cast<UInt32>(index) > count) ? parent->AddChild(graph)
                                                                         : parent->InsertChild(graph, index);
        });
    if (!attached)
    {
        // A graph that is not attached has no namespace to live in; initialising it would register nothing sound.
        VESK_PRINT_ERROR("Failed to add child.");
        Locked([&] { graph->SetExcluded(false); });
        return false;
    }
    const Bool release = ReleasesLogicState(unlockLogicState);
    Bool succeeded = UnlockLogicState(release);
    succeeded = InitWithOwnTracker(graph, false) && succeeded;
    succeeded = LockLogicState(release) && succeeded;
    Locked(
        [&]
        {
            graph->SetExcluded(false);
            RequestConfigChanged();
        });
    return succeeded;
}

Bool GraphRoot::InitNode(Graph::INode* node, Bool unlockLogicState)
{
    if (!IsAttached(node) || !IsInitialisedParent(node->GetParent(0)))
    {
        return false;
    }
    Locked([&] { node->SetExcluded(true); });
    const Bool release = ReleasesLogicState(unlockLogicState);
    Bool succeeded = UnlockLogicState(release);
    succeeded = InitWithOwnTracker(node, true) && succeeded;
    succeeded = LockLogicState(release) && succeeded;
    Locked(
        [&]
        {
            node->SetExcluded(false);
            RequestConfigChanged();
        });
    return succeeded;
}

Bool GraphRoot::DeInitGraph(Graph::INode* graph, Bool unlockLogicState)
{
    if (!IsAttached(graph))
    {
        return false;
    }
    Bool detached = false;
    Locked(
        [&]
        {
            graph->SetExcluded(true);
            detached = graph->GetParent(0)->RemoveChild(graph) != nullptr;
            if (!detached)
            {
                graph->SetExcluded(false);
            }
        });
    if (!detached)
    {
        // A parent refuses while a pass runs: the graph stays attached and initialised, since de-initialising it in
        // place would leave a released subtree in the running graph.
        VESK_PRINT_ERROR("Failed to remove child.");
        return false;
    }
    const Bool release = ReleasesLogicState(unlockLogicState);
    Bool succeeded = UnlockLogicState(release);
    WaitForRenderThread();
    succeeded = DeInitWithOwnTracker(graph, false) && succeeded;
    succeeded = LockLogicState(release) && succeeded;
    Locked([&] { graph->SetExcluded(false); });
    return succeeded;
}

Bool GraphRoot::DeInitNode(Graph::INode* node, Bool unlockLogicState)
{
    if (!IsAttached(node))
    {
        return false;
    }
    Locked([&] { node->SetExcluded(true); });
    WaitForRenderThread();
    const Bool release = ReleasesLogicState(unlockLogicState);
    Bool succeeded = UnlockLogicState(release);
    succeeded = DeInitWithOwnTracker(node, true) && succeeded;
    succeeded = LockLogicState(release) && succeeded;
    Locked([&] { node->SetExcluded(false); });
    return succeeded;
}

Graph::IController* GraphRoot::CreateController(const String& className, Graph::INode* owner,
                                                const String& namespacePath, const IAttributes* attributes,
                                                const IAttributes* parameters)
{
    return mFactory->CreateController(className, owner, namespacePath, attributes, parameters);
}

Graph::IController* GraphRoot::CreateController(const String& className, Graph::INode* owner,
                                                const IAttributes* attributes, const IAttributes* parameters)
{
    return mFactory->CreateController(className, owner, String(), attributes, parameters);
}

Graph::IController* GraphRoot::CreateController(const String& className, Graph::INode* owner)
{
    return mFactory->CreateController(className, owner);
}

Bool GraphRoot::DestroyController(Graph::IController* controller)
{
    Graph::IController* copy = controller;
    mFactory->DestroyController(copy);
    return true;
}

Graph::IMultiTouchable* GraphRoot::CreateMultiTouchable(Graph::ITouchableTarget* target)
{
    return mFactory->CreateMultiTouchable(target);
}

Bool GraphRoot::DestroyMultiTouchable(Graph::IMultiTouchable* touchable)
{
    Graph::IMultiTouchable* copy = touchable;
    return mFactory->DestroyMultiTouchable(copy);
}

Bool GraphRoot::InitController(Graph::IController* controller, Bool unlockLogicState)
{
    if (controller == nullptr)
    {
        VESK_PRINT_ERROR("Controller is null.");
        return false;
    }
    if (controller->IsInitialized())
    {
        VESK_PRINT_ERROR("Controller is already initialized.");
        return false;
    }
    const Bool release = ReleasesLogicState(unlockLogicState);
    Bool succeeded = UnlockLogicState(release);
    mInitTracker->GetTracker()->ClearResults();
    if (!controller->PreInit(mInitTracker))
    {
        VESK_PRINT_ERROR("Failed to pre-init controller.");
        succeeded = false;
    }
    if (!controller->PostInit(mInitTracker))
    {
        VESK_PRINT_ERROR("Failed to post-init controller.");
        succeeded = false;
    }
    succeeded = LockLogicState(release) && succeeded;
    controller->SetInitialized(true);
    return succeeded;
}

Bool GraphRoot::DeInitController(Graph::IController* controller, Bool unlockLogicState)
{
    if (controller == nullptr)
    {
        VESK_PRINT_ERROR("Controller is null.");
        return false;
    }
    if (!controller->IsInitialized())
    {
        VESK_PRINT_ERROR("Controller is not initialized.");
        return false;
    }
    WaitForRenderThread();
    controller->SetInitialized(false);
    const Bool release = ReleasesLogicState(unlockLogicState);
    Bool succeeded = UnlockLogicState(release);
    mDeInitTracker->GetTracker()->ClearResults();
    if (!controller->PreDeInit(mDeInitTracker))
    {
        VESK_PRINT_ERROR("Failed to pre-deinit controller.");
        succeeded = false;
    }
    if (!controller->PostDeInit(mDeInitTracker))
    {
        VESK_PRINT_ERROR("Failed to post-deinit controller.");
        succeeded = false;
    }
    return LockLogicState(release) && succeeded;
}

SInt32 GraphRoot::AcquireUserDataId(const String& name)
{
    SInt32 id = -1;
    if (const SInt32* known = mUserDataIds.FindValue(name); known != nullptr)
    {
        id = *known;
    }
    else
    {
        for (SInt32 i = 0; i < mUserDataUses.GetCount() && id < 0; ++i)
        {
            id = mUserDataUses[i] == 0 ? i : -1;
        }
        if (id < 0)
        {
            id = mUserDataUses.GetCount();
            mUserDataUses.Add(0);
        }
        mUserDataIds.Add(name, id);
    }
    ++mUserDataUses[id];
    return id;
}

Bool GraphRoot::ReleaseUserDataId(const String& name)
{
    const SInt32 index = mUserDataIds.Find(name);
    if (index < 0)
    {
        return false;
    }
    const SInt32 id = mUserDataIds.GetValue(index);
    if (mUserDataUses[id] == 0)
    {
        VESK_PRINT_ERROR("use count is zero");
        return false;
    }
    if (--mUserDataUses[id] != 0)
    {
        return true;
    }
    mUserDataIds.Remove(index);
    return false;
}

Bool GraphRoot::PushUserData(SInt32 id, void* value)
{
    mInitTracker->GetTracker()->PushUserData(id, value);
    mDeInitTracker->GetTracker()->PushUserData(id, value);
    return true;
}

Bool GraphRoot::PopUserData(SInt32 id)
{
    mInitTracker->GetTracker()->PopUserData(id);
    mDeInitTracker->GetTracker()->PopUserData(id);
    return true;
}

void* GraphRoot::GetUserData(SInt32 id) const
{
    return mInitTracker->GetTracker()->GetUserData(id);
}

Bool GraphRoot::RequestManualSuspend()
{
    mManualSuspendRequested = true;
    return true;
}

Bool GraphRoot::ClearManualSuspendRequest()
{
    mManualSuspendRequested = false;
    return true;
}

Bool GraphRoot::RequestConfigChanged()
{
    mConfigChangedRequested = true;
    return true;
}

Bool GraphRoot::ClearConfigChangedRequest()
{
    mConfigChangedRequested = false;
    return true;
}

Bool GraphRoot::DumpTree() const
{
    return mRootNode == nullptr || mRootNode->DumpTree(0, 0xFFFFFFFFu, 0);
}

Bool GraphRoot::CancelFinishLogic(Graph::INode* node)
{
    mCancelledLogic.insert(node);
    return true;
}

Bool GraphRoot::CancelFinishInput(Graph::INode* node)
{
    mCancelledInput.insert(node);
    return true;
}

Bool GraphRoot::CancelFinishOutput(Graph::INode* node)
{
    mCancelledOutput.insert(node);
    return true;
}

const Array<Graph::ITrackerResult*>& GraphRoot::GetInitResults() const
{
    return mInitTracker == nullptr ? NoResults() : mInitTracker->GetTracker()->GetResults();
}

const Array<Graph::ITrackerResult*>& GraphRoot::GetDeInitResults() const
{
    return mDeInitTracker == nullptr ? NoResults() : mDeInitTracker->GetTracker()->GetResults();
}

Bool GraphRoot::InitGraph(Graph::IInitTracker* tracker)
{
    tracker->GetTracker()->ClearResults();
    if (mRootNamespace == nullptr)
    {
        VESK_PRINT_ERROR("Root node is not a namespace");
        return false;
    }
    const Bool system = mSystemNode == nullptr || mSystemNode->Init(tracker);
    return mRootNode->Init(tracker) && system;
}

Bool GraphRoot::DeInitGraph(Graph::IDeInitTracker* tracker)
{
    tracker->GetTracker()->ClearResults();
    const Bool root = mRootNode == nullptr || mRootNode->DeInit(tracker);
    const Bool system = mSystemNode == nullptr || mSystemNode->DeInit(tracker);
    return root && system;
}

template <class Call> Bool GraphRoot::RunPass(Pass pass, Graph::INode* first, Graph::INode* second, Call call)
{
    mCurrentPass = pass;
    Bool succeeded = first == nullptr || call(first);
    if (succeeded)
    {
        succeeded = second == nullptr || call(second);
    }
    mCurrentPass = NONE;
    return succeeded;
}

Bool GraphRoot::Suspend(Graph::IDeInitTracker* tracker)
{
    return RunPass(SUSPEND, mRootNode, mSystemNode, [tracker](Graph::INode* n) { return n->Suspend(tracker); });
}

Bool GraphRoot::Resume(Graph::IInitTracker* tracker)
{
    return RunPass(RESUME, mSystemNode, mRootNode, [tracker](Graph::INode* n) { return n->Resume(tracker); });
}

Bool GraphRoot::ConfigChangedLogic(Graph::IConfigChangedTracker* tracker)
{
    return RunPass(CONFIG_CHANGED_LOGIC, mSystemNode, mRootNode,
                   [tracker](Graph::INode* n) { return n->ConfigChangedLogic(tracker); });
}

Bool GraphRoot::ConfigChangedOutput(Graph::IConfigChangedTracker* tracker)
{
    return RunPass(CONFIG_CHANGED_OUTPUT, mSystemNode, mRootNode,
                   [tracker](Graph::INode* n) { return n->ConfigChangedOutput(tracker); });
}

Bool GraphRoot::ProcessLogic(Graph::IProcessLogicTracker* tracker)
{
    mCancelledLogic.clear();
    return RunPass(PROCESS_LOGIC, mSystemNode, mRootNode,
                   [tracker](Graph::INode* n) { return n->ProcessLogic(tracker); });
}

Bool GraphRoot::ProcessInput(Graph::IProcessInputTracker* tracker)
{
    mCancelledInput.clear();
    return RunPass(PROCESS_INPUT, mSystemNode, mRootNode,
                   [tracker](Graph::INode* n) { return n->ProcessInput(tracker); });
}

Bool GraphRoot::ProcessOutput(Graph::IProcessOutputTracker* tracker)
{
    mCancelledOutput.clear();
    const Bool succeeded = RunPass(PROCESS_OUTPUT, mSystemNode, mRootNode,
                                   [tracker](Graph::INode* n) { return n->ProcessOutput(tracker); });
    for (Graph::INode* node : {mSystemNode, mRootNode})
    {
        if (node != nullptr)
        {
            node->ClearPendingFlags(Graph::NodeFlag::kPending);
        }
    }
    return succeeded;
}

template <class Tracker, class Call>
Bool GraphRoot::RunFinish(Pass pass, Tracker* tracker, Array<Graph::INode*>& list, CancelledSet& cancelled, Call call)
{
    mCurrentPass = pass;
    if (!cancelled.empty())
    {
        for (Graph::INode*& node : list)
        {
            if (cancelled.count(node) != 0)
            {
                node = nullptr;
            }
        }
        cancelled.clear();
    }
    Graph::ITracker* common = tracker->GetTracker();
    common->ResetNodeCount();
    Bool succeeded = true;
    for (Graph::INode* node : list)
    {
        if (node == nullptr)
        {
            continue;
        }
        if (!call(node))
        {
            succeeded = false;
            break;
        }
        common->CountNode();
    }
    list.Clear();
    mCurrentPass = NONE;
    return succeeded;
}

Bool GraphRoot::FinishLogic(Graph::IFinishLogicTracker* tracker)
{
    return RunFinish(FINISH_LOGIC, tracker, tracker->GetProcessLogicTracker()->GetFinishList(), mCancelledLogic,
                     [tracker](Graph::INode* n) { return n->FinishLogic(tracker) && n->SetFinishLogicPending(false); });
}

Bool GraphRoot::FinishInput(Graph::IFinishInputTracker* tracker)
{
    return RunFinish(FINISH_INPUT, tracker, tracker->GetProcessInputTracker()->GetFinishList(), mCancelledInput,
                     [tracker](Graph::INode* n) { return n->FinishInput(tracker) && n->SetFinishInputPending(false); });
}

Bool GraphRoot::FinishOutput(Graph::IFinishOutputTracker* tracker)
{
    return RunFinish(FINISH_OUTPUT, tracker, tracker->GetProcessOutputTracker()->GetFinishList(), mCancelledOutput,
                     [tracker](Graph::INode* n)
                     { return n->FinishOutput(tracker) && n->SetFinishOutputPending(false); });
}
} // namespace Vesk::Core
