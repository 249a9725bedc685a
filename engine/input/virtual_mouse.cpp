#include "engine/input/virtual_mouse.h"

#include "engine/base/enums.h"

namespace Vesk::Input
{
VirtualMouse::VirtualMouse() : DeviceBase(String("BuiltIn"), 0)
{
    for (UInt32 entry = 0; entry < kNumberOfEntries; ++entry)
    {
        mMapping[entry] = kNoButton;
    }
    mMapping[2] = static_cast<SInt32>(IEnums::MouseButton::RIGHT);
    mMapping[3] = static_cast<SInt32>(IEnums::MouseButton::LEFT);
    mMapping[4] = static_cast<SInt32>(IEnums::MouseButton::MIDDLE);
    for (UInt32 entry = 0; entry < kNumberOfEntries; ++entry)
    {
        mPendingMapping[entry] = mMapping[entry];
    }
}

Bool VirtualMouse::SetButtonMapping(SInt32 button, UInt32 entry)
{
    if (button < 0 || button > 4 || entry >= kNumberOfEntries)
    {
        return false;
    }
    mPendingMapping[entry] = button;
    return true;
}

Bool VirtualMouse::SetScaleX(Float scale)
{
    if (!(scale > 0.0f))
    {
        return false;
    }
    mPendingScaleX = scale;
    return true;
}

Bool VirtualMouse::SetScaleY(Float scale)
{
    if (!(scale > 0.0f))
    {
        return false;
    }
    mPendingScaleY = scale;
    return true;
}

void VirtualMouse::Update()
{
    Lock lock(*this);
    TakeChanged();
    mScaleX = mPendingScaleX;
    mScaleY = mPendingScaleY;
    for (UInt32 entry = 0; entry < kNumberOfEntries; ++entry)
    {
        mMapping[entry] = mPendingMapping[entry];
    }
}
} // namespace Vesk::Input
