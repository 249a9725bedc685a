// The movie's play clock on its own: tick counts in, movie times and the play loop's decisions out.
#include "app/views2d/movie_play_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

TEST(MoviePlayClock, TheTimeRunsDownByTheTicksPassedTimesTheRate)
{
    const std::uint64_t wrap = 0x100000000ull;
    struct Row
    {
        const char* what;
        DWORD from, to;
        double rate, shown, expected;
    };
    const Row rows[] = {
        {"half a second 1:1", 1000, 1500, 0.001, 2.0, 1.5},
        {"a quarter speed", 0, 1000, 0.00025, 2.0, 1.75},
        {"across a wrap of the tick count", static_cast<DWORD>(wrap - 200), 300, 0.001, 2.0, 1.5},
        {"no tick passed", 77, 77, 0.001, -0.25, -0.25},
    };
    for (const Row& r : rows)
    {
        CMoviePlayClock clock;
        EXPECT_EQ(clock.Restart(r.from), r.from);
        EXPECT_NEAR(clock.NextTime(r.shown, r.to, r.rate), r.expected, 1e-12) << r.what;
        EXPECT_EQ(clock.GetPlayTick(), r.to) << "the next reading counts from this one";
        EXPECT_EQ(clock.GetLastTick(), r.to);
    }
}

// Passes of the play loop 100 ms apart from 0.25 s down to an end at -0.3 s.
TEST(MoviePlayClock, ThePlayLoopShowsEachLowerTimeAndStopsAtTheEnd)
{
    MoviePlayRules rules;
    rules.start = 1.0;
    rules.end = -0.3;
    CMoviePlayClock clock;
    clock.Restart(0);
    double shown = 0.25;
    std::vector<double> times;
    MoviePlayStep step;
    for (DWORD tick = 100; tick <= 1000; tick += 100)
    {
        step = clock.Advance(shown, tick, rules);
        if (step.atEnd)
        {
            break;
        }
        EXPECT_FALSE(step.repeated);
        EXPECT_FALSE(step.stop) << "stop at zero is off";
        // Each pass is shown when it lies below the one before (the first, at 0.15 s, lies above the 0 before any).
        EXPECT_EQ(step.show, !times.empty()) << step.t;
        times.push_back(step.t);
        shown = step.t;
    }
    ASSERT_EQ(times.size(), 5u) << "0.15, 0.05, -0.05, -0.15, -0.25";
    EXPECT_NEAR(times.back(), -0.25, 1e-12);
    EXPECT_TRUE(step.atEnd);
    EXPECT_EQ(step.t, -0.3) << "past the end the end is shown";

    rules.autoRepeat = true;
    const MoviePlayStep again = clock.Advance(-0.25, clock.GetPlayTick() + 100, rules);
    EXPECT_FALSE(again.atEnd);
    EXPECT_TRUE(again.repeated);
    EXPECT_EQ(again.t, 1.0) << "with repeat the movie begins again at its start";
    EXPECT_FALSE(again.show) << "the start lies above the previous pass";
}

TEST(MoviePlayClock, StopAtZeroStopsOnceUntilTheTimeWasAboveZeroAgain)
{
    MoviePlayRules rules;
    rules.start = 1.0;
    rules.end = -5.0;
    rules.stopAtZero = true;
    CMoviePlayClock clock;
    clock.Restart(0);
    const struct
    {
        double shown;
        bool stop;
    } passes[] = {
        {0.15, false},  // 0.05
        {0.05, true},   // -0.05: reaches 0
        {-0.05, false}, // -0.15: played on past it
        {0.35, false},  // 0.25: above 0 again (positioned by hand)
        {0.08, true},   // -0.02 stops again
    };
    DWORD tick = 0;
    for (const auto& p : passes)
    {
        tick += 100;
        const MoviePlayStep step = clock.Advance(p.shown, tick, rules);
        EXPECT_EQ(step.stop, p.stop) << step.t;
    }
}

} // namespace
