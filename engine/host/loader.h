// Vesk::Core::Loader: the engine's loader (see engine/core/i_loader.h). It owns the packages, keeps the request
// queue and moves each queued package through its states in stages: the loader-thread stages read resources and
// build, initialise and take down graphs; the four render-thread stages let packages join or leave the running
// scene between two logic steps. Start-up packages load synchronously in engine Start; Shutdown unloads everything
// on the render thread in engine Stop.
//
// Threads: the loader lock (recursive for its holder) guards the table, the lists, the queue, the processors and
// the flags; it is released around every package step, so it is never held while a package takes the graph root
// lock or its own lock for a step. Every change signals the wake event. A stop request (RequestStop) makes the
// loader-thread stages return between two packages, so that engine Stop never waits out a long load.
#pragma once

#include "engine/base/event.h"
#include "engine/base/map.h"
#include "engine/base/mutex.h"
#include "engine/core/i_loader.h"

#include <atomic>
#include <vector>

namespace Vesk::Graph
{
class IFactory;
}

namespace Vesk::Resource
{
class ICollection;
}

namespace Vesk::Core
{
class DeviceHandler;
class Engine;
class Package;

class Loader final : public ILoader
{
public:
    // Request values of the queue: a load, an unload, an unload that replaced a pending load, a load that replaced
    // a pending unload.
    enum Request : SInt32
    {
        LOAD = 1,
        UNLOAD = 2,
        UNLOAD_REPLACING_LOAD = 3,
        LOAD_REPLACING_UNLOAD = 4
    };

    Loader() = default;
    ~Loader() override;
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    Bool Init(Engine* engine, DeviceHandler* deviceHandler, Resource::ICollection* collection,
              const Graph::IFactory* factory);
    // Destroys every package, last first; false when one could not be destroyed.
    Bool DeInit();

    Bool AddProcessor(const ProcessorPointer& processor) override;
    Bool RemoveProcessor(const ProcessorPointer& processor) override;
    IPackage* AddPackage(const String& id, SInt32 fileCategory, SInt32 loadMode,
                         const ProcessorPointer& processor) override;
    IPackage* AddPackage(const String& id, SInt32 fileCategory, SInt32 loadMode) override;
    IPackage* AddPackage(const String& id, SInt32 loadMode, const ProcessorPointer& processor) override;
    IPackage* AddPackage(const String& id, SInt32 loadMode) override;
    Bool RemovePackage(const String& id) override;
    IPackage* FindPackage(const ProcessorPointer& processor) const override;
    IPackage* FindPackage(const String& id) const override;
    Bool QueryPackageFile(const String& id, String* resourceId, UInt32* revision, Bool* headerFound,
                          Bool* versionSupported, Bool* checksumValid) override;
    Bool LoadPackage(const String& id) override;
    Bool UnloadPackage(const String& id) override;

    // A package whose graphs hang under the graph root's system namespace; RemovePackage refuses it.
    IPackage* AddSystemPackage(const String& id, SInt32 loadMode, const ProcessorPointer& processor);
    // The request logic behind a package's Load and Unload.
    Bool LoadPackage(Package* package);
    Bool UnloadPackage(Package* package);
    // The queue operations behind a package's QueueLoad, QueueUnload, RequestLoad and RequestUnload.
    Bool QueueLoad(Package* package);
    Bool QueueUnload(Package* package);
    Bool RequestLoad(Package* package);
    Bool RequestUnload(Package* package);

    // Loads the queued start-up packages on the calling thread (engine Start), which also ends the shutdown of an
    // earlier Stop and the pause of a suspension that Stop ended.
    Bool LoadStartupPackages();
    Bool Suspend();
    Bool Resume();
    Bool WakeUp();
    // Unloads every package on the calling thread; the loader thread must have ended.
    Bool Shutdown();
    // Shutting down and every package unloaded.
    Bool IsShutDown() const;
    // Whether a loader-thread stage would move a queued package on now: not while every queued package waits for
    // the render thread, for the requests ahead of it, or (loads) for Resume.
    Bool HasWorkForLoaderThread() const;
    // Returns at once while a queued package has work for the loader thread; otherwise waits for the wake event.
    Bool WaitForRequests();
    Bool ProcessLoadRequests(Bool oneStep);
    Bool ProcessUnloadRequests(Bool oneStep);
    Bool DestroyPackage(const String& id);
    // Makes the loader-thread stages return before their next package step until the thread starts again.
    void RequestStop() { mStopRequested.store(true); }
    void ClearStopRequest() { mStopRequested.store(false); }

