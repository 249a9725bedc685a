#include "engine/input/heading_device.h"

#include "engine/input/orientation_turn.h"

#include <cmath>

namespace Vesk::Input
{
namespace
{
Double TurnAngle(SInt32 orientation, Double angle)
{
    switch (orientation)
    {
    case 2:
        return std::fmod(angle + 90.0, 360.0);
    case 4:
        return std::fmod(angle + 180.0, 360.0);
    case 8:
        return std::fmod(angle + 270.0, 360.0);
    default:
        return angle;
    }
}
} // namespace

HeadingDevice::HeadingDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration)
    : DeviceBase(name, id), mOrientation(GetDeviceOrientation(appConfiguration))
{
}

void HeadingDevice::SetHeading(Double x, Double y, Double z, Double angle, Double secondAngle)
{
    Lock lock(*this);
    MarkChanged();
    mPendingVector = Math::Vector<Double>(x, y, z, 0.0);
    mPendingAngle = angle;
    mPendingSecondAngle = secondAngle;
}

void HeadingDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mRawVector = mPendingVector;
    mRawAngle = mPendingAngle;
    mRawSecondAngle = mPendingSecondAngle;
    mVector = mPendingVector;
    TurnByOrientation(mOrientation, mPendingVector.x, mPendingVector.y, mVector.x, mVector.y);
    mAngle = TurnAngle(mOrientation, mPendingAngle);
    mSecondAngle = TurnAngle(mOrientation, mPendingSecondAngle);
}

void HeadingDevice::ConfigChanged(const IAppConfiguration* appConfiguration)
{
    MarkChanged();
    mOrientation = GetDeviceOrientation(appConfiguration);
}
} // namespace Vesk::Input
