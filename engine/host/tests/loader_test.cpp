#include "engine/core/graph_root.h"
#include "engine/graph/i_node.h"
#include "engine/host/loader.h"
#include "engine/host/package.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/logic/processor.h"
#include "engine/resource/i_package.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
const SInt32 kRoot = static_cast<SInt32>(IEnums::FileCategory::ROOT);

class LoaderTest : public EngineFixture
{
protected:
    Loader* GetLoader() const { return mEngine->GetLoader(); }
    UInt32 CollectionPackages() const { return mEngine->GetResourceCollection()->GetNumberOfPackages(); }
    Package* Add(const String& id, SInt32 mode)
    {
        return static_cast<Package*>(GetLoader()->AddPackage(id, kRoot, mode));
    }
};

TEST_F(LoaderTest, AStartupPackageIsInTheSceneWhenStartReturnsAndLeavesItAtStop)
{
    ASSERT_TRUE(InitEngine());
    const UInt32 before = CollectionPackages();
    Package* package = Add(TestPackage("scene"), IPackage::STARTUP);
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(mEngine->Start());
    EXPECT_TRUE(package->IsLoaded());
    EXPECT_EQ(CollectionPackages(), before + 1);
    ASSERT_EQ(package->GetNumberOfGraphInstances(), 1u);
    Graph::INode* scene = package->GetGraphInstance(0);
    EXPECT_TRUE(scene->IsInitialized());
    EXPECT_FALSE(scene->IsExcluded());
    Graph::INode* found = mEngine->GetGraphRoot()->FindNode("scene");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsInitialized());
    EXPECT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 0u);
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(mEngine->Stop());
    EXPECT_TRUE(package->IsUnloaded());
    EXPECT_EQ(CollectionPackages(), before);
}

TEST_F(LoaderTest, AFailingPackageLeavesTheEngineRunningAndTheCollectionUnchanged)
{
    ASSERT_TRUE(InitEngine());
    const UInt32 before = CollectionPackages();
    Package* missing = Add("/nowhere/missing.veskpkg", IPackage::STARTUP);
    std::string printed = TestSupport::PrintedToStderr([&] { ASSERT_TRUE(mEngine->Start()); });
    EXPECT_NE(printed.find("Failed to create resource package '/nowhere/missing.veskpkg'."), std::string::npos);
    EXPECT_TRUE(missing->IsUnloaded());
    EXPECT_TRUE(missing->HasLoadingFailed());
    EXPECT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 0u) << "the load was rolled back and completed";
    EXPECT_EQ(CollectionPackages(), before);

    // The same in the background, and a good package loads after it.
    Package* again = Add("/nowhere/again.veskpkg", IPackage::BACKGROUND);
    Package* scene = Add(TestPackage("scene"), IPackage::BACKGROUND);
    printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_TRUE(RunFramesUntil([&] { return again->IsUnloaded() && scene->IsLoaded(); })); });
    EXPECT_TRUE(again->HasLoadingFailed());
    EXPECT_EQ(CollectionPackages(), before + 1);
    EXPECT_TRUE(RunFrame()) << "the engine keeps running";
}

// What the package factories read from the head of a package's file, asked through the loader and the package,
// without loading it; a missing file and an unregistered ID answer false.
TEST_F(LoaderTest, ThePackageFileQueryReadsTheHeadOfTheFileWithoutLoadingIt)
{
    ASSERT_TRUE(StartEngine());
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    ASSERT_NE(package, nullptr);
    String id;
    UInt32 revision = 0;
    Bool headerFound = false;
    Bool versionSupported = false;
    Bool checksumValid = false;
    ASSERT_TRUE(GetLoader()->QueryPackageFile(TestPackage("scene"), &id, &revision, &headerFound, &versionSupported,
                                              &checksumValid));
    EXPECT_EQ(std::string(id.Begin()), "test_scene");
    EXPECT_EQ(revision, 1u);
    EXPECT_TRUE(headerFound && versionSupported && checksumValid);
    EXPECT_TRUE(package->IsUnloaded()) << "a query loads nothing";

    String again;
    EXPECT_TRUE(package->QueryPackageFile(&again, nullptr, nullptr, nullptr, nullptr)) << "outputs may be null";
    EXPECT_EQ(again, id);
    EXPECT_FALSE(GetLoader()->QueryPackageFile("not_registered", &id, nullptr, nullptr, nullptr, nullptr));
    Package* missing = Add("/nowhere/missing.veskpkg", IPackage::MANUAL);
    EXPECT_FALSE(missing->QueryPackageFile(&id, nullptr, nullptr, nullptr, nullptr));
}