    // The render-thread stages; startupOnly skips packages whose load mode is not STARTUP.
    Bool UnlockInitializedPackages(Bool startupOnly);
    Bool LockPackagesToRemove(Bool startupOnly);
    Bool AddPackagesToInitialize(Bool startupOnly);
    Bool RemovePackagesToDeInitialize(Bool startupOnly);

    Engine* GetEngine() const { return mEngine; }
    UInt32 GetNumberOfQueuedRequests() const;
    // The request value of the queue entry, 0 beyond the end.
    SInt32 GetQueuedRequest(UInt32 index) const;

private:
    struct Entry
    {
        Package* mPackage;
        SInt32 mRequest;
    };
    // The outcome of a loader-thread stage: ran to its end, stopped early (one step, a stop request), failed.
    enum StageResult
    {
        STAGE_DONE,
        STAGE_STOPPED,
        STAGE_FAILED
    };

    Package* CreatePackage(const String& id, SInt32 fileCategory, const ProcessorPointer& processor, SInt32 loadMode,
                           Bool queueLoad, Bool wake, Bool system);
    Package* Find(const String& id) const;
    void Append(Package* package, SInt32 request);
    // The package's last entry with a load request (load true) or an unload request; -1 when none. Only a pending
    // request of the other kind is turned around: turning one of the same kind would count away a pending request
    // that was never there and leave the package busy for good.
    SInt32 FindLastEntry(const Package* package, Bool load) const;
    static Bool IsLoadRequest(SInt32 request) { return request == LOAD || request == LOAD_REPLACING_UNLOAD; }
    // The number of leading entries whose request equals the first entry's.
    size_t GetHeadRun() const;
    Bool IsStopping(Bool oneStep) const { return !oneStep && mStopRequested.load(); }
    static void MoveBetween(std::vector<Package*>& from, std::vector<Package*>& to, Package* package);
    // Whether the package is in the given state and, with startupOnly, loads at start-up.
    static Bool IsInStage(const Package* package, Bool startupOnly, SInt32 state);
    // The two walks of the loader-thread stages, under the lock. Each hands every package in the given state with
    // whether its queued request is a load to the step, then wakes the thread and, with oneStep, ends the stage.
    // WalkHeadRun walks the leading run of equal requests; a step that answers true has completed the request,
    // which leaves the queue. WalkQueue walks the whole queue; a step that answers other than STAGE_DONE ends it.
    template <typename Step> StageResult WalkHeadRun(Bool startupOnly, Bool oneStep, SInt32 state, Step step);
    template <typename Step> StageResult WalkQueue(Bool startupOnly, Bool oneStep, SInt32 state, Step step);
    StageResult StartHeadRequests(Bool startupOnly, Bool oneStep);
    StageResult LoadResources(Bool startupOnly, Bool oneStep);
    StageResult InitializeGraphs(Bool startupOnly, Bool oneStep);
    StageResult CompleteHeadRequests(Bool startupOnly, Bool oneStep);
    StageResult DeInitialize(Bool startupOnly, Bool oneStep);
    StageResult UnloadResources(Bool startupOnly, Bool oneStep);
    // A copy of the queue's packages and requests, taken under the lock, for the render-thread stages.
    std::vector<Entry> CopyQueue(Bool startupOnly) const;
    // The application's processors join the logic state at start-up (initialised, then registered) and leave it
    // at shutdown (unregistered, then de-initialised), last first.
    Bool StartProcessors();
    void StopProcessors();
    Bool BeginLoaderWork();
    Bool EndLoaderWork();

    Engine* mEngine = nullptr;
    DeviceHandler* mDeviceHandler = nullptr;
    Resource::ICollection* mCollection = nullptr;
    const Graph::IFactory* mFactory = nullptr;
    Bool mPaused = false;
    Bool mShuttingDown = false;
    std::atomic<Bool> mStopRequested{false};
    mutable System::Mutex mLock;
    System::Event mWakeEvent;
    Map<String, Package*> mTable;
    std::vector<Package*> mPackages;
    std::vector<Package*> mUnloaded;
    std::vector<Package*> mLoaded;
    std::vector<Entry> mQueue;
    std::vector<ProcessorPointer> mProcessors;
};
} // namespace Vesk::Core
