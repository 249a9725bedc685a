// Vesk::Logic::ITimeframe: a one-shot stopwatch that runs from 0 to an end time by the logic state's tick
// duration times its time scale, and shows its stop for exactly one tick.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IStepable;

class ITimeframe
{
public:
    // The stepable face, which a processor's AddStepable takes.
    virtual SharedPointer<IStepable> GetStepable() const = 0;
    // Stopped at time 0; the app stepable hears OnReset.
    virtual void Reset() = 0;
    virtual void Start(Float endTime) = 0;
    virtual void Start() = 0;
    // Only while running and for a time up to the end time.
    virtual Bool SetCurrentTime(Float time) = 0;
    // False when not running.
    virtual Bool Stop() = 0;
    virtual Bool IsRunning() const = 0;
    virtual Bool HasJustStarted() const = 0;
    virtual Bool HasJustStopped() const = 0;
    virtual Bool IsOrWasRunning() const = 0;
    // Whether the last step moved from before the time to the time or past it.
    virtual Bool HasPassedTime(Float time) const = 0;
    virtual Bool SetTimeScale(Float timeScale) = 0;
    virtual Float GetTimeScale() const = 0;
    virtual Bool SetEndTime(Float endTime) = 0;
    virtual Float GetEndTime() const = 0;
    virtual Double GetCurrentTime() const = 0;
    virtual Double GetRemainingTime() const = 0;
    virtual ~ITimeframe() = default;
};
} // namespace Vesk::Logic
