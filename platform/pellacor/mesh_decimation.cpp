#include "platform/pellacor/mesh_decimation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <meshoptimizer.h>

namespace Pellacor
{
namespace
{
bool WithinOnePercent(std::size_t faces, std::size_t target)
{
    const auto difference = static_cast<double>(faces > target ? faces - target : target - faces);
    return difference <= 0.01 * static_cast<double>(target);
}

// Simplifies indices[0, count) with the corners of equal position joined into one vertex. The joined mesh gets a
// vertex list of its own: the simplifier would take the corners left out of it, at the same positions, for seams
// and hold them. Answers the number of indices left in `indices`, which name corners of the mesh again.
std::size_t SimplifyJoined(std::vector<std::uint32_t>& indices, std::size_t count, const std::vector<float>& positions,
                           std::size_t targetIndices)
{
    constexpr std::size_t kStride = 3 * sizeof(float);
    const std::size_t cornerCount = positions.size() / 3;
    std::vector<std::uint32_t> joined(count);
    meshopt_generateShadowIndexBuffer(joined.data(), indices.data(), count, positions.data(), cornerCount, kStride,
                                      kStride);
    std::vector<std::uint32_t> remap(cornerCount);
    const std::size_t used = meshopt_optimizeVertexFetchRemap(remap.data(), joined.data(), count, cornerCount);
    std::vector<float> compact(used * 3);
    std::vector<std::uint32_t> cornerOf(used);
    for (std::size_t c = 0; c < cornerCount; ++c)
    {
        if (remap[c] != ~0u)
        {
            std::copy_n(&positions[3 * c], 3, &compact[3 * remap[c]]);
            cornerOf[remap[c]] = static_cast<std::uint32_t>(c);
        }
    }
    for (std::uint32_t& index : joined)
    {
        index = remap[index];
    }
    std::vector<std::uint32_t> simplified(count);
    const std::size_t kept = meshopt_simplify(simplified.data(), joined.data(), count, compact.data(), used, kStride,
                                              targetIndices, 1.0f, 0, nullptr);
    for (std::size_t i = 0; i < kept; ++i)
    {
        indices[i] = cornerOf[simplified[i]];
    }
    return kept;
}
} // namespace

std::size_t MeshDecimation::Run(ObjMesh& mesh, std::size_t targetFaces)
{
    if (mesh.FaceCount() <= targetFaces)
    {
        return mesh.FaceCount();
    }
    // The simplifier works on single-precision positions, one per corner.
    std::vector<float> positions(mesh.corners.size() * 3);
    for (std::size_t c = 0; c < mesh.corners.size(); ++c)
    {
        for (std::size_t k = 0; k < 3; ++k)
        {
            positions[3 * c + k] = static_cast<float>(mesh.positions[3 * mesh.corners[c].position + k]);
        }
    }
    const std::size_t count = mesh.triangles.size();
    const std::size_t cornerCount = mesh.corners.size();
    constexpr std::size_t kStride = 3 * sizeof(float);
    constexpr float kAnyError = 1.0f; // the whole extent of the mesh: the face count alone decides
    std::vector<std::uint32_t> result(count);
    std::size_t kept = meshopt_simplify(result.data(), mesh.triangles.data(), count, positions.data(), cornerCount,
                                        kStride, 3 * targetFaces, kAnyError, 0, nullptr);
    if (kept / 3 > targetFaces && !WithinOnePercent(kept / 3, targetFaces))
    {
        // Texture seams stopped it (at worst every edge is one, as in a texture atlas of single triangles): go on
        // with corners joined by position, so the faces along a seam take one side's texture coordinates.
        kept = SimplifyJoined(result, kept, positions, 3 * targetFaces);
    }
    if (kept / 3 > targetFaces && !WithinOnePercent(kept / 3, targetFaces))
    {
        // The topology itself stops it (faces that share no edge): cluster the positions, searching the
        // clustering simplifier's count for a result within 1% (its result only roughly follows the count).
        const std::vector<std::uint32_t> input(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(kept));
        std::size_t low = 0;
        std::size_t high = 2 * 3 * targetFaces;
        std::vector<std::uint32_t> trial(input.size());
        const auto distance = [&](std::size_t indices)
        { return std::llabs(static_cast<long long>(indices / 3) - static_cast<long long>(targetFaces)); };
        for (int step = 0; step < 24 && low <= high; ++step)
        {
            const std::size_t ask = (low + high) / 2 / 3 * 3;
            const std::size_t got = meshopt_simplifySloppy(trial.data(), input.data(), input.size(), positions.data(),
                                                           cornerCount, kStride, ask, kAnyError, nullptr);
            if (got > 0 && distance(got) < distance(kept))
            {
                kept = got;
                std::copy(trial.begin(), trial.begin() + static_cast<std::ptrdiff_t>(got), result.begin());
            }
            if (WithinOnePercent(got / 3, targetFaces))
            {
                break;
            }
            if (got / 3 > targetFaces)
            {
                high = ask > 3 ? ask - 3 : 0;
            }
            else
            {
                low = ask + 3;
            }
        }
    }
    result.resize(kept);
    mesh.triangles = std::move(result);
    return mesh.FaceCount();
}
} // namespace Pellacor
