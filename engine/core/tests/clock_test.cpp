#include "engine/core/clock.h"
#include "engine/core/engine_configuration.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vesk::Core
{
namespace
{
constexpr UInt64 kMs = 1000000ull;

class ClockTest : public testing::Test
{
protected:
    // Steps one frame of the given length and answers the ticks granted for the next logic step.
    UInt32 Frame(UInt64 nanoSeconds)
    {
        mTime.Advance(nanoSeconds);
        mClock.Update();
        return mClock.GetNumberOfTicks();
    }

    Testing::VirtualClock mTime;
    Util::EngineConfiguration mConfig;
    Clock mClock{&mConfig};
};

TEST_F(ClockTest, DefaultLimitsGiveOneSmoothedTickPerFrame)
{
    mClock.Start();
    EXPECT_EQ(Frame(20 * kMs), 1u);
    // The running average starts from a zero previous delta: 0.9 * 0 + 0.1 * 20 ms.
    EXPECT_DOUBLE_EQ(mClock.GetTickDuration(), 0.002);
    EXPECT_EQ(Frame(20 * kMs), 1u);
    EXPECT_DOUBLE_EQ(mClock.GetTickDuration(), 0.0038);
    EXPECT_EQ(mClock.GetFrameCount(), 3u);
    EXPECT_EQ(mClock.GetTotalTickCount(), 1u);
    EXPECT_DOUBLE_EQ(mClock.GetLogicTotalSeconds(), 0.002);
}

TEST_F(ClockTest, DeltasAreCappedAtTheMaximum)
{
    mClock.SetSmoothingFactor(1.0);
    mClock.Start();
    Frame(3000 * kMs);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(mClock.GetTickDuration(), 1.0);
    EXPECT_EQ(mClock.GetTotalTime(), System::Time(UInt64(1)));

    mClock.SetMaxDeltaTime(System::Time::FromMilliSeconds(50));
    Frame(80 * kMs);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.05);
    EXPECT_DOUBLE_EQ(mClock.GetRealTotalSeconds(), 1.05);
}

TEST_F(ClockTest, FixedFramesReplaceTheMeasuredDelta)
{
    mClock.SetSmoothingFactor(0.5);
    mClock.Start();
    const System::Time thirtieth = System::Time::FromNanoSeconds(33333333);
    mClock.SetFixedFrames(thirtieth, 5);
    for (int i = 0; i < 5; ++i)
    {
        Frame(7 * kMs);
        EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.033333333) << i;
    }
    // Measuring resumes, smoothed against the last fixed delta.
    Frame(13333333);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.023333333);
}

TEST_F(ClockTest, AZeroFixedTimeKeepsTheScaledDeltaUnsmoothed)
{
    mClock.SetTimeScale(2.0);
    mClock.Start();
    mClock.SetFixedFrames(System::Time(), 2);
    Frame(10 * kMs);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.02);
    Frame(30 * kMs);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.06);
    // The count has run down: smoothing applies again, 0.9 * 60 ms + 0.1 * 20 ms.
    Frame(10 * kMs);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.056);
}

TEST_F(ClockTest, PauseStopsTheLogicButNotRealTime)
{
    mClock.SetSmoothingFactor(1.0);
    mClock.Start();
    Frame(10 * kMs);
    Frame(10 * kMs);
    const Double logicBefore = mClock.GetLogicTotalSeconds();
    mClock.Pause();
    EXPECT_EQ(Frame(10 * kMs), 0u);
    EXPECT_EQ(mClock.GetTickDuration(), 0.0);
    EXPECT_EQ(Frame(10 * kMs), 0u);
    EXPECT_DOUBLE_EQ(mClock.GetRealTotalSeconds(), 0.04);
    // The frame before the pause still had its tick.
    EXPECT_DOUBLE_EQ(mClock.GetLogicTotalSeconds(), logicBefore + 0.01);

    mTime.Advance(5000 * kMs);
    mClock.Continue();
    // Measured from the Continue, not from the last update before the pause.
    EXPECT_EQ(Frame(10 * kMs), 1u);
    EXPECT_DOUBLE_EQ(mClock.GetFrameDeltaSeconds(), 0.01);
}

TEST_F(ClockTest, FixedTickDurationCatchesUpWithRealTime)
{
    mConfig.SetTickDuration(0.01);
    mConfig.SetTickCountRange(1, 10);
    mClock.SetSmoothingFactor(1.0);
    mClock.Start();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Frame(10 * kMs), 1u) << i;
    }
    const UInt32 afterSlowFrame = Frame(35 * kMs);
    EXPECT_GE(afterSlowFrame, 3u);
    EXPECT_LE(afterSlowFrame, 4u);
    // Over the next frames the logic total stays within one tick of the real total.
    Frame(10 * kMs);
    Frame(10 * kMs);
    EXPECT_NEAR(mClock.GetLogicTotalSeconds() + mClock.GetNumberOfTicks() * 0.01, mClock.GetRealTotalSeconds(),
                0.0100001);
    EXPECT_EQ(Frame(5000 * kMs), 10u);
}

TEST_F(ClockTest, ZeroTickDurationWithACountRangeEnds)
{
    mConfig.SetTickDuration(0.0);
    mConfig.SetTickCountRange(1, 10);
    mClock.SetSmoothingFactor(1.0);
    mClock.Start();
    EXPECT_EQ(Frame(10 * kMs), 10u);
    EXPECT_EQ(mClock.GetTickDuration(), 0.0);
}

