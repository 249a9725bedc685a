// Vesk::Input::RawMouseDevice: relative mouse motion and wheel notches. Each step shows the sums of the deltas
// since the step before, turned by the combined orientation.
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_pointer_devices.h"

namespace Vesk::Input
{
class RawMouseDevice final : public DeviceBase<IRawMouseDevice>, public IRawMouse
{
public:
    RawMouseDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration);

    void Update() override;
    void ConfigChanged(const IAppConfiguration* appConfiguration) override;

    SInt32 GetDeltaX() const override { return mDeltaX; }
    SInt32 GetDeltaY() const override { return mDeltaY; }
    SInt32 GetWheelDeltaX() const override { return mWheelX; }
    SInt32 GetWheelDeltaY() const override { return mWheelY; }

    void SetRawMouseEvent(SInt32 event, SInt32 x, SInt32 y) override;

private:
    SInt32 mOrientation = 0;
    SInt32 mPendingDeltaX = 0;
    SInt32 mPendingDeltaY = 0;
    SInt32 mDeltaX = 0;
    SInt32 mDeltaY = 0;
    SInt32 mPendingWheelX = 0;
    SInt32 mPendingWheelY = 0;
    SInt32 mWheelX = 0;
    SInt32 mWheelY = 0;
};
} // namespace Vesk::Input
