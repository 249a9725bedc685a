// The angle units of the collision view's files, and the point at a length and angle from the origin.
#pragma once

#include "platform/kesmv/mv_transf.h"

#include <cmath>

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kGradZuRad = 0.017453292519943295;
inline constexpr double kRadZuGrad = 57.29577951308232;

inline MvPoint Polar(double length, double angle)
{
    return MvPoint{length * std::cos(angle), length * std::sin(angle)};
}
