#include "engine/input/touch_screen_device.h"

#include "engine/input/orientation_turn.h"

#include <algorithm>

namespace Vesk::Input
{
TouchScreenDevice::TouchScreenDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : DeviceBase(name, id), mOrientation(GetCombinedOrientation(appConfiguration))
{
}

void TouchScreenDevice::SetTouchEvent(SInt32 event, Float x, Float y)
{
    Lock lock(*this);
    MarkChanged();
    if (event == kTouchDown)
    {
        PressButtonState(mTouch);
    }
    else if (event == kTouchUp)
    {
        ReleaseButtonState(mTouch);
    }
    else if (event == kCancel)
    {
        mPendingCancelled = true;
    }
    mPendingX = std::clamp(x, -1.0f, 1.0f);
    mPendingY = std::clamp(y, -1.0f, 1.0f);
}

void TouchScreenDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mCancelled = mPendingCancelled;
    if (mCancelled)
    {
        mPendingCancelled = false;
        ClearButtonState(mTouch);
        mPositionMoved = false;
    }
    else
    {
        UpdateButtonState(mTouch);
        mPositionMoved = mPendingX != mLastX || mPendingY != mLastY;
        mLastX = mPendingX;
        mLastY = mPendingY;
    }
    TurnByOrientation(mOrientation, mPendingX, mPendingY, mX, mY);
}

void TouchScreenDevice::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    MarkChanged();
    mOrientation = GetCombinedOrientation(appConfiguration);
}
} // namespace Vesk::Input