// A suspension that releases resources stops the loader thread and pauses the loader; Resume starts both again,
// and a package asked for while the engine was suspended loads then. The loaded scene stays loaded throughout.
TEST_F(LoaderTest, ASuspensionThatReleasesResourcesHoldsLoadsUntilResume)
{
    mEngineConfiguration->SetReleaseResourcesOnSuspend(true);
    ASSERT_TRUE(InitEngine());
    Package* scene = Add(TestPackage("scene"), IPackage::STARTUP);
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(scene->IsLoaded());
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(mEngine->Suspend());
    EXPECT_TRUE(mEngine->IsSuspended());
    Package* overlay = Add(TestPackage("overlay"), IPackage::MANUAL);
    EXPECT_FALSE(overlay->Load());
    EXPECT_TRUE(overlay->IsLoadPending());
    ASSERT_TRUE(mEngine->Resume());
    EXPECT_FALSE(mEngine->IsSuspended());
    EXPECT_TRUE(RunFramesUntil([&] { return overlay->IsLoaded(); }));
    EXPECT_TRUE(scene->IsLoaded());
    EXPECT_TRUE(RunFrame()) << "both threads run again";
}

// An engine stopped while suspended starts again with a loader that loads: what the suspension did to the loader
// (its pause, or the note that a suspension without release has nothing to restart) ends with the run it belonged
// to.
TEST_F(LoaderTest, AnEngineStoppedWhileSuspendedLoadsAgainAfterItsNextStart)
{
    mEngineConfiguration->SetReleaseResourcesOnSuspend(true);
    for (Bool multiThreading : {true, false})
    {
        SCOPED_TRACE(multiThreading ? "on the loader thread" : "on the render thread, one step a frame");
        mPlatform->SetMultiThreadingAvailable(multiThreading);
        ASSERT_TRUE(StartEngine());
        ASSERT_TRUE(RunFrame());
        ASSERT_TRUE(mEngine->Suspend());
        ASSERT_TRUE(mEngine->Stop());
        ASSERT_TRUE(mEngine->Start());
        Package* package = Add(TestPackage("scene"), IPackage::BACKGROUND);
        ASSERT_NE(package, nullptr);
        EXPECT_TRUE(RunFramesUntil([&] { return package->IsLoaded(); }));
        ASSERT_TRUE(mEngine->Stop());
        ASSERT_TRUE(mEngine->DeInit());
    }

    SCOPED_TRACE("stopped in a suspension without release, then suspended with release and resumed");
    mPlatform->SetMultiThreadingAvailable(true);
    mEngineConfiguration->SetReleaseResourcesOnSuspend(false);
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(mEngine->Suspend());
    ASSERT_TRUE(mEngine->Stop());
    mEngineConfiguration->SetReleaseResourcesOnSuspend(true);
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(mEngine->Suspend());
    ASSERT_TRUE(mEngine->Resume());
    Package* scene = Add(TestPackage("scene"), IPackage::BACKGROUND);
    EXPECT_TRUE(RunFramesUntil([&] { return scene->IsLoaded(); })) << "the loader thread runs again";
}