TEST_F(ClockTest, VariableDurationPicksTheFewestTicksThatFit)
{
    mConfig.SetTickDurationRange(0.005, 0.01);
    mConfig.SetTickCountRange(1, 4);
    mClock.SetSmoothingFactor(1.0);
    mClock.Start();
    struct Case
    {
        UInt64 frame;
        UInt32 ticks;
        Double duration;
    };
    const Case cases[] = {
        {25 * kMs, 3, 0.025 / 3}, // three ticks of 8.3 ms
        {8 * kMs, 1, 0.008},      // one tick fits
        {2 * kMs, 1, 0.005},      // below the minimum: raised to it
        {100 * kMs, 4, 0.01},     // more than the maximum count: clamped, duration too
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Frame(c.frame), c.ticks) << c.frame;
        EXPECT_DOUBLE_EQ(mClock.GetTickDuration(), c.duration) << c.frame;
    }
}

TEST_F(ClockTest, ADurationRangeWithItsMinimumAboveItsMaximumIsReadAsItsMaximum)
{
    struct Case
    {
        const char* what;
        UInt32 minTicks;
        UInt32 maxTicks;
    };
    const Case cases[] = {
        {"variable count", 1, 10},
        {"fixed count", 2, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Util::EngineConfiguration reversed;
        reversed.SetTickDurationRange(0.05, 0.01);
        reversed.SetTickCountRange(c.minTicks, c.maxTicks);
        Util::EngineConfiguration fixed;
        fixed.SetTickDuration(0.01);
        fixed.SetTickCountRange(c.minTicks, c.maxTicks);
        Clock reversedClock(&reversed);
        Clock fixedClock(&fixed);
        for (Clock* clock : {&reversedClock, &fixedClock})
        {
            clock->SetSmoothingFactor(1.0);
            clock->Start();
        }
        for (UInt64 frame : {10 * kMs, 35 * kMs, 12 * kMs, 3 * kMs, 200 * kMs})
        {
            mTime.Advance(frame);
            reversedClock.Update();
            fixedClock.Update();
            EXPECT_EQ(reversedClock.GetNumberOfTicks(), fixedClock.GetNumberOfTicks()) << frame;
            EXPECT_EQ(reversedClock.GetTickDuration(), 0.01) << frame;
        }
        EXPECT_EQ(reversedClock.GetLogicTotalSeconds(), fixedClock.GetLogicTotalSeconds());
    }
}

// Without a positive maximum duration no count of ticks fits a frame that has time; the choice must still come at
// once (trying every count up to a wide maximum took minutes), with the result trying would give.
TEST_F(ClockTest, AMaximumDurationThatIsNoPositiveNumberStillChoosesAtOnce)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const UInt32 most = 0xFFFFFFFFu;
    struct Case
    {
        const char* what;
        Double minDuration;
        Double maxDuration;
        UInt32 ticks;
        Double duration;
    };
    const Case cases[] = {
        {"no maximum: the widest count", 0.0, nan, most, 0.01 / Double(most)},
        {"a zero maximum: the widest count of maximal ticks", -1.0, 0.0, most, 0.0},
        {"no maximum: the first count whose tick falls below the minimum", 0.001, nan, 11, 0.001},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Util::EngineConfiguration config;
        config.SetTickDurationRange(c.minDuration, c.maxDuration);
        config.SetTickCountRange(1, most);
        Clock clock(&config);
        clock.SetSmoothingFactor(1.0);
        clock.Start();
        mTime.Advance(10 * kMs);
        clock.Update();
        EXPECT_EQ(clock.GetNumberOfTicks(), c.ticks);
        EXPECT_DOUBLE_EQ(clock.GetTickDuration(), c.duration);
    }
}

TEST_F(ClockTest, DegenerateCountRangesNeverDivideByZero)
{
    mClock.SetSmoothingFactor(1.0);
    mClock.Start();
    mConfig.SetTickCountRange(5, 2);
    mConfig.SetTickDurationRange(0.0, 1.0);
    EXPECT_EQ(Frame(10 * kMs), 2u);
    mConfig.SetTickCount(0);
    EXPECT_EQ(Frame(10 * kMs), 0u);
    EXPECT_EQ(mClock.GetTickDuration(), 0.0);
    mConfig.SetTickCountRange(0, 3);
    EXPECT_EQ(Frame(0), 0u);
    EXPECT_EQ(Frame(30 * kMs), 1u);
}

TEST_F(ClockTest, OnlyARunningClockUpdates)
{
    Frame(10 * kMs);
    EXPECT_EQ(mClock.GetFrameCount(), 1u);
    mClock.Start();
    Frame(10 * kMs);
    mClock.Stop();
    Frame(10 * kMs);
    EXPECT_EQ(mClock.GetFrameCount(), 2u);
    EXPECT_EQ(mClock.GetFrameDeltaSeconds(), 0.0);
    // Start keeps the frame count, the tick total and the total time.
    mClock.Start();
    EXPECT_EQ(mClock.GetFrameCount(), 2u);
    EXPECT_EQ(mClock.GetRealTotalSeconds(), 0.0);
    EXPECT_FALSE(mClock.GetTotalTime().IsZero());
    mClock.ResetTotalTime();
    EXPECT_TRUE(mClock.GetTotalTime().IsZero());
}
} // namespace
} // namespace Vesk::Core
