// Vesk::Core::Package: the engine's package (see engine/core/i_package.h). It knows each step of loading and
// unloading (make the resource package and the graph instances, initialise the graphs and the logic, let them
// take part in the running scene, and back) and keeps its flags and state; the loader (loader.h) decides when
// each step runs and on which thread and is the only one that sets the state.
//
// Threads: the package lock guards the state, the pending counters, the editing lists and the reading of the
// failure and resources-loaded flags; it is taken inside the loader lock when both are held. The steps themselves
// run one at a time, started by the loader only.
#pragma once

#include "engine/base/mutex.h"
#include "engine/core/i_package.h"

#include <vector>

namespace Vesk
{
class IAttributes;
class Result;
} // namespace Vesk

namespace Vesk::Graph
{
class IDeInitTracker;
class IFactory;
class IInitTracker;
class INode;
} // namespace Vesk::Graph

namespace Vesk::Resource
{
class ICollection;
}

namespace Vesk::Logic
{
class IEngineState;
}

namespace Vesk::Core
{
class Loader;

class Package final : public IPackage
{
public:
    enum State : SInt32
    {
        LOAD_STARTED = 0,
        LOADING_RESOURCES = 1,
        RESOURCES_LOADED = 2,
        INITIALIZING_GRAPHS = 3,
        GRAPHS_INITIALIZED = 4,
        ADDING = 5,
        READY_TO_UNLOCK = 6,
        UNLOCKING = 7,
        LOADED = 8,
        UNLOAD_STARTED = 9,
        LOCKING = 10,
        LOCKED = 11,
        REMOVING = 12,
        READY_TO_DEINIT = 13,
        DEINITIALIZING = 14,
        DEINITIALIZED = 15,
        UNLOADING_RESOURCES = 16,
        UNLOADED = 17
    };

    Package(Loader* loader, SInt32 loadMode, const String& id, SInt32 fileCategory,
            const SharedPointer<Logic::IProcessor>& processor, Bool system);
    ~Package() override;
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const String& GetId() const override { return mId; }
    SInt32 GetLoadMode() const override { return mLoadMode; }
    SInt32 GetFileCategory() const override { return mFileCategory; }
    Resource::IPackage* GetResourcePackage() const override { return mResourcePackage; }
    SharedPointer<Logic::IProcessor> GetProcessor() const override { return mProcessor; }
    Bool HasProcessor(const SharedPointer<Logic::IProcessor>& processor) const override;
    Bool AddGraphInstance(const String& resourceId, const String& parentId, UInt32 replications) override;
    Bool RemoveGraphInstance(const String& resourceId, const String& parentId) override;
    Bool ExcludeStaticGraphInstance(const String& resourceId, const String& parentId) override;
    Bool IncludeStaticGraphInstance(const String& resourceId, const String& parentId) override;
    Bool AddScriptInstance(const String& scriptId, UInt32 replications) override;
    Bool RemoveScriptInstance(const String& scriptId) override;
    Bool ExcludeStaticScriptInstance(const String& scriptId) override;
    Bool IncludeStaticScriptInstance(const String& scriptId) override;
    Bool QueryPackageFile(String* resourceId, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                          Bool* checksumValid) override;
    Bool Load() override;
    Bool Unload() override;
    Bool QueueLoad() override;
    Bool QueueUnload() override;
    Bool RequestUnload() override;
    Bool RequestLoad() override;
    Bool IsBusy() const override;
    Bool IsLoadPending() const override;
    Bool IsUnloadPending() const override;
    Bool IsLoaded() const override { return GetState() == LOADED; }
    Bool IsUnloaded() const override { return GetState() == UNLOADED; }
    Bool HasLoadingFailed() const override;
    Bool HasUnloadingFailed() const override;