TEST_F(LoaderTest, BackgroundPackagesJoinAndLeaveTheSceneInBothLoaderModes)
{
    for (Bool multiThreading : {true, false})
    {
        SCOPED_TRACE(multiThreading ? "on the loader thread" : "on the render thread, one step a frame");
        mPlatform->SetMultiThreadingAvailable(multiThreading);
        ASSERT_TRUE(StartEngine());
        Package* package = Add(TestPackage("scene"), IPackage::BACKGROUND);
        EXPECT_TRUE(RunFramesUntil([&] { return package->IsLoaded(); }));
        EXPECT_NE(mEngine->GetGraphRoot()->FindNode("scene"), nullptr);
        EXPECT_FALSE(package->Unload());
        EXPECT_TRUE(RunFramesUntil([&] { return package->IsUnloaded() && !package->IsBusy(); }));
        EXPECT_EQ(mEngine->GetGraphRoot()->FindNode("scene"), nullptr);
        EXPECT_TRUE(GetLoader()->RemovePackage(TestPackage("scene")));
        ASSERT_TRUE(mEngine->Stop());
        ASSERT_TRUE(mEngine->DeInit());
    }
}

TEST_F(LoaderTest, RequestsOfTheOtherKindTurnPendingEntriesAround)
{
    ASSERT_TRUE(InitEngine());
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 0u) << "a MANUAL package queues nothing";
    EXPECT_FALSE(package->Load());
    ASSERT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 1u);
    EXPECT_EQ(GetLoader()->GetQueuedRequest(0), Loader::LOAD);
    EXPECT_FALSE(package->Load()) << "a second load while one is pending";
    EXPECT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 1u);
    EXPECT_FALSE(package->Unload());
    ASSERT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 1u);
    EXPECT_EQ(GetLoader()->GetQueuedRequest(0), Loader::UNLOAD_REPLACING_LOAD);
    EXPECT_TRUE(package->IsUnloadPending());
    EXPECT_FALSE(package->IsLoadPending());
    EXPECT_FALSE(package->Load());
    EXPECT_EQ(GetLoader()->GetQueuedRequest(0), Loader::LOAD_REPLACING_UNLOAD);
    EXPECT_TRUE(package->IsLoadPending());

    std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(GetLoader()->RemovePackage(package->GetId())); });
    EXPECT_NE(printed.find("is busy"), std::string::npos);
    printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_EQ(GetLoader()->AddPackage(TestPackage("scene"), IPackage::MANUAL), nullptr); });
    EXPECT_NE(printed.find("already registered"), std::string::npos);
    EXPECT_EQ(GetLoader()->AddPackage("other", 3), nullptr) << "an unknown load mode";
    EXPECT_EQ(GetLoader()->FindPackage("other"), nullptr);
    IPackage* system = GetLoader()->AddSystemPackage("system", IPackage::MANUAL, ILoader::ProcessorPointer());
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(GetLoader()->RemovePackage("system")); });
    EXPECT_EQ(printed, "") << "a system package is refused silently";
    EXPECT_EQ(GetLoader()->FindPackage("system"), system);
}

// A request of the kind that is already pending turns nothing around: it is queued behind the pending one, whose
// package then loads (or unloads) and is left idle. Turning the pending request instead counted a pending request
// of the other kind away that was never there, and the package stayed busy for good.
TEST_F(LoaderTest, ARequestOfTheKindAlreadyPendingIsQueuedBehindIt)
{
    mPlatform->SetMultiThreadingAvailable(false);
    ASSERT_TRUE(StartEngine());
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    ASSERT_NE(package, nullptr);
    struct Case
    {
        const char* what;
        Bool (IPackage::*ask)();
        Bool (IPackage::*request)();
        SInt32 queued;
        Bool (IPackage::*reached)() const;
    };
    const Case cases[] = {
        {"a load", &IPackage::Load, &IPackage::RequestLoad, Loader::LOAD, &IPackage::IsLoaded},
        {"an unload", &IPackage::Unload, &IPackage::RequestUnload, Loader::UNLOAD, &IPackage::IsUnloaded}};
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        (package->*row.ask)();
        EXPECT_TRUE((package->*row.request)());
        ASSERT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 2u);
        EXPECT_EQ(GetLoader()->GetQueuedRequest(0), row.queued);
        EXPECT_EQ(GetLoader()->GetQueuedRequest(1), row.queued);
        EXPECT_TRUE(RunFramesUntil([&] { return (package->*row.reached)() && !package->IsBusy(); }));
        EXPECT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 0u);
    }
}

