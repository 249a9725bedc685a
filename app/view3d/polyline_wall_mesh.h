// The wall mesh that a 3D object builds along its 2D polyline: a box of the pen's width around every segment, each
// point at its own height on the terrain under it, closed by a cap at both ends, every face turned outward (the
// scene draws the side from which a face's corners run clockwise).
//
// Vertices are eight floats: the position in engine axes (2D x, height, minus 2D y), then 1 and four zeros; four
// vertices per point (outer and inner foot, inner and outer top). Indices are 16-bit.
#pragma once

#include "engine/base/types.h"

#include <array>
#include <vector>

class CGesMesh;

struct WallPoint
{
    double x = 0;
    double y = 0;
    double height = 0;
};

struct PolylineWallMesh
{
    std::vector<float> vertices;
    std::vector<Vesk::UInt16> indices;
    // The box around the vertices, always holding the origin.
    std::array<float, 3> boundsMin{};
    std::array<float, 3> boundsMax{};
};

inline constexpr int kPolylineWallVertexFloats = 8;

// The wall along the points (a closed polyline repeats its first point at the end) with half the wall's thickness
// to each side; `terrain` (may be null) gives the ground under each point. Empty for fewer than two points or more
// than 16-bit indices can address.
PolylineWallMesh BuildPolylineWallMesh(const std::vector<WallPoint>& points, double halfThickness,
                                       const CGesMesh* terrain);
