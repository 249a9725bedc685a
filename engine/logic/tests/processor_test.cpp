// The processor tree: the order of the callbacks in one tick, one frame and DeInit, and the rules of Init, DeInit,
// children and enabling.
#include "engine/logic/base_processor.h"
#include "engine/logic/processor.h"
#include "engine/logic/stepable.h"
#include "engine/logic/tests/logic_test_support.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
using Logic::IProcessor;

SharedPointer<Logic::IStepable> MakeLoggingStepable(const std::string& name, CallLog& log)
{
    SharedPointer<Logic::IStepable> stepable(new Logic::Stepable());
    stepable->SetAppStepable(SharedPointer<Logic::IAppStepable>(new LoggingAppStepable(name, log)));
    return stepable;
}

// A (with stepable S) over children C1 and C2; C1 has a child D.
struct Tree
{
    explicit Tree(CallLog& log)
        : a(MakeLoggingProcessor("A", log)), c1(MakeLoggingProcessor("C1", log)), c2(MakeLoggingProcessor("C2", log)),
          d(MakeLoggingProcessor("D", log))
    {
        a->AddStepable(MakeLoggingStepable("S", log));
        a->AddChild(c1);
        a->AddChild(c2);
        c1->AddChild(d);
    }
    SharedPointer<IProcessor> a, c1, c2, d;
};

TEST(ProcessorTest, OneTickOneFrameAndDeInitRunInTheirOrder)
{
    CallLog log;
    Tree tree(log);
    Logic::State state = MakeBareState();

    ASSERT_TRUE(tree.a->Init(&state));
    EXPECT_EQ(log, (CallLog{"S.OnReset", "A.OnInit", "C1.OnInit", "D.OnInit", "C2.OnInit"}));

    log.clear();
    tree.a->ProcessTick(&state);
    tree.a->FinishTick(&state);
    EXPECT_EQ(log, (CallLog{"S.OnProcessTick", "A.OnProcessTick", "C1.OnProcessTick", "D.OnProcessTick",
                            "D.OnPostProcessTick", "C1.OnPostProcessTick", "C2.OnProcessTick", "C2.OnPostProcessTick",
                            "A.OnPostProcessTick", "S.OnFinishTick", "A.OnFinishTick", "C1.OnFinishTick",
                            "D.OnFinishTick", "D.OnPostFinishTick", "C1.OnPostFinishTick", "C2.OnFinishTick",
                            "C2.OnPostFinishTick", "A.OnPostFinishTick"}));

    log.clear();
    tree.a->ProcessFrame(&state);
    tree.a->FinishFrame(&state);
    EXPECT_EQ(log,
              (CallLog{"A.OnProcessFrame", "C1.OnProcessFrame", "D.OnProcessFrame", "D.OnPostProcessFrame",
                       "C1.OnPostProcessFrame", "C2.OnProcessFrame", "C2.OnPostProcessFrame", "A.OnPostProcessFrame",
                       "A.OnFinishFrame", "C1.OnFinishFrame", "D.OnFinishFrame", "D.OnPostFinishFrame",
                       "C1.OnPostFinishFrame", "C2.OnFinishFrame", "C2.OnPostFinishFrame", "A.OnPostFinishFrame"}));

    // DeInit: children last-added first, each child's own children before itself, the parent last.
    log.clear();
    EXPECT_TRUE(tree.a->DeInit(&state));
    EXPECT_EQ(log, (CallLog{"C2.OnDeInit", "D.OnDeInit", "C1.OnDeInit", "A.OnDeInit"}));
    EXPECT_EQ(tree.a->GetNumberOfChildren(), 0u);
    EXPECT_EQ(tree.a->GetStepableObserver()->GetNumberOfStepables(), 0u);
    EXPECT_FALSE(tree.a->IsInitialized());
    EXPECT_TRUE(tree.a->IsDeInitialized());
}

TEST(ProcessorTest, TheStateRunsRegisteredProcessorsAsCurrentProcessor)
{
    CallLog log;
    Logic::State state = MakeBareState();
    SharedPointer<IProcessor> first = MakeLoggingProcessor("P", log);
    SharedPointer<IProcessor> child(new Logic::Processor());
    first->AddChild(child);

    // A processor that records which processor was current while it ran.
    struct Recorder : Logic::BaseProcessor
    {
        Recorder() : Logic::BaseProcessor(nullptr) {}
        void OnProcessTick(const Logic::IState* state) override { mCurrent = state->GetCurrentProcessor().Get(); }
        IProcessor* mCurrent = nullptr;
    } recorder;
    recorder.SetProcessor(SharedPointer<IProcessor>(new Logic::Processor()));
    child->AddChild(recorder.GetProcessor());

    EXPECT_TRUE(state.AddProcessor(first));
    EXPECT_FALSE(state.AddProcessor(first));
    EXPECT_FALSE(state.AddProcessor(SharedPointer<IProcessor>()));
    EXPECT_EQ(state.GetNumberOfProcessors(), 1u);
    EXPECT_TRUE(state.InitProcessor(first));
    EXPECT_TRUE(state.GetCurrentProcessor().IsNull());

    log.clear();
    state.ProcessTick(0);
    EXPECT_EQ(recorder.mCurrent, recorder.GetProcessor().Get());
    EXPECT_TRUE(state.GetCurrentProcessor().IsNull());
    EXPECT_EQ(log, (CallLog{"P.OnProcessTick", "P.OnPostProcessTick"}));

    // Out of range: nothing.
    log.clear();
    state.ProcessTick(1);
    state.PackageWasLoaded(1, nullptr);
    EXPECT_TRUE(log.empty());

    state.RunStateChanged(0, IEnums::AppRunState::PAUSED, IEnums::AppRunState::RUNNING);
    state.PackageLoadingFailed(0, nullptr);
    EXPECT_EQ(log, (CallLog{"P.OnRunStateChanged", "P.OnPackageLoadingFailed"}));
    EXPECT_TRUE(state.DeInitProcessor(first));
    EXPECT_TRUE(state.RemoveProcessor(first));
    EXPECT_FALSE(state.RemoveProcessor(first));
}

