#include "engine/input/geo_location.h"

#include "engine/input/sensor_math.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Input
{
Double GeoLocation::GetDistanceTo(const GeoLocation& other) const
{
    const Double phi1 = DegreesToRadians(mLatitude);
    const Double phi2 = DegreesToRadians(other.mLatitude);
    const Double deltaLambda = DegreesToRadians(other.mLongitude - mLongitude);
    const Double cosine = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    // Rounding can carry the cosine of two nearby places just past 1, where acos has no value.
    return mRadius * std::acos(std::clamp(cosine, -1.0, 1.0));
}

Double GeoLocation::GetBearingTo(const GeoLocation& other) const
{
    const Double phi1 = DegreesToRadians(mLatitude);
    const Double phi2 = DegreesToRadians(other.mLatitude);
    const Double deltaLambda = DegreesToRadians(other.mLongitude - mLongitude);
    const Double theta =
        std::atan2(std::sin(deltaLambda) * std::cos(phi2),
                   std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda));
    const Double course = RadiansToDegrees(WrapRadians(theta));
    // A course a hair west of north would round up to 360 itself.
    const Double wrapped = course < 0.0 ? course + 360.0 : course;
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

GeoLocation GeoLocation::GetDestination(Double distance, Double bearing) const
{
    const Double delta = distance / mRadius;
    const Double theta = DegreesToRadians(bearing);
    const Double phi1 = DegreesToRadians(mLatitude);
    const Double lambda1 = DegreesToRadians(mLongitude);
    const Double phi2 =
        std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta));
    const Double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                                std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    return GeoLocation(RadiansToDegrees(phi2), RadiansToDegrees(WrapRadians(lambda2)), mAltitude);
}
} // namespace Vesk::Input
