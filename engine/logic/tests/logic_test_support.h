// What the logic tests share: a logic state over no engine services, host objects that write every callback into one
// log, so a test can compare the exact order of the calls of a tick, and a fixture that steps a scene of the
// animation layer's nodes on a clock of half-second ticks.
#pragma once

#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/i_app_processor.h"
#include "engine/logic/i_stepable.h"
#include "engine/logic/processor.h"
#include "engine/logic/state.h"

#include <string>
#include <vector>

namespace Vesk::Testing
{
using CallLog = std::vector<std::string>;

// Binds the animation layer's classes; a fixture's first member, so that they are bound before its graph factory
// registers the class records.
struct AnimationClassesBound
{
    AnimationClassesBound() { Graph::BindAnimationClasses(); }
};

inline Logic::State MakeBareState()
{
    return Logic::State(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

class LoggingAppProcessor : public Logic::IAppProcessor
{
public:
    LoggingAppProcessor(std::string name, CallLog& log) : mName(std::move(name)), mLog(log) {}

    Bool OnInit(const Logic::IState*) override { return Log("OnInit"), mInitResult; }
    Bool OnDeInit(const Logic::IState*) override { return Log("OnDeInit"), mDeInitResult; }
    void OnProcessTick(const Logic::IState*) override { Log("OnProcessTick"); }
    void OnPostProcessTick(const Logic::IState*) override { Log("OnPostProcessTick"); }
    void OnProcessFrame(const Logic::IState*) override { Log("OnProcessFrame"); }
    void OnPostProcessFrame(const Logic::IState*) override { Log("OnPostProcessFrame"); }
    void OnFinishTick(const Logic::IState*) override { Log("OnFinishTick"); }
    void OnPostFinishTick(const Logic::IState*) override { Log("OnPostFinishTick"); }
    void OnFinishFrame(const Logic::IState*) override { Log("OnFinishFrame"); }
    void OnPostFinishFrame(const Logic::IState*) override { Log("OnPostFinishFrame"); }
    void OnPackageWillBeLoaded(const Logic::IState*, IPackage*) override { Log("OnPackageWillBeLoaded"); }
    void OnPackageWasLoaded(const Logic::IState*, IPackage*) override { Log("OnPackageWasLoaded"); }
    void OnPackageLoadingFailed(const Logic::IState*, IPackage*) override { Log("OnPackageLoadingFailed"); }
    void OnPackageWillBeUnloaded(const Logic::IState*, IPackage*) override { Log("OnPackageWillBeUnloaded"); }
    void OnPackageWasUnloaded(const Logic::IState*, IPackage*) override { Log("OnPackageWasUnloaded"); }
    void OnPackageUnloadingFailed(const Logic::IState*, IPackage*) override { Log("OnPackageUnloadingFailed"); }
    void OnRunStateChanged(const Logic::IState*, IEnums::AppRunState, IEnums::AppRunState) override
    {
        Log("OnRunStateChanged");
    }
    void OnEnabledChanged(Bool enabled) override { Log(enabled ? "OnEnabledChanged(1)" : "OnEnabledChanged(0)"); }

    Bool mInitResult = true;
    Bool mDeInitResult = true;

private:
    void Log(const char* what) { mLog.push_back(mName + "." + what); }

    std::string mName;
    CallLog& mLog;
};

class LoggingAppStepable : public Logic::IAppStepable
{
public:
    LoggingAppStepable(std::string name, CallLog& log) : mName(std::move(name)), mLog(log) {}

    void OnEnabledChanged(Bool enabled) override { Log(enabled ? "OnEnabledChanged(1)" : "OnEnabledChanged(0)"); }
    void OnReset() override { Log("OnReset"); }
    Bool OnProcessTick(const Logic::IState*) override { return Log("OnProcessTick"), true; }
    Bool OnFinishTick(const Logic::IState*) override { return Log("OnFinishTick"), true; }

private:
    void Log(const char* what) { mLog.push_back(mName + "." + what); }

    std::string mName;
    CallLog& mLog;
};

// A processor with a logging app processor of the given name.
inline SharedPointer<Logic::IProcessor> MakeLoggingProcessor(const std::string& name, CallLog& log,
                                                             LoggingAppProcessor** app = nullptr)
{
    SharedPointer<Logic::IProcessor> processor(new Logic::Processor());
    auto* appProcessor = new LoggingAppProcessor(name, log);
    processor->SetAppProcessor(SharedPointer<Logic::IAppProcessor>(appProcessor));
    if (app != nullptr)
    {
        *app = appProcessor;
    }
    return processor;
}
// A described scene of the animation layer's nodes in an environment without renderers, on a clock of half-second
// ticks.
class TickedSceneTest : public testing::Test
{
protected:
    // One logic tick at the clock's time and the output pass; the clock then moves on by a tick.
    Bool Step()
    {
        const Bool stepped = mEnvironment.RunFrame();
        ++mClock.mTicks;
        return stepped;
    }

    AnimationClassesBound mBound;
    Graph::Testing::TickClock mClock{0.5};
    Graph::Testing::GraphEnvironment mEnvironment{nullptr, nullptr, &mClock};
    Graph::Testing::DescribedScene mScene{mEnvironment};
};
} // namespace Vesk::Testing
