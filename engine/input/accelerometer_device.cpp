#include "engine/input/accelerometer_device.h"

namespace Vesk::Input
{
AccelerometerDevice::AccelerometerDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : TurnedSensorDevice(name, id, appConfiguration)
{
}

void AccelerometerDevice::SetAcceleration(Float x, Float y, Float z)
{
    SetPending(x, y, z);
}

void AccelerometerDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mRaw = GetPending();
    mAcceleration = TurnPending();
}
} // namespace Vesk::Input
