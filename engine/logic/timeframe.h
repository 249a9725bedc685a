// Vesk::Logic::Timeframe: a one-shot stopwatch stepable. Each tick while enabled and running it advances by the
// state's tick duration times its time scale and stops at its end time; the stop is visible (HasJustStopped) for
// exactly the tick in which it happened, or, after Stop, until the next tick.
#pragma once

#include "engine/logic/i_timeframe.h"
#include "engine/logic/self_reference.h"
#include "engine/logic/stepable.h"

namespace Vesk::Logic
{
class Timeframe final : public ITimeframe, public Stepable
{
public:
    Timeframe() = default;

    void SetSelfReference(SharedPointerPrivate::CounterBase* counter) { mSelf.SetCounter(counter); }

    SharedPointer<IStepable> GetStepable() const override { return mSelf.Get<IStepable>(); }
    // Both faces: the app stepable's OnReset, then stopped at time 0.
    void Reset() override;
    void Start(Float endTime) override;
    void Start() override;
    Bool SetCurrentTime(Float time) override;
    Bool Stop() override;
    Bool IsRunning() const override { return mRunning; }
    Bool HasJustStarted() const override;
    Bool HasJustStopped() const override { return mJustStopped; }
    Bool IsOrWasRunning() const override { return mRunning || mJustStopped; }
    Bool HasPassedTime(Float time) const override;
    Bool SetTimeScale(Float timeScale) override;
    Float GetTimeScale() const override { return mTimeScale; }
    Bool SetEndTime(Float endTime) override;
    Float GetEndTime() const override { return mEndTime; }
    Double GetCurrentTime() const override { return mCurrentTime; }
    Double GetRemainingTime() const override { return static_cast<Double>(mEndTime) - mCurrentTime; }

    Bool ProcessTick(const IState* state) override;

private:
    SelfReference<Timeframe> mSelf{this};
    Float mTimeScale = 1.0f;
    Float mEndTime = 0.0f;
    Bool mRunning = false;
    Bool mJustStopped = false;
    Double mCurrentTime = 0.0;
    Double mPreviousTime = 0.0;
};
} // namespace Vesk::Logic
