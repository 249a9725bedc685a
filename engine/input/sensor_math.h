// Angle and rotation helpers for the sensor values: degree and radian conversion, wrapping an angle, the Euler
// angles of a rotation matrix and the rotation between two directions.
#pragma once

#include "engine/base/types.h"

#include <array>

namespace Vesk::Input
{
inline constexpr Double kPi = 3.14159265358979323846;

inline Double DegreesToRadians(Double degrees)
{
    return degrees * 0.017453292519943295;
}
inline Double RadiansToDegrees(Double radians)
{
    return radians * 57.29577951308232;
}
// Into -pi..pi.
Double WrapRadians(Double radians);

struct EulerAngles
{
    Float x = 0.0f;
    Float y = 0.0f;
    Float z = 0.0f;
};
// The angles of a rotation matrix given as its sixteen elements in storage order (row + 4 * column).
EulerAngles GetEulerAngles(const Float (&m)[16]);

// The rotation (sixteen elements in storage order) whose rows are the unit vectors h = b x a, g = f x h and
// f = a / |a|; the identity when a and b are (nearly) parallel.
std::array<Double, 16> MakeRotationFromVectors(const Double (&a)[3], const Double (&b)[3]);

// All three components exactly 0 (a not-a-number component is not zero).
Bool IsZeroVector(Double x, Double y, Double z);
} // namespace Vesk::Input
