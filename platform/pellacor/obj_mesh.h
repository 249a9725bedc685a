// The mesh that the decimation program reads and writes: an OBJ file's positions, texture coordinates and normals,
// its faces split into triangles over unique corners (a corner is one position/texture/normal combination), and
// the material lines that the output keeps.
//
// Reading checks every index (1-based, or negative for "counted back from the last one read") against the entries
// read so far and fails with the line number; polygons of more than three corners become fans of triangles.
// All faces are simplified as one surface: the output keeps the "mtllib" line and the first "usemtl" line.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Pellacor
{
struct ObjCorner
{
    std::uint32_t position = 0;
    std::int64_t texcoord = -1; // -1: none
    std::int64_t normal = -1;
};

struct ObjMesh
{
    std::vector<double> positions; // x, y, z
    std::vector<double> texcoords; // u, v
    std::vector<double> normals;   // x, y, z
    std::vector<ObjCorner> corners;
    std::vector<std::uint32_t> triangles; // three corner numbers each
    std::string materialLibrary;          // the "mtllib" line, or empty
    std::string material;                 // the first "usemtl" line, or empty

    std::size_t FaceCount() const { return triangles.size() / 3; }
};

bool ReadObj(std::istream& in, ObjMesh& mesh, std::string& error);
// Writes only the entries that the triangles use, renumbered.
bool WriteObj(std::ostream& out, const ObjMesh& mesh);
} // namespace Pellacor
