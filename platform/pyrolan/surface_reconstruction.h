// The surface through a point cloud, made by CGAL's advancing-front surface reconstruction: it chooses triangles
// of the points' 3D Delaunay triangulation, so every corner is a measured point (nothing is smoothed away or
// invented between the measurements), it needs no normals (laser scans and XYZ files seldom carry them) and it
// keeps open surfaces open (a terrain patch stays a patch instead of being closed into a solid).
//
// CGAL's headers are heavy: they are included by the one source file of this class and by nothing else.
#pragma once

#include "platform/pyrolan/point_cloud.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Pyrolan
{
class SurfaceReconstruction
{
public:
    // Triangles as index triples into cloud.points; empty when no surface could be found (fewer than four points,
    // all points in one plane).
    static std::vector<std::array<std::uint32_t, 3>> Run(const PointCloud& cloud);
};
} // namespace Pyrolan
