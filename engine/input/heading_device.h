// Vesk::Input::HeadingDevice: a compass: a heading vector and two heading angles (degrees), turned by the device
// orientation for logic (the angles by a quarter turn each, 90 degrees, modulo 360 with the sign kept) and also
// kept as the platform gave them.
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_sensor_devices.h"

namespace Vesk::Input
{
class HeadingDevice final : public DeviceBase<IHeadingDevice>, public IHeading
{
public:
    HeadingDevice(const String& name, SInt32 id, const IAppConfiguration* appConfiguration);

    void Update() override;
    void ConfigChanged(const IAppConfiguration* appConfiguration) override;

    Double GetHeadingX() const override { return mVector.x; }
    Double GetHeadingY() const override { return mVector.y; }
    Double GetHeadingZ() const override { return mVector.z; }
    void GetHeadingVector(Math::Vector<Double>& heading) const override { heading = mVector; }
    Double GetHeadingAngle() const override { return mAngle; }
    Double GetSecondHeadingAngle() const override { return mSecondAngle; }
    void GetRawHeadingVector(Math::Vector<Double>& heading) const override { heading = mRawVector; }
    Double GetRawHeadingAngle() const override { return mRawAngle; }
    Double GetRawSecondHeadingAngle() const override { return mRawSecondAngle; }

    void SetHeading(Double x, Double y, Double z, Double angle, Double secondAngle) override;

private:
    SInt32 mOrientation = 0;
    Math::Vector<Double> mVector{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mRawVector{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mPendingVector{0.0, 0.0, 0.0, 0.0};
    Double mAngle = 0.0;
    Double mRawAngle = 0.0;
    Double mPendingAngle = 0.0;
    Double mSecondAngle = 0.0;
    Double mRawSecondAngle = 0.0;
    Double mPendingSecondAngle = 0.0;
};
} // namespace Vesk::Input
