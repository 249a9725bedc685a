// Vesk::Input::LocationDevice: the geographic location the platform reports, with three extra values and an extra
// number that logic reads back unchanged.
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_sensor_devices.h"

namespace Vesk::Input
{
class LocationDevice final : public DeviceBase<ILocationDevice>, public ILocation
{
public:
    LocationDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    Double GetLatitude() const override { return mLocation.GetLatitude(); }
    Double GetLongitude() const override { return mLocation.GetLongitude(); }
    Double GetAltitude() const override { return mLocation.GetAltitude(); }
    void GetGeoLocation(GeoLocation& location) const override { location = mLocation; }
    Double GetExtraValue1() const override { return mExtra[0]; }
    Double GetExtraValue2() const override { return mExtra[1]; }
    Double GetExtraValue3() const override { return mExtra[2]; }
    SInt32 GetExtraNumber() const override { return mExtraNumber; }

    void SetLocation(Double latitude, Double longitude, Double altitude, Double extra1, Double extra2,
                     Double extra3) override;
    void SetExtraNumber(SInt32 number) override;

private:
    GeoLocation mLocation;
    Double mExtra[3] = {0.0, 0.0, 0.0};
    SInt32 mExtraNumber = 0;
    GeoLocation mPendingLocation;
    Double mPendingExtra[3] = {0.0, 0.0, 0.0};
    SInt32 mPendingExtraNumber = 0;
};
} // namespace Vesk::Input
