// The reconstruction library's one service: a point file (".e57" or ".xyz", either case) becomes a textured
// surface mesh.
//
// On success the OBJ file is written with its texture "<base>.png" and material file "<base>.mtl" beside it (the
// same folder and base name) and the answer is the number of triangles; on failure the answer is -1, one line
// with the reason goes to standard error, and no OBJ is left behind. `options` is reserved (callers pass 0);
// `vehicle` says whether the points are a vehicle scan or a terrain, which the reconstruction treats alike.
#pragma once

#include <string>

namespace Pyrolan
{
int ReconstructMesh(std::string pointFile, std::string objFile, int options, bool vehicle);
} // namespace Pyrolan
