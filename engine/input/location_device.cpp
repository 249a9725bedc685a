#include "engine/input/location_device.h"

namespace Vesk::Input
{
void LocationDevice::SetLocation(Double latitude, Double longitude, Double altitude, Double extra1, Double extra2,
                                 Double extra3)
{
    Lock lock(*this);
    MarkChanged();
    mPendingLocation.Set(latitude, longitude, altitude);
    mPendingExtra[0] = extra1;
    mPendingExtra[1] = extra2;
    mPendingExtra[2] = extra3;
}

void LocationDevice::SetExtraNumber(SInt32 number)
{
    Lock lock(*this);
    MarkChanged();
    mPendingExtraNumber = number;
}

void LocationDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mLocation = mPendingLocation;
    for (UInt32 i = 0; i < 3; ++i)
    {
        mExtra[i] = mPendingExtra[i];
    }
    mExtraNumber = mPendingExtraNumber;
}
} // namespace Vesk::Input
