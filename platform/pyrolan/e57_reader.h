// Reads the points of the first scan of an E57 file: its cartesian coordinates (Float, Integer or ScaledInteger
// fields, bit-packed in the compressed-vector section) and, when the prototype has them, its red, green and blue
// values scaled to 0..255. The scan's pose, when present, is applied, so the points are in the file's common
// frame. Images, spherical coordinates, index packets and further scans are not read.
//
// Every header value, offset, length and count is checked against the file before use, and every page's checksum
// is verified: a damaged or hostile file fails with a reason and never reads outside the bytes. Points whose
// coordinates are not finite numbers, or whose cartesianInvalidState says they hold no position, are skipped.
#pragma once

#include "platform/pyrolan/point_cloud.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Pyrolan
{
class E57Reader
{
public:
    static bool Read(const std::uint8_t* bytes, std::size_t size, PointCloud& cloud, std::string& error);
    static bool ReadFile(const std::string& path, PointCloud& cloud, std::string& error);
};
} // namespace Pyrolan
