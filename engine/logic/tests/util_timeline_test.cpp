// The time line clock: scenarios of loops, directions and the events of a step, each stepped with fixed steps.
#include "engine/logic/util_timeline.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Vesk::Testing
{
namespace
{
struct ClockState
{
    Double time;
    SInt32 loop;
    Bool running;
    bool operator==(const ClockState&) const = default;
};

void PrintTo(const ClockState& s, std::ostream* out)
{
    *out << "{time " << s.time << ", loop " << s.loop << (s.running ? ", running}" : ", stopped}");
}

std::vector<ClockState> RunClock(Util::Timeline& clock, Double step, int steps)
{
    std::vector<ClockState> states;
    for (int i = 0; i < steps; ++i)
    {
        clock.Process(step);
        states.push_back({clock.GetCurrentTime(), clock.GetCurrentLoop(), clock.IsRunning()});
    }
    return states;
}

TEST(UtilTimelineTest, Scenarios)
{
    struct Case
    {
        const char* what;
        Float start, end, loopStart, loopEnd;
        SInt32 loops;
        Bool autoRewind;
        Double step;
        std::vector<ClockState> expected;
    };
    const Case cases[] = {
        {"no loops: the loop section is ignored, the clock finishes at the end",
         0,
         3,
         1,
         2,
         0,
         false,
         1.0,
         {{1, 0, true}, {2, 0, true}, {3, 0, false}, {3, 0, false}}},
        {"no loops with auto-rewind: back at the start", 0, 2, 0, 0, 0, true, 1.0, {{1, 0, true}, {0, 0, false}}},
        {"two passes of 2..4 in 0..10: lead-in, loops 1 and 2, run-out",
         0,
         10,
         2,
         4,
         2,
         false,
         1.0,
         {{1, 0, true},
          {2, 1, true},
          {3, 1, true},
          {2, 2, true},
          {3, 2, true},
          {4, 3, true},
          {5, 3, true},
          {6, 3, true},
          {7, 3, true},
          {8, 3, true},
          {9, 3, true},
          {10, 3, false}}},
        {"2.5 loop lengths past the loop end in loop 1 of 4: loop 4, half a loop after the loop start",
         0,
         10,
         2,
         4,
         4,
         false,
         1.0,
         {{1, 0, true}, {2, 1, true}, {3, 1, true}}},
        {"end below start: runs backward and finishes at the end",
         4,
         1,
         0,
         0,
         0,
         false,
         1.5,
         {{2.5, 0, true}, {1, 0, false}}},
        {"endless over the whole range: the loop index grows by one per wrap",
         0,
         2,
         0,
         0,
         -1,
         false,
         0.75,
         {{0.75, 1, true}, {1.5, 1, true}, {0.25, 2, true}, {1.0, 2, true}, {1.75, 2, true}, {0.5, 3, true}}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Util::Timeline clock;
                                 clock.SetAutoRewindEnabled(c.autoRewind);
                                 ASSERT_TRUE(clock.Start(c.start, c.end, c.loopStart, c.loopEnd, c.loops));
                                 EXPECT_EQ(RunClock(clock, c.step, static_cast<int>(c.expected.size())), c.expected);
                             });
}

TEST(UtilTimelineTest, ALargeStepSkipsWholeLoops)
{
    Util::Timeline clock;
    clock.Start(0.0f, 10.0f, 2.0f, 4.0f, 4);
    clock.Process(2.0); // lead-in done: loop 1 at 2
    ASSERT_EQ(clock.GetCurrentLoop(), 1);
    clock.Process(2.0 + 5.0); // 2.5 loop lengths past the loop end
    EXPECT_EQ(clock.GetCurrentLoop(), 4);
    EXPECT_DOUBLE_EQ(clock.GetCurrentTime(), 3.0);
    EXPECT_TRUE(clock.HasCompletedLoop(2));
    EXPECT_FALSE(clock.HasCompletedLoop(4));
    EXPECT_TRUE(clock.HasCompletedLoop(-1));
}

TEST(UtilTimelineTest, AStepOfMoreLoopsThanALoopIndexHoldsStopsCountingInsteadOfOverflowing)
{
    // A loop section of one float step after 1: a step of 1000 passes about 8e9 loops.
    const Float loopEnd = std::nextafter(1.0f, 2.0f);
    Util::Timeline endless;
    endless.Start(0.0f, 10.0f, 1.0f, loopEnd, -1);
    endless.Process(1.0);
    endless.Process(1000.0);
    EXPECT_EQ(endless.GetCurrentLoop(), std::numeric_limits<SInt32>::max());
    EXPECT_GE(endless.GetCurrentTime(), 1.0);
    EXPECT_LE(endless.GetCurrentTime(), static_cast<Double>(loopEnd));
    endless.Process(1000.0);
    EXPECT_EQ(endless.GetCurrentLoop(), std::numeric_limits<SInt32>::max()) << "the loop index never wraps";
    EXPECT_TRUE(endless.IsRunning());

    Util::Timeline finite;
    finite.Start(0.0f, 10.0f, 1.0f, loopEnd, 4);
    finite.Process(1.0);
    finite.Process(1000.0);
    EXPECT_TRUE(finite.IsStopped());
    EXPECT_EQ(finite.GetCurrentTime(), 10.0);
    EXPECT_EQ(finite.GetCurrentLoop(), 4);
}

TEST(UtilTimelineTest, LoopNumbersAtTheEndsOfTheIntegerRangeDoNotOverflow)
{
    constexpr SInt32 kMost = std::numeric_limits<SInt32>::max();
    Util::Timeline clock;
    clock.Start(0.0f, 10.0f, 2.0f, 4.0f, kMost);
    EXPECT_TRUE(clock.SetCurrentLoop(kMost)) << "the last of the loops";
    clock.SetCurrentTime(3.5);
    clock.Process(1.0);
    EXPECT_EQ(clock.GetCurrentLoop(), kMost) << "the run-out keeps the last loop's index";
    EXPECT_DOUBLE_EQ(clock.GetCurrentTime(), 4.5);
    EXPECT_TRUE(clock.IsRunning());

    // A start loop far below 0, as a description may give it.
    Util::Timeline below;
    below.SetStartLoop(std::numeric_limits<SInt32>::min());
    below.SetNumberOfLoops(5);
    below.Start(0.0f, 10.0f, 2.0f, 4.0f, 5);
    EXPECT_EQ(below.GetNumberOfRemainingLoops(), kMost);
    below.Process(20.0);
    EXPECT_TRUE(below.IsRunning()) << "whole loops counted up from the start loop";
}

TEST(UtilTimelineTest, StatesFollowOnlyAtTheNextProcess)
{
    Util::Timeline clock;
    clock.Start(0.0f, 1.0f);
    EXPECT_EQ(clock.GetState(), IEnums::AnimationState::STOPPED);
    clock.Process(0.25);
    EXPECT_TRUE(clock.HasJustStarted());
    EXPECT_EQ(clock.GetState(), IEnums::AnimationState::RUNNING_FORWARD);
    clock.Process(0.25);
    EXPECT_FALSE(clock.HasJustStarted());
    EXPECT_TRUE(clock.Pause());
    EXPECT_FALSE(clock.Pause());
    EXPECT_EQ(clock.GetState(), IEnums::AnimationState::RUNNING_FORWARD);
    EXPECT_FALSE(clock.Process(0.25));
    EXPECT_EQ(clock.GetState(), IEnums::AnimationState::PAUSED);
    // While paused the last step's events stay.
    EXPECT_TRUE(clock.HasPassedTime(0.5f));
    EXPECT_DOUBLE_EQ(clock.GetCurrentTime(), 0.5);
    clock.Start();
    clock.Process(0.5);
    EXPECT_TRUE(clock.IsStopped());
    EXPECT_TRUE(clock.HasJustStopped());
    EXPECT_TRUE(clock.IsOrWasRunning());
    EXPECT_EQ(clock.GetState(), IEnums::AnimationState::STOPPED);
    EXPECT_TRUE(clock.HasPassedTime(1.0f));
    EXPECT_FALSE(clock.HasPassedTime(0.5f));
    clock.Process(0.5);
    EXPECT_FALSE(clock.HasJustStopped());
    EXPECT_FALSE(clock.IsOrWasRunning());
    EXPECT_FALSE(clock.HasPassedTime(1.0f));

    // A pause before the first step is resumed as a start.
    clock.Reset();
    clock.Start(0.0f, 1.0f);
    clock.Pause();
    clock.Start();
    EXPECT_TRUE(clock.IsRunning());
}

TEST(UtilTimelineTest, StopRewindAndLoopSetting)
{
    Util::Timeline clock;
    clock.SetAutoRewindEnabled(true);
    clock.SetStartTime(2.0f);
    clock.SetCurrentTime(5.0);
    EXPECT_FALSE(clock.Stop());
    EXPECT_DOUBLE_EQ(clock.GetCurrentTime(), 2.0);

    struct Case
    {
        const char* what;
        SInt32 loops;
        SInt32 loop;
        Bool accepted;
    };
    const Case cases[] = {
        {"no loops: every value refused", 0, 1, false},
        {"negative", 3, -1, false},
        {"beyond the run-out", 3, 5, false},
        {"the run-out", 3, 4, true},
        {"endless: any", -1, 100, true},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Util::Timeline looped;
                                 looped.SetNumberOfLoops(c.loops);
                                 EXPECT_EQ(looped.SetCurrentLoop(c.loop), c.accepted);
                                 EXPECT_EQ(looped.GetCurrentLoop(), c.accepted ? c.loop : 0);
                             });
    Util::Timeline endless;
    endless.SetNumberOfLoops(-1);
    EXPECT_EQ(endless.GetNumberOfRemainingLoops(), -1);
    EXPECT_FLOAT_EQ(Util::Timeline::WrapTime(2.0f, 4.0f, 5.0f), 3.0f);
    EXPECT_FLOAT_EQ(Util::Timeline::WrapTime(4.0f, 2.0f, 0.5f), 3.5f);
    EXPECT_FLOAT_EQ(Util::Timeline::WrapTime(1.0f, 1.0f, 0.5f), 1.0f);
}

TEST(UtilTimelineTest, AWrapReportsTheLoopStartButNotTheCurrentTime)
{
    Util::Timeline clock;
    clock.Start(0.0f, 4.0f, 0.0f, 0.0f, -1);
    clock.Process(3.0);
    EXPECT_FALSE(clock.HasPassedTime(0.0f)); // the previous time is not reported
    EXPECT_TRUE(clock.HasPassedTime(3.0f));  // the current time is
    clock.Process(2.0);                      // wraps to 1
    ASSERT_DOUBLE_EQ(clock.GetCurrentTime(), 1.0);
    EXPECT_TRUE(clock.HasPassedTime(4.0f));
    EXPECT_TRUE(clock.HasPassedTime(0.0f));
    EXPECT_TRUE(clock.HasPassedTime(0.5f));
    EXPECT_FALSE(clock.HasPassedTime(1.0f));
    EXPECT_FALSE(clock.HasPassedTime(2.0f));
}
} // namespace
} // namespace Vesk::Testing
