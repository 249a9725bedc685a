// Frame timing of the engine: measures the time between frames and decides, once per frame, how many logic ticks
// the coming logic step runs and how long each is. Owned by the engine and updated on the render thread at the
// start of every frame; the logic side reads its figures through the pass trackers.
#pragma once

#include "engine/base/time.h"

namespace Vesk::Core
{
class IClock
{
public:
    virtual void SetMaxDeltaTime(const System::Time& maxDelta) = 0;
    virtual System::Time GetMaxDeltaTime() const = 0;
    virtual void SetTimeScale(Double scale) = 0;
    virtual Double GetTimeScale() const = 0;
    virtual void SetSmoothingFactor(Double factor) = 0;
    virtual Double GetSmoothingFactor() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
    // The next `count` updates use `frameTime` instead of the measured delta (a zero time keeps the measured one
    // but skips the smoothing).
    virtual void SetFixedFrames(const System::Time& frameTime, UInt32 count) = 0;
    virtual void Update() = 0;
    virtual void ResetTotalTime() = 0;
    virtual System::Time GetTotalTime() const = 0;
    virtual System::Time GetLastUpdateTime() const = 0;
    virtual UInt32 GetNumberOfTicks() const = 0;
    virtual UInt32 GetFrameCount() const = 0;
    virtual UInt32 GetTotalTickCount() const = 0;
    virtual Double GetRealTotalSeconds() const = 0;
    virtual Double GetLogicTotalSeconds() const = 0;
    virtual Double GetFrameDeltaSeconds() const = 0;
    virtual Double GetTickDuration() const = 0;
    virtual ~IClock() = default;
};
} // namespace Vesk::Core
