#include "engine/logic/timeframe.h"

#include "engine/logic/i_state.h"

namespace Vesk::Logic
{
void Timeframe::Reset()
{
    Stepable::Reset();
    mCurrentTime = 0.0;
    mPreviousTime = 0.0;
    mRunning = false;
    mJustStopped = false;
}

void Timeframe::Start(Float endTime)
{
    mEndTime = endTime;
    Start();
}

void Timeframe::Start()
{
    mCurrentTime = 0.0;
    mPreviousTime = 0.0;
    mRunning = true;
    mJustStopped = false;
}

Bool Timeframe::SetCurrentTime(Float time)
{
    if (!mRunning || time > mEndTime)
    {
        return false;
    }
    mCurrentTime = time;
    mPreviousTime = time;
    return true;
}

Bool Timeframe::Stop()
{
    if (!mRunning)
    {
        return false;
    }
    mRunning = false;
    mJustStopped = true;
    mCurrentTime = mEndTime;
    return true;
}

Bool Timeframe::HasJustStarted() const
{
    return (mRunning || mJustStopped) && mPreviousTime == 0.0 && mCurrentTime > 0.0;
}

Bool Timeframe::HasPassedTime(Float time) const
{
    return mCurrentTime != mPreviousTime && mPreviousTime < time && time <= mCurrentTime;
}

Bool Timeframe::SetTimeScale(Float timeScale)
{
    mTimeScale = timeScale;
    return true;
}

Bool Timeframe::SetEndTime(Float endTime)
{
    mEndTime = endTime;
    return true;
}

Bool Timeframe::ProcessTick(const IState* state)
{
    const Bool result = Stepable::ProcessTick(state);
    if (!IsEnabled())
    {
        return result;
    }
    if (mRunning)
    {
        mPreviousTime = mCurrentTime;
        const Double step = state != nullptr ? state->GetCurrentTickDuration() : 0.0;
        mCurrentTime += step * static_cast<Double>(mTimeScale);
        if (mCurrentTime >= mEndTime)
        {
            mCurrentTime = mEndTime;
            mRunning = false;
            mJustStopped = true;
        }
    }
    // The stop shows for one tick: the tick after it clears it.
    else if (mJustStopped)
    {
        mPreviousTime = mCurrentTime;
        mJustStopped = false;
    }
    return result;
}
} // namespace Vesk::Logic
