#include "engine/input/gyroscope_device.h"

#include "engine/input/orientation_turn.h"

namespace Vesk::Input
{
GyroscopeDevice::GyroscopeDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : DeviceBase(name, id), mOrientation(GetDeviceOrientation(appConfiguration))
{
}

void GyroscopeDevice::SetRotationRate(Float x, Float y, Float z)
{
    Lock lock(*this);
    MarkChanged();
    mPending = Math::Vector<Double>(x, y, z, 0.0);
}

void GyroscopeDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mPrevious = mRate;
    mRate = mPending;
    TurnByOrientation(mOrientation, mPending.x, mPending.y, mRate.x, mRate.y);
}

void GyroscopeDevice::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    MarkChanged();
    mOrientation = GetDeviceOrientation(appConfiguration);
}
} // namespace Vesk::Input
