// Host logic in a package: the engine registers and initialises its processor when the package loads, runs its
// tick and frame steps on the logic state with the clock's tick times, tells it of run-state changes and package
// signals, and de-initialises it when the package unloads. Sequential logic on the virtual clock.
#include "engine/core/logic_factory.h"
#include "engine/host/loader.h"
#include "engine/host/package.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/logic/base_processor.h"
#include "engine/logic/i_state.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
class HostLogic final : public Logic::BaseProcessor
{
public:
    HostLogic() : Logic::BaseProcessor(nullptr) { SetProcessor(Logic::Factory::ProcessorClass().Create()); }

    Bool OnInit(const Logic::IState* state) override
    {
        mSteps.push_back("Init");
        mRootAtInit = state->GetGraphRoot() != nullptr;
        return true;
    }
    Bool OnDeInit(const Logic::IState*) override { return mSteps.push_back("DeInit"), true; }
    void OnProcessTick(const Logic::IState* state) override
    {
        mSteps.push_back("Tick");
        if (mOwnPackage != nullptr && !mOwnPackage->IsLoaded())
        {
            mStepsOutsideLoaded.push_back("Tick");
        }
        mTickTimes.push_back(state->GetCurrentTickTime());
        mTickDuration = state->GetCurrentTickDuration();
        mCurrentWhileTicking = state->GetCurrentProcessor().Get() == GetProcessor().Get();
    }
    void OnFinishTick(const Logic::IState*) override { mSteps.push_back("FinishTick"); }
    void OnProcessFrame(const Logic::IState*) override
    {
        mSteps.push_back("Frame");
        if (mOwnPackage != nullptr && !mOwnPackage->IsLoaded())
        {
            mStepsOutsideLoaded.push_back("Frame");
        }
    }
    void OnFinishFrame(const Logic::IState*) override { mSteps.push_back("FinishFrame"); }
    void OnPackageWillBeLoaded(const Logic::IState*, IPackage* package) override
    {
        mSignals.push_back("WillBeLoaded " + Name(package));
    }
    void OnPackageWasLoaded(const Logic::IState*, IPackage* package) override
    {
        mSignals.push_back("WasLoaded " + Name(package));
    }
    void OnPackageLoadingFailed(const Logic::IState*, IPackage* package) override
    {
        mSignals.push_back("LoadingFailed " + Name(package));
    }
    void OnPackageWillBeUnloaded(const Logic::IState*, IPackage* package) override
    {
        mSteps.push_back("WillBeUnloaded");
        mSignals.push_back("WillBeUnloaded " + Name(package));
    }
    void OnPackageWasUnloaded(const Logic::IState*, IPackage* package) override
    {
        mSignals.push_back("WasUnloaded " + Name(package));
    }
    void OnRunStateChanged(const Logic::IState*, IEnums::AppRunState current, IEnums::AppRunState) override
    {
        mSteps.push_back(current == IEnums::AppRunState::PAUSED ? "Paused" : "RunState");
    }

    // The file name of the package, without folder and extension.
    static std::string Name(const IPackage* package)
    {
        const std::string id = package->GetId().Begin();
        const size_t slash = id.find_last_of('/');
        const std::string file = slash == std::string::npos ? id : id.substr(slash + 1);
        return file.substr(0, file.find('.'));
    }

    std::vector<std::string> mSteps;
    std::vector<std::string> mSignals;
    // When set, every step records whether this package was loaded at the time.
    const IPackage* mOwnPackage = nullptr;
    std::vector<std::string> mStepsOutsideLoaded;
    std::vector<Double> mTickTimes;
    Double mTickDuration = 0.0;
    Bool mRootAtInit = false;
    Bool mCurrentWhileTicking = false;
};

class EngineLogicTest : public EngineFixture
{
};

TEST_F(EngineLogicTest, APackagesProcessorRunsWithTheEngine)
{
    UseSequentialLogic();
    ASSERT_TRUE(InitEngine());
    ASSERT_NE(mEngine->GetLogicState(), nullptr);
    ASSERT_TRUE(mEngine->Start());
    HostLogic host;
    ASSERT_FALSE(host.GetProcessor().IsNull());
    IPackage* package = mEngine->GetLoader()->AddPackage(
        TestPackage("scene"), static_cast<SInt32>(IEnums::FileCategory::ROOT), IPackage::MANUAL, host.GetProcessor());
    ASSERT_NE(package, nullptr);
    package->Load();
    ASSERT_TRUE(RunFramesUntil([&] { return package->IsLoaded(); }));
    ASSERT_FALSE(host.mSteps.empty());
    EXPECT_EQ(host.mSteps.front(), "Init");
    EXPECT_TRUE(host.mRootAtInit);
    EXPECT_TRUE(host.GetProcessor()->IsInitialized());
    EXPECT_EQ(mEngine->GetLogicState()->GetNumberOfProcessors(), 1u);

    host.mSteps.clear();
    host.mTickTimes.clear();
    ASSERT_TRUE(RunFrame(3.0 / 60.0));
    ASSERT_FALSE(host.mTickTimes.empty());
    // Each tick, then the frame steps once.
    std::vector<std::string> expected;
    for (size_t i = 0; i < host.mTickTimes.size(); ++i)
    {
        expected.push_back("Tick");
        expected.push_back("FinishTick");
    }
    expected.push_back("Frame");
    expected.push_back("FinishFrame");
    EXPECT_EQ(host.mSteps, expected);
    EXPECT_GT(host.mTickDuration, 0.0);
    EXPECT_TRUE(host.mCurrentWhileTicking);
    for (size_t i = 1; i < host.mTickTimes.size(); ++i)
    {
        EXPECT_NEAR(host.mTickTimes[i] - host.mTickTimes[i - 1], host.mTickDuration, 1e-9);
    }

    host.mSteps.clear();
    ASSERT_TRUE(mEngine->Pause());
    EXPECT_EQ(host.mSteps, (std::vector<std::string>{"Paused"}));
    ASSERT_TRUE(mEngine->Continue());

    host.mSteps.clear();
    package->Unload();
    ASSERT_TRUE(RunFramesUntil([&] { return package->IsUnloaded(); }));
    EXPECT_NE(std::find(host.mSteps.begin(), host.mSteps.end(), "WillBeUnloaded"), host.mSteps.end());
    EXPECT_EQ(host.mSteps.back(), "DeInit");
    EXPECT_FALSE(host.GetProcessor()->IsInitialized());
    EXPECT_EQ(mEngine->GetLogicState()->GetNumberOfProcessors(), 0u);
}

