// Vesk::Input::MotionDevice: a shake gesture: active while it lasts; when it ends logic sees one step with ended
// and not active.
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_sensor_devices.h"

namespace Vesk::Input
{
class MotionDevice final : public DeviceBase<IMotionDevice>, public IMotion
{
public:
    MotionDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    Bool IsActive() const override { return mActive; }
    Bool HasEnded() const override { return mEnded; }

    void SetMotionEvent(SInt32 event) override;

private:
    Bool mActive = false;
    Bool mPendingActive = false;
    Bool mEnded = false;
    Bool mPendingEnded = false;
};
} // namespace Vesk::Input
