// Where each frame's time goes and what the renderers and graph passes handle: twelve timers with a running
// average and sixteen counters, and a text of the lines that the app configuration's StatisticsFlags select.
// Owned by the engine; the frame loop and the logic step feed it.
#pragma once

#include "engine/base/string.h"

namespace Vesk::Core
{
// Microseconds: the previous frame's total and the running average of the frame totals.
struct StatisticsTimes
{
    Double last = 0.0;
    Double average = 0.0;
};

class IStatistics
{
public:
    // Sums over the ten pass and processor timers (simulation and rendering not included).
    virtual StatisticsTimes GetTotalTimes() const = 0;
    virtual const StatisticsTimes& GetProcessLogicTimes() const = 0;
    virtual const StatisticsTimes& GetFinishLogicTimes() const = 0;
    virtual const StatisticsTimes& GetProcessInputTimes() const = 0;
    virtual const StatisticsTimes& GetFinishInputTimes() const = 0;
    virtual const StatisticsTimes& GetProcessLogicTickTimes() const = 0;
    virtual const StatisticsTimes& GetFinishLogicTickTimes() const = 0;
    virtual const StatisticsTimes& GetProcessLogicFrameTimes() const = 0;
    virtual const StatisticsTimes& GetFinishLogicFrameTimes() const = 0;
    virtual const StatisticsTimes& GetProcessOutputTimes() const = 0;
    virtual const StatisticsTimes& GetFinishOutputTimes() const = 0;
    virtual const StatisticsTimes& GetSimulationTimes() const = 0;
    virtual const StatisticsTimes& GetRenderingTimes() const = 0;
    virtual String GetText() const = 0;
    virtual ~IStatistics() = default;
};
} // namespace Vesk::Core
