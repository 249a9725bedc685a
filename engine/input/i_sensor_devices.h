// The sensor devices of a handheld platform: accelerometer, gyroscope, heading (compass), device orientation,
// motion (shake) and geographic location. Logic interfaces in Vesk::Input, platform interfaces in Vesk. The
// accelerometer, gyroscope and heading turn x and y by the app configuration's device orientation (2: (-y, x),
// 4: (-x, -y), 8: (y, -x)); z never turns.
#pragma once

#include "engine/base/vector.h"
#include "engine/input/geo_location.h"
#include "engine/input/i_device.h"

namespace Vesk::Input
{
class IAccelerometerDevice : public IDevice
{
public:
    virtual Float GetAccelerationX() const = 0;
    virtual Float GetAccelerationY() const = 0;
    virtual Float GetAccelerationZ() const = 0;
    virtual void GetAccelerationVector(Math::Vector<Double>& acceleration) const = 0;
    // As the platform gave it, not turned.
    virtual void GetRawAccelerationVector(Math::Vector<Double>& acceleration) const = 0;
};

class IGyroscopeDevice : public IDevice
{
public:
    virtual Float GetRotationRateX() const = 0;
    virtual Float GetRotationRateY() const = 0;
    virtual Float GetRotationRateZ() const = 0;
    virtual void GetRotationRateVector(Math::Vector<Double>& rate) const = 0;
    // The turned rate of the step before.
    virtual void GetPreviousRotationRateVector(Math::Vector<Double>& rate) const = 0;
};

// Angles in degrees.
class IHeadingDevice : public IDevice
{
public:
    virtual Double GetHeadingX() const = 0;
    virtual Double GetHeadingY() const = 0;
    virtual Double GetHeadingZ() const = 0;
    virtual void GetHeadingVector(Math::Vector<Double>& heading) const = 0;
    virtual Double GetHeadingAngle() const = 0;
    virtual Double GetSecondHeadingAngle() const = 0;
    virtual void GetRawHeadingVector(Math::Vector<Double>& heading) const = 0;
    virtual Double GetRawHeadingAngle() const = 0;
    virtual Double GetRawSecondHeadingAngle() const = 0;
};

class IOrientationDevice : public IDevice
{
public:
    virtual SInt32 GetOrientationValue() const = 0;
};

// A shake: active while it lasts, then one step with ended and not active.
class IMotionDevice : public IDevice
{
public:
    virtual Bool IsActive() const = 0;
    virtual Bool HasEnded() const = 0;
};

class ILocationDevice : public IDevice
{
public:
    virtual Double GetLatitude() const = 0;
    virtual Double GetLongitude() const = 0;
    virtual Double GetAltitude() const = 0;
    virtual void GetGeoLocation(GeoLocation& location) const = 0;
    // Values the platform adds to a location, handed to logic unchanged.
    virtual Double GetExtraValue1() const = 0;
    virtual Double GetExtraValue2() const = 0;
    virtual Double GetExtraValue3() const = 0;
    virtual SInt32 GetExtraNumber() const = 0;
};
} // namespace Vesk::Input

namespace Vesk
{
class IAccelerometer
{
public:
    virtual void SetAcceleration(Float x, Float y, Float z) = 0;
    virtual ~IAccelerometer() = default;
};

class IGyroscope
{
public:
    virtual void SetRotationRate(Float x, Float y, Float z) = 0;
    virtual ~IGyroscope() = default;
};

class IHeading
{
public:
    virtual void SetHeading(Double x, Double y, Double z, Double angle, Double secondAngle) = 0;
    virtual ~IHeading() = default;
};

class IOrientation
{
public:
    // Numbers of 7 and above are dropped (the device still reports a change).
    virtual void SetOrientationValue(SInt32 value) = 0;
    virtual ~IOrientation() = default;
};

class IMotion
{
public:
    // Events: 1 began, 2 ended, 3 cancelled (ends it too); any other event only marks a change.
    static constexpr SInt32 kBegan = 1;
    static constexpr SInt32 kEnded = 2;
    static constexpr SInt32 kCancelled = 3;
    virtual void SetMotionEvent(SInt32 event) = 0;
    virtual ~IMotion() = default;
};

class ILocation
{
public:
    // The location's radius stays the earth's.
    virtual void SetLocation(Double latitude, Double longitude, Double altitude, Double extra1, Double extra2,
                             Double extra3) = 0;
    virtual void SetExtraNumber(SInt32 number) = 0;
    virtual ~ILocation() = default;
};
} // namespace Vesk