TEST_F(LoaderTest, ManualPackagesMakeTheGraphInstancesTheApplicationAsksFor)
{
    ASSERT_TRUE(StartEngine());
    Package* background = Add("background", IPackage::BACKGROUND);
    EXPECT_FALSE(background->AddGraphInstance("fragment", "", 1)) << "only MANUAL packages are edited";
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    EXPECT_TRUE(package->ExcludeStaticGraphInstance("scene", ""));
    EXPECT_TRUE(package->AddGraphInstance("fragment", "", 3));
    EXPECT_FALSE(package->RemoveGraphInstance("fragment", "elsewhere"));
    EXPECT_FALSE(package->Load());
    EXPECT_TRUE(RunFramesUntil([&] { return package->IsLoaded(); }));
    EXPECT_EQ(package->GetNumberOfGraphInstances(), 3u) << "three replications, the static instance left out";
    EXPECT_EQ(mEngine->GetGraphRoot()->FindNode("scene"), nullptr);
    EXPECT_FALSE(package->AddGraphInstance("fragment", "", 1)) << "a loaded package is not edited";
}

TEST_F(LoaderTest, AParentThatNamesNoNodeRollsTheLoadBack)
{
    ASSERT_TRUE(StartEngine());
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    EXPECT_TRUE(package->AddGraphInstance("fragment", "nowhere", 1));
    // The background loader may fail the load as soon as it is asked: its error line is captured from the request on.
    std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            package->Load();
            EXPECT_TRUE(RunFramesUntil([&] { return package->IsUnloaded() && !package->IsBusy(); }));
        });
    EXPECT_NE(printed.find("Failed to get parent node 'nowhere' for graph #1"), std::string::npos) << printed;
    EXPECT_TRUE(package->HasLoadingFailed());
    EXPECT_EQ(mEngine->GetGraphRoot()->FindNode("scene"), nullptr) << "the static instance was taken back too";
    EXPECT_TRUE(RunFrame());
}

// A processor that runs a callback when it goes, which a package's destruction makes happen under the loader lock.
class CallbackOnDestruction final : public Logic::Processor
{
public:
    explicit CallbackOnDestruction(std::function<void()> callback) : mCallback(std::move(callback)) {}
    ~CallbackOnDestruction() override { mCallback(); }

private:
    std::function<void()> mCallback;
};

// Waits until the condition holds or the time is up; whether it held.
template <class Condition> Bool WaitFor(Condition condition, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > until)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A load whose graphs fail to initialise on the loader thread is turned into an unload before the render thread can
// see the package initialised: otherwise the render thread's stages take it into the scene with its logic never
// initialised, which fails the frame and leaves the package unlocking for ever. The render thread holds the loader
// lock (while a package it destroys lets its processor go) just as the loader thread ends the failed initialisation.
TEST_F(LoaderTest, AFailedGraphInitialisationIsNeverHandedToTheRenderThread)
{
    UseSequentialLogic();
    ASSERT_TRUE(StartEngine());
    Loader* loader = GetLoader();
    GraphRoot* root = mEngine->GetGraphRoot();
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    ASSERT_TRUE(package->AddGraphInstance("fragment", "nowhere", 1));
    SInt32 stateSeen = -1;
    Bool stagesPassed = false;
    ASSERT_NE(loader->AddPackage("hook", kRoot, IPackage::MANUAL,
                                 ILoader::ProcessorPointer(new CallbackOnDestruction(
                                     [&]
                                     {
                                         // The loader thread goes on from the root lock to the failing parent.
                                         root->Unlock();
                                         WaitFor([&] { return package->GetState() == Package::GRAPHS_INITIALIZED; },
                                                 std::chrono::milliseconds(300));
                                         stateSeen = package->GetState();
                                         stagesPassed = loader->AddPackagesToInitialize(false) &&
                                                        loader->UnlockInitializedPackages(false);
                                     }))),
              nullptr);
    ASSERT_TRUE(root->Lock());
    std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            package->Load();
            // The loader thread now waits for the root lock inside the graph initialisation.
            const Bool initialising = WaitFor([&] { return package->GetState() == Package::INITIALIZING_GRAPHS; },
                                              std::chrono::milliseconds(20000));
            EXPECT_TRUE(initialising);
            EXPECT_TRUE(loader->DestroyPackage("hook"));
        });
    EXPECT_TRUE(stagesPassed) << printed;
    EXPECT_NE(stateSeen, Package::GRAPHS_INITIALIZED) << "a package in its failed load is not offered as initialised";
    printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_TRUE(RunFramesUntil([&] { return package->IsUnloaded() && !package->IsBusy(); })); });
    EXPECT_TRUE(package->HasLoadingFailed());
}

