// Reads a point file of text lines "x y z" or "x y z r g b" (blanks, tabs, commas or semicolons between the
// numbers, '.' as the decimal point). Empty lines and lines beginning with "#" or "//" are skipped. Every point
// line must have as many numbers as the first one (3 or 6); colours are 0..255. Any other line fails the read.
#pragma once

#include "platform/pyrolan/point_cloud.h"

#include <istream>
#include <string>

namespace Pyrolan
{
class XyzReader
{
public:
    static bool Read(std::istream& in, PointCloud& cloud, std::string& error);
    static bool ReadFile(const std::string& path, PointCloud& cloud, std::string& error);
};
} // namespace Pyrolan
