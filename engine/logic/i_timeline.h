// Vesk::Logic::ITimeline and IAppTimeline: the logic layer's time line, a stepable around the engine's time line
// clock (util_timeline.h) that tells an app object the new time after every change. The clock operations keep the
// clock's meaning; Start with times, Rewind and Reset also tell the app object.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/types.h"

namespace Vesk::Logic
{
class IStepable;

class IAppTimeline
{
public:
    virtual void OnTimeUpdate(Double currentTime) = 0;
    virtual ~IAppTimeline() = default;
};

class ITimeline
{
public:
    virtual SharedPointer<IStepable> GetStepable() const = 0;
    // False for an empty pointer.
    virtual Bool SetAppTimeline(const SharedPointer<IAppTimeline>& appTimeline) = 0;
    // Tells the app time line the clock's current time.
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void Reset(Float startTime) = 0;
    virtual Bool Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime,
                       SInt32 numberOfLoops) = 0;
    virtual Bool Start(Float startTime, Float endTime, SInt32 numberOfLoops) = 0;
    virtual Bool Start(Float startTime, Float endTime) = 0;
    virtual Bool Start() = 0;
    virtual Bool Pause() = 0;
    virtual Bool Stop() = 0;
    virtual Bool Rewind() = 0;
    virtual void SetStartTime(Float time) = 0;
    virtual Float GetStartTime() const = 0;
    virtual void SetEndTime(Float time) = 0;
    virtual Float GetEndTime() const = 0;
    virtual void SetLoopStartTime(Float time) = 0;
    virtual Float GetLoopStartTime() const = 0;
    virtual void SetLoopEndTime(Float time) = 0;
    virtual Float GetLoopEndTime() const = 0;
    virtual void SetNumberOfLoops(SInt32 numberOfLoops) = 0;
    virtual SInt32 GetNumberOfLoops() const = 0;
    virtual void SetTimeScale(Float timeScale) = 0;
    virtual Float GetTimeScale() const = 0;
    virtual void SetAutoRewindEnabled(Bool enabled) = 0;
    virtual Bool IsAutoRewindEnabled() const = 0;
    virtual Bool IsRunning() const = 0;
    virtual Bool IsPaused() const = 0;
    virtual Bool IsStopped() const = 0;
    virtual Bool HasJustStarted() const = 0;
    virtual Bool HasJustStopped() const = 0;
    virtual Bool IsOrWasRunning() const = 0;
    virtual Bool HasPassedTime(Float time) const = 0;
    virtual Bool HasCompletedLoop(SInt32 loop) const = 0;
    virtual Double GetCurrentTime() const = 0;
    virtual Double GetRemainingTime() const = 0;
    virtual void SetCurrentTime(Double time) = 0;
    virtual SInt32 GetCurrentLoop() const = 0;
    virtual SInt32 GetNumberOfRemainingLoops() const = 0;
    virtual Bool SetCurrentLoop(SInt32 loop) = 0;
    virtual IEnums::AnimationState GetState() const = 0;
    virtual ~ITimeline() = default;
};
} // namespace Vesk::Logic