// An unload that cannot take one of its graphs out of the scene (the application took it out itself) reports that
// and goes on: the other graphs leave the scene, the resources go, and a new load builds everything afresh. Before,
// the unload stopped at that graph and the package ended unloaded with its other graphs still in the scene and its
// resources kept, which the next load then took for loaded.
TEST_F(LoaderTest, AnUnloadGoesOnPastAGraphItCannotTakeOutOfTheScene)
{
    mPlatform->SetMultiThreadingAvailable(false);
    ASSERT_TRUE(StartEngine());
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    ASSERT_TRUE(package->AddGraphInstance("fragment", "", 1));
    package->Load();
    ASSERT_TRUE(RunFramesUntil([&] { return package->IsLoaded() && !package->IsBusy(); }));
    ASSERT_EQ(package->GetNumberOfGraphInstances(), 2u) << "the static scene, then the fragment";
    GraphRoot* root = mEngine->GetGraphRoot();
    Graph::INode* fragment = package->GetGraphInstance(1);
    ASSERT_TRUE(root->Lock());
    EXPECT_EQ(root->GetRootNode()->RemoveChild(fragment), fragment);
    ASSERT_TRUE(root->Unlock());

    package->Unload();
    const std::string printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_TRUE(RunFramesUntil([&] { return package->IsUnloaded() && !package->IsBusy(); })); });
    EXPECT_NE(printed.find("Failed to remove subgraph #1 from root"), std::string::npos) << printed;
    EXPECT_TRUE(package->HasUnloadingFailed());
    EXPECT_EQ(root->FindNode("scene"), nullptr) << "the other graph left the scene";
    EXPECT_EQ(package->GetResourcePackage(), nullptr) << "the resources went";
    EXPECT_EQ(package->GetNumberOfGraphInstances(), 0u);

    package->Load();
    ASSERT_TRUE(RunFramesUntil([&] { return package->IsLoaded() && !package->IsBusy(); }));
    EXPECT_EQ(package->GetNumberOfGraphInstances(), 2u);
    Graph::INode* scene = root->FindNode("scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsInitialized());
    EXPECT_TRUE(package->GetGraphInstance(1)->IsInitialized()) << "the fragment was built and initialised again";
}

TEST_F(LoaderTest, AStopRequestEndsTheLoaderStagesBeforeTheNextPackage)
{
    ASSERT_TRUE(InitEngine());
    Package* first = Add(TestPackage("scene"), IPackage::MANUAL);
    Package* second = Add(TestPackage("overlay"), IPackage::MANUAL);
    first->Load();
    second->Load();
    GetLoader()->RequestStop();
    EXPECT_TRUE(GetLoader()->ProcessLoadRequests(false));
    EXPECT_EQ(first->GetState(), Package::UNLOADED) << "nothing started after the stop request";
    EXPECT_EQ(second->GetState(), Package::UNLOADED);
    GetLoader()->ClearStopRequest();
    EXPECT_TRUE(GetLoader()->ProcessLoadRequests(true));
    EXPECT_EQ(first->GetState(), Package::LOAD_STARTED) << "one step starts one package";
    EXPECT_EQ(second->GetState(), Package::UNLOADED);
}

