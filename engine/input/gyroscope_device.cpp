#include "engine/input/gyroscope_device.h"

namespace Vesk::Input
{
GyroscopeDevice::GyroscopeDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : TurnedSensorDevice(name, id, appConfiguration)
{
}

void GyroscopeDevice::SetRotationRate(Float x, Float y, Float z)
{
    SetPending(x, y, z);
}

void GyroscopeDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mPrevious = mRate;
    mRate = TurnPending();
}
} // namespace Vesk::Input
