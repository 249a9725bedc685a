#include "engine/host/loader.h"

#include "engine/base/error_output.h"
#include "engine/base/scoped_lock.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_video_interface.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/host/package.h"
#include "engine/logic/i_state.h"

#include <algorithm>

namespace Vesk::Core
{
namespace
{

Bool IsLoad(SInt32 request)
{
    return request == Loader::LOAD || request == Loader::LOAD_REPLACING_UNLOAD;
}

} // namespace

Loader::~Loader()
{
    for (Package* package : mPackages)
    {
        delete package;
    }
}

Bool Loader::Init(Engine* engine, DeviceHandler* deviceHandler, Resource::ICollection* collection,
                  const Graph::IFactory* factory)
{
    mEngine = engine;
    mDeviceHandler = deviceHandler;
    mCollection = collection;
    mFactory = factory;
    return true;
}

Bool Loader::DeInit()
{
    System::ScopedLock lock(mLock);
    Bool succeeded = true;
    std::vector<Package*> packages = mPackages;
    for (auto package = packages.rbegin(); package != packages.rend(); ++package)
    {
        const String id = (*package)->GetId();
        if (!DestroyPackage(id))
        {
            System::ErrorPrint("Core::Loader::DeInit(): Failed to destroy package %s", id.Begin());
            succeeded = false;
        }
    }
    if (mTable.GetCount() != 0)
    {
        System::ErrorPrint("Core::Loader::DeInit(): Packages are still registered");
        succeeded = false;
    }
    return succeeded;
}

Bool Loader::AddProcessor(const ProcessorPointer& processor)
{
    System::ScopedLock lock(mLock);
    mProcessors.push_back(processor);
    return true;
}

Bool Loader::RemoveProcessor(const ProcessorPointer& processor)
{
    System::ScopedLock lock(mLock);
    for (auto own = mProcessors.begin(); own != mProcessors.end(); ++own)
    {
        if (own->Get() == processor.Get())
        {
            mProcessors.erase(own);
            return true;
        }
    }
    return false;
}

Package* Loader::CreatePackage(const String& id, SInt32 fileCategory, const ProcessorPointer& processor,
                               SInt32 loadMode, Bool queueLoad, Bool wake, Bool system)
{
    if (Find(id) != nullptr)
    {
        System::ErrorPrint("Core::Loader::CreatePackage(): Package '%s' already registered", id.Begin());
        return nullptr;
    }
    Package* package = new Package(this, loadMode, id, fileCategory, processor, system);
    mPackages.push_back(package);
    mUnloaded.push_back(package);
    mTable.Add(id, package);
    if (queueLoad)
    {
        package->AddLoadRequest();
        mQueue.push_back({package, LOAD});
    }
    if (wake)
    {
        mWakeEvent.Signal();
    }
    return package;
}

IPackage* Loader::AddPackage(const String& id, SInt32 fileCategory, SInt32 loadMode, const ProcessorPointer& processor)
{
    if (loadMode != IPackage::STARTUP && loadMode != IPackage::BACKGROUND && loadMode != IPackage::MANUAL)
    {
        return nullptr;
    }
    System::ScopedLock lock(mLock);
    return CreatePackage(id, fileCategory, processor, loadMode, loadMode != IPackage::MANUAL,
                         loadMode == IPackage::BACKGROUND, false);
}

IPackage* Loader::AddPackage(const String& id, SInt32 fileCategory, SInt32 loadMode)
{
    return AddPackage(id, fileCategory, loadMode, ProcessorPointer());
}

IPackage* Loader::AddPackage(const String& id, SInt32 loadMode, const ProcessorPointer& processor)
{
    return AddPackage(id, 0, loadMode, processor);
}

IPackage* Loader::AddPackage(const String& id, SInt32 loadMode)
{
    return AddPackage(id, 0, loadMode, ProcessorPointer());
}

IPackage* Loader::AddSystemPackage(const String& id, SInt32 loadMode, const ProcessorPointer& processor)
{
    if (loadMode != IPackage::STARTUP && loadMode != IPackage::BACKGROUND && loadMode != IPackage::MANUAL)
    {
        return nullptr;
    }
    System::ScopedLock lock(mLock);
    return CreatePackage(id, 0, processor, loadMode, loadMode != IPackage::MANUAL, loadMode == IPackage::BACKGROUND,
                         true);
}

Package* Loader::Find(const String& id) const
{
    Package* const* found = mTable.FindValue(id);
    return found != nullptr ? *found : nullptr;
}

void Loader::MoveBetween(std::vector<Package*>& from, std::vector<Package*>& to, Package* package)
{
    const auto found = std::find(from.begin(), from.end(), package);
    if (found != from.end())
    {
        from.erase(found);
        to.push_back(package);
    }
}

Bool Loader::RemovePackage(const String& id)
{
    System::ScopedLock lock(mLock);
    Package* package = Find(id);
    if (package == nullptr)
    {
        System::ErrorPrint("Core::Loader::RemovePackage(): Package '%s' not registered", id.Begin());
        return false;
    }
    if (package->IsSystem())
    {
        return false;
    }
    if (!package->IsUnloaded())
    {
        System::ErrorPrint("Core::Loader::RemovePackage(): Package '%s' not unloaded", id.Begin());
        return false;
    }
    if (std::any_of(mQueue.begin(), mQueue.end(), [&](const Entry& entry) { return entry.mPackage == package; }))
    {
        System::ErrorPrint("Core::Loader::RemovePackage(): Package '%s' is busy", id.Begin());
        return false;
    }
    mTable.Remove(mTable.Find(id));
    mUnloaded.erase(std::find(mUnloaded.begin(), mUnloaded.end(), package));
    mPackages.erase(std::find(mPackages.begin(), mPackages.end(), package));
    delete package;
    return true;
}

Bool Loader::DestroyPackage(const String& id)
{
    System::ScopedLock lock(mLock);
    Package* package = Find(id);
    if (package == nullptr)
    {
        System::ErrorPrint("Core::Loader::DestroyPackage(): Package '%s' not registered", id.Begin());
        return false;
    }
    if (!package->IsUnloaded())
    {
        System::ErrorPrint("Core::Loader::DestroyPackage(): Package '%s' not unloaded", id.Begin());
        return false;
    }
    mTable.Remove(mTable.Find(id));
    for (std::vector<Package*>* list : {&mPackages, &mUnloaded, &mLoaded})
    {
        list->erase(std::remove(list->begin(), list->end(), package), list->end());
    }
    mQueue.erase(std::remove_if(mQueue.begin(), mQueue.end(), [&](const Entry& e) { return e.mPackage == package; }),
                 mQueue.end());
    delete package;
    return true;
}

IPackage* Loader::FindPackage(const ProcessorPointer& processor) const
{
    System::ScopedLock lock(mLock);
    for (Package* package : mPackages)
    {
        if (package->HasProcessor(processor))
        {
            return package;
        }
    }
    return nullptr;
}

IPackage* Loader::FindPackage(const String& id) const
{
    System::ScopedLock lock(mLock);
    return Find(id);
}

Bool Loader::QueryPackageFile(const String& id, String* resourceId, UInt32* revision, Bool* headerFound,
                              Bool* versionSupported, Bool* checksumValid)
{
    Package* package = static_cast<Package*>(FindPackage(id));
    return package != nullptr &&
           package->QueryPackageFile(mCollection, resourceId, revision, headerFound, versionSupported, checksumValid);
}

Bool Loader::LoadPackage(const String& id)
{
    Package* package = static_cast<Package*>(FindPackage(id));
    return package != nullptr && package->Load();
}

Bool Loader::UnloadPackage(const String& id)
{
    Package* package = static_cast<Package*>(FindPackage(id));
    return package != nullptr && package->Unload();
}

void Loader::Append(Package* package, SInt32 request)
{
    mQueue.push_back({package, request});
    mWakeEvent.Signal();
}

SInt32 Loader::FindLastEntry(const Package* package, Bool load) const
{
    for (size_t i = mQueue.size(); i-- > 0;)
    {
        if (mQueue[i].mPackage == package && IsLoad(mQueue[i].mRequest) == load)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

Bool Loader::LoadPackage(Package* package)
{
    System::ScopedLock lock(mLock);
    if (package->IsLoadPending())
    {
        return false;
    }
    if (package->IsUnloadPending())
    {
        RequestLoad(package);
        return false;
    }
    const SInt32 state = package->GetState();
    if (state == Package::UNLOADED)
    {
        QueueLoad(package);
        return false;
    }
    if (state == Package::LOADED)
    {
        return true;
    }
    System::ErrorPrint("Core::Loader::LoadPackage(), unexpected state");
    return false;
}

Bool Loader::UnloadPackage(Package* package)
{
    System::ScopedLock lock(mLock);
    if (package->IsUnloadPending())
    {
        return false;
    }
    if (package->IsLoadPending())
    {
        RequestUnload(package);
        return false;
    }
    const SInt32 state = package->GetState();
    if (state == Package::LOADED)
    {
        QueueUnload(package);
        return false;
    }
    if (state == Package::UNLOADED)
    {
        return true;
    }
    System::ErrorPrint("Core::Loader::UnloadPackage(), unexpected state");
    return false;
}

Bool Loader::QueueLoad(Package* package)
{
    System::ScopedLock lock(mLock);
    package->ClearLoadingFailed();
    package->AddLoadRequest();
    Append(package, LOAD);
    return true;
}

Bool Loader::QueueUnload(Package* package)
{
    System::ScopedLock lock(mLock);
    package->ClearUnloadingFailed();
    package->AddUnloadRequest();
    Append(package, UNLOAD);
    return true;
}

Bool Loader::RequestLoad(Package* package)
{
    System::ScopedLock lock(mLock);
    const SInt32 index = FindLastEntry(package, false);
    if (index < 0)
    {
        return QueueLoad(package);
    }
    mQueue[index].mRequest = LOAD_REPLACING_UNLOAD;
    package->RemoveUnloadRequest();
    package->AddLoadRequest();
    mWakeEvent.Signal();
    return true;
}

Bool Loader::RequestUnload(Package* package)
{
    System::ScopedLock lock(mLock);
    const SInt32 index = FindLastEntry(package, true);
    if (index < 0)
    {
        return QueueUnload(package);
    }
    mQueue[index].mRequest = UNLOAD_REPLACING_LOAD;
    package->RemoveLoadRequest();
    package->AddUnloadRequest();
    mWakeEvent.Signal();
    return true;
}

UInt32 Loader::GetNumberOfQueuedRequests() const
{
    System::ScopedLock lock(mLock);
    return static_cast<UInt32>(mQueue.size());
}

SInt32 Loader::GetQueuedRequest(UInt32 index) const
{
    System::ScopedLock lock(mLock);
    return index < mQueue.size() ? mQueue[index].mRequest : 0;
}

size_t Loader::GetHeadRun() const
{
    size_t run = 0;
    while (run < mQueue.size() && mQueue[run].mRequest == mQueue[0].mRequest)
    {
        ++run;
    }
    return run;
}

Bool Loader::BeginLoaderWork()
{
    IVideoInterface* video = mDeviceHandler != nullptr ? mDeviceHandler->GetVideoInterface() : nullptr;
    return video == nullptr || video->ActivateLoaderContext();
}

Bool Loader::EndLoaderWork()
{
    IVideoInterface* video = mDeviceHandler != nullptr ? mDeviceHandler->GetVideoInterface() : nullptr;
    return video == nullptr || video->DeactivateLoaderContext();
}

// ---- the loader-thread stages

Bool Loader::IsInStage(const Package* package, Bool startupOnly, SInt32 state)
{
    return (!startupOnly || package->GetLoadMode() == IPackage::STARTUP) && package->GetState() == state;
}

template <typename Step>
Loader::StageResult Loader::WalkHeadRun(Bool startupOnly, Bool oneStep, SInt32 state, Step step)
{
    System::ScopedLock lock(mLock);
    size_t run = GetHeadRun();
    for (size_t i = 0; i < run;)
    {
        if (IsStopping(oneStep))
        {
            return STAGE_STOPPED;
        }
        Package* package = mQueue[i].mPackage;
        if (!IsInStage(package, startupOnly, state))
        {
            ++i;
            continue;
        }
        if (step(package, IsLoad(mQueue[i].mRequest)))
        {
            mQueue.erase(mQueue.begin() + static_cast<std::ptrdiff_t>(i));
            --run;
        }
        else
        {
            ++i;
        }
        mWakeEvent.Signal();
        if (oneStep)
        {
            return STAGE_STOPPED;
        }
    }
    return STAGE_DONE;
}

template <typename Step> Loader::StageResult Loader::WalkQueue(Bool startupOnly, Bool oneStep, SInt32 state, Step step)
{
    System::ScopedLock lock(mLock);
    for (size_t i = 0; i < mQueue.size(); ++i)
    {
        if (IsStopping(oneStep))
        {
            return STAGE_STOPPED;
        }
        Package* package = mQueue[i].mPackage;
        if (!IsInStage(package, startupOnly, state))
        {
            continue;
        }
        if (const StageResult result = step(package, IsLoad(mQueue[i].mRequest)); result != STAGE_DONE)
        {
            return result;
        }
        mWakeEvent.Signal();
        if (oneStep)
        {
            return STAGE_STOPPED;
        }
    }
    return STAGE_DONE;
}

Loader::StageResult Loader::StartHeadRequests(Bool startupOnly, Bool oneStep)
{
    return WalkHeadRun(startupOnly, oneStep, Package::UNLOADED,
                       [this](Package* package, Bool load)
                       {
                           if (load)
                           {
                               package->SetState(Package::LOAD_STARTED);
                               MoveBetween(mUnloaded, mLoaded, package);
                               return false;
                           }
                           package->RemoveUnloadRequest();
                           mEngine->GetAsyncInitTracker()->SetInitSkipped(false);
                           MoveBetween(mLoaded, mUnloaded, package);
                           return true;
                       });
}

Loader::StageResult Loader::LoadResources(Bool startupOnly, Bool oneStep)
{
    return WalkQueue(startupOnly, oneStep, Package::LOAD_STARTED,
                     [this](Package* package, Bool load)
                     {
                         if (!load)
                         {
                             package->SetState(Package::UNLOADED);
                             return STAGE_DONE;
                         }
                         Bool failed = false;
                         {
                             System::ScopedUnlock unlocked(mLock);
                             if (!package->SignalPackageWillBeLoaded(mEngine->GetLogicState()))
                             {
                                 return STAGE_FAILED;
                             }
                             package->SetState(Package::LOADING_RESOURCES);
                             failed = !package->LoadResources(mCollection, mFactory, mEngine->GetLogicState());
                         }
                         // Under the lock again: a failed load becomes an unload together with the new state.
                         if (failed)
                         {
                             UnloadPackage(package);
                         }
                         package->SetState(Package::RESOURCES_LOADED);
                         return STAGE_DONE;
                     });
}

Loader::StageResult Loader::InitializeGraphs(Bool startupOnly, Bool oneStep)
{
    return WalkQueue(startupOnly, oneStep, Package::RESOURCES_LOADED,
                     [this](Package* package, Bool load)
                     {
                         if (!load)
                         {
                             package->SetState(Package::DEINITIALIZED);
                             return STAGE_DONE;
                         }
                         Bool failed = false;
                         {
                             System::ScopedUnlock unlocked(mLock);
                             package->SetState(Package::INITIALIZING_GRAPHS);
                             GraphInitTracker* tracker = mEngine->GetAsyncInitTracker();
                             tracker->Begin();
                             failed = !package->InitGraphs(tracker);
                             tracker->End();
                             if (!failed && !tracker->IsInitSkipped())
                             {
                                 failed = !package->InitLogic(mEngine->GetLogicState());
                             }
                         }
                         // Under the lock again, the failed load turned into an unload first: the render thread
                         // reads the request and then the state, and must never find this package initialised
                         // under a load request, or it would take it into the scene half initialised.
                         if (failed)
                         {
                             UnloadPackage(package);
                         }
                         package->SetState(Package::GRAPHS_INITIALIZED);
                         return STAGE_DONE;
                     });
}

Loader::StageResult Loader::CompleteHeadRequests(Bool startupOnly, Bool oneStep)
{
    return WalkHeadRun(startupOnly, oneStep, Package::LOADED,
                       [](Package* package, Bool load)
                       {
                           if (load)
                           {
                               package->RemoveLoadRequest();
                               return true;
                           }
                           package->SetState(Package::UNLOAD_STARTED);
                           return false;
                       });
}

Loader::StageResult Loader::DeInitialize(Bool startupOnly, Bool oneStep)
{
    return WalkQueue(startupOnly, oneStep, Package::READY_TO_DEINIT,
                     [this](Package* package, Bool load)
                     {
                         if (load)
                         {
                             package->SetState(Package::GRAPHS_INITIALIZED);
                             return STAGE_DONE;
                         }
                         System::ScopedUnlock unlocked(mLock);
                         package->SetState(Package::DEINITIALIZING);
                         package->DeInitLogic(mEngine->GetLogicState());
                         GraphDeInitTracker* tracker = mEngine->GetAsyncDeInitTracker();
                         tracker->Begin();
                         package->DeInitGraphs(tracker);
                         tracker->End();
                         package->SetState(Package::DEINITIALIZED);
                         return STAGE_DONE;
                     });
}

Loader::StageResult Loader::UnloadResources(Bool startupOnly, Bool oneStep)
{
    return WalkQueue(startupOnly, oneStep, Package::DEINITIALIZED,
                     [this](Package* package, Bool load)
                     {
                         if (load)
                         {
                             package->SetState(Package::RESOURCES_LOADED);
                             return STAGE_DONE;
                         }
                         System::ScopedUnlock unlocked(mLock);
                         package->SetState(Package::UNLOADING_RESOURCES);
                         package->UnloadResources(mCollection, mFactory, mEngine->GetLogicState());
                         package->SetState(Package::UNLOADED);
                         // A refused notice ends the stage without waking the thread.
                         return package->SignalPackageWasUnloaded(mEngine->GetLogicState()) ? STAGE_DONE
                                                                                            : STAGE_STOPPED;
                     });
}

// ---- the render-thread stages

std::vector<Loader::Entry> Loader::CopyQueue(Bool startupOnly) const
{
    System::ScopedLock lock(mLock);
    std::vector<Entry> copy;
    for (const Entry& entry : mQueue)
    {
        if (!startupOnly || entry.mPackage->GetLoadMode() == IPackage::STARTUP)
        {
            copy.push_back(entry);
        }
    }
    return copy;
}

Bool Loader::UnlockInitializedPackages(Bool startupOnly)
{
    for (const Entry& entry : CopyQueue(startupOnly))
    {
        Package* package = entry.mPackage;
        if (package->GetState() != Package::READY_TO_UNLOCK)
        {
            continue;
        }
        if (IsLoad(entry.mRequest))
        {
            package->SetState(Package::UNLOCKING);
            if (!package->UnlockGraphs(mEngine->GetAsyncInitTracker(), mEngine->GetLogicState()))
            {
                return false;
            }
            package->SetState(Package::LOADED);
            if (!package->SignalPackageWasLoaded(mEngine->GetLogicState()))
            {
                return false;
            }
        }
        else
        {
            package->SetState(Package::LOCKED);
        }
        mWakeEvent.Signal();
    }
    return true;
}

Bool Loader::LockPackagesToRemove(Bool startupOnly)
{
    for (const Entry& entry : CopyQueue(startupOnly))
    {
        Package* package = entry.mPackage;
        if (package->GetState() != Package::UNLOAD_STARTED)
        {
            continue;
        }
        if (IsLoad(entry.mRequest))
        {
            package->SetState(Package::LOADED);
        }
        else
        {
            if (!package->SignalPackageWillBeUnloaded(mEngine->GetLogicState()))
            {
                return false;
            }
            package->SetState(Package::LOCKING);
            if (!package->LockGraphs(mEngine->GetAsyncDeInitTracker(), mEngine->GetLogicState()))
            {
                return false;
            }
            package->SetState(Package::LOCKED);
        }
        mWakeEvent.Signal();
    }
    return true;
}

Bool Loader::AddPackagesToInitialize(Bool startupOnly)
{
    for (const Entry& entry : CopyQueue(startupOnly))
    {
        Package* package = entry.mPackage;
        if (package->GetState() != Package::GRAPHS_INITIALIZED)
        {
            continue;
        }
        if (IsLoad(entry.mRequest))
        {
            package->SetState(Package::ADDING);
            package->SetState(Package::READY_TO_UNLOCK);
        }
        else
        {
            package->SetState(Package::READY_TO_DEINIT);
        }
        mWakeEvent.Signal();
    }
    return true;
}

Bool Loader::RemovePackagesToDeInitialize(Bool startupOnly)
{
    for (const Entry& entry : CopyQueue(startupOnly))
    {
        Package* package = entry.mPackage;
        if (package->GetState() != Package::LOCKED)
        {
            continue;
        }
        if (IsLoad(entry.mRequest))
        {
            package->SetState(Package::READY_TO_UNLOCK);
        }
        else
        {
            package->SetState(Package::REMOVING);
            package->SetState(Package::READY_TO_DEINIT);
        }
        mWakeEvent.Signal();
    }
    return true;
}

// ---- cycles

Bool Loader::ProcessUnloadRequests(Bool oneStep)
{
    if (!BeginLoaderWork())
    {
        return false;
    }
    if (CompleteHeadRequests(false, oneStep) == STAGE_DONE && DeInitialize(false, oneStep) == STAGE_DONE)
    {
        UnloadResources(false, oneStep);
    }
    return EndLoaderWork();
}

Bool Loader::ProcessLoadRequests(Bool oneStep)
{
    {
        System::ScopedLock lock(mLock);
        if (mPaused)
        {
            return true;
        }
    }
    if (!BeginLoaderWork())
    {
        return false;
    }
    Bool good = true;
    if (StartHeadRequests(false, oneStep) == STAGE_DONE)
    {
        const StageResult loaded = LoadResources(false, oneStep);
        good = loaded != STAGE_FAILED;
        if (loaded == STAGE_DONE)
        {
            InitializeGraphs(false, oneStep);
        }
    }
    return EndLoaderWork() && good;
}

Bool Loader::HasWorkForLoaderThread() const
{
    System::ScopedLock lock(mLock);
    const size_t run = GetHeadRun();
    for (size_t i = 0; i < mQueue.size(); ++i)
    {
        const SInt32 state = mQueue[i].mPackage->GetState();
        // The stages of ProcessLoadRequests do not run while the loader is paused.
        const Bool loadStage = state == Package::LOAD_STARTED || state == Package::RESOURCES_LOADED ||
                               (i < run && state == Package::UNLOADED);
        const Bool unloadStage = state == Package::READY_TO_DEINIT || state == Package::DEINITIALIZED ||
                                 (i < run && state == Package::LOADED);
        if (unloadStage || (loadStage && !mPaused))
        {
            return true;
        }
    }
    return false;
}

Bool Loader::WaitForRequests()
{
    // Only a step that a stage would take now ends the wait: a package that waits for the render thread, or for
    // the requests ahead of it in the queue, or for Resume, would otherwise keep the thread cycling without end.
    if (HasWorkForLoaderThread())
    {
        return true;
    }
    return mWakeEvent.Wait();
}

Bool Loader::StartProcessors()
{
    if (mProcessors.empty())
    {
        return true;
    }
    Logic::IEngineState* state = mEngine->GetLogicState();
    // Processors join a logic state only; without the logic layer there is none.
    if (state == nullptr)
    {
        VESK_PRINT_ERROR("No logic state for the application's processors");
        return false;
    }
    if (!mEngine->LockLogicState())
    {
        return false;
    }
    Bool started = true;
    for (const ProcessorPointer& processor : mProcessors)
    {
        if (!state->InitProcessor(processor) || !state->AddProcessor(processor))
        {
            state->DeInitProcessor(processor);
            started = false;
            break;
        }
    }
    return mEngine->UnlockLogicState() && started;
}

void Loader::StopProcessors()
{
    Logic::IEngineState* state = mEngine->GetLogicState();
    if (mProcessors.empty() || state == nullptr || !mEngine->LockLogicState())
    {
        return;
    }
    // Only the processors that StartProcessors registered were initialised.
    for (auto processor = mProcessors.rbegin(); processor != mProcessors.rend(); ++processor)
    {
        if (state->RemoveProcessor(*processor))
        {
            state->DeInitProcessor(*processor);
        }
    }
    mEngine->UnlockLogicState();
}

Bool Loader::LoadStartupPackages()
{
    System::ScopedLock lock(mLock);
    // A new start: the shutdown of an earlier Stop is over, or the loader thread would end at once, and so is the
    // pause of a suspension that Stop ended, or no load would ever start again.
    mShuttingDown = false;
    mPaused = false;
    if (!StartProcessors())
    {
        return false;
    }
    while (!mQueue.empty() && mQueue.front().mPackage->GetLoadMode() == IPackage::STARTUP)
    {
        const Package* head = mQueue.front().mPackage;
        const SInt32 headState = head->GetState();
        const size_t queued = mQueue.size();
        CompleteHeadRequests(true, false);
        if (!LockPackagesToRemove(true) || !RemovePackagesToDeInitialize(true))
        {
            return false;
        }
        DeInitialize(true, false);
        UnloadResources(true, false);
        StartHeadRequests(true, false);
        if (LoadResources(true, false) == STAGE_FAILED)
        {
            return false;
        }
        InitializeGraphs(true, false);
        if (!AddPackagesToInitialize(true) || !UnlockInitializedPackages(true))
        {
            return false;
        }
        CompleteHeadRequests(true, false);
        // Every cycle moves the head on; one that does not would repeat for ever.
        if (!mQueue.empty() && mQueue.size() == queued && mQueue.front().mPackage == head &&
            head->GetState() == headState)
        {
            VESK_PRINT_ERROR("Start-up package '%s' does not progress", head->GetId().Begin());
            return false;
        }
    }
    return true;
}

Bool Loader::Shutdown()
{
    System::ScopedLock lock(mLock);
    ClearStopRequest();
    mShuttingDown = true;
    for (const Entry& entry : mQueue)
    {
        if (IsLoad(entry.mRequest))
        {
            entry.mPackage->RemoveLoadRequest();
        }
        else
        {
            entry.mPackage->RemoveUnloadRequest();
        }
    }
    mQueue.clear();
    for (auto package = mLoaded.rbegin(); package != mLoaded.rend(); ++package)
    {
        (*package)->ClearUnloadingFailed();
        (*package)->AddUnloadRequest();
        mQueue.push_back({*package, UNLOAD_REPLACING_LOAD});
    }
    while (!mQueue.empty())
    {
        const Package* head = mQueue.front().mPackage;
        const SInt32 headState = head->GetState();
        const size_t queued = mQueue.size();
        CompleteHeadRequests(false, false);
        if (!UnlockInitializedPackages(false) || !AddPackagesToInitialize(false))
        {
            return false;
        }
        InitializeGraphs(false, false);
        if (LoadResources(false, false) == STAGE_FAILED)
        {
            return false;
        }
        if (!LockPackagesToRemove(false) || !RemovePackagesToDeInitialize(false))
        {
            return false;
        }
        DeInitialize(false, false);
        UnloadResources(false, false);
        StartHeadRequests(false, false);
        if (!mQueue.empty() && mQueue.size() == queued && mQueue.front().mPackage == head &&
            head->GetState() == headState)
        {
            VESK_PRINT_ERROR("Package '%s' does not unload", head->GetId().Begin());
            return false;
        }
    }
    StopProcessors();
    return true;
}

Bool Loader::IsShutDown() const
{
    System::ScopedLock lock(mLock);
    return mShuttingDown &&
           std::all_of(mPackages.begin(), mPackages.end(), [](const Package* p) { return p->IsUnloaded(); });
}

Bool Loader::Suspend()
{
    System::ScopedLock lock(mLock);
    mPaused = true;
    mWakeEvent.Signal();
    return true;
}

Bool Loader::Resume()
{
    System::ScopedLock lock(mLock);
    mPaused = false;
    mWakeEvent.Signal();
    return true;
}

Bool Loader::WakeUp()
{
    return mWakeEvent.Signal();
}
} // namespace Vesk::Core
