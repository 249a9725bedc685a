// The engine clock (see i_clock.h). It reads the current time through System::Time::GetNow, so it runs on
// whatever clock source the process clock has (a virtual one in tests), and the tick limits from the engine
// configuration on every update.
#pragma once

#include "engine/core/i_clock.h"
#include "engine/core/i_engine_configuration.h"

#include <atomic>

namespace Vesk::Core
{
class Clock : public IClock
{
public:
    // The configuration is not owned and must outlive the clock.
    explicit Clock(const IEngineConfiguration* engineConfiguration);

    void SetMaxDeltaTime(const System::Time& maxDelta) override { mMaxDelta = maxDelta; }
    System::Time GetMaxDeltaTime() const override { return mMaxDelta; }
    void SetTimeScale(Double scale) override { mTimeScale = scale; }
    Double GetTimeScale() const override { return mTimeScale; }
    void SetSmoothingFactor(Double factor) override { mSmoothingFactor = factor; }
    Double GetSmoothingFactor() const override { return mSmoothingFactor; }
    void Start() override;
    void Stop() override;
    void Pause() override;
    void Continue() override;
    void SetFixedFrames(const System::Time& frameTime, UInt32 count) override;
    void Update() override;
    void ResetTotalTime() override { mTotalTime = System::Time(); }
    System::Time GetTotalTime() const override { return mTotalTime; }
    System::Time GetLastUpdateTime() const override { return mLastUpdateTime; }
    UInt32 GetNumberOfTicks() const override { return mTicksThisFrame; }
    UInt32 GetFrameCount() const override { return mFrameCount; }
    UInt32 GetTotalTickCount() const override { return mTotalTicks; }
    Double GetRealTotalSeconds() const override { return mRealTotal; }
    Double GetLogicTotalSeconds() const override { return mLogicTotal; }
    Double GetFrameDeltaSeconds() const override { return mFrameDelta; }
    Double GetTickDuration() const override { return mTickDuration; }

private:
    void ChooseTicks();
    void CatchUpTicks(UInt32 minTicks, UInt32 maxTicks, Double duration);
    void FitTicks(UInt32 minTicks, UInt32 maxTicks, Double minDuration, Double maxDuration);

    const IEngineConfiguration* mEngineConfiguration;
    System::Time mMaxDelta = System::Time::FromMilliSeconds(1000);
    System::Time mStartTime;
    System::Time mTotalTime;
    System::Time mLastUpdateTime;
    // The atomic values are read by the loader thread's trackers while the render thread updates the clock.
    std::atomic<UInt32> mTicksThisFrame{0};
    std::atomic<UInt32> mFrameCount{1};
    UInt32 mTotalTicks = 0;
    std::atomic<Double> mRealTotal{0.0};
    Double mLogicTotal = 0.0;
    std::atomic<Double> mFrameDelta{0.0};
    Double mTickDuration = 0.0;
    UInt64 mCurrentDelta = 0;
    UInt64 mPreviousDelta = 0;
    Double mTimeScale = 1.0;
    Double mSmoothingFactor = 0.1;
    Bool mRunning = false;
    Bool mPaused = false;
    System::Time mFixedFrameTime;
    UInt32 mFixedFrames = 0;
};
} // namespace Vesk::Core
