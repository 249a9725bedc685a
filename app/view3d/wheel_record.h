// One wheel of a vehicle or trailer in the 3D scene object: its position and four wheel values of the current step.
#pragma once

#include <array>

struct WheelRecord
{
    std::array<double, 3> Pos{};
    std::array<double, 4> Values{};
};
