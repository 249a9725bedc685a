// Host logic in a package: the engine registers and initialises its processor when the package loads, runs its
// tick and frame steps on the logic state with the clock's tick times, tells it of run-state changes and package
// signals, and de-initialises it when the package unloads. Sequential logic on the virtual clock.
#include "engine/core/engine/loader.h"
#include "engine/core/engine/package.h"
#include "engine/core/engine/tests/engine_fixture.h"
#include "engine/core/logic_factory.h"
#include "engine/logic/base_processor.h"
#include "engine/logic/i_state.h"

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
        mTickTimes.push_back(state->GetCurrentTickTime());
        mTickDuration = state->GetCurrentTickDuration();
        mCurrentWhileTicking = state->GetCurrentProcessor().Get() == GetProcessor().Get();
    }
    void OnFinishTick(const Logic::IState*) override { mSteps.push_back("FinishTick"); }
    void OnProcessFrame(const Logic::IState*) override { mSteps.push_back("Frame"); }
    void OnFinishFrame(const Logic::IState*) override { mSteps.push_back("FinishFrame"); }
    void OnPackageWillBeUnloaded(const Logic::IState*, IPackage*) override { mSteps.push_back("WillBeUnloaded"); }
    void OnRunStateChanged(const Logic::IState*, IEnums::AppRunState current, IEnums::AppRunState) override
    {
        mSteps.push_back(current == IEnums::AppRunState::PAUSED ? "Paused" : "RunState");
    }

    std::vector<std::string> mSteps;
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
} // namespace
