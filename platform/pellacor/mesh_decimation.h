// Reduces a mesh to a face count with meshoptimizer's edge-collapse simplifier, which keeps the surface's shape and
// stops at or just below the count. It runs first with the texture seams held; where the seams stop it more than
// 1% above the count, it goes on with the corners joined by position (faces along a seam then take one side's
// texture coordinates); where the topology still stops it, the clustering simplifier takes over, its count
// searched for a result within 1% of the one asked.
#pragma once

#include "platform/pellacor/obj_mesh.h"

#include <cstddef>

namespace Pellacor
{
class MeshDecimation
{
public:
    // Leaves a mesh of at most `targetFaces` faces as it is. Returns the face count afterwards.
    static std::size_t Run(ObjMesh& mesh, std::size_t targetFaces);
};
} // namespace Pellacor
