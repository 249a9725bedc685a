#include "engine/input/accelerometer_device.h"

#include "engine/input/orientation_turn.h"

namespace Vesk::Input
{
AccelerometerDevice::AccelerometerDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : DeviceBase(name, id), mOrientation(GetDeviceOrientation(appConfiguration))
{
}

void AccelerometerDevice::SetAcceleration(Float x, Float y, Float z)
{
    Lock lock(*this);
    MarkChanged();
    mPending = Math::Vector<Double>(x, y, z, 0.0);
}

void AccelerometerDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mRaw = mPending;
    mAcceleration = mPending;
    TurnByOrientation(mOrientation, mPending.x, mPending.y, mAcceleration.x, mAcceleration.y);
}

void AccelerometerDevice::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    MarkChanged();
    mOrientation = GetDeviceOrientation(appConfiguration);
}
} // namespace Vesk::Input
