// Writes a reconstructed surface as an OBJ file with a PNG texture and the material file that names it, all three
// with the OBJ's folder and base name ("<base>.obj", "<base>.mtl", "<base>.png").
//
// The texture is an atlas of small square cells, one per triangle: each cell holds its triangle's three point
// colours blended across it, and the triangle's texture coordinates sit on the cell's texel centres, so a
// filtered look-up never reaches a neighbour's cell. A cloud without colour gets a small grey texture.
#pragma once

#include "platform/pyrolan/point_cloud.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Pyrolan
{
class TexturedObjWriter
{
public:
    // Pixels per cell side.
    static constexpr int kCell = 4;

    static bool Write(const std::string& objPath, const PointCloud& cloud,
                      const std::vector<std::array<std::uint32_t, 3>>& triangles, std::string& error);
};
} // namespace Pyrolan
