// The sensor devices turned by the device orientation, the motion and orientation devices, the location, and the
// geographic and angle helpers against closed forms.
#include "engine/core/app_configuration.h"
#include "engine/input/accelerometer_device.h"
#include "engine/input/geo_location.h"
#include "engine/input/gyroscope_device.h"
#include "engine/input/heading_device.h"
#include "engine/input/location_device.h"
#include "engine/input/motion_device.h"
#include "engine/input/orientation_device.h"
#include "engine/input/sensor_math.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vesk::Input
{
namespace
{
const String kSensorName("sensor");

struct Oriented
{
    explicit Oriented(IEnums::Orientation orientation) { app.SetOrientationRotation(orientation); }
    Util::AppConfiguration app;
};

TEST(SensorDevicesTest, AccelerationTurnedByOrientation)
{
    struct Case
    {
        const char* what;
        IEnums::Orientation orientation;
        Double x, y;
    };
    using O = IEnums::Orientation;
    const Case cases[] = {
        {"not turned", O::DEFAULT, 1.0, 2.0},
        {"a quarter clockwise", O::ROTATE_90_CW, -2.0, 1.0},
        {"half a turn", O::ROTATE_180, -1.0, -2.0},
        {"a quarter counter-clockwise", O::ROTATE_90_CCW, 2.0, -1.0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Oriented configuration(c.orientation);
                                 AccelerometerDevice device(kSensorName, 1, &configuration.app);
                                 device.SetAcceleration(1.0f, 2.0f, 3.0f);
                                 device.Update();
                                 Math::Vector<Double> turned(0.0, 0.0, 0.0, 0.0);
                                 Math::Vector<Double> raw(0.0, 0.0, 0.0, 0.0);
                                 device.GetAccelerationVector(turned);
                                 device.GetRawAccelerationVector(raw);
                                 EXPECT_EQ(turned.x, c.x);
                                 EXPECT_EQ(turned.y, c.y);
                                 EXPECT_EQ(turned.z, 3.0);
                                 EXPECT_EQ(raw.x, 1.0);
                                 EXPECT_EQ(raw.y, 2.0);
                                 EXPECT_FLOAT_EQ(device.GetAccelerationX(), static_cast<Float>(c.x));
                             });
}

TEST(SensorDevicesTest, GyroscopeKeepsTheRateOfTheStepBefore)
{
    Oriented configuration(IEnums::Orientation::ROTATE_180);
    GyroscopeDevice device(kSensorName, 1, &configuration.app);
    device.SetRotationRate(1.0f, 2.0f, 3.0f);
    device.Update();
    device.SetRotationRate(4.0f, 5.0f, 6.0f);
    device.Update();
    Math::Vector<Double> previous(0.0, 0.0, 0.0, 0.0);
    device.GetPreviousRotationRateVector(previous);
    EXPECT_EQ(previous.x, -1.0);
    EXPECT_EQ(previous.y, -2.0);
    EXPECT_FLOAT_EQ(device.GetRotationRateY(), -5.0f);
}

TEST(SensorDevicesTest, HeadingAnglesTurnByQuarters)
{
    struct Case
    {
        const char* what;
        IEnums::Orientation orientation;
        Double angle;
        Double read;
    };
    using O = IEnums::Orientation;
    const Case cases[] = {
        {"a quarter turn wraps past 360", O::ROTATE_90_CW, 300.0, 30.0},
        {"not turned, not wrapped", O::DEFAULT, 400.0, 400.0},
        {"half a turn", O::ROTATE_180, 90.0, 270.0},
        {"three quarters keep a negative sign", O::ROTATE_90_CCW, -300.0, -30.0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Oriented configuration(c.orientation);
                                 HeadingDevice device(kSensorName, 1, &configuration.app);
                                 device.SetHeading(1.0, 0.0, 0.5, c.angle, c.angle);
                                 device.Update();
                                 EXPECT_DOUBLE_EQ(device.GetHeadingAngle(), c.read);
                                 EXPECT_DOUBLE_EQ(device.GetSecondHeadingAngle(), c.read);
                                 EXPECT_DOUBLE_EQ(device.GetRawHeadingAngle(), c.angle);
                                 EXPECT_DOUBLE_EQ(device.GetHeadingZ(), 0.5);
                             });
}

TEST(SensorDevicesTest, MotionEndsInOneStep)
{
    MotionDevice device(kSensorName, 1);
    device.SetMotionEvent(IMotion::kBegan);
    device.Update();
    EXPECT_TRUE(device.IsActive());
    device.SetMotionEvent(IMotion::kEnded);
    device.Update();
    EXPECT_FALSE(device.IsActive());
    EXPECT_TRUE(device.HasEnded());
    device.Update();
    EXPECT_FALSE(device.HasEnded());
    EXPECT_FALSE(device.IsActive());
}

TEST(SensorDevicesTest, OrientationNumbersFromSevenAreDropped)
{
    OrientationDevice device(kSensorName, 1);
    device.SetOrientationValue(4);
    device.Update();
    device.SetOrientationValue(7);
    device.Update();
    EXPECT_EQ(device.GetOrientationValue(), 4);
    EXPECT_TRUE(device.HasChanged());
}

TEST(SensorDevicesTest, LocationAndExtras)
{
    LocationDevice device(kSensorName, 1);
    GeoLocation location;
    device.GetGeoLocation(location);
    EXPECT_EQ(location.GetRadius(), 6371000.0);
    device.SetLocation(47.5, 8.25, 400.0, 1.0, 2.0, 3.0);
    device.SetExtraNumber(-7);
    EXPECT_EQ(device.GetLatitude(), 0.0);
    device.Update();
    EXPECT_EQ(device.GetLatitude(), 47.5);
    EXPECT_EQ(device.GetLongitude(), 8.25);
    EXPECT_EQ(device.GetAltitude(), 400.0);
    EXPECT_EQ(device.GetExtraValue3(), 3.0);
    EXPECT_EQ(device.GetExtraNumber(), -7);
}

TEST(GeoLocationTest, GreatCircleArithmetic)
{
    const GeoLocation start(10.0, 20.0, 5.0);
    // One degree along a meridian: the radius times pi / 180.
    EXPECT_NEAR(start.GetDistanceTo(GeoLocation(11.0, 20.0, 0.0)), 111194.93, 0.01);
    // The law of cosines loses about a decimetre to rounding at zero distance.
    EXPECT_NEAR(start.GetDistanceTo(start), 0.0, 0.5);
    const GeoLocation north = start.GetDestination(111194.93, 0.0);
    EXPECT_NEAR(north.GetLatitude(), 11.0, 1e-6);
    EXPECT_NEAR(north.GetLongitude(), 20.0, 1e-9);
    EXPECT_EQ(north.GetAltitude(), 5.0);
}

TEST(GeoLocationTest, BearingsPointTowardsTheOtherPlaceAndDestinationsStayOnTheirSideOfTheEarth)
{
    // The bearing is the course towards the other place, clockwise from north; along a parallel the great circle
    // starts a little towards the pole (closed form: atan2(sin 1 deg, sin 10 deg (1 - cos 1 deg)) = 89.9132 deg).
    struct Bearing
    {
        const char* what;
        GeoLocation to;
        Double degrees;
        Double tolerance;
    };
    const GeoLocation start(10.0, 20.0, 5.0);
    const Bearing bearings[] = {
        {"north along the meridian", GeoLocation(11.0, 20.0, 0.0), 0.0, 1e-9},
        {"east along the parallel", GeoLocation(10.0, 21.0, 0.0), 89.9132, 1e-4},
        {"south along the meridian", GeoLocation(9.0, 20.0, 0.0), 180.0, 1e-9},
        {"west along the parallel", GeoLocation(10.0, 19.0, 0.0), 270.0868, 1e-4},
    };
    TestSupport::ForEachCase(bearings,
                             [&](const Bearing& c) { EXPECT_NEAR(start.GetBearingTo(c.to), c.degrees, c.tolerance); });

    // Two degrees east along the equator from 179 degrees east crosses the date line to 179 degrees west.
    const Double twoDegrees = GeoLocation::kEarthRadius * 2.0 * kPi / 180.0;
    const GeoLocation across = GeoLocation(0.0, 179.0, 0.0).GetDestination(twoDegrees, 90.0);
    EXPECT_NEAR(across.GetLatitude(), 0.0, 1e-9);
    EXPECT_NEAR(across.GetLongitude(), -179.0, 1e-9);
    const GeoLocation back = GeoLocation(0.0, -179.0, 0.0).GetDestination(twoDegrees, 270.0);
    EXPECT_NEAR(back.GetLongitude(), 179.0, 1e-9);

    // A trip along a bearing ends where that bearing and that distance lead from the start.
    for (const Double bearing : {30.0, 120.0, 200.0, 300.0})
    {
        const GeoLocation end = start.GetDestination(2000000.0, bearing);
        EXPECT_NEAR(start.GetBearingTo(end), bearing, 1e-6) << bearing;
        EXPECT_NEAR(start.GetDistanceTo(end), 2000000.0, 1e-3) << bearing;
    }
}

TEST(SensorMathTest, AnglesAndRotations)
{
    EXPECT_DOUBLE_EQ(RadiansToDegrees(DegreesToRadians(123.0)), 123.0);
    struct Case
    {
        const char* what;
        Double in, out;
    };
    const Case wraps[] = {
        {"inside stays", 1.0, 1.0},
        {"a full turn more", 1.0 + 2.0 * kPi, 1.0},
        {"negative into range", -1.0, -1.0},
        {"just over pi wraps to the negative side", kPi + 0.5, -kPi + 0.5},
        {"three turns back", -6.0 * kPi - 0.25, -0.25},
    };
    TestSupport::ForEachCase(wraps, [](const Case& c) { EXPECT_NEAR(WrapRadians(c.in), c.out, 1e-12); });

    // A rotation by 30 degrees about z (column-major): m1 = sin, m5 = cos.
    const Float angle = 0.5235988f;
    const Float m[16] = {
        std::cos(angle), std::sin(angle), 0, 0, -std::sin(angle), std::cos(angle), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const EulerAngles euler = GetEulerAngles(m);
    EXPECT_NEAR(euler.x, 0.0f, 1e-6f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-6f);
    EXPECT_NEAR(euler.z, angle, 1e-6f);

    const Double a[3] = {0.0, 0.0, 2.0};
    const Double b[3] = {0.0, 1.0, 0.0};
    const auto r = MakeRotationFromVectors(a, b);
    // h = b x a = (2, 0, 0) -> (1, 0, 0); f = (0, 0, 1); g = f x h = (0, 1, 0).
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(r[5], 1.0);
    EXPECT_EQ(r[10], 1.0);
    EXPECT_EQ(r[15], 1.0);
    const Double parallel[3] = {0.0, 0.0, 3.0};
    const auto identity = MakeRotationFromVectors(a, parallel);
    EXPECT_EQ(identity[0], 1.0);
    EXPECT_EQ(identity[2], 0.0);

    EXPECT_TRUE(IsZeroVector(0.0, -0.0, 0.0));
    EXPECT_FALSE(IsZeroVector(0.0, NAN, 0.0));
}
} // namespace
} // namespace Vesk::Input
