// Vesk::Input::AccelerometerDevice: the device's acceleration, turned by the device orientation for logic and
// also kept as the platform gave it.
#pragma once

#include "engine/input/i_sensor_devices.h"
#include "engine/input/turned_sensor_device.h"

namespace Vesk::Input
{
class AccelerometerDevice final : public TurnedSensorDevice<IAccelerometerDevice>, public IAccelerometer
{
public:
    AccelerometerDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration);

    void Update() override;

    Float GetAccelerationX() const override { return static_cast<Float>(mAcceleration.x); }
    Float GetAccelerationY() const override { return static_cast<Float>(mAcceleration.y); }
    Float GetAccelerationZ() const override { return static_cast<Float>(mAcceleration.z); }
    void GetAccelerationVector(Math::Vector<Double>& acceleration) const override { acceleration = mAcceleration; }
    void GetRawAccelerationVector(Math::Vector<Double>& acceleration) const override { acceleration = mRaw; }

    void SetAcceleration(Float x, Float y, Float z) override;

private:
    Math::Vector<Double> mAcceleration{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mRaw{0.0, 0.0, 0.0, 0.0};
};
} // namespace Vesk::Input
