// Vesk::Logic::Timeline: the logic layer's time line, a stepable that steps one time line clock by the logic
// state's tick duration and tells its app time line the new time after every step that moved it (and after
// Start with times, Rewind, Reset and a rewinding Stop).
#pragma once

#include "engine/logic/i_timeline.h"
#include "engine/logic/self_reference.h"
#include "engine/logic/stepable.h"
#include "engine/logic/util_timeline.h"

namespace Vesk::Logic
{
class Timeline : public ITimeline, public Stepable
{
public:
    Timeline() = default;

    void SetSelfReference(SharedPointerPrivate::CounterBase* counter) { mSelf.SetCounter(counter); }

    SharedPointer<IStepable> GetStepable() const override { return mSelf.Get<IStepable>(); }
    Bool SetAppTimeline(const SharedPointer<IAppTimeline>& appTimeline) override;
    void Update() override;
    // Both faces: the app stepable's OnReset, the clock's Reset, Update.
    void Reset() override;
    void Reset(Float startTime) override;
    Bool Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime, SInt32 numberOfLoops) override;
    Bool Start(Float startTime, Float endTime, SInt32 numberOfLoops) override;
    Bool Start(Float startTime, Float endTime) override;
    Bool Start() override { return mClock.Start(); }
    Bool Pause() override { return mClock.Pause(); }
    Bool Stop() override;
    Bool Rewind() override;
    void SetStartTime(Float time) override { mClock.SetStartTime(time); }
    Float GetStartTime() const override { return mClock.GetStartTime(); }
    void SetEndTime(Float time) override { mClock.SetEndTime(time); }
    Float GetEndTime() const override { return mClock.GetEndTime(); }
    void SetLoopStartTime(Float time) override { mClock.SetLoopStartTime(time); }
    Float GetLoopStartTime() const override { return mClock.GetLoopStartTime(); }
    void SetLoopEndTime(Float time) override { mClock.SetLoopEndTime(time); }
    Float GetLoopEndTime() const override { return mClock.GetLoopEndTime(); }
    void SetNumberOfLoops(SInt32 numberOfLoops) override { mClock.SetNumberOfLoops(numberOfLoops); }
    SInt32 GetNumberOfLoops() const override { return mClock.GetNumberOfLoops(); }
    void SetTimeScale(Float timeScale) override { mClock.SetTimeScale(timeScale); }
    Float GetTimeScale() const override { return mClock.GetTimeScale(); }
    void SetAutoRewindEnabled(Bool enabled) override { mClock.SetAutoRewindEnabled(enabled); }
    Bool IsAutoRewindEnabled() const override { return mClock.IsAutoRewindEnabled(); }
    Bool IsRunning() const override { return mClock.IsRunning(); }
    Bool IsPaused() const override { return mClock.IsPaused(); }
    Bool IsStopped() const override { return mClock.IsStopped(); }
    Bool HasJustStarted() const override { return mClock.HasJustStarted(); }
    Bool HasJustStopped() const override { return mClock.HasJustStopped(); }
    Bool IsOrWasRunning() const override { return mClock.IsOrWasRunning(); }
    Bool HasPassedTime(Float time) const override { return mClock.HasPassedTime(time); }
    Bool HasCompletedLoop(SInt32 loop) const override { return mClock.HasCompletedLoop(loop); }
    Double GetCurrentTime() const override { return mClock.GetCurrentTime(); }
    Double GetRemainingTime() const override { return mClock.GetRemainingTime(); }
    void SetCurrentTime(Double time) override { mClock.SetCurrentTime(time); }
    SInt32 GetCurrentLoop() const override { return mClock.GetCurrentLoop(); }
    SInt32 GetNumberOfRemainingLoops() const override { return mClock.GetNumberOfRemainingLoops(); }
    Bool SetCurrentLoop(SInt32 loop) override { return mClock.SetCurrentLoop(loop); }
    IEnums::AnimationState GetState() const override { return mClock.GetState(); }

    // Steps the clock while enabled and updates the app time line when it stepped.
    Bool ProcessTick(const IState* state) override;

private:
    Bool UpdatedWhen(Bool changed);

    SelfReference<Timeline> mSelf{this};
    Util::Timeline mClock;
    SharedPointer<IAppTimeline> mAppTimeline;
};
} // namespace Vesk::Logic