    Bool IsSystem() const { return mSystem; }
    // The collection's package-file query with this package's ID and file category before the outputs.
    Bool QueryPackageFile(Resource::ICollection* collection, String* resourceId, UInt32* revision, Bool* headerFound,
                          Bool* versionSupported, Bool* checksumValid) const;
    Bool AreResourcesLoaded() const;
    Bool AreGraphsInitialized() const { return mGraphsInitialized; }
    Bool IsLogicInitialized() const { return mLogicInitialized; }
    Bool AreGraphsUnlocked() const { return mGraphsUnlocked; }
    // The steps, in the order of a load and then of an unload. The logic state may be null (no logic layer).
    Bool LoadResources(Resource::ICollection* collection, const Graph::IFactory* factory, Logic::IEngineState* state);
    Bool InitGraphs(Graph::IInitTracker* tracker);
    Bool InitLogic(Logic::IEngineState* state);
    Bool UnlockGraphs(Graph::IInitTracker* tracker, Logic::IEngineState* state);
    Bool LockGraphs(Graph::IDeInitTracker* tracker, Logic::IEngineState* state);
    Bool DeInitLogic(Logic::IEngineState* state);
    Bool DeInitGraphs(Graph::IDeInitTracker* tracker);
    Bool UnloadResources(Resource::ICollection* collection, const Graph::IFactory* factory, Logic::IEngineState* state);
    Bool SignalPackageWillBeLoaded(Logic::IEngineState* state);
    Bool SignalPackageWasLoaded(Logic::IEngineState* state);
    Bool SignalPackageWillBeUnloaded(Logic::IEngineState* state);
    Bool SignalPackageWasUnloaded(Logic::IEngineState* state);
    void ClearLoadingFailed();
    void ClearUnloadingFailed();
    void AddLoadRequest();
    void RemoveLoadRequest();
    void AddUnloadRequest();
    void RemoveUnloadRequest();
    void SetState(SInt32 state);
    SInt32 GetState() const;
    // Reports the result's errors and warnings, each with the package's ID; true.
    Bool ProcessPackageResult(const Result& result) const;
    UInt32 GetNumberOfGraphInstances() const { return static_cast<UInt32>(mGraphInstances.size()); }
    Graph::INode* GetGraphInstance(UInt32 index) const
    {
        return index < mGraphInstances.size() ? mGraphInstances[index].mNode : nullptr;
    }

private:
    struct GraphInstance
    {
        Graph::INode* mNode;
        String mParentId;
        Graph::INode* mParent;
    };
    struct InstanceEntry
    {
        String mResourceId;
        String mParentId;
        UInt32 mReplications;
    };

    // The editing operations' common guard: a MANUAL package that is unloaded.
    Bool IsEditable() const;
    // The editing operations on one instance list: append an entry, remove the first of a resource under a parent.
    Bool AddInstance(std::vector<InstanceEntry>& list, InstanceEntry entry);
    Bool RemoveInstance(std::vector<InstanceEntry>& list, const String& resourceId, const String& parentId);
    // One kind of static instance a resource package lists (graph or script); see package.cpp.
    struct StaticInstanceKind;
    // Instantiates the package's static instances of the kind: first those of its sub-packages whose condition
    // holds, depth first, then its own whose condition holds and that are not excluded. instantiate(package,
    // instance, index) makes one.
    template <class Instantiate>
    Bool AddStaticInstances(const Resource::IPackage* package, const StaticInstanceKind& kind, Instantiate instantiate);
    Bool AddStaticGraphInstances(const Graph::IFactory* factory);
    Bool AddStaticScriptInstances();
    // Makes the replications of one graph resource as sub-graph instances under the given parent ID.
    Bool InstantiateGraph(const Resource::IPackage* package, const String& resourceId, const String& parentId,
                          UInt32 replications, Bool announceReplications, SInt32 index, const Graph::IFactory* factory);
    // Scripts make no processors until the logic layer gives script resources that ability.
    Bool InstantiateScript(const Resource::IPackage* package, const String& scriptId, UInt32 replications,
                           SInt32 index);
    Bool HasProcessors() const;
    // The package's own processor, then its script processors.
    template <class Call> void ForEachProcessor(Call&& call) const;
    // The logic state lock around a step on the processors; each prints the step's error line on failure.
    Bool LockLogicState(Logic::IEngineState* state) const;
    Bool UnlockLogicState(Logic::IEngineState* state) const;
    // Under the logic state's lock, a notification of every registered processor; true without a state.
    template <class Call> Bool NotifyProcessors(Logic::IEngineState* state, Call&& call);

    Loader* mLoader;
    SInt32 mLoadMode;
    String mId;
    SInt32 mFileCategory;
    SharedPointer<Logic::IProcessor> mProcessor;
    Bool mSystem;
    Bool mResourcesLoaded = false;
    Bool mGraphsInitialized = false;
    Bool mLogicInitialized = false;
    Bool mGraphsUnlocked = false;
    Bool mLoadingFailed = false;
    Bool mUnloadingFailed = false;
    SInt32 mState = UNLOADED;
    SInt32 mPendingLoads = 0;
    SInt32 mPendingUnloads = 0;
    Resource::IPackage* mResourcePackage = nullptr;
    std::vector<GraphInstance> mGraphInstances;
    std::vector<SharedPointer<Logic::IProcessor>> mScriptProcessors;
    std::vector<InstanceEntry> mAddedGraphInstances;
    std::vector<InstanceEntry> mExcludedGraphInstances;
    std::vector<InstanceEntry> mAddedScriptInstances;
    std::vector<InstanceEntry> mExcludedScriptInstances;
    mutable System::Mutex mLock;
};
} // namespace Vesk::Core
