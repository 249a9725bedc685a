#include "engine/core/statistics.h"

#include "engine/base/c_runtime.h"
#include "engine/core/i_app_configuration.h"

namespace Vesk::Core
{
namespace
{
const Char* const kTimerLabels[] = {"us ProcGL", "us FnshGL", "us ProcGI", "us FnshGI", "us ProcLT", "us FnshLT",
                                    "us ProcLF", "us FnshLF", "us ProcGO", "us FnshGO", "us Simu",   "us Rend"};
const Char* const kCountLabels[] = {"# Init ", "# ProcL", "# FnshL", "# ProcI", "# FnshI", "# ProcO",
                                    "# FnshO", "# AObj",  "# ABat",  "# ASus",  "MB ARnd", "# VObj",
                                    "# VBat",  "# VSus",  "MB VRnd", "MB RCol"};

Bool AnySet(UInt32 flags, UInt32 mask)
{
    return (flags & mask) != 0;
}
} // namespace

StatisticsTimes Statistics::GetTotalTimes() const
{
    StatisticsTimes total;
    for (int i = ProcessLogic; i <= FinishOutput; ++i)
    {
        total.last += mTimers[i].times.last;
        total.average += mTimers[i].times.average;
    }
    return total;
}

Bool Statistics::Init(const IAppConfiguration* appConfiguration)
{
    mAppConfiguration = appConfiguration;
    return true;
}

void Statistics::BeginFrame()
{
    for (Timer& timer : mTimers)
    {
        timer.times.last = timer.current.exchange(0.0, std::memory_order_relaxed);
    }
}

void Statistics::EndFrame()
{
    for (Timer& timer : mTimers)
    {
        timer.times.average = timer.current.load(std::memory_order_relaxed) * 0.1 + timer.times.average * 0.9;
    }
}

void Statistics::BeginTimer(Timer& timer)
{
    timer.start = System::Time::GetNow();
}

Double Statistics::EndTimer(Timer& timer)
{
    timer.stop = System::Time::GetNow();
    const Double time = Double((timer.stop - timer.start).GetMicroSeconds());
    return timer.current.fetch_add(time, std::memory_order_relaxed) + time;
}

void Statistics::AppendTimerLine(String& text, TimerIndex timer) const
{
    text.Append(System::PrintToString("%s: %6.0f\n", kTimerLabels[timer], mTimers[timer].times.average));
}

void Statistics::AppendCountLine(String& text, CountIndex count) const
{
    text.Append(System::PrintToString("%s: %6u\n", kCountLabels[count], mCounts[count]));
}

void Statistics::AppendMemoryLine(String& text, CountIndex count) const
{
    text.Append(System::PrintToString("%s: %6.2f\n", kCountLabels[count], Double(mCounts[count]) / 1048576.0));
}

String Statistics::GetText() const
{
    String text;
    if (mAppConfiguration == nullptr)
    {
        return text;
    }
    const UInt32 flags = mAppConfiguration->GetStatisticsFlags();
    if (AnySet(flags, 0x4))
    {
        text.Append(System::PrintToString("\nus Total: %6.0f\n", GetTotalTimes().average));
    }
    if (AnySet(flags, 0x10 | 0x20 | 0x40 | 0x100 | 0x200))
    {
        text += '\n';
        const struct
        {
            UInt32 bit;
            TimerIndex first;
            TimerIndex second;
        } groups[] = {{0x10, ProcessLogic, FinishLogic},
                      {0x20, ProcessInput, FinishInput},
                      {0x40, ProcessOutput, FinishOutput},
                      {0x100, ProcessLogicTick, FinishLogicTick},
                      {0x200, ProcessLogicFrame, FinishLogicFrame}};
        for (const auto& group : groups)
        {
            if (AnySet(flags, group.bit))
            {
                AppendTimerLine(text, group.first);
                AppendTimerLine(text, group.second);
            }
        }
    }
    if (AnySet(flags, 0x1000 | 0x2000 | 0x4000 | 0x8000))
    {
        text += '\n';
        if (AnySet(flags, 0x1000))
        {
            AppendCountLine(text, InitCount);
        }
        const struct
        {
            UInt32 bit;
            CountIndex first;
            CountIndex second;
        } groups[] = {{0x2000, ProcessLogicCount, FinishLogicCount},
                      {0x4000, ProcessInputCount, FinishInputCount},
                      {0x8000, ProcessOutputCount, FinishOutputCount}};
        for (const auto& group : groups)
        {
            if (AnySet(flags, group.bit))
            {
                AppendCountLine(text, group.first);
                AppendCountLine(text, group.second);
            }
        }
    }
    if (AnySet(flags, 0x100000 | 0x200000))
    {
        text += '\n';
        if (AnySet(flags, 0x100000))
        {
            AppendTimerLine(text, Simulation);
        }
        if (AnySet(flags, 0x200000))
        {
            AppendTimerLine(text, Rendering);
        }
    }
    if (AnySet(flags, 0x1000000 | 0x2000000))
    {
        text += '\n';
        if (AnySet(flags, 0x1000000))
        {
            AppendCountLine(text, VideoObjectCount);
            AppendCountLine(text, VideoBatchCount);
            AppendCountLine(text, VideoSuspendedCount);
        }
        if (AnySet(flags, 0x2000000))
        {
            AppendCountLine(text, AudioObjectCount);
            AppendCountLine(text, AudioBatchCount);
            AppendCountLine(text, AudioSuspendedCount);
        }
    }
    if (AnySet(flags, 0x10000000 | 0x20000000 | 0x40000000))
    {
        text += '\n';
        if (AnySet(flags, 0x20000000))
        {
            AppendMemoryLine(text, VideoRendererBytes);
        }
        if (AnySet(flags, 0x40000000))
        {
            AppendMemoryLine(text, AudioRendererBytes);
        }
        if (AnySet(flags, 0x10000000))
        {
            AppendMemoryLine(text, ResourceCollectionBytes);
        }
    }
    return text;
}
} // namespace Vesk::Core
