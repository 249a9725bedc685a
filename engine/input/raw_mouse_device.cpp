#include "engine/input/raw_mouse_device.h"

#include "engine/input/orientation_turn.h"

namespace Vesk::Input
{
namespace
{
// The deltas are sums of what the platform reports; a flood of events saturates instead of wrapping round. The
// range is symmetric: turning by the orientation negates a sum, and the most negative integer has no negation.
SInt32 AddSaturated(SInt32 sum, SInt32 delta)
{
    const SInt64 total = static_cast<SInt64>(sum) + delta;
    if (total > 0x7FFFFFFF)
    {
        return 0x7FFFFFFF;
    }
    if (total < -0x7FFFFFFF)
    {
        return -0x7FFFFFFF;
    }
    return static_cast<SInt32>(total);
}
} // namespace

RawMouseDevice::RawMouseDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : DeviceBase(name, id), mOrientation(GetCombinedOrientation(appConfiguration))
{
}

void RawMouseDevice::SetRawMouseEvent(SInt32 event, SInt32 x, SInt32 y)
{
    Lock lock(*this);
    MarkChanged();
    if (event == kMotion)
    {
        mPendingDeltaX = AddSaturated(mPendingDeltaX, x);
        mPendingDeltaY = AddSaturated(mPendingDeltaY, y);
    }
    else if (event == kWheel)
    {
        mPendingWheelX = AddSaturated(mPendingWheelX, x);
        mPendingWheelY = AddSaturated(mPendingWheelY, y);
    }
}

void RawMouseDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    TurnByOrientation(mOrientation, mPendingDeltaX, mPendingDeltaY, mDeltaX, mDeltaY);
    TurnByOrientation(mOrientation, mPendingWheelX, mPendingWheelY, mWheelX, mWheelY);
    mPendingDeltaX = 0;
    mPendingDeltaY = 0;
    mPendingWheelX = 0;
    mPendingWheelY = 0;
}

void RawMouseDevice::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    MarkChanged();
    mOrientation = GetCombinedOrientation(appConfiguration);
}
} // namespace Vesk::Input
