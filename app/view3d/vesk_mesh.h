// VeskMesh: the engine mesh resource of an item whose geometry the application computes itself (house walls, boxes,
// road surfaces). The mesh owns its arrays; the application writes positions, texture coordinates and indices
// straight into them through the pointers that the item's data record carries, sets the bounding box and then asks
// for normals and edge adjacency to be recomputed.
//
// One vertex buffer of 32-byte vertices (position, normal, texture coordinate: eight floats) and one 16-bit
// triangle list, with per-edge adjacency: for each index position 3t + k, the index position of the first triangle
// that uses the same edge in the opposite direction, or kNoNeighbour. The resource has no identifier, no package and
// no file bytes; it answers the engine's mesh interface from the arrays and every other mesh question with "none".
#pragma once

#include "engine/base/types.h"
#include "engine/resource/mesh.h"

#include <memory>

class VeskMesh : public Vesk::Resource::Mesh
{
public:
    static constexpr Vesk::UInt32 kFloatsPerVertex = 8;
    static constexpr Vesk::UInt32 kStride = kFloatsPerVertex * sizeof(float);
    static constexpr Vesk::UInt32 kPositionOffset = 0;
    static constexpr Vesk::UInt32 kNormalOffset = 12;
    static constexpr Vesk::UInt32 kTexCoordOffset = 24;
    static constexpr Vesk::UInt32 kNoNeighbour = 0xFFFFFFFFu;
    // The format codes that the mesh interface reports for this layout.
    static constexpr Vesk::UInt32 kVertexBufferFormat = 2;
    static constexpr Vesk::UInt32 kIndexBufferFlags = 7;

    // Zeroed vertices and indices, every adjacency entry kNoNeighbour, the bounding box at the origin.
    VeskMesh(Vesk::UInt32 vertexCount, Vesk::UInt32 indexCount);
    ~VeskMesh() override = default;

    // Its class record is the resource object's: no creator, no file form.
    const Vesk::Resource::ObjectClassInfo& GetClassInfo() const override;
    // Writes nothing: the mesh lives only as long as its item.
    Vesk::Bool CreateBinary(Vesk::Data& out) const override;

    virtual void SetBoundsMin(float x, float y, float z);
    virtual void SetBoundsMax(float x, float y, float z);
    // ComputeNormals when the first flag is set, then ComputeAdjacency when the second is.
    virtual void UpdateMesh(bool recomputeNormals, bool rebuildAdjacency);
    virtual float* GetVertexData();
    virtual Vesk::UInt16* GetIndexData();
    virtual Vesk::UInt32* GetAdjacencyData();
    // Each vertex normal becomes the normalised sum of the normalised face normals of the triangles that use it;
    // a face's normal points to the side from which its corners run clockwise, the side the scene draws.
    // Degenerate faces add nothing, so a vertex used only by them keeps a zero normal.
    virtual void ComputeNormals();
    // Triangles are neighbours across an edge when one uses it from a to b and the other from b to a; of several
    // triangles that use the same directed edge the first one counts.
    virtual void ComputeAdjacency();

    Vesk::UInt32 GetVertexCount() const { return mVertexCount; }
    Vesk::UInt32 GetIndexCount() const { return mIndexCount; }

    // The engine's mesh interface. Buffer and attribute numbers select buffer 0 whatever their value.
    Vesk::UInt32 GetNumberOfVertexBuffers() const override { return 1; }
    Vesk::UInt32 GetNumberOfVertices(Vesk::UInt32) const override { return mVertexCount; }
    Vesk::UInt32 GetNumberOfVertexAttributes(Vesk::UInt32) const override { return 3; }
    const Vesk::UInt8* GetVertexData(Vesk::UInt32) const override;
    Vesk::UInt32 GetVertexBufferMode(Vesk::UInt32) const override { return kVertexBufferFormat; }
    Vesk::UInt32 GetVertexStride(Vesk::UInt32) const override { return kStride; }
    Vesk::IEnums::AttributeItem GetVertexAttributeItem(Vesk::UInt32, Vesk::UInt32 i) const override;
    Vesk::IEnums::AttributeType GetVertexAttributeType(Vesk::UInt32, Vesk::UInt32 i) const override;
    Vesk::UInt32 GetVertexAttributeOffset(Vesk::UInt32, Vesk::UInt32 i) const override;
    Vesk::UInt32 GetNumberOfIndexBuffers() const override { return 1; }
    Vesk::UInt32 GetNumberOfIndices(Vesk::UInt32) const override { return mIndexCount; }
    const Vesk::UInt8* GetIndexData(Vesk::UInt32) const override;
    const Vesk::UInt8* GetAdjacencyIndexData(Vesk::UInt32) const override;
    Vesk::UInt32 GetIndexBufferMode(Vesk::UInt32) const override { return kIndexBufferFlags; }
    Vesk::IEnums::IndexType GetIndexType(Vesk::UInt32) const override { return Vesk::IEnums::IndexType::UINT16; }
    Vesk::IEnums::PrimitiveType GetPrimitiveType(Vesk::UInt32) const override
    {
        return Vesk::IEnums::PrimitiveType::TRIANGLES;
    }

private:
    Vesk::UInt32 mVertexCount;
    Vesk::UInt32 mIndexCount;
    std::unique_ptr<float[]> mVertices;
    std::unique_ptr<Vesk::UInt16[]> mIndices;
    std::unique_ptr<Vesk::UInt32[]> mAdjacency;
};
