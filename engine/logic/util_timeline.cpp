#include "engine/logic/util_timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vesk::Util
{
Float Timeline::GetEffectiveLoopStartTime() const
{
    return mLoopStartTime == mLoopEndTime ? mStartTime : mLoopStartTime;
}

Float Timeline::GetEffectiveLoopEndTime() const
{
    return mLoopStartTime == mLoopEndTime ? mEndTime : mLoopEndTime;
}

Bool Timeline::Start()
{
    // A clock paused before its first step has no running state to go back to: it starts.
    if (mState == PAUSED && mPreviousState != STOPPED)
    {
        mState = mPreviousState;
    }
    else
    {
        mState = STARTING;
    }
    mStopFlag = false;
    return true;
}

Bool Timeline::Start(Float startTime, Float endTime)
{
    mStartTime = startTime;
    mEndTime = endTime;
    mCurrentTime = startTime;
    mCurrentLoop = mStartLoop;
    return Start();
}

Bool Timeline::Start(Float startTime, Float endTime, SInt32 numberOfLoops)
{
    mNumberOfLoops = numberOfLoops;
    return Start(startTime, endTime);
}

Bool Timeline::Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime, SInt32 numberOfLoops)
{
    mLoopStartTime = loopStartTime;
    mLoopEndTime = loopEndTime;
    return Start(startTime, endTime, numberOfLoops);
}

Bool Timeline::Pause()
{
    if (!IsRunning())
    {
        return false;
    }
    mState = PAUSED;
    return true;
}

Bool Timeline::Stop()
{
    const Bool stopped = mState != STOPPED;
    if (stopped)
    {
        mState = STOPPED;
        mStopFlag = true;
    }
    if (mAutoRewind)
    {
        mCurrentTime = mStartTime;
        mCurrentLoop = mStartLoop;
    }
    return stopped;
}

Bool Timeline::Rewind()
{
    mCurrentTime = mStartTime;
    mCurrentLoop = mStartLoop;
    return true;
}

void Timeline::Reset()
{
    mState = STOPPED;
    mPreviousState = STOPPED;
    mStopFlag = false;
    mCurrentLoop = mStartLoop;
    mPreviousLoop = mStartLoop;
    mCurrentTime = mStartTime;
    mPreviousTime = mStartTime;
}

void Timeline::Reset(Float startTime)
{
    mStartTime = startTime;
    Reset();
}

void Timeline::SetCurrentTime(Double time)
{
    mCurrentTime = time;
    mPreviousTime = time;
}

Bool Timeline::SetCurrentLoop(SInt32 loop)
{
    if (mNumberOfLoops == 0 || loop < 0 || (mNumberOfLoops > 0 && loop > static_cast<SInt64>(mNumberOfLoops) + 1))
    {
        return false;
    }
    mCurrentLoop = loop;
    mPreviousLoop = loop;
    return true;
}

void Timeline::KeepPrevious()
{
    mPreviousTime = mCurrentTime;
    mPreviousLoop = mCurrentLoop;
    mPreviousAnimationState = mAnimationState;
    mPreviousState = mState;
}

Bool Timeline::Process(Double timeStep)
{
    if (IsRunning())
    {
        KeepPrevious();
        Step(timeStep);
        mAnimationState = (mState == RUNNING_FORWARD || mState == RUNNING_BACKWARD) ? mState : 0;
        return true;
    }
    if (mStopFlag)
    {
        KeepPrevious();
        mStopFlag = false;
    }
    mAnimationState = mState == PAUSED ? 1 : 0;
    return false;
}

void Timeline::Finish(Double time)
{
    mState = STOPPED;
    mStopFlag = true;
    mCurrentTime = time;
    if (mAutoRewind)
    {
        mCurrentTime = mStartTime;
        mCurrentLoop = mStartLoop;
    }
}

