// The points that the reconstruction works on: positions in the file's units and axes (z up), and a colour per
// point when the file had one.
#pragma once

#include <cstdint>
#include <vector>

namespace Pyrolan
{
struct CloudPoint
{
    double x = 0;
    double y = 0;
    double z = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const CloudPoint&) const = default;
};

struct PointCloud
{
    std::vector<CloudPoint> points;
    bool hasColour = false;
};
} // namespace Pyrolan
