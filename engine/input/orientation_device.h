// Vesk::Input::OrientationDevice: the orientation number the platform reports (numbers of 7 and above are dropped).
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_sensor_devices.h"

namespace Vesk::Input
{
class OrientationDevice final : public DeviceBase<IOrientationDevice>, public IOrientation
{
public:
    OrientationDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    SInt32 GetOrientationValue() const override { return mValue; }

    void SetOrientationValue(SInt32 value) override;

private:
    SInt32 mValue = 0;
    SInt32 mPendingValue = 0;
};
} // namespace Vesk::Input
