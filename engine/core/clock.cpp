#include "engine/core/clock.h"

namespace Vesk::Core
{
namespace
{
// A scaled or smoothed delta that is negative or not a number (a negative scale or factor) counts as no time;
// converting it to an unsigned count would be undefined.
UInt64 ToNanoSeconds(Double value)
{
    if (!(value > 0.0))
    {
        return 0;
    }
    if (value >= 18446744073709551615.0)
    {
        return ~0ull;
    }
    return static_cast<UInt64>(value);
}
} // namespace

Clock::Clock(const IEngineConfiguration* engineConfiguration) : mEngineConfiguration(engineConfiguration) {}

void Clock::Start()
{
    mStartTime = System::Time::GetNow();
    mLastUpdateTime = mStartTime;
    mRunning = true;
    mPaused = false;
    mTicksThisFrame = 0;
    mRealTotal = 0.0;
    mLogicTotal = 0.0;
    mFrameDelta = 0.0;
    mTickDuration = 0.0;
    mCurrentDelta = 0;
    mPreviousDelta = 0;
}

void Clock::Stop()
{
    mFrameDelta = 0.0;
    mCurrentDelta = 0;
    mPreviousDelta = 0;
    mRunning = false;
    mPaused = false;
}

void Clock::Pause()
{
    mPaused = true;
    mFrameDelta = 0.0;
    mCurrentDelta = 0;
    mPreviousDelta = 0;
}

void Clock::Continue()
{
    mPaused = false;
    mLastUpdateTime = System::Time::GetNow();
}

void Clock::SetFixedFrames(const System::Time& frameTime, UInt32 count)
{
    mFixedFrameTime = frameTime;
    mFixedFrames = count;
}

void Clock::Update()
{
    if (!mRunning)
    {
        return;
    }
    const System::Time now = System::Time::GetNow();
    mPreviousDelta = mCurrentDelta;
    mCurrentDelta = (now - mLastUpdateTime).GetTotalNanoSeconds();
    mLastUpdateTime = now;

    if (mTimeScale != 1.0)
    {
        mCurrentDelta = ToNanoSeconds(Double(mCurrentDelta) * mTimeScale);
    }
    if (mFixedFrames > 0)
    {
        --mFixedFrames;
        const UInt64 fixed = mFixedFrameTime.GetTotalNanoSeconds();
        if (fixed != 0)
        {
            mCurrentDelta = fixed;
        }
    }
    else if (mSmoothingFactor != 1.0)
    {
        mCurrentDelta =
            ToNanoSeconds((1.0 - mSmoothingFactor) * Double(mPreviousDelta) + mSmoothingFactor * Double(mCurrentDelta));
    }

    System::Time delta = System::Time::FromNanoSeconds(mCurrentDelta);
    if (delta > mMaxDelta)
    {
        delta = mMaxDelta;
    }
    mTotalTime += delta;
    ++mFrameCount;

    // The totals take the ticks of the frame that has just been run.
    mTotalTicks += mTicksThisFrame;
    mFrameDelta = delta.GetSecondsDouble();
    mRealTotal += mFrameDelta;
    mLogicTotal += Double(mTicksThisFrame) * mTickDuration;

    if (mPaused)
    {
        mTickDuration = 0.0;
        mTicksThisFrame = 0;
        return;
    }
    ChooseTicks();
}

void Clock::ChooseTicks()
{
    const UInt32 minTicks = mEngineConfiguration->GetMinTickCount();
    const UInt32 maxTicks = mEngineConfiguration->GetMaxTickCount();
    const Double maxDuration = mEngineConfiguration->GetMaxTickDuration();
    // A range whose minimum lies above its maximum has no duration in it; it is read as its maximum alone, so no
    // tick is ever longer than the maximum and the count follows real time as with a fixed duration.
    Double minDuration = mEngineConfiguration->GetMinTickDuration();
    if (minDuration > maxDuration)
    {
        minDuration = maxDuration;
    }

    if (minTicks == maxTicks)
    {
        mTicksThisFrame = minTicks;
        if (minDuration == maxDuration)
        {
            mTickDuration = minDuration;
            return;
        }
        // No ticks at all (a range of 0 to 0) leave nothing to divide among; the duration only has to be valid.
        mTickDuration = minTicks == 0 ? minDuration : mFrameDelta / Double(minTicks);
        if (mTickDuration < minDuration)
        {
            mTickDuration = minDuration;
        }
        else if (mTickDuration > maxDuration)
        {
            mTickDuration = maxDuration;
        }
        return;
    }
    if (minDuration == maxDuration)
    {
        CatchUpTicks(minTicks, maxTicks, minDuration);
        return;
    }
    FitTicks(minTicks, maxTicks, minDuration, maxDuration);
}

// Logic time follows real time in steps of a fixed duration. The count is clamped to the maximum afterwards, so
// counting stops there: a zero duration, which never catches up, thus gives the maximum instead of no end.
void Clock::CatchUpTicks(UInt32 minTicks, UInt32 maxTicks, Double duration)
{
    mTickDuration = duration;
    UInt64 ticks = 0;
    Double logic = mLogicTotal;
    // A gap that needs more than the maximum anyway is not counted out step by step.
    if (duration > 0.0 && (mRealTotal - logic) / duration > Double(maxTicks) + 1.0)
    {
        ticks = UInt64(maxTicks) + 1;
    }
    while (logic < mRealTotal && ticks <= maxTicks)
    {
        logic += duration;
        ++ticks;
    }
    if (ticks < minTicks)
    {
        ticks = minTicks;
    }
    else if (ticks > maxTicks)
    {
        ticks = maxTicks;
    }
    mTicksThisFrame = static_cast<UInt32>(ticks);
}

// The smallest count whose tick is no longer than the maximum duration.
void Clock::FitTicks(UInt32 minTicks, UInt32 maxTicks, Double minDuration, Double maxDuration)
{
    if (minTicks > maxTicks)
    {
        mTicksThisFrame = maxTicks;
        return;
    }
    UInt64 ticks = minTicks;
    // Counts that cannot end the trying are passed over. Every count below delta / maxDuration gives a tick longer
    // than the maximum, so trying starts there. Without a positive maximum (zero, negative or not a number) no tick
    // of a frame that has time fits, and only a tick below the minimum ends the trying: first at delta / minDuration,
    // or never, which leaves the maximum count.
    Double tooFew = 0.0;
    if (maxDuration > 0.0)
    {
        tooFew = mFrameDelta / maxDuration;
    }
    else if (mFrameDelta > 0.0)
    {
        tooFew = minDuration > 0.0 ? mFrameDelta / minDuration : Double(maxTicks);
    }
    if (tooFew > Double(ticks))
    {
        ticks = tooFew > Double(maxTicks) ? UInt64(maxTicks) : UInt64(tooFew);
    }
    for (; ticks <= maxTicks; ++ticks)
    {
        // Zero ticks fit only a frame without time.
        if (ticks == 0)
        {
            if (mFrameDelta > 0.0)
            {
                continue;
            }
            mTickDuration = 0.0;
        }
        else
        {
            mTickDuration = mFrameDelta / Double(ticks);
        }
        if (mTickDuration < minDuration)
        {
            mTickDuration = minDuration;
            break;
        }
        if (mTickDuration <= maxDuration)
        {
            break;
        }
    }
    mTicksThisFrame = static_cast<UInt32>(ticks > maxTicks ? maxTicks : ticks);
    if (mTickDuration > maxDuration)
    {
        mTickDuration = maxDuration;
    }
}
} // namespace Vesk::Core
