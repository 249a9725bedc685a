#include "engine/core/app_configuration.h"
#include "engine/core/statistics.h"
#include "testing/vesk/virtual_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace Vesk::Core
{
namespace
{
constexpr UInt64 kUs = 1000ull;

std::string Text(const Statistics& statistics)
{
    const String text = statistics.GetText();
    return std::string(text.Begin(), text.GetLength());
}

class StatisticsTest : public testing::Test
{
protected:
    void SetUp() override { mStatistics.Init(&mConfig); }

    // One frame in which the process-logic pass takes the given time.
    void Frame(UInt64 processLogicMicroSeconds)
    {
        mStatistics.BeginFrame();
        mStatistics.BeginProcessLogic();
        mTime.Advance(processLogicMicroSeconds * kUs);
        mStatistics.EndProcessLogic();
        mStatistics.EndFrame();
    }

    Testing::VirtualClock mTime;
    Util::AppConfiguration mConfig;
    Statistics mStatistics;
};

TEST_F(StatisticsTest, TimersAverageTheFrameTotals)
{
    Frame(1000);
    EXPECT_DOUBLE_EQ(mStatistics.GetProcessLogicTimes().average, 100.0);
    EXPECT_DOUBLE_EQ(mStatistics.GetProcessLogicTimes().last, 0.0);
    Frame(1000);
    EXPECT_DOUBLE_EQ(mStatistics.GetProcessLogicTimes().average, 190.0);
    EXPECT_DOUBLE_EQ(mStatistics.GetProcessLogicTimes().last, 1000.0);

    // Two marks in one frame add up.
    mStatistics.BeginFrame();
    mStatistics.BeginFinishOutput();
    mTime.Advance(30 * kUs);
    EXPECT_DOUBLE_EQ(mStatistics.EndFinishOutput(), 30.0);
    mStatistics.BeginFinishOutput();
    mTime.Advance(12 * kUs);
    EXPECT_DOUBLE_EQ(mStatistics.EndFinishOutput(), 42.0);
    // An end without a new begin measures from the last begin.
    mTime.Advance(8 * kUs);
    EXPECT_DOUBLE_EQ(mStatistics.EndFinishOutput(), 62.0);
}

TEST_F(StatisticsTest, TotalsLeaveOutSimulationAndRendering)
{
    mStatistics.BeginFrame();
    mStatistics.BeginProcessLogic();
    mStatistics.BeginSimulation();
    mStatistics.BeginRendering();
    mStatistics.BeginFinishOutput();
    mTime.Advance(500 * kUs);
    mStatistics.EndProcessLogic();
    mStatistics.EndSimulation();
    mStatistics.EndRendering();
    mStatistics.EndFinishOutput();
    mStatistics.EndFrame();
    mStatistics.BeginFrame();
    const StatisticsTimes total = mStatistics.GetTotalTimes();
    EXPECT_DOUBLE_EQ(total.last, 1000.0);
    EXPECT_DOUBLE_EQ(total.average, 100.0);
    EXPECT_DOUBLE_EQ(mStatistics.GetSimulationTimes().last, 500.0);
}

TEST_F(StatisticsTest, TextShowsTheSelectedLines)
{
    Frame(1000);
    mStatistics.SetInitCount(12);
    mStatistics.SetVideoObjectCount(3);
    mStatistics.SetResourceCollectionBytes(3145728);
    struct Case
    {
        UInt32 flags;
        const char* text;
    };
    const Case cases[] = {
        {0x0, ""},
        {0x1, ""},
        {0x4, "\nus Total:    100\n"},
        {0x10, "\nus ProcGL:    100\nus FnshGL:      0\n"},
        {0x1000, "\n# Init :     12\n"},
        {0x200000, "\nus Rend:      0\n"},
        {0x1000000, "\n# VObj:      3\n# VBat:      0\n# VSus:      0\n"},
        {0x10000000, "\nMB RCol:   3.00\n"},
        {0x50000000, "\nMB ARnd:   0.00\nMB RCol:   3.00\n"},
    };
    for (const Case& c : cases)
    {
        mConfig.SetStatisticsFlags(c.flags);
        EXPECT_EQ(Text(mStatistics), c.text) << std::hex << c.flags;
    }

    // The default flags select every line: 5 groups separated by blank lines plus the total.
    mConfig.SetStatisticsFlags(0x7330F377);
    const std::string all = Text(mStatistics);
    EXPECT_EQ(all.rfind("\nus Total:    100\n\nus ProcGL", 0), 0u);
    for (const char* label : {"us FnshLF", "# FnshO", "us Simu", "# ASus", "MB VRnd", "MB RCol"})
    {
        EXPECT_NE(all.find(label), std::string::npos) << label;
    }
}

// With the logic on its own thread, frames begin on the render thread while the logic adds to its timers: every
// time added lands in exactly one frame's total, none lost and none counted twice.
TEST_F(StatisticsTest, TimeAddedWhileFramesBeginOnAnotherThreadIsCountedOnce)
{
    constexpr int kMarks = 20000;
    std::atomic<bool> done{false};
    std::thread logic(
        [&]
        {
            for (int i = 0; i < kMarks; ++i)
            {
                mStatistics.BeginProcessLogic();
                mTime.Advance(1 * kUs);
                mStatistics.EndProcessLogic();
            }
            done = true;
        });
    Double counted = 0.0;
    while (!done.load())
    {
        mStatistics.BeginFrame();
        counted += mStatistics.GetProcessLogicTimes().last;
    }
    logic.join();
    mStatistics.BeginFrame();
    counted += mStatistics.GetProcessLogicTimes().last;
    EXPECT_DOUBLE_EQ(counted, kMarks);
}
} // namespace
} // namespace Vesk::Core