void Timeline::Step(Double timeStep)
{
    const Double delta = timeStep * static_cast<Double>(mTimeScale);
    const Float loopFrom = GetEffectiveLoopStartTime();
    const Float loopTo = GetEffectiveLoopEndTime();
    Float target = mEndTime;
    if (mNumberOfLoops != 0)
    {
        if (mCurrentLoop == 0)
        {
            if (loopFrom == mStartTime)
            {
                mCurrentLoop = 1;
                target = loopTo;
            }
            else
            {
                target = mLoopStartTime;
            }
        }
        else if (mCurrentLoop > 0)
        {
            target = (mNumberOfLoops > 0 && mCurrentLoop > mNumberOfLoops) ? mEndTime : loopTo;
        }
    }

    Bool met = false;
    if (mCurrentTime > target)
    {
        mCurrentTime -= delta;
        mState = RUNNING_BACKWARD;
        met = mCurrentTime <= target;
    }
    else
    {
        mCurrentTime += delta;
        mState = RUNNING_FORWARD;
        met = mCurrentTime >= target;
    }
    if (!met)
    {
        return;
    }
    if (mNumberOfLoops == 0)
    {
        Finish(target);
        return;
    }

    Float over = static_cast<Float>(std::fabs(mCurrentTime - static_cast<Double>(target)));
    const Float length = std::fabs(loopTo - loopFrom);
    // A step many loop sections long (a tiny section, a long pause) would overflow a loop count: the count of
    // whole loops stops at the largest loop index and the loop index never wraps.
    constexpr SInt32 kMostLoops = std::numeric_limits<SInt32>::max() - 1;
    const Double loops = length == 0.0f ? 0.0 : static_cast<Double>(over) / static_cast<Double>(length);
    const Bool countable = loops < static_cast<Double>(kMostLoops);
    const SInt32 wholeLoops = countable ? static_cast<SInt32>(loops) : kMostLoops;

    if (mNumberOfLoops < 0)
    {
        const SInt32 loop =
            static_cast<SInt32>(std::min<SInt64>(static_cast<SInt64>(mCurrentLoop) + wholeLoops, kMostLoops));
        over = countable ? over - static_cast<Float>(wholeLoops) * length : std::fmod(over, length);
        mCurrentLoop = loop + 1;
        mCurrentTime = WrapTime(loopFrom, loopTo, over);
        return;
    }

    SInt32 loop = mCurrentLoop;
    if (loop > mNumberOfLoops)
    {
        Finish(target);
        return;
    }
    if (loop < mNumberOfLoops)
    {
        if (wholeLoops != 0)
        {
            const SInt32 passed =
                static_cast<SInt32>(std::min<SInt64>(wholeLoops, static_cast<SInt64>(mNumberOfLoops) - loop));
            loop += passed;
            mCurrentLoop = loop;
            over -= static_cast<Float>(passed) * length;
        }
        if (length > over && loop < mNumberOfLoops)
        {
            mCurrentLoop = loop + 1;
            mCurrentTime = WrapTime(loopFrom, loopTo, over);
            return;
        }
    }
    if (loopTo != mEndTime && std::fabs(mEndTime - loopTo) > over)
    {
        // The run-out after the largest number of loops has no index of its own: it keeps the last loop's.
        mCurrentLoop = loop < std::numeric_limits<SInt32>::max() ? loop + 1 : loop;
        mCurrentTime = WrapTime(loopTo, mEndTime, over);
        return;
    }
    Finish(mEndTime);
}

Double Timeline::GetRemainingTime() const
{
    return std::fabs(static_cast<Double>(mEndTime) - mCurrentTime);
}

SInt32 Timeline::GetNumberOfRemainingLoops() const
{
    if (mNumberOfLoops < 0)
    {
        return -1;
    }
    // A start loop far below 0 (from a description) must not overflow the difference.
    const SInt64 remaining = static_cast<SInt64>(mNumberOfLoops) - mCurrentLoop;
    return static_cast<SInt32>(std::clamp<SInt64>(remaining, 0, std::numeric_limits<SInt32>::max()));
}

Bool Timeline::HasPassedTime(Float time) const
{
    if (mCurrentTime == mPreviousTime)
    {
        return false;
    }
    // The direction of the last step: a clock that stopped or paused since keeps answering for that step.
    const SInt32 direction = (mState == RUNNING_FORWARD || mState == RUNNING_BACKWARD) ? mState : mPreviousState;
    const Float previous = static_cast<Float>(mPreviousTime);
    const Float current = static_cast<Float>(mCurrentTime);
    if (mCurrentLoop <= mPreviousLoop)
    {
        return IsTimeBetweenIncludingTo(previous, time, current, direction);
    }
    const Float loopFrom = GetEffectiveLoopStartTime();
    const Float loopTo = GetEffectiveLoopEndTime();
    if (mPreviousLoop == 0)
    {
        return IsTimeBetweenIncludingTo(previous, time, loopFrom, mPreviousState) ||
               IsTimeBetweenIncludingTo(loopFrom, time, current, direction);
    }
    if (mPreviousLoop == mNumberOfLoops)
    {
        return IsTimeBetweenIncludingTo(previous, time, loopTo, mPreviousState) ||
               IsTimeBetweenIncludingTo(loopTo, time, current, direction);
    }
    return IsTimeBetweenIncludingTo(previous, time, loopTo, direction) ||
           IsTimeBetweenIncludingFrom(loopFrom, time, current, direction);
}

Bool Timeline::HasCompletedLoop(SInt32 loop) const
{
    return mPreviousLoop < mCurrentLoop && (loop < 0 || (mPreviousLoop <= loop && loop < mCurrentLoop));
}

Float Timeline::WrapTime(Float from, Float to, Float time)
{
    const Float span = to - from;
    if (span == 0.0f)
    {
        return from;
    }
    const Float rest = std::fmod(time, span);
    return span < 0.0f ? from - rest : from + rest;
}

Bool Timeline::IsTimeBetweenIncludingTo(Float from, Float time, Float to, SInt32 direction)
{
    if (direction == RUNNING_FORWARD)
    {
        return from < time && time <= to;
    }
    if (direction == RUNNING_BACKWARD)
    {
        return to <= time && time < from;
    }
    return false;
}

Bool Timeline::IsTimeBetweenIncludingFrom(Float from, Float time, Float to, SInt32 direction)
{
    if (direction == RUNNING_FORWARD)
    {
        return from <= time && time < to;
    }
    if (direction == RUNNING_BACKWARD)
    {
        return to < time && time <= from;
    }
    return false;
}
} // namespace Vesk::Util
