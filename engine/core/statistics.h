// The engine's statistics (see i_statistics.h). Timer marks read System::Time::GetNow; each timer is marked by
// one thread only, but with the logic on its own thread a frame begins on the render thread while the logic adds
// to its timers, so a timer's running total is atomic: a time lands in exactly one frame.
#pragma once

#include "engine/base/time.h"
#include "engine/core/i_statistics.h"

#include <atomic>

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Core
{
class Statistics : public IStatistics
{
public:
    struct Timer
    {
        System::Time start;
        System::Time stop;
        std::atomic<Double> current{0.0};
        StatisticsTimes times;
    };

    StatisticsTimes GetTotalTimes() const override;
    const StatisticsTimes& GetProcessLogicTimes() const override { return mTimers[ProcessLogic].times; }
    const StatisticsTimes& GetFinishLogicTimes() const override { return mTimers[FinishLogic].times; }
    const StatisticsTimes& GetProcessInputTimes() const override { return mTimers[ProcessInput].times; }
    const StatisticsTimes& GetFinishInputTimes() const override { return mTimers[FinishInput].times; }
    const StatisticsTimes& GetProcessLogicTickTimes() const override { return mTimers[ProcessLogicTick].times; }
    const StatisticsTimes& GetFinishLogicTickTimes() const override { return mTimers[FinishLogicTick].times; }
    const StatisticsTimes& GetProcessLogicFrameTimes() const override { return mTimers[ProcessLogicFrame].times; }
    const StatisticsTimes& GetFinishLogicFrameTimes() const override { return mTimers[FinishLogicFrame].times; }
    const StatisticsTimes& GetProcessOutputTimes() const override { return mTimers[ProcessOutput].times; }
    const StatisticsTimes& GetFinishOutputTimes() const override { return mTimers[FinishOutput].times; }
    const StatisticsTimes& GetSimulationTimes() const override { return mTimers[Simulation].times; }
    const StatisticsTimes& GetRenderingTimes() const override { return mTimers[Rendering].times; }
    // The lines selected by the configuration's StatisticsFlags; empty before Init.
    String GetText() const override;

    // The configuration is not owned.
    Bool Init(const IAppConfiguration* appConfiguration);
    Bool DeInit() { return true; }
    void BeginFrame();
    void EndFrame();

    static void BeginTimer(Timer& timer);
    // Adds the time since the timer's last begin mark; answers the frame's new total.
    static Double EndTimer(Timer& timer);

#define VESK_STATISTICS_TIMER_MARKS(Name)                                                                              \
    void Begin##Name()                                                                                                 \
    {                                                                                                                  \
        BeginTimer(mTimers[Name]);                                                                                     \
    }                                                                                                                  \
    Double End##Name()                                                                                                 \
    {                                                                                                                  \
        return EndTimer(mTimers[Name]);                                                                                \
    }
    VESK_STATISTICS_TIMER_MARKS(ProcessLogic)
    VESK_STATISTICS_TIMER_MARKS(FinishLogic)
    VESK_STATISTICS_TIMER_MARKS(ProcessInput)
    VESK_STATISTICS_TIMER_MARKS(FinishInput)
    VESK_STATISTICS_TIMER_MARKS(ProcessLogicTick)
    VESK_STATISTICS_TIMER_MARKS(FinishLogicTick)
    VESK_STATISTICS_TIMER_MARKS(ProcessLogicFrame)
    VESK_STATISTICS_TIMER_MARKS(FinishLogicFrame)
    VESK_STATISTICS_TIMER_MARKS(ProcessOutput)
    VESK_STATISTICS_TIMER_MARKS(FinishOutput)
    VESK_STATISTICS_TIMER_MARKS(Simulation)
    VESK_STATISTICS_TIMER_MARKS(Rendering)
#undef VESK_STATISTICS_TIMER_MARKS

    void SetInitCount(UInt32 count)
    {
        mCounts[InitCount] = count;
    }
    void SetProcessLogicCount(UInt32 count)
    {
        mCounts[ProcessLogicCount] = count;
    }
    void SetFinishLogicCount(UInt32 count)
    {
        mCounts[FinishLogicCount] = count;
    }
    void SetProcessInputCount(UInt32 count)
    {
        mCounts[ProcessInputCount] = count;
    }
    void SetFinishInputCount(UInt32 count)
    {
        mCounts[FinishInputCount] = count;
    }
    void SetProcessOutputCount(UInt32 count)
    {
        mCounts[ProcessOutputCount] = count;
    }
    void SetFinishOutputCount(UInt32 count)
    {
        mCounts[FinishOutputCount] = count;
    }
    void SetAudioObjectCount(UInt32 count)
    {
        mCounts[AudioObjectCount] = count;
    }
    void SetAudioBatchCount(UInt32 count)
    {
        mCounts[AudioBatchCount] = count;
    }
    void SetAudioSuspendedCount(UInt32 count)
    {
        mCounts[AudioSuspendedCount] = count;
    }
    void SetAudioRendererBytes(UInt32 bytes)
    {
        mCounts[AudioRendererBytes] = bytes;
    }
    void SetVideoObjectCount(UInt32 count)
    {
        mCounts[VideoObjectCount] = count;
    }
    void SetVideoBatchCount(UInt32 count)
    {
        mCounts[VideoBatchCount] = count;
    }
    void SetVideoSuspendedCount(UInt32 count)
    {
        mCounts[VideoSuspendedCount] = count;
    }
    void SetVideoRendererBytes(UInt32 bytes)
    {
        mCounts[VideoRendererBytes] = bytes;
    }
    void SetResourceCollectionBytes(UInt32 bytes)
    {
        mCounts[ResourceCollectionBytes] = bytes;
    }

private:
    enum TimerIndex
    {
        ProcessLogic,
        FinishLogic,
        ProcessInput,
        FinishInput,
        ProcessLogicTick,
        FinishLogicTick,
        ProcessLogicFrame,
        FinishLogicFrame,
        ProcessOutput,
        FinishOutput,
        Simulation,
        Rendering,
        TimerCount
    };
    enum CountIndex
    {
        InitCount,
        ProcessLogicCount,
        FinishLogicCount,
        ProcessInputCount,
        FinishInputCount,
        ProcessOutputCount,
        FinishOutputCount,
        AudioObjectCount,
        AudioBatchCount,
        AudioSuspendedCount,
        AudioRendererBytes,
        VideoObjectCount,
        VideoBatchCount,
        VideoSuspendedCount,
        VideoRendererBytes,
        ResourceCollectionBytes,
        CountCount
    };

    void AppendTimerLine(String& text, TimerIndex timer) const;
    void AppendCountLine(String& text, CountIndex count) const;
    void AppendMemoryLine(String& text, CountIndex count) const;

    const IAppConfiguration* mAppConfiguration = nullptr;
    UInt32 mCounts[CountCount] = {};
    Timer mTimers[TimerCount];
};
} // namespace Vesk::Core
