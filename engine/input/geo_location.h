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
    // The initial great-circle course towards the other place, in degrees clockwise from north (0 up to 360).
    // Not the course turned by half a circle: that points away from the other place.
    Double GetBearingTo(const GeoLocation& other) const;
    // The place reached after the distance (metres) along the bearing (degrees), its longitude brought into
    // -180 up to 180. Not the longitude modulo 180 degrees: that puts a place past the date line, or any
    // place beyond 180 degrees east or west, on the wrong side of the earth.
    GeoLocation GetDestination(Double distance, Double bearing) const;

private:
    Double mLatitude = 0.0;
    Double mLongitude = 0.0;
    Double mAltitude = 0.0;
    Double mRadius = kEarthRadius;
};
} // namespace Vesk::Input