TEST(ProcessorTest, InitAndDeInitRules)
{
    struct Case
    {
        const char* what;
        Bool failOnInit;        // the app processor's OnInit answers false
        Bool failSecondOfThree; // of three children, the second fails
        Bool initTwice;
        Bool expectedInit;
        const char* expectedMessage;
        CallLog expectedLog;
    };
    const Case cases[] = {
        {"plain", false, false, false, true, "", {"P.OnInit", "1.OnInit", "2.OnInit", "3.OnInit"}},
        {"a second Init runs no InitSelf again",
         false,
         false,
         true,
         true,
         "",
         {"P.OnInit", "1.OnInit", "2.OnInit", "3.OnInit"}},
        {"OnInit false", true, false, false, false, "InitSelf() failed", {"P.OnInit"}},
        {"the second child fails: the third is not initialised",
         false,
         true,
         false,
         false,
         "InitChildren() failed",
         {"P.OnInit", "1.OnInit", "2.OnInit"}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 CallLog log;
                                 Logic::State state = MakeBareState();
                                 LoggingAppProcessor* app = nullptr;
                                 LoggingAppProcessor* second = nullptr;
                                 SharedPointer<IProcessor> parent = MakeLoggingProcessor("P", log, &app);
                                 app->mInitResult = !c.failOnInit;
                                 parent->AddChild(MakeLoggingProcessor("1", log));
                                 parent->AddChild(MakeLoggingProcessor("2", log, &second));
                                 parent->AddChild(MakeLoggingProcessor("3", log));
                                 second->mInitResult = !c.failSecondOfThree;
                                 Bool result = false;
                                 const std::string printed = TestSupport::PrintedToStderr(
                                     [&]
                                     {
                                         result = parent->Init(&state);
                                         if (c.initTwice)
                                         {
                                             // Everything is initialised already: nothing runs again.
                                             EXPECT_EQ(log, c.expectedLog);
                                             log.clear();
                                             result = parent->Init(&state);
                                         }
                                     });
                                 EXPECT_EQ(result, c.expectedInit);
                                 EXPECT_EQ(log, c.initTwice ? CallLog{} : c.expectedLog);
                                 EXPECT_NE(printed.find(c.expectedMessage), std::string::npos) << printed;
                                 EXPECT_EQ(parent->IsInitialized(), !c.failOnInit);
                                 EXPECT_FALSE(parent->IsDeInitialized());
                             });
}

TEST(ProcessorTest, DeInitOfANeverInitialisedProcessorSkipsItsSelfStep)
{
    CallLog log;
    Logic::State state = MakeBareState();
    SharedPointer<IProcessor> parent = MakeLoggingProcessor("P", log);
    EXPECT_TRUE(parent->DeInit(&state));
    EXPECT_TRUE(log.empty());
}

TEST(ProcessorTest, AFailedInitIsFollowedByAFullDeInit)
{
    CallLog log;
    Logic::State state = MakeBareState();
    LoggingAppProcessor* app = nullptr;
    SharedPointer<IProcessor> parent = MakeLoggingProcessor("P", log, &app);
    app->mInitResult = false;
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(parent->Init(&state)); });
    EXPECT_FALSE(parent->IsInitialized());
    EXPECT_FALSE(parent->IsDeInitialized());
    log.clear();
    EXPECT_TRUE(parent->DeInit(&state));
    EXPECT_EQ(log, (CallLog{"P.OnDeInit"}));
}

TEST(ProcessorTest, DeInitVisitsEveryChildAndEmptiesTheListWhenOneFails)
{
    CallLog log;
    Logic::State state = MakeBareState();
    SharedPointer<IProcessor> parent = MakeLoggingProcessor("P", log);
    LoggingAppProcessor* failing = nullptr;
    parent->AddChild(MakeLoggingProcessor("1", log));
    parent->AddChild(MakeLoggingProcessor("2", log, &failing));
    parent->AddChild(MakeLoggingProcessor("3", log));
    ASSERT_TRUE(parent->Init(&state));
    failing->mDeInitResult = false;
    log.clear();
    std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(parent->DeInit(&state)); });
    EXPECT_EQ(log, (CallLog{"3.OnDeInit", "2.OnDeInit", "1.OnDeInit", "P.OnDeInit"}));
    EXPECT_NE(printed.find("DeInitChildren() failed"), std::string::npos) << printed;
    EXPECT_EQ(parent->GetNumberOfChildren(), 0u);
}

