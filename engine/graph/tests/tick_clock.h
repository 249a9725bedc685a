// A clock for tests of logic passes: every tick lasts a fixed time, and ticks advance only when the test counts them.
#pragma once

#include "engine/core/i_clock.h"

namespace Vesk::Graph::Testing
{
// A clock whose ticks last a fixed time and advance only when the test ticks.
class TickClock : public Core::IClock
{
public:
    explicit TickClock(Double tickDuration) : mTickDuration(tickDuration) {}
    void SetMaxDeltaTime(const System::Time&) override {}
    System::Time GetMaxDeltaTime() const override { return System::Time(); }
    void SetTimeScale(Double) override {}
    Double GetTimeScale() const override { return 1.0; }
    void SetSmoothingFactor(Double) override {}
    Double GetSmoothingFactor() const override { return 0.0; }
    void Start() override {}
    void Stop() override {}
    void Pause() override {}
    void Continue() override {}
    void SetFixedFrames(const System::Time&, UInt32) override {}
    void Update() override {}
    void ResetTotalTime() override {}
    System::Time GetTotalTime() const override { return System::Time(); }
    System::Time GetLastUpdateTime() const override { return System::Time(); }
    UInt32 GetNumberOfTicks() const override { return 1; }
    UInt32 GetFrameCount() const override { return mTicks; }
    UInt32 GetTotalTickCount() const override { return mTicks; }
    Double GetRealTotalSeconds() const override { return mTicks * mTickDuration; }
    Double GetLogicTotalSeconds() const override { return mTicks * mTickDuration; }
    Double GetFrameDeltaSeconds() const override { return mTickDuration; }
    Double GetTickDuration() const override { return mTickDuration; }

    UInt32 mTicks = 0;
    Double mTickDuration;
};
} // namespace Vesk::Graph::Testing
