// One wheel of a vehicle or trailer in the 3D scene object: its position, its model offset and its rolling angle at
// the current step.
#pragma once

#include <array>

struct WheelRecord
{
    std::array<double, 3> Pos{};
    // The model offset (x, y, z, centimetres) and a fourth value that lowers a trailer wheel.
    std::array<double, 4> Values{};
    double RollingAngle = 0; // degrees, 0 to 360

    bool operator==(const WheelRecord&) const = default;
};
