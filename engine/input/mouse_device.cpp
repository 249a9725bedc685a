#include "engine/input/mouse_device.h"

#include "engine/input/orientation_turn.h"

#include <algorithm>

namespace Vesk::Input
{
MouseDevice::MouseDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : DeviceBase(name, id), mOrientation(GetCombinedOrientation(appConfiguration)),
      mKeepUnclamped(IsUnclampedMousePositionEnabled(appConfiguration))
{
}

void MouseDevice::SetMouseEvent(SInt32 event, SInt32 button, Float x, Float y)
{
    Lock lock(*this);
    MarkChanged();
    if (button >= 0 && button < static_cast<SInt32>(kNumberOfButtons))
    {
        if (event == kButtonDown)
        {
            PressButtonState(mButtons[button]);
        }
        else if (event == kButtonUp)
        {
            ReleaseButtonState(mButtons[button]);
        }
        else if (event == kCancel)
        {
            for (ButtonStateRecord& record : mButtons)
            {
                ReleaseAllButtonState(record);
            }
        }
    }
    mPendingX = x;
    mPendingY = y;
}

void MouseDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    for (ButtonStateRecord& record : mButtons)
    {
        UpdateButtonState(record);
    }
    const Float clampedX = std::clamp(mPendingX, -1.0f, 1.0f);
    const Float clampedY = std::clamp(mPendingY, -1.0f, 1.0f);
    mInsideX = clampedX == mPendingX;
    mInsideY = clampedY == mPendingY;
    const Float x = mKeepUnclamped ? mPendingX : clampedX;
    const Float y = mKeepUnclamped ? mPendingY : clampedY;
    mPositionMoved = x != mLastX || y != mLastY;
    mLastX = x;
    mLastY = y;
    TurnByOrientation(mOrientation, x, y, mX, mY);
}

void MouseDevice::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    MarkChanged();
    mOrientation = GetCombinedOrientation(appConfiguration);
    mKeepUnclamped = IsUnclampedMousePositionEnabled(appConfiguration);
}
} // namespace Vesk::Input
