#include "engine/logic/timeline.h"

#include "engine/logic/i_state.h"

namespace Vesk::Logic
{
Bool Timeline::SetAppTimeline(const SharedPointer<IAppTimeline>& appTimeline)
{
    if (!appTimeline)
    {
        return false;
    }
    mAppTimeline = appTimeline;
    return true;
}

void Timeline::Update()
{
    if (mAppTimeline)
    {
        mAppTimeline->OnTimeUpdate(mClock.GetCurrentTime());
    }
}

Bool Timeline::UpdatedWhen(Bool changed)
{
    if (changed)
    {
        Update();
    }
    return changed;
}

void Timeline::Reset()
{
    Stepable::Reset();
    mClock.Reset();
    Update();
}

void Timeline::Reset(Float startTime)
{
    mClock.Reset(startTime);
    Update();
}

Bool Timeline::Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime, SInt32 numberOfLoops)
{
    return UpdatedWhen(mClock.Start(startTime, endTime, loopStartTime, loopEndTime, numberOfLoops));
}

Bool Timeline::Start(Float startTime, Float endTime, SInt32 numberOfLoops)
{
    return UpdatedWhen(mClock.Start(startTime, endTime, numberOfLoops));
}

Bool Timeline::Start(Float startTime, Float endTime)
{
    return UpdatedWhen(mClock.Start(startTime, endTime));
}

Bool Timeline::Stop()
{
    const Bool stopped = mClock.Stop();
    if (stopped && mClock.IsAutoRewindEnabled())
    {
        Update();
    }
    return stopped;
}

Bool Timeline::Rewind()
{
    return UpdatedWhen(mClock.Rewind());
}

Bool Timeline::ProcessTick(const IState* state)
{
    const Bool result = Stepable::ProcessTick(state);
    if (IsEnabled() && state != nullptr)
    {
        UpdatedWhen(mClock.Process(state->GetCurrentTickDuration()));
    }
    return result;
}
} // namespace Vesk::Logic
