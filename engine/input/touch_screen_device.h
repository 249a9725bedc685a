// Vesk::Input::TouchScreenDevice: a touch screen that follows one touch. Positions arrive clamped to the screen
// and are turned by the combined orientation; a cancel drops the touch without a release. Its button queries
// answer for the touch whatever the button index, so every touch area's button counts for it.
#pragma once

#include "engine/input/button_state_record.h"
#include "engine/input/device_base.h"
#include "engine/input/i_pointer_devices.h"

namespace Vesk::Input
{
class TouchScreenDevice final : public DeviceBase<ITouchScreenDevice>, public IMouseButtons, public ITouchScreen
{
public:
    TouchScreenDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration);

    void Update() override;
    void ConfigChanged(const IAppConfiguration* appConfiguration) override;

    Bool IsTouchDown() const override { return mTouch.down; }
    Bool IsTouchCancelled() const override { return mCancelled; }
    Bool WasTouchPressed() const override { return mTouch.pressed; }
    Bool WasTouchReleased() const override { return mTouch.released; }
    Bool HasPositionChanged() const override { return mPositionMoved; }
    Float GetPositionX() const override { return mX; }
    Float GetPositionY() const override { return mY; }

    UInt32 GetNumberOfButtons() const override { return 1; }
    Bool IsButtonDown(UInt32) const override { return mTouch.down; }
    Bool WasButtonPressed(UInt32) const override { return mTouch.pressed; }
    Bool WasButtonReleased(UInt32) const override { return mTouch.released; }

    void SetTouchEvent(SInt32 event, Float x, Float y) override;

private:
    SInt32 mOrientation = 0;
    ButtonStateRecord mTouch;
    Bool mCancelled = false;
    Bool mPendingCancelled = false;
    Bool mPositionMoved = false;
    Float mX = 0.0f;
    Float mPendingX = 0.0f;
    Float mLastX = 0.0f;
    Float mY = 0.0f;
    Float mPendingY = 0.0f;
    Float mLastY = 0.0f;
};
} // namespace Vesk::Input
