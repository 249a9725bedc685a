#include "engine/host/package.h"

#include "engine/base/attributes.h"
#include "engine/base/error_output.h"
#include "engine/base/result.h"
#include "engine/base/scoped_lock.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_graph_factory.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/host/engine.h"
#include "engine/host/loader.h"
#include "engine/logic/i_processor.h"
#include "engine/logic/i_state.h"
#include "engine/resource/i_condition.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_package.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Vesk::Core
{
namespace
{
String Decimal(UInt32 value)
{
    const std::string text = std::to_string(value);
    return String(text.c_str());
}

Bool IsConditionMet(const Resource::ICondition* condition, const IAppConfiguration* configuration)
{
    return condition == nullptr || condition->IsValidForConfiguration(configuration);
}

} // namespace

Package::Package(Loader* loader, SInt32 loadMode, const String& id, SInt32 fileCategory,
                 const SharedPointer<Logic::IProcessor>& processor, Bool system)
    : mLoader(loader), mLoadMode(loadMode), mId(id), mFileCategory(fileCategory), mProcessor(processor), mSystem(system)
{
}

Package::~Package() = default;

Bool Package::HasProcessor(const SharedPointer<Logic::IProcessor>& processor) const
{
    if (processor.Get() == nullptr)
    {
        return false;
    }
    if (processor.Get() == mProcessor.Get())
    {
        return true;
    }
    return std::any_of(mScriptProcessors.begin(), mScriptProcessors.end(),
                       [&](const SharedPointer<Logic::IProcessor>& own) { return own.Get() == processor.Get(); });
}

Bool Package::IsEditable() const
{
    return mLoadMode == MANUAL && mState == UNLOADED;
}

Bool Package::AddInstance(std::vector<InstanceEntry>& list, InstanceEntry entry)
{
    System::ScopedLock lock(mLock);
    if (!IsEditable())
    {
        return false;
    }
    list.push_back(std::move(entry));
    return true;
}

Bool Package::RemoveInstance(std::vector<InstanceEntry>& list, const String& resourceId, const String& parentId)
{
    System::ScopedLock lock(mLock);
    if (!IsEditable())
    {
        return false;
    }
    for (auto entry = list.begin(); entry != list.end(); ++entry)
    {
        if (entry->mResourceId == resourceId && entry->mParentId == parentId)
        {
            list.erase(entry);
            return true;
        }
    }
    return false;
}

Bool Package::AddGraphInstance(const String& resourceId, const String& parentId, UInt32 replications)
{
    return AddInstance(mAddedGraphInstances, {resourceId, parentId, replications});
}

Bool Package::RemoveGraphInstance(const String& resourceId, const String& parentId)
{
    return RemoveInstance(mAddedGraphInstances, resourceId, parentId);
}

Bool Package::ExcludeStaticGraphInstance(const String& resourceId, const String& parentId)
{
    return AddInstance(mExcludedGraphInstances, {resourceId, parentId, 0});
}

Bool Package::IncludeStaticGraphInstance(const String& resourceId, const String& parentId)
{
    return RemoveInstance(mExcludedGraphInstances, resourceId, parentId);
}

// Script instances have no parent: their entries keep an empty one.
Bool Package::AddScriptInstance(const String& scriptId, UInt32 replications)
{
    return AddInstance(mAddedScriptInstances, {scriptId, String(), replications});
}

Bool Package::RemoveScriptInstance(const String& scriptId)
{
    return RemoveInstance(mAddedScriptInstances, scriptId, String());
}

Bool Package::ExcludeStaticScriptInstance(const String& scriptId)
{
    return AddInstance(mExcludedScriptInstances, {scriptId, String(), 0});
}

Bool Package::IncludeStaticScriptInstance(const String& scriptId)
{
    return RemoveInstance(mExcludedScriptInstances, scriptId, String());
}

Bool Package::QueryPackageFile(String* resourceId, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                               Bool* checksumValid)
{
    return mLoader->QueryPackageFile(mId, resourceId, revision, headerFound, versionSupported, checksumValid);
}

Bool Package::QueryPackageFile(Resource::ICollection* collection, String* resourceId, UInt32* revision,
                               Bool* headerFound, Bool* versionSupported, Bool* checksumValid) const
{
    return collection != nullptr &&
           collection->GetPackageInfo(mId, static_cast<IEnums::FileCategory>(mFileCategory), resourceId, revision,
                                      headerFound, versionSupported, checksumValid);
}

Bool Package::Load()
{
    return mLoader->LoadPackage(this);
}

Bool Package::Unload()
{
    return mLoader->UnloadPackage(this);
}

Bool Package::QueueLoad()
{
    return mLoader->QueueLoad(this);
}

Bool Package::QueueUnload()
{
    return mLoader->QueueUnload(this);
}

Bool Package::RequestUnload()
{
    return mLoader->RequestUnload(this);
}

Bool Package::RequestLoad()
{
    return mLoader->RequestLoad(this);
}

Bool Package::IsBusy() const
{
    System::ScopedLock lock(mLock);
    return mPendingLoads > 0 || mPendingUnloads > 0;
}

Bool Package::IsLoadPending() const
{
    System::ScopedLock lock(mLock);
    return mPendingLoads > 0;
}

Bool Package::IsUnloadPending() const
{
    System::ScopedLock lock(mLock);
    return mPendingUnloads > 0;
}

Bool Package::HasLoadingFailed() const
{
    System::ScopedLock lock(mLock);
    return mLoadingFailed;
}

Bool Package::HasUnloadingFailed() const
{
    System::ScopedLock lock(mLock);
    return mUnloadingFailed;
}

Bool Package::AreResourcesLoaded() const
{
    System::ScopedLock lock(mLock);
    return mResourcesLoaded;
}

void Package::ClearLoadingFailed()
{
    System::ScopedLock lock(mLock);
    mLoadingFailed = false;
}

void Package::ClearUnloadingFailed()
{
    System::ScopedLock lock(mLock);
    mUnloadingFailed = false;
}

void Package::AddLoadRequest()
{
    System::ScopedLock lock(mLock);
    ++mPendingLoads;
}

void Package::RemoveLoadRequest()
{
    System::ScopedLock lock(mLock);
    --mPendingLoads;
}

void Package::AddUnloadRequest()
{
    System::ScopedLock lock(mLock);
    ++mPendingUnloads;
}

void Package::RemoveUnloadRequest()
{
    System::ScopedLock lock(mLock);
    --mPendingUnloads;
}

void Package::SetState(SInt32 state)
{
    System::ScopedLock lock(mLock);
    mState = state;
}

SInt32 Package::GetState() const
{
    System::ScopedLock lock(mLock);
    return mState;
}

Bool Package::ProcessPackageResult(const Result& result) const
{
    if (result.GetNumberOfErrors() == 0 && result.GetNumberOfWarnings() == 0)
    {
        return true;
    }
    const String prefix = String("Package '") + mId + String("', ");
    for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
    {
        VESK_PRINT_ERROR("Error: %s%s", prefix.Begin(), result.GetErrorText(i).Begin());
    }
    for (UInt32 i = 0; i < result.GetNumberOfWarnings(); ++i)
    {
        VESK_PRINT_ERROR("Warning: %s%s", prefix.Begin(), result.GetWarningText(i).Begin());
    }
    return true;
}

Bool Package::LoadResources(Resource::ICollection* collection, const Graph::IFactory* factory,
                            Logic::IEngineState* state)
{
    if (AreResourcesLoaded())
    {
        return true;
    }
    Result result;
    mResourcePackage =
        collection->CreatePackage(String(), nullptr, mId, static_cast<IEnums::FileCategory>(mFileCategory), result);
    ProcessPackageResult(result);
    if (mResourcePackage == nullptr)
    {
        VESK_PRINT_ERROR("Failed to create resource package '%s'.", mId.Begin());
        mLoadingFailed = true;
        return false;
    }
    // From here on whatever was made is taken back by UnloadResources.
    mResourcesLoaded = true;
    if (!AddStaticGraphInstances(factory))
    {
        return false;
    }
    for (size_t i = 0; i < mAddedGraphInstances.size(); ++i)
    {
        const InstanceEntry& entry = mAddedGraphInstances[i];
        if (!InstantiateGraph(mResourcePackage, entry.mResourceId, entry.mParentId, entry.mReplications, true,
                              static_cast<SInt32>(i), factory))
        {
            return false;
        }
    }
    if (!AddStaticScriptInstances())
    {
        return false;
    }
    for (size_t i = 0; i < mAddedScriptInstances.size(); ++i)
    {
        const InstanceEntry& entry = mAddedScriptInstances[i];
        if (!InstantiateScript(mResourcePackage, entry.mResourceId, entry.mReplications, static_cast<SInt32>(i)))
        {
            return false;
        }
    }
    return true;
}

Bool Package::InstantiateGraph(const Resource::IPackage* package, const String& resourceId, const String& parentId,
                               UInt32 replications, Bool announceReplications, SInt32 index,
                               const Graph::IFactory* factory)
{
    const Resource::IGraph* graph = package->GetGraph(resourceId);
    if (graph == nullptr)
    {
        VESK_PRINT_ERROR("Failed to get resource '%s' for graph instance #%d for package '%s'", resourceId.Begin(),
                         index, mId.Begin());
        mLoadingFailed = true;
        return false;
    }
    if (replications > Resource::IInstance::kMaxReplications)
    {
        VESK_PRINT_ERROR("Failed to instantiate subgraph #%d for package '%s'", index, mId.Begin());
        mLoadingFailed = true;
        return false;
    }
    Util::Attributes parameters;
    Engine* engine = mLoader->GetEngine();
    if (engine != nullptr && engine->GetEngineConfiguration() != nullptr)
    {
        parameters.AddParameters(engine->GetEngineConfiguration()->GetAttributes());
    }
    if (announceReplications)
    {
        parameters.AddAttribute("replications", Decimal(replications));
    }
    parameters.AddAttribute("replication", "0");
    for (UInt32 j = 0; j < replications; ++j)
    {
        parameters.SetAttributeValue("replication", Decimal(j));
        Graph::INode* node = factory->CreateGraph(graph, &parameters);
        if (node == nullptr)
        {
            VESK_PRINT_ERROR("Failed to instantiate subgraph #%d for package '%s'", index, mId.Begin());
            mLoadingFailed = true;
            return false;
        }
        node->SetSubGraphInstance(true);
        node->SetExcluded(true);
        mGraphInstances.push_back({node, parentId, nullptr});
    }
    return true;
}

Bool Package::InstantiateScript(const Resource::IPackage* package, const String& scriptId, UInt32 replications,
                                SInt32 index)
{
    if (package->GetScript(scriptId) == nullptr)
    {
        VESK_PRINT_ERROR("Failed to get resource '%s' for script instance #%d for package '%s'", scriptId.Begin(),
                         index, mId.Begin());
        mLoadingFailed = true;
        return false;
    }
    if (replications == 0)
    {
        return true;
    }
    VESK_PRINT_ERROR("Failed to create processor replication #%d from script '%s' for package '%s'", 0,
                     scriptId.Begin(), mId.Begin());
    mLoadingFailed = true;
    return false;
}

struct Package::StaticInstanceKind
{
    // The kind's word in the error lines.
    const Char* mWord;
    UInt32 (Resource::IPackage::*mCount)() const;
    const Resource::IInstance* (Resource::IPackage::*mInstance)(UInt32 index) const;
    const Resource::ICondition* (Resource::IPackage::*mCondition)(UInt32 index) const;
    const std::vector<InstanceEntry>* mExcluded;
    // Whether an exclusion names the parent node as well (graphs) or the resource alone (scripts).
    Bool mExcludedUnderParent;

    Bool IsExcluded(const Resource::IInstance& instance) const
    {
        return std::any_of(mExcluded->begin(), mExcluded->end(),
                           [&](const InstanceEntry& e)
                           {
                               return e.mResourceId == instance.GetResourceId() &&
                                      (!mExcludedUnderParent || e.mParentId == instance.GetParentNodeId());
                           });
    }
};

template <class Instantiate>
Bool Package::AddStaticInstances(const Resource::IPackage* package, const StaticInstanceKind& kind,
                                 Instantiate instantiate)
{
    Engine* engine = mLoader->GetEngine();
    const IAppConfiguration* configuration = engine != nullptr ? engine->GetAppConfiguration() : nullptr;
    for (UInt32 i = 0; i < package->GetNumberOfSubPackages(); ++i)
    {
        const Resource::IPackage* sub = package->GetSubPackage(i);
        if (sub == nullptr)
        {
            VESK_PRINT_ERROR("Failed to get sub-package #%d for package '%s'", SInt32(i), mId.Begin());
            mLoadingFailed = true;
            return false;
        }
        if (IsConditionMet(package->GetSubPackageCondition(i), configuration) &&
            !AddStaticInstances(sub, kind, instantiate))
        {
            VESK_PRINT_ERROR("Failed add %s instances for sub-package #%d in package '%s'", kind.mWord, SInt32(i),
                             mId.Begin());
            mLoadingFailed = true;
            return false;
        }
    }
    for (UInt32 i = 0; i < (package->*kind.mCount)(); ++i)
    {
        const Resource::IInstance* instance = (package->*kind.mInstance)(i);
        if (instance == nullptr)
        {
            VESK_PRINT_ERROR("Failed to get %s instance #%d for package '%s'", kind.mWord, SInt32(i), mId.Begin());
            mLoadingFailed = true;
            return false;
        }
        if (IsConditionMet((package->*kind.mCondition)(i), configuration) && !kind.IsExcluded(*instance) &&
            !instantiate(package, *instance, SInt32(i)))
        {
            return false;
        }
    }
    return true;
}

Bool Package::AddStaticGraphInstances(const Graph::IFactory* factory)
{
    const StaticInstanceKind graphs{"graph",
                                    &Resource::IPackage::GetNumberOfGraphInstances,
                                    &Resource::IPackage::GetGraphInstance,
                                    &Resource::IPackage::GetGraphInstanceCondition,
                                    &mExcludedGraphInstances,
                                    true};
    return AddStaticInstances(mResourcePackage, graphs,
                              [&](const Resource::IPackage* package, const Resource::IInstance& instance, SInt32 index)
                              {
                                  return InstantiateGraph(package, instance.GetResourceId(), instance.GetParentNodeId(),
                                                          instance.GetNumberOfReplications(), false, index, factory);
                              });
}

Bool Package::AddStaticScriptInstances()
{
    const StaticInstanceKind scripts{"script",
                                     &Resource::IPackage::GetNumberOfScriptInstances,
                                     &Resource::IPackage::GetScriptInstance,
                                     &Resource::IPackage::GetScriptInstanceCondition,
                                     &mExcludedScriptInstances,
                                     false};
    return AddStaticInstances(
        mResourcePackage, scripts,
        [&](const Resource::IPackage* package, const Resource::IInstance& instance, SInt32 index)
        { return InstantiateScript(package, instance.GetResourceId(), instance.GetNumberOfReplications(), index); });
}

Bool Package::InitGraphs(Graph::IInitTracker* tracker)
{
    if (!AreResourcesLoaded())
    {
        VESK_PRINT_ERROR("Failed, resources are not yet loaded");
        return false;
    }
    if (mGraphsInitialized)
    {
        return true;
    }
    GraphRoot* root = mLoader->GetEngine()->GetGraphRoot();
    for (size_t i = 0; i < mGraphInstances.size(); ++i)
    {
        GraphInstance& instance = mGraphInstances[i];
        const SInt32 index = static_cast<SInt32>(i);
        if (!root->Lock())
        {
            VESK_PRINT_ERROR("Failed to lock root for graph #%d in package '%s'", index, mId.Begin());
            return false;
        }
        Graph::INode* parent = nullptr;
        if (mSystem)
        {
            parent = root->GetSystemRootNode();
        }
        else if (instance.mParentId.GetLength() != 0)
        {
            parent = root->FindNode(instance.mParentId);
        }
        else
        {
            parent = root->GetRootNode();
        }
        if (parent == nullptr)
        {
            VESK_PRINT_ERROR("Failed to get parent node '%s' for graph #%d in package '%s'", instance.mParentId.Begin(),
                             index, mId.Begin());
            root->Unlock();
            mLoadingFailed = true;
            // The instances attached so far are taken back by DeInitGraphs.
            mGraphsInitialized = true;
            return false;
        }
        instance.mParent = parent;
        const Bool added = parent->AddChild(instance.mNode);
        if (!root->Unlock())
        {
            VESK_PRINT_ERROR("Failed to unlock root for graph #%d in package '%s'", index, mId.Begin());
            return false;
        }
        if (!added)
        {
            VESK_PRINT_ERROR("Failed to add child for graph #%d in package '%s'", index, mId.Begin());
            instance.mParent = nullptr;
            mLoadingFailed = true;
            mGraphsInitialized = true;
            return false;
        }
        if (!instance.mNode->Init(tracker))
        {
            VESK_PRINT_ERROR("Failed to initialize subgraph #%d for package '%s'", index, mId.Begin());
            mGraphsInitialized = true;
            mLoadingFailed = true;
            return false;
        }
        if (tracker->IsInitSkipped())
        {
            mGraphsInitialized = true;
            return true;
        }
    }
    mGraphsInitialized = true;
    return true;
}

Bool Package::HasProcessors() const
{
    return mProcessor.Get() != nullptr || !mScriptProcessors.empty();
}

Bool Package::InitLogic(Logic::IEngineState* state)
{
    if (!mGraphsInitialized)
    {
        VESK_PRINT_ERROR("Failed, sub-graphs are not yet initialized");
        return false;
    }
    if (!AreResourcesLoaded())
    {
        VESK_PRINT_ERROR("Failed, resources are not yet loaded");
        return false;
    }
    if (mLogicInitialized)
    {
        return true;
    }
    Bool succeeded = true;
    if (HasProcessors())
    {
        // Initialised only: the processors join the logic steps when UnlockGraphs registers them, together with
        // the package's graphs, between two logic steps.
        if (!LockLogicState(state))
        {
            mLoadingFailed = true;
            return false;
        }
        ForEachProcessor([&](const SharedPointer<Logic::IProcessor>& processor)
                         { succeeded = succeeded && state->InitProcessor(processor); });
        if (!UnlockLogicState(state))
        {
            return false;
        }
        if (!succeeded)
        {
            VESK_PRINT_ERROR("Failed to initialize logic for package '%s'", mId.Begin());
            mLoadingFailed = true;
        }
    }
    mLogicInitialized = true;
    return succeeded;
}

Bool Package::LockLogicState(Logic::IEngineState* state) const
{
    if (state == nullptr || !state->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock logic state for package '%s'", mId.Begin());
        return false;
    }
    return true;
}

Bool Package::UnlockLogicState(Logic::IEngineState* state) const
{
    if (!state->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock logic state for package '%s'", mId.Begin());
        return false;
    }
    return true;
}

template <class Call> void Package::ForEachProcessor(Call&& call) const
{
    if (mProcessor)
    {
        call(mProcessor);
    }
    for (const SharedPointer<Logic::IProcessor>& processor : mScriptProcessors)
    {
        call(processor);
    }
}

template <class Call> Bool Package::NotifyProcessors(Logic::IEngineState* state, Call&& call)
{
    if (state == nullptr)
    {
        return true;
    }
    if (!state->Lock())
    {
        return false;
    }
    for (UInt32 i = 0; i < state->GetNumberOfProcessors(); ++i)
    {
        call(state, i);
    }
    return state->Unlock();
}

Bool Package::UnlockGraphs(Graph::IInitTracker* tracker, Logic::IEngineState* state)
{
    if (!mLogicInitialized)
    {
        VESK_PRINT_ERROR("Failed, logic is not yet initialized");
        return false;
    }
    if (!mGraphsInitialized)
    {
        VESK_PRINT_ERROR("Failed, sub-graphs are not yet initialized");
        return false;
    }
    if (!AreResourcesLoaded())
    {
        VESK_PRINT_ERROR("Failed, resources are not yet loaded");
        return false;
    }
    if (mGraphsUnlocked)
    {
        return true;
    }
    GraphRoot* root = mLoader->GetEngine()->GetGraphRoot();
    if (!root->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root for package '%s'", mId.Begin());
        return false;
    }
    for (GraphInstance& instance : mGraphInstances)
    {
        instance.mNode->SetExcluded(false);
    }
    root->RequestConfigChanged();
    if (!root->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root for package '%s'", mId.Begin());
        return false;
    }
    if (HasProcessors())
    {
        if (!LockLogicState(state))
        {
            return false;
        }
        Bool registered = true;
        ForEachProcessor(
            [&](const SharedPointer<Logic::IProcessor>& processor)
            {
                if (registered && !state->AddProcessor(processor))
                {
                    registered = false;
                    state->DeInitProcessor(processor);
                }
            });
        if (!registered)
        {
            VESK_PRINT_ERROR("Failed to register logic processor for package '%s'", mId.Begin());
            state->Unlock();
            return false;
        }
        if (!UnlockLogicState(state))
        {
            return false;
        }
    }
    mGraphsUnlocked = true;
    return true;
}

Bool Package::LockGraphs(Graph::IDeInitTracker* tracker, Logic::IEngineState* state)
{
    if (!mGraphsUnlocked)
    {
        return true;
    }
    if (HasProcessors())
    {
        if (!LockLogicState(state))
        {
            return false;
        }
        Bool unregistered = true;
        ForEachProcessor([&](const SharedPointer<Logic::IProcessor>& processor)
                         { unregistered = unregistered && state->RemoveProcessor(processor); });
        if (!unregistered)
        {
            VESK_PRINT_ERROR("Failed to unregister logic processor for package '%s'", mId.Begin());
            state->Unlock();
            return false;
        }
        if (!UnlockLogicState(state))
        {
            return false;
        }
    }
    GraphRoot* root = mLoader->GetEngine()->GetGraphRoot();
    if (!root->Lock())
    {
        VESK_PRINT_ERROR("Failed to lock root for package '%s'", mId.Begin());
        return false;
    }
    for (GraphInstance& instance : mGraphInstances)
    {
        instance.mNode->SetExcluded(true);
    }
    if (!root->Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock root for package '%s'", mId.Begin());
        return false;
    }
    mGraphsUnlocked = false;
    return true;
}

Bool Package::DeInitLogic(Logic::IEngineState* state)
{
    if (mGraphsUnlocked)
    {
        VESK_PRINT_ERROR("Failed, sub-graphs are still unlocked");
        return false;
    }
    if (!mLogicInitialized)
    {
        return true;
    }
    Bool succeeded = true;
    if (HasProcessors())
    {
        if (!LockLogicState(state))
        {
            mUnloadingFailed = true;
            return false;
        }
        ForEachProcessor([&](const SharedPointer<Logic::IProcessor>& processor)
                         { succeeded = state->DeInitProcessor(processor) && succeeded; });
        if (!UnlockLogicState(state))
        {
            return false;
        }
        if (!succeeded)
        {
            VESK_PRINT_ERROR("Failed to deinitialize logic for package '%s'", mId.Begin());
            mUnloadingFailed = true;
        }
    }
    mLogicInitialized = false;
    return succeeded;
}

Bool Package::DeInitGraphs(Graph::IDeInitTracker* tracker)
{
    if (mGraphsUnlocked)
    {
        VESK_PRINT_ERROR("Failed, sub-graphs are still unlocked");
        return false;
    }
    if (mLogicInitialized)
    {
        VESK_PRINT_ERROR("Failed, logic is still initialized");
        return false;
    }
    if (!mGraphsInitialized)
    {
        return true;
    }
    // A graph that cannot be detached or de-initialised is reported and the others are still taken down: the
    // unload goes on to UNLOADED whatever happens here, and a package unloaded with graphs left in the scene and
    // its resources kept (which UnloadResources refuses to release while graphs are initialised) would be taken
    // for loaded by its next load.
    Bool succeeded = true;
    GraphRoot* root = mLoader->GetEngine()->GetGraphRoot();
    for (size_t i = mGraphInstances.size(); i-- > 0;)
    {
        GraphInstance& instance = mGraphInstances[i];
        const SInt32 index = static_cast<SInt32>(i);
        if (!root->Lock())
        {
            VESK_PRINT_ERROR("Failed to lock root for subgraph #%d in package '%s'", index, mId.Begin());
            return false;
        }
        if (instance.mParent != nullptr)
        {
            if (instance.mParent->RemoveChild(instance.mNode) != instance.mNode)
            {
                VESK_PRINT_ERROR("Failed to remove subgraph #%d from root for package '%s'", index, mId.Begin());
                mUnloadingFailed = true;
                succeeded = false;
            }
            instance.mParent = nullptr;
        }
        instance.mNode->SetSubGraphInstance(false);
        if (!root->Unlock())
        {
            VESK_PRINT_ERROR("Failed to unlock root for subgraph #%d in package '%s'", index, mId.Begin());
            return false;
        }
        if (instance.mNode->IsInitialized() && !instance.mNode->DeInit(tracker))
        {
            VESK_PRINT_ERROR("Failed to deinitialize subgraph #%d for package '%s'", index, mId.Begin());
            mUnloadingFailed = true;
            succeeded = false;
        }
    }
    mGraphsInitialized = false;
    return succeeded;
}

Bool Package::UnloadResources(Resource::ICollection* collection, const Graph::IFactory* factory,
                              Logic::IEngineState* state)
{
    if (mGraphsUnlocked)
    {
        VESK_PRINT_ERROR("Failed, sub-graphs are still unlocked");
        return false;
    }
    if (mLogicInitialized)
    {
        VESK_PRINT_ERROR("Failed, logic is still initialized");
        return false;
    }
    if (mGraphsInitialized)
    {
        VESK_PRINT_ERROR("Failed, sub-graphs are still initialized");
        return false;
    }
    if (!AreResourcesLoaded())
    {
        return true;
    }
    for (size_t i = mGraphInstances.size(); i-- > 0;)
    {
        factory->DestroyGraph(mGraphInstances[i].mNode);
    }
    mGraphInstances.clear();
    mScriptProcessors.clear();
    if (mResourcePackage != nullptr && !collection->DestroyPackage(mResourcePackage))
    {
        VESK_PRINT_ERROR("Failed to destroy resource package");
        mUnloadingFailed = true;
        return false;
    }
    mResourcePackage = nullptr;
    System::ScopedLock lock(mLock);
    mResourcesLoaded = false;
    return true;
}

// Every registered processor hears of the package, not only the package's own.
Bool Package::SignalPackageWillBeLoaded(Logic::IEngineState* state)
{
    return NotifyProcessors(state, [this](Logic::IEngineState* s, UInt32 i) { s->PackageWillBeLoaded(i, this); });
}

// When the package's unloading failed, its being loaded again is told as that failure.
Bool Package::SignalPackageWasLoaded(Logic::IEngineState* state)
{
    const Bool unloadingFailed = mUnloadingFailed;
    return NotifyProcessors(state, [this, unloadingFailed](Logic::IEngineState* s, UInt32 i)
                            { unloadingFailed ? s->PackageUnloadingFailed(i, this) : s->PackageWasLoaded(i, this); });
}

Bool Package::SignalPackageWillBeUnloaded(Logic::IEngineState* state)
{
    return NotifyProcessors(state, [this](Logic::IEngineState* s, UInt32 i) { s->PackageWillBeUnloaded(i, this); });
}

// When the package's loading failed, its being unloaded is told as that failure.
Bool Package::SignalPackageWasUnloaded(Logic::IEngineState* state)
{
    const Bool loadingFailed = mLoadingFailed;
    return NotifyProcessors(state, [this, loadingFailed](Logic::IEngineState* s, UInt32 i)
                            { loadingFailed ? s->PackageLoadingFailed(i, this) : s->PackageWasUnloaded(i, this); });
}
} // namespace Vesk::Core
