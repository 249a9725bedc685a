// Vesk::Graph::ShadowVolume: the closed shadow volume of a triangle mesh for one light, as a stencil shadow pass
// draws it. The triangles that the faces setting chooses (those facing the light, those facing away from it, or
// all) are each turned to face the light: they form the near cap; their copies, pushed away from the light by the
// extrusion length, form the far cap, turned the other way; and every edge of the chosen set that two of them do
// not share in opposite directions gets a side quad between the caps. Vertices are matched by position, so a mesh
// that splits its vertices for normals or texture coordinates still gives a closed volume, and every volume faces
// outwards: a ray that enters it crosses a front face, one that leaves it a back face. Triangles seen edge-on from
// the light are left out: they add nothing to the shadow.
#pragma once

#include "engine/base/enums.h"

#include <vector>

namespace Vesk::Graph
{
// The mesh to extrude: positions as three floats at the start of each vertex, a triangle list of 16- or 32-bit
// indices.
struct ShadowVolumeSource
{
    const UInt8* mPositions = nullptr;
    UInt32 mStride = 0;
    UInt32 mNumberOfVertices = 0;
    const void* mIndices = nullptr;
    IEnums::IndexType mIndexType = IEnums::IndexType::UINT16;
    UInt32 mNumberOfIndices = 0;
};

// The light as the mesh sees it, in the mesh's own space: the direction a directional light travels, or the
// position of any other light.
struct ShadowVolumeLight
{
    Bool mDirectional = true;
    Float mVector[3] = {0.0f, -1.0f, 0.0f};
};

class ShadowVolume
{
public:
    // The most vertices and indices a volume of the source can need: two vertices per source vertex, and per
    // triangle its two caps and three side quads.
    static UInt32 GetMaxNumberOfVertices(const ShadowVolumeSource& source) { return 2 * source.mNumberOfVertices; }
    static UInt32 GetMaxNumberOfIndices(const ShadowVolumeSource& source) { return 24 * (source.mNumberOfIndices / 3); }

    // Rebuilds the volume. mirrored says that the mesh is drawn through a mirroring transform, which turns its
    // faces over. An index outside the vertices, an index type other than 16 or 32 bits or no positions leave the
    // volume empty and answer false; faces NONE or UNDEFINED give an empty volume.
    Bool Build(const ShadowVolumeSource& source, const ShadowVolumeLight& light, IEnums::PolygonFaces faces,
               Float extrusion, Bool mirrored);

    // Three floats per vertex: the near vertices, then as many far ones in the same order.
    const std::vector<Float>& GetPositions() const { return mPositions; }
    const std::vector<UInt32>& GetIndices() const { return mIndices; }
    UInt32 GetNumberOfVertices() const { return static_cast<UInt32>(mPositions.size() / 3); }
    UInt32 GetNumberOfTriangles() const { return static_cast<UInt32>(mIndices.size() / 3); }

private:
    Bool ReadSource(const ShadowVolumeSource& source);
    void Extrude(const ShadowVolumeLight& light, Float extrusion);

    // The source's triangles in indices of the matched positions.
    std::vector<UInt32> mTriangles;
    std::vector<Float> mPositions;
    std::vector<UInt32> mIndices;
};
} // namespace Vesk::Graph
