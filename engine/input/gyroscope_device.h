// Vesk::Input::GyroscopeDevice: the device's rotation rate, turned by the device orientation, with the rate of the
// step before.
#pragma once

#include "engine/input/i_sensor_devices.h"
#include "engine/input/turned_sensor_device.h"

namespace Vesk::Input
{
class GyroscopeDevice final : public TurnedSensorDevice<IGyroscopeDevice>, public IGyroscope
{
public:
    GyroscopeDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration);

    void Update() override;

    Float GetRotationRateX() const override { return static_cast<Float>(mRate.x); }
    Float GetRotationRateY() const override { return static_cast<Float>(mRate.y); }
    Float GetRotationRateZ() const override { return static_cast<Float>(mRate.z); }
    void GetRotationRateVector(Math::Vector<Double>& rate) const override { rate = mRate; }
    void GetPreviousRotationRateVector(Math::Vector<Double>& rate) const override { rate = mPrevious; }

    void SetRotationRate(Float x, Float y, Float z) override;

private:
    Math::Vector<Double> mRate{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mPrevious{0.0, 0.0, 0.0, 0.0};
};
} // namespace Vesk::Input
