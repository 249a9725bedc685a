// Vesk::Util::Timeline: the clock behind every time line of the engine. It runs a time from a start time toward
// an end time, optionally repeats a loop section a number of times or endlessly, and can be started, paused,
// stopped and rewound. After every Process (once per logic tick, with the elapsed time) it tells what happened in
// that step: just started, just stopped, which times and loops were passed, and its public animation state.
//
// Loop indices: 0 is the lead-in from the start time to the loop start, 1 ... N the passes through the loop
// section, N + 1 the run-out from the loop end to the end time; an endless clock only counts up. When the loop
// start equals the loop end the whole range is the loop section. A clock whose end lies below its start runs
// backward. Nothing is validated: a time scale of 0 or below is the owner's to refuse. Held by value; allocates
// nothing, takes no lock.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class Timeline
{
public:
    // Internal states; the public animation state numbers paused 1.
    enum InternalState : SInt32
    {
        STOPPED = 0,
        STARTING = 1,
        RUNNING_FORWARD = 2,
        RUNNING_BACKWARD = 3,
        PAUSED = 4
    };

    Timeline() = default;
    Timeline(const Timeline&) = default;
    Timeline& operator=(const Timeline&) = default;
    virtual ~Timeline() = default;

    Float GetStartTime() const { return mStartTime; }
    void SetStartTime(Float time) { mStartTime = time; }
    Float GetEndTime() const { return mEndTime; }
    void SetEndTime(Float time) { mEndTime = time; }
    Float GetLoopStartTime() const { return mLoopStartTime; }
    void SetLoopStartTime(Float time) { mLoopStartTime = time; }
    Float GetLoopEndTime() const { return mLoopEndTime; }
    void SetLoopEndTime(Float time) { mLoopEndTime = time; }
    SInt32 GetStartLoop() const { return mStartLoop; }
    void SetStartLoop(SInt32 loop) { mStartLoop = loop; }
    // 0: no looping; N > 0: the loop section N times; negative: endless.
    SInt32 GetNumberOfLoops() const { return mNumberOfLoops; }
    void SetNumberOfLoops(SInt32 numberOfLoops) { mNumberOfLoops = numberOfLoops; }
    Float GetTimeScale() const { return mTimeScale; }
    void SetTimeScale(Float timeScale) { mTimeScale = timeScale; }
    Bool IsAutoRewindEnabled() const { return mAutoRewind; }
    void SetAutoRewindEnabled(Bool enabled) { mAutoRewind = enabled; }

    Float GetEffectiveLoopStartTime() const;
    Float GetEffectiveLoopEndTime() const;

    // Resumes a paused clock, otherwise starts it; time and loop stay. Always true.
    Bool Start();
    // These also set the times and put the clock at the start time and start loop.
    Bool Start(Float startTime, Float endTime);
    Bool Start(Float startTime, Float endTime, SInt32 numberOfLoops);
    Bool Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime, SInt32 numberOfLoops);
    // False when not starting or running.
    Bool Pause();
    // False when stopped already; rewinds with auto-rewind in both cases.
    Bool Stop();
    Bool Rewind();
    void Reset();
    void Reset(Float startTime);
    void SetCurrentTime(Double time);
    // Refused without loops, for a negative loop or beyond the run-out.
    Bool SetCurrentLoop(SInt32 loop);
    // One tick; true when the clock stepped.
    Bool Process(Double timeStep);

    Bool IsRunning() const { return mState >= STARTING && mState <= RUNNING_BACKWARD; }
    Bool IsPaused() const { return mState == PAUSED; }
    Bool IsStopped() const { return mState == STOPPED; }
    Bool IsOrWasRunning() const { return IsRunning() || mStopFlag; }
    Bool HasJustStarted() const { return mPreviousState == STARTING; }
    Bool HasJustStopped() const { return mStopFlag; }
    IEnums::AnimationState GetState() const { return static_cast<IEnums::AnimationState>(mAnimationState); }
    IEnums::AnimationState GetPreviousState() const
    {
        return static_cast<IEnums::AnimationState>(mPreviousAnimationState);
    }
    Double GetCurrentTime() const { return mCurrentTime; }
    Double GetPreviousTime() const { return mPreviousTime; }
    SInt32 GetCurrentLoop() const { return mCurrentLoop; }
    SInt32 GetPreviousLoop() const { return mPreviousLoop; }
    // |end time - current time|; loops are not counted.
    Double GetRemainingTime() const;
    SInt32 GetNumberOfRemainingLoops() const;
    // Events of the last step.
    Bool HasPassedTime(Float time) const;
    Bool HasCompletedLoop(SInt32 loop) const;

    static Float WrapTime(Float from, Float to, Float time);
    // For direction 2 (forward) from < time <= to, for 3 (backward) to <= time < from; false otherwise.
    static Bool IsTimeBetweenIncludingTo(Float from, Float time, Float to, SInt32 direction);
    // For direction 2 from <= time < to, for 3 to < time <= from; false otherwise.
    static Bool IsTimeBetweenIncludingFrom(Float from, Float time, Float to, SInt32 direction);

private:
    void Step(Double timeStep);
    void Finish(Double time);
    void KeepPrevious();

    Float mStartTime = 0.0f;
    Float mEndTime = 0.0f;
    Float mLoopStartTime = 0.0f;
    Float mLoopEndTime = 0.0f;
    SInt32 mStartLoop = 0;
    SInt32 mNumberOfLoops = 0;
    Float mTimeScale = 1.0f;
    Bool mAutoRewind = false;
    SInt32 mState = STOPPED;
    SInt32 mPreviousState = STOPPED;
    Bool mStopFlag = false;
    Double mCurrentTime = 0.0;
    SInt32 mCurrentLoop = 0;
    Double mPreviousTime = 0.0;
    SInt32 mPreviousLoop = 0;
    SInt32 mAnimationState = 0;
    SInt32 mPreviousAnimationState = 0;
};
} // namespace Vesk::Util
