// Stepables, their observer and the time frame, stepped by a logic state whose tick duration the test sets.
#include "engine/logic/self_reference.h"
#include "engine/logic/stepable.h"
#include "engine/logic/stepable_observer.h"
#include "engine/logic/tests/logic_test_support.h"
#include "engine/logic/timeframe.h"
#include "engine/logic/timeline.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Testing
{
namespace
{
SharedPointer<Logic::ITimeframe> MakeTimeframe()
{
    return Logic::CreateSelfReferenced<Logic::Timeframe, Logic::ITimeframe>();
}

TEST(TimeframeTest, ReachesItsEndAndShowsTheStopForExactlyOneTick)
{
    Logic::State state = MakeBareState();
    state.SetCurrentTickDuration(0.3);
    SharedPointer<Logic::ITimeframe> timeframe = MakeTimeframe();
    SharedPointer<Logic::IStepable> stepable = timeframe->GetStepable();
    timeframe->SetTimeScale(2.0f);
    timeframe->Start(1.0f);

    struct Tick
    {
        const char* what;
        Double time;
        Bool running;
        Bool justStopped;
        Bool justStarted;
        Bool passedHalf;
    };
    const Tick ticks[] = {
        {"first tick: 0.6", 0.6, true, false, true, true},
        {"second tick: clamped to the end", 1.0, false, true, false, false},
        {"third tick: the stop is gone", 1.0, false, false, false, false},
        {"fourth tick: nothing moves", 1.0, false, false, false, false},
    };
    TestSupport::ForEachCase(ticks,
                             [&](const Tick& t)
                             {
                                 EXPECT_TRUE(stepable->ProcessTick(&state));
                                 EXPECT_NEAR(timeframe->GetCurrentTime(), t.time, 1e-12);
                                 EXPECT_EQ(timeframe->IsRunning(), t.running);
                                 EXPECT_EQ(timeframe->HasJustStopped(), t.justStopped);
                                 EXPECT_EQ(timeframe->IsOrWasRunning(), t.running || t.justStopped);
                                 EXPECT_EQ(timeframe->HasJustStarted(), t.justStarted);
                                 EXPECT_EQ(timeframe->HasPassedTime(0.5f), t.passedHalf);
                             });
    EXPECT_EQ(timeframe->GetRemainingTime(), 0.0);
}

TEST(TimeframeTest, CallsOnTheRunningClock)
{
    Logic::State state = MakeBareState();
    state.SetCurrentTickDuration(0.25);
    SharedPointer<Logic::ITimeframe> timeframe = MakeTimeframe();
    EXPECT_FALSE(timeframe->SetCurrentTime(0.0f));
    EXPECT_FALSE(timeframe->Stop());
    timeframe->SetEndTime(1.0f);
    timeframe->Start();
    EXPECT_FALSE(timeframe->SetCurrentTime(2.0f));
    EXPECT_TRUE(timeframe->SetCurrentTime(0.5f));
    EXPECT_FALSE(timeframe->HasPassedTime(0.5f));
    timeframe->GetStepable()->ProcessTick(&state);
    EXPECT_DOUBLE_EQ(timeframe->GetCurrentTime(), 0.75);
    EXPECT_TRUE(timeframe->HasPassedTime(0.75f));
    EXPECT_FALSE(timeframe->HasPassedTime(0.5f));
    EXPECT_DOUBLE_EQ(timeframe->GetRemainingTime(), 0.25);

    EXPECT_TRUE(timeframe->Stop());
    EXPECT_TRUE(timeframe->HasJustStopped());
    EXPECT_DOUBLE_EQ(timeframe->GetCurrentTime(), 1.0);
    timeframe->GetStepable()->ProcessTick(&state);
    EXPECT_FALSE(timeframe->IsOrWasRunning());

    timeframe->Start();
    timeframe->GetStepable()->ProcessTick(&state);
    timeframe->Reset();
    EXPECT_FALSE(timeframe->IsRunning());
    EXPECT_EQ(timeframe->GetCurrentTime(), 0.0);
}

TEST(TimeframeTest, ADisabledTimeframeStandsStillAndItsAppHearsNothing)
{
    CallLog log;
    Logic::State state = MakeBareState();
    state.SetCurrentTickDuration(0.1);
    SharedPointer<Logic::ITimeframe> timeframe = MakeTimeframe();
    SharedPointer<Logic::IStepable> stepable = timeframe->GetStepable();
    stepable->SetAppStepable(SharedPointer<Logic::IAppStepable>(new LoggingAppStepable("T", log)));
    timeframe->Start(1.0f);
    stepable->SetEnabled(false);
    EXPECT_FALSE(stepable->ProcessTick(&state));
    EXPECT_FALSE(stepable->FinishTick(&state));
    EXPECT_EQ(timeframe->GetCurrentTime(), 0.0);
    stepable->SetEnabled(true);
    EXPECT_TRUE(stepable->ProcessTick(&state));
    EXPECT_DOUBLE_EQ(timeframe->GetCurrentTime(), 0.1);
    // Reset through the stepable face resets the time frame as well.
    stepable->Reset();
    EXPECT_FALSE(timeframe->IsRunning());
    EXPECT_EQ(log, (CallLog{"T.OnEnabledChanged(0)", "T.OnEnabledChanged(1)", "T.OnProcessTick", "T.OnReset"}));
}

TEST(StepableObserverTest, KeepsEachStepableOnceAndStepsThemInOrder)
{
    CallLog log;
    Logic::State state = MakeBareState();
    Logic::StepableObserver observer;
    SharedPointer<Logic::IStepable> a(new Logic::Stepable());
    SharedPointer<Logic::IStepable> b(new Logic::Stepable());
    a->SetAppStepable(SharedPointer<Logic::IAppStepable>(new LoggingAppStepable("A", log)));
    b->SetAppStepable(SharedPointer<Logic::IAppStepable>(new LoggingAppStepable("B", log)));
    EXPECT_TRUE(observer.Add(a));
    EXPECT_FALSE(observer.Add(a));
    EXPECT_TRUE(observer.Add(b));
    observer.ProcessTickAll(&state);
    observer.FinishTickAll(&state);
    observer.ResetAll();
    observer.SetEnabledAll(false);
    EXPECT_EQ(log, (CallLog{"A.OnProcessTick", "B.OnProcessTick", "A.OnFinishTick", "B.OnFinishTick", "A.OnReset",
                            "B.OnReset", "A.OnEnabledChanged(0)", "B.OnEnabledChanged(0)"}));
    EXPECT_TRUE(observer.GetStepable(2).IsNull());
    EXPECT_FALSE(observer.RemoveAt(2));
    EXPECT_TRUE(observer.RemoveAt(0));
    EXPECT_EQ(observer.GetStepable(0).Get(), b.Get());
    EXPECT_FALSE(observer.Remove(a));
    EXPECT_TRUE(observer.Remove(b));
    EXPECT_EQ(observer.GetNumberOfStepables(), 0u);
}

// Logs every time the time line hands its app time line.
class LoggingAppTimeline : public Logic::IAppTimeline
{
public:
    explicit LoggingAppTimeline(CallLog& log) : mLog(log) {}
    void OnTimeUpdate(Double time) override { mLog.push_back("time " + std::to_string(time)); }

private:
    CallLog& mLog;
};

std::string TimeEntry(Double time)
{
    return "time " + std::to_string(time);
}

TEST(LogicTimelineTest, TellsItsAppTheTimeAfterEveryChangeOfTheClock)
{
    CallLog log;
    Logic::State state = MakeBareState();
    state.SetCurrentTickDuration(0.25);
    SharedPointer<Logic::ITimeline> timeline = Logic::CreateSelfReferenced<Logic::Timeline, Logic::ITimeline>();
    timeline->Update(); // no app time line yet: nothing to tell
    EXPECT_FALSE(timeline->SetAppTimeline(SharedPointer<Logic::IAppTimeline>()));
    ASSERT_TRUE(timeline->SetAppTimeline(SharedPointer<Logic::IAppTimeline>(new LoggingAppTimeline(log))));
    SharedPointer<Logic::IStepable> stepable = timeline->GetStepable();
    stepable->SetAppStepable(SharedPointer<Logic::IAppStepable>(new LoggingAppStepable("T", log)));

    // A processor's Init resets its stepables: the app hears the reset and the reset time.
    SharedPointer<Logic::IProcessor> processor(new Logic::Processor());
    ASSERT_TRUE(processor->AddStepable(stepable));
    timeline->SetStartTime(0.5f);
    ASSERT_TRUE(processor->Init(&state));
    EXPECT_EQ(log, (CallLog{"T.OnReset", TimeEntry(0.5)}));

    // Started with times: the start time at once, then one time per step, none once the clock stands.
    log.clear();
    ASSERT_TRUE(timeline->Start(0.0f, 0.5f));
    for (int tick = 0; tick < 3; ++tick)
    {
        processor->ProcessTick(&state);
    }
    EXPECT_EQ(log, (CallLog{TimeEntry(0.0), "T.OnProcessTick", TimeEntry(0.25), "T.OnProcessTick", TimeEntry(0.5),
                            "T.OnProcessTick"}));
    EXPECT_TRUE(timeline->IsStopped());

    // Start without times and a stop without auto-rewind tell nothing; a rewinding stop tells the start time.
    log.clear();
    EXPECT_TRUE(timeline->Start());
    EXPECT_TRUE(timeline->Stop());
    timeline->SetAutoRewindEnabled(true);
    EXPECT_TRUE(timeline->Start());
    EXPECT_TRUE(timeline->Stop());
    EXPECT_EQ(log, (CallLog{TimeEntry(0.0)}));

    // Disabled, the clock does not step and the app hears no tick.
    log.clear();
    ASSERT_TRUE(timeline->Start(0.0f, 1.0f));
    stepable->SetEnabled(false);
    stepable->ProcessTick(&state);
    EXPECT_EQ(timeline->GetCurrentTime(), 0.0);
    EXPECT_EQ(log, (CallLog{TimeEntry(0.0), "T.OnEnabledChanged(0)"}));
    EXPECT_TRUE(processor->DeInit(&state));
}
} // namespace
} // namespace Vesk::Testing
