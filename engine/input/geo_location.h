// Vesk::Input::GeoLocation: a place on a sphere of the earth's mean radius, in degrees of latitude and longitude,
// with an altitude, and the great-circle arithmetic between two places (spherical law of cosines).
#pragma once

#include "engine/base/types.h"

namespace Vesk::Input
{
class GeoLocation
{
public:
    static constexpr Double kEarthRadius = 6371000.0;

    GeoLocation() = default;
    GeoLocation(Double latitude, Double longitude, Double altitude)
        : mLatitude(latitude), mLongitude(longitude), mAltitude(altitude)
    {
    }

    Double GetLatitude() const { return mLatitude; }
    Double GetLongitude() const { return mLongitude; }
    Double GetAltitude() const { return mAltitude; }
    Double GetRadius() const { return mRadius; }
    void Set(Double latitude, Double longitude, Double altitude)
    {
        mLatitude = latitude;
        mLongitude = longitude;
        mAltitude = altitude;
    }

    // Metres along the great circle, on this location's radius.
    Double GetDistanceTo(const GeoLocation& other) const;
    // The initial great-circle course wrapped into -pi..pi, plus pi, in degrees (0..360): the course turned by
    // half a circle.
    Double GetBearingTo(const GeoLocation& other) const;
    // The place reached after the distance (metres) along the bearing (degrees); the longitude is taken modulo pi
    // radians before it turns into degrees.
    GeoLocation GetDestination(Double distance, Double bearing) const;

private:
    Double mLatitude = 0.0;
    Double mLongitude = 0.0;
    Double mAltitude = 0.0;
    Double mRadius = kEarthRadius;
};
} // namespace Vesk::Input
