// Vesk::Input::MouseDevice: a mouse with five buttons (IEnums::MouseButton) and an absolute position. The platform
// reports button events with the position; Update clamps the position to the screen (unless the app configuration
// keeps it unclamped), notes whether it lay inside, and turns it by the combined orientation.
#pragma once

#include "engine/input/button_state_record.h"
#include "engine/input/device_base.h"
#include "engine/input/i_pointer_devices.h"

namespace Vesk::Input
{
class MouseDevice final : public DeviceBase<IMouseDevice>, public IMouseButtons, public IMouse
{
public:
    static constexpr UInt32 kNumberOfButtons = 5;

    MouseDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration);

    void Update() override;
    void ConfigChanged(const IAppConfiguration* appConfiguration) override;

    Bool HasPositionChanged() const override { return mPositionMoved; }
    Float GetPositionX() const override { return mX; }
    Float GetPositionY() const override { return mY; }
    Bool IsPositionInsideX() const override { return mInsideX; }
    Bool IsPositionInsideY() const override { return mInsideY; }

    UInt32 GetNumberOfButtons() const override { return kNumberOfButtons; }
    Bool IsButtonDown(UInt32 button) const override { return button < kNumberOfButtons && mButtons[button].down; }
    Bool WasButtonPressed(UInt32 button) const override
    {
        return button < kNumberOfButtons && mButtons[button].pressed;
    }
    Bool WasButtonReleased(UInt32 button) const override
    {
        return button < kNumberOfButtons && mButtons[button].released;
    }

    void SetMouseEvent(SInt32 event, SInt32 button, Float x, Float y) override;

private:
    SInt32 mOrientation = 0;
    Bool mKeepUnclamped = false;
    ButtonStateRecord mButtons[kNumberOfButtons];
    Bool mPositionMoved = false;
    Float mX = 0.0f;
    Float mPendingX = 0.0f;
    Float mLastX = 0.0f;
    Float mY = 0.0f;
    Float mPendingY = 0.0f;
    Float mLastY = 0.0f;
    Bool mInsideX = false;
    Bool mInsideY = false;
};
} // namespace Vesk::Input