TEST(ProcessorTest, ADisabledProcessorSkipsItsSubtreeButHearsNotifications)
{
    CallLog log;
    Logic::State state = MakeBareState();
    Tree tree(log);
    ASSERT_TRUE(tree.a->Init(&state));
    log.clear();
    tree.c1->SetEnabled(false);
    EXPECT_EQ(log, (CallLog{"C1.OnEnabledChanged(0)"}));

    log.clear();
    tree.a->ProcessTick(&state);
    EXPECT_EQ(log, (CallLog{"S.OnProcessTick", "A.OnProcessTick", "C2.OnProcessTick", "C2.OnPostProcessTick",
                            "A.OnPostProcessTick"}));
    // The descendant keeps its own flag.
    EXPECT_TRUE(tree.d->IsEnabled());

    log.clear();
    tree.a->PackageWillBeUnloaded(&state, nullptr);
    EXPECT_EQ(log, (CallLog{"A.OnPackageWillBeUnloaded", "C1.OnPackageWillBeUnloaded", "D.OnPackageWillBeUnloaded",
                            "C2.OnPackageWillBeUnloaded"}));

    // Disabling tells the stepables first, then the app processor.
    log.clear();
    tree.a->SetEnabled(false);
    EXPECT_EQ(log, (CallLog{"S.OnEnabledChanged(0)", "A.OnEnabledChanged(0)"}));
    log.clear();
    tree.a->ProcessTick(&state);
    EXPECT_TRUE(log.empty());

    log.clear();
    tree.a->SetChildrenEnabled(true);
    EXPECT_EQ(log, (CallLog{"C1.OnEnabledChanged(1)", "C2.OnEnabledChanged(1)"}));
    EXPECT_FALSE(tree.a->IsEnabled());
}

TEST(ProcessorTest, ChildrenList)
{
    CallLog log;
    Logic::State state = MakeBareState();
    SharedPointer<IProcessor> parent(new Logic::Processor());
    SharedPointer<IProcessor> a(new Logic::Processor());
    SharedPointer<IProcessor> b(new Logic::Processor());
    EXPECT_TRUE(parent->AddChild(a));
    EXPECT_FALSE(parent->AddChild(a));
    EXPECT_FALSE(parent->AddChild(SharedPointer<IProcessor>()));
    EXPECT_TRUE(parent->AddChild(b));
    EXPECT_EQ(parent->GetNumberOfChildren(), 2u);
    EXPECT_TRUE(parent->GetChild(2).IsNull());
    EXPECT_TRUE(parent->RemoveChild(a));
    EXPECT_FALSE(parent->RemoveChild(a));
    EXPECT_EQ(parent->GetChild(0).Get(), b.Get());

    LoggingAppProcessor* app = nullptr;
    SharedPointer<IProcessor> failing = MakeLoggingProcessor("F", log, &app);
    app->mInitResult = false;
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(parent->InitAndAddChild(&state, failing)); });
    EXPECT_EQ(parent->GetNumberOfChildren(), 1u);
    EXPECT_TRUE(parent->InitAndAddChild(&state, a));
    EXPECT_EQ(parent->GetNumberOfChildren(), 2u);
    EXPECT_TRUE(a->IsInitialized());

    EXPECT_TRUE(parent->RemoveAndDeInitChild(&state, SharedPointer<IProcessor>()));
    EXPECT_TRUE(parent->RemoveAndDeInitChild(&state, a));
    EXPECT_FALSE(a->IsInitialized());
    // Not in the list: still de-initialised, but false.
    EXPECT_FALSE(parent->RemoveAndDeInitChild(&state, failing));
    EXPECT_TRUE(failing->IsDeInitialized());
    EXPECT_TRUE(state.GetCurrentProcessor().IsNull());
}

TEST(ProcessorTest, HostLogicOutlivedByItsProcessorIsDetached)
{
    CallLog log;
    Logic::State state = MakeBareState();
    SharedPointer<IProcessor> kept;
    {
        struct Host : Logic::BaseProcessor
        {
            explicit Host(CallLog& hostLog) : Logic::BaseProcessor(nullptr), mLog(hostLog) {}
            void OnProcessTick(const Logic::IState*) override { mLog.push_back("Host.OnProcessTick"); }
            CallLog& mLog;
        } host(log);
        host.SetProcessor(SharedPointer<IProcessor>(new Logic::Processor()));
        kept = host.GetProcessor();
        kept->ProcessTick(&state);
    }
    // The package still holds the processor; its host is gone and is no longer called.
    kept->ProcessTick(&state);
    EXPECT_EQ(log, (CallLog{"Host.OnProcessTick"}));
}
} // namespace
} // namespace Vesk::Testing