// A package's processors take part in the logic steps exactly while the package is loaded: they join with its graphs
// and leave with them, between two logic steps, never while the package's graphs are initialised or taken down on the
// loader's side. Every registered processor hears each stage of another package's load and unload. One loader stage
// a frame (no loader thread), so every state the package passes through lasts at least one frame.
TEST_F(EngineLogicTest, ProcessorsStepOnlyWhileTheirPackageIsLoadedAndHearOtherPackagesComeAndGo)
{
    mPlatform->SetMultiThreadingAvailable(false);
    ASSERT_TRUE(StartEngine());
    ILoader* loader = mEngine->GetLoader();
    const SInt32 root = static_cast<SInt32>(IEnums::FileCategory::ROOT);
    HostLogic watcher;
    IPackage* scene = loader->AddPackage(TestPackage("scene"), root, IPackage::MANUAL, watcher.GetProcessor());
    ASSERT_NE(scene, nullptr);
    scene->Load();
    ASSERT_TRUE(RunFramesUntil([&] { return scene->IsLoaded(); }));

    HostLogic guest;
    IPackage* overlay = loader->AddPackage(TestPackage("overlay"), root, IPackage::MANUAL, guest.GetProcessor());
    ASSERT_NE(overlay, nullptr);
    guest.mOwnPackage = overlay;
    watcher.mSignals.clear();
    overlay->Load();
    ASSERT_TRUE(RunFramesUntil([&] { return overlay->IsLoaded(); }));
    ASSERT_TRUE(RunFrame());
    EXPECT_NE(std::find(guest.mSteps.begin(), guest.mSteps.end(), "Tick"), guest.mSteps.end());
    EXPECT_EQ(mEngine->GetLogicState()->GetNumberOfProcessors(), 2u);

    overlay->Unload();
    ASSERT_TRUE(RunFramesUntil([&] { return overlay->IsUnloaded() && !overlay->IsBusy(); }));
    EXPECT_EQ(guest.mSteps.back(), "DeInit");
    EXPECT_EQ(guest.mStepsOutsideLoaded, std::vector<std::string>{});
    EXPECT_EQ(mEngine->GetLogicState()->GetNumberOfProcessors(), 1u);
    EXPECT_EQ(watcher.mSignals, (std::vector<std::string>{"WillBeLoaded overlay", "WasLoaded overlay",
                                                          "WillBeUnloaded overlay", "WasUnloaded overlay"}));

    // A load that fails is rolled back; the processors hear of the failure once the package is unloaded again.
    watcher.mSignals.clear();
    IPackage* missing = loader->AddPackage("/nowhere/missing.veskpkg", root, IPackage::MANUAL);
    ASSERT_NE(missing, nullptr);
    TestSupport::PrintedToStderr(
        [&]
        {
            missing->Load();
            EXPECT_TRUE(RunFramesUntil([&] { return missing->IsUnloaded() && !missing->IsBusy(); }));
        });
    EXPECT_EQ(watcher.mSignals, (std::vector<std::string>{"WillBeLoaded missing", "LoadingFailed missing"}));
}

// The application's own processors, given to the loader before Start, join the logic at every Start and leave it at
// every Stop.
TEST_F(EngineLogicTest, TheApplicationsProcessorsRunFromStartToStop)
{
    UseSequentialLogic();
    ASSERT_TRUE(InitEngine());
    HostLogic application;
    ASSERT_TRUE(mEngine->GetLoader()->AddProcessor(application.GetProcessor()));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "first start" : "a start after a stop");
        application.mSteps.clear();
        ASSERT_TRUE(mEngine->Start());
        ASSERT_FALSE(application.mSteps.empty());
        EXPECT_EQ(application.mSteps.front(), "Init");
        EXPECT_EQ(mEngine->GetLogicState()->GetNumberOfProcessors(), 1u);
        ASSERT_TRUE(RunFrame());
        EXPECT_NE(std::find(application.mSteps.begin(), application.mSteps.end(), "Tick"), application.mSteps.end());
        ASSERT_TRUE(mEngine->Stop());
        EXPECT_EQ(application.mSteps.back(), "DeInit");
        EXPECT_FALSE(application.GetProcessor()->IsInitialized());
        EXPECT_EQ(mEngine->GetLogicState()->GetNumberOfProcessors(), 0u);
    }
}
} // namespace