TEST_F(LoaderTest, StopUnloadsPackagesWhateverTheirState)
{
    ASSERT_TRUE(StartEngine());
    Package* loaded = Add(TestPackage("scene"), IPackage::BACKGROUND);
    ASSERT_TRUE(RunFramesUntil([&] { return loaded->IsLoaded(); }));
    Package* pending = Add(TestPackage("overlay"), IPackage::BACKGROUND);
    ASSERT_TRUE(mEngine->Stop());
    EXPECT_TRUE(loaded->IsUnloaded());
    EXPECT_TRUE(pending->IsUnloaded());
    EXPECT_EQ(GetLoader()->GetNumberOfQueuedRequests(), 0u);
}

// A graph instance asked for with more replications than any scene holds (a package file's reader or the
// application may give one) is refused before anything is made; the load is rolled back and the engine runs on.
TEST_F(LoaderTest, AReplicationCountBeyondTheLimitFailsTheLoad)
{
    ASSERT_TRUE(StartEngine());
    Package* package = Add(TestPackage("scene"), IPackage::MANUAL);
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(package->AddGraphInstance("fragment", "", 65537));
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            package->Load();
            EXPECT_TRUE(RunFramesUntil([&] { return package->IsUnloaded() && !package->IsBusy(); }));
        });
    EXPECT_NE(printed.find("Failed to instantiate subgraph #0 for package"), std::string::npos) << printed;
    EXPECT_TRUE(package->HasLoadingFailed());
    EXPECT_EQ(package->GetNumberOfGraphInstances(), 0u);
    EXPECT_EQ(mEngine->GetGraphRoot()->FindNode("scene"), nullptr) << "the static instance was taken back too";
    EXPECT_TRUE(RunFrame());
}

// The loader thread waits while no stage of its own can move a queued package on: a load that waits for the render
// thread at the head of the queue holds an unload behind it, and a paused loader starts no load. One loader stage a
// frame on the render thread, so the states between frames are known.
TEST_F(LoaderTest, TheLoaderThreadHasWorkOnlyWhenOneOfItsStagesCanMoveAPackageOn)
{
    mPlatform->SetMultiThreadingAvailable(false);
    ASSERT_TRUE(StartEngine());
    Package* scene = Add(TestPackage("scene"), IPackage::BACKGROUND);
    ASSERT_TRUE(RunFramesUntil([&] { return scene->IsLoaded() && !scene->IsBusy(); }));
    EXPECT_FALSE(GetLoader()->HasWorkForLoaderThread()) << "an empty queue";

    Package* overlay = Add(TestPackage("overlay"), IPackage::MANUAL);
    overlay->Load();
    scene->Unload();
    EXPECT_TRUE(GetLoader()->HasWorkForLoaderThread()) << "a load at the head starts";
    ASSERT_TRUE(RunFramesUntil([&] { return overlay->GetState() == Package::READY_TO_UNLOCK; }));
    EXPECT_TRUE(scene->IsLoaded());
    EXPECT_FALSE(GetLoader()->HasWorkForLoaderThread())
        << "the load waits for the render thread, the unload behind it for the load";

    ASSERT_TRUE(RunFramesUntil([&] { return scene->IsUnloaded() && !scene->IsBusy(); }));
    EXPECT_TRUE(overlay->IsLoaded());
    ASSERT_TRUE(overlay->IsUnloaded() || !overlay->Unload());
    ASSERT_TRUE(GetLoader()->Suspend());
    scene->Load();
    EXPECT_TRUE(GetLoader()->HasWorkForLoaderThread()) << "the unload at the head goes on while paused";
    ASSERT_TRUE(RunFramesUntil([&] { return overlay->IsUnloaded(); }));
    EXPECT_FALSE(GetLoader()->HasWorkForLoaderThread()) << "a paused loader starts and completes nothing";
    ASSERT_TRUE(GetLoader()->Resume());
    EXPECT_TRUE(GetLoader()->HasWorkForLoaderThread());
    EXPECT_TRUE(RunFramesUntil([&] { return scene->IsLoaded(); }));
}
} // namespace
