// Vesk::Resource::Mesh: the resource class of every mesh. It answers every IMesh operation as a mesh without that
// part does (0, null, CUSTOM; one surface value 0), so producers of meshes override only what they hold.
// Vesk::Resource::NativeMesh reads the "MESH" chunk file (version "1.01", layout in mesh_layout.h) and serves
// vertex, index, morph, adjacency, segment and tree data in place from the file bytes, which it keeps; it owns only
// the small per-buffer and per-frame records, and writes the bytes back unchanged.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_mesh.h"
#include "engine/resource/object.h"

#include <optional>
#include <vector>

namespace Vesk::Resource
{
class Mesh : public Object, public IMesh
{
public:
    using Object::Object;
    VESK_RESOURCE_ABSTRACT_RECORD(Mesh)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::MESH; }

    UInt32 GetNumberOfBones() const override { return 0; }
    const Math::Vector<Float>& GetBoundingBoxMin() const override { return mBoxMin; }
    const Math::Vector<Float>& GetBoundingBoxMax() const override { return mBoxMax; }
    UInt32 GetNumberOfVertexBuffers() const override { return 0; }
    UInt32 GetNumberOfVertices(UInt32) const override { return 0; }
    UInt32 GetNumberOfVertexAttributes(UInt32) const override { return 0; }
    const UInt8* GetVertexData(UInt32) const override { return nullptr; }
    UInt32 GetVertexBufferMode(UInt32) const override { return 0; }
    UInt32 GetVertexStride(UInt32) const override { return 0; }
    IEnums::AttributeItem GetVertexAttributeItem(UInt32, UInt32) const override { return kNoItem; }
    IEnums::AttributeType GetVertexAttributeType(UInt32, UInt32) const override { return kNoType; }
    UInt32 GetVertexAttributeOffset(UInt32, UInt32) const override { return 0; }
    UInt32 GetVertexBufferGroup(UInt32) const override { return 0; }
    UInt32 GetVertexBufferValue(UInt32) const override { return 0; }
    UInt32 GetNumberOfIndexBuffers() const override { return 0; }
    UInt32 GetNumberOfIndices(UInt32) const override { return 0; }
    UInt32 GetNumberOfIndexSegments(UInt32) const override { return 0; }
    const UInt8* GetIndexData(UInt32) const override { return nullptr; }
    const UInt8* GetAdjacencyVertexData(UInt32) const override { return nullptr; }
    const UInt8* GetAdjacencyIndexData(UInt32) const override { return nullptr; }
    const UInt8* GetIndexSegmentData(UInt32) const override { return nullptr; }
    UInt32 GetIndexBufferMode(UInt32) const override { return 0; }
    IEnums::IndexType GetIndexType(UInt32) const override { return IEnums::IndexType::UNDEFINED; }
    IEnums::PrimitiveType GetPrimitiveType(UInt32) const override { return IEnums::PrimitiveType::UNDEFINED; }
    UInt32 GetIndexBufferGroup(UInt32) const override { return 0; }
    UInt32 GetMaterialSlot(UInt32) const override { return 0; }
    UInt32 GetParametersSlot(UInt32) const override { return 0; }
    UInt32 GetTextureSlot(UInt32, UInt32) const override { return 0; }
    UInt32 GetNumberOfMorphFrames(UInt32) const override { return 0; }
    UInt32 GetNumberOfMorphVertices(UInt32, UInt32) const override { return 0; }
    UInt32 GetNumberOfMorphAttributes(UInt32, UInt32) const override { return 0; }
    const UInt8* GetMorphData(UInt32, UInt32) const override { return nullptr; }
    const UInt8* GetMorphVertexData(UInt32, UInt32) const override { return nullptr; }
    UInt32 GetMorphStride(UInt32, UInt32) const override { return 0; }
    IEnums::AttributeItem GetMorphAttributeItem(UInt32, UInt32, UInt32) const override { return kNoItem; }
    IEnums::AttributeType GetMorphAttributeType(UInt32, UInt32, UInt32) const override { return kNoType; }
    UInt32 GetMorphAttributeOffset(UInt32, UInt32, UInt32) const override { return 0; }
    UInt32 GetMorphFrameValue(UInt32, UInt32) const override { return 0; }
    UInt32 GetNumberOfSurfaceValues() const override { return 1; }
    UInt32 GetSurfaceValue(UInt32) const override { return 0; }
    UInt32 GetNumberOfBspPlanes() const override { return 0; }
    UInt32 GetNumberOfBspNodes() const override { return 0; }
    UInt32 GetNumberOfBspLeaves() const override { return 0; }
    UInt32 GetNumberOfBspFaces() const override { return 0; }
    UInt32 GetNumberOfBspSegments() const override { return 0; }
    UInt32 GetBspVisibilityValue1() const override { return 0; }
    UInt32 GetBspVisibilityValue2() const override { return 0; }
    const UInt8* GetBspPlaneData() const override { return nullptr; }
    const UInt8* GetBspNodeData() const override { return nullptr; }
    const UInt8* GetBspLeafData() const override { return nullptr; }
    const UInt8* GetBspFaceData() const override { return nullptr; }
    const UInt8* GetBspSegmentData() const override { return nullptr; }
    const UInt8* GetBspVisibilityData() const override { return nullptr; }
    UInt32 GetNumberOfSecondaryNodes() const override { return 0; }
    UInt32 GetNumberOfSecondaryLeaves() const override { return 0; }
    UInt32 GetNumberOfSecondaryVertices() const override { return 0; }
    UInt32 GetSecondaryVertexByteSize() const override { return 0; }
    const UInt8* GetSecondaryNodeData() const override { return nullptr; }
    const UInt8* GetSecondaryLeafData() const override { return nullptr; }
    const UInt8* GetSecondaryVertexData() const override { return nullptr; }

protected:
    static constexpr IEnums::AttributeItem kNoItem = IEnums::AttributeItem::CUSTOM;
    static constexpr IEnums::AttributeType kNoType = IEnums::AttributeType::UNDEFINED;

    Math::Vector<Float> mBoxMin{Math::Vector<Float>::kOrigin};
    Math::Vector<Float> mBoxMax{Math::Vector<Float>::kOrigin};
};

class NativeMesh : public Mesh
{
public:
    // Frame numbers and the tree arrays are bounded so that a damaged file cannot make the reader allocate without
    // limit.
    static constexpr UInt32 kMaxMorphFrames = 65536;

    using Mesh::Mesh;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;

    UInt32 GetNumberOfBones() const override { return mBones; }
    UInt32 GetNumberOfVertexBuffers() const override { return static_cast<UInt32>(mVertexBuffers.size()); }
    UInt32 GetNumberOfVertices(UInt32 vb) const override { return VertexBufferAt(vb).vertices; }
    UInt32 GetNumberOfVertexAttributes(UInt32 vb) const override;
    const UInt8* GetVertexData(UInt32 vb) const override { return VertexBufferAt(vb).data; }
    UInt32 GetVertexBufferMode(UInt32 vb) const override { return VertexBufferAt(vb).mode; }
    UInt32 GetVertexStride(UInt32 vb) const override { return VertexBufferAt(vb).stride; }
    IEnums::AttributeItem GetVertexAttributeItem(UInt32 vb, UInt32 i) const override;
    IEnums::AttributeType GetVertexAttributeType(UInt32 vb, UInt32 i) const override;
    UInt32 GetVertexAttributeOffset(UInt32 vb, UInt32 i) const override;
    UInt32 GetVertexBufferGroup(UInt32 vb) const override { return VertexBufferAt(vb).group; }
    UInt32 GetVertexBufferValue(UInt32 vb) const override { return VertexBufferAt(vb).value; }
    UInt32 GetNumberOfIndexBuffers() const override { return static_cast<UInt32>(mIndexBuffers.size()); }
    UInt32 GetNumberOfIndices(UInt32 ib) const override { return IndexBufferAt(ib).indices; }
    UInt32 GetNumberOfIndexSegments(UInt32 ib) const override { return IndexBufferAt(ib).segments; }
    const UInt8* GetIndexData(UInt32 ib) const override { return IndexBufferAt(ib).data; }
    const UInt8* GetAdjacencyVertexData(UInt32 ib) const override { return IndexBufferAt(ib).adjacencyVertices; }
    const UInt8* GetAdjacencyIndexData(UInt32 ib) const override { return IndexBufferAt(ib).adjacencyIndices; }
    const UInt8* GetIndexSegmentData(UInt32 ib) const override { return IndexBufferAt(ib).segmentData; }
    UInt32 GetIndexBufferMode(UInt32 ib) const override { return IndexBufferAt(ib).mode; }
    IEnums::IndexType GetIndexType(UInt32 ib) const override { return IndexBufferAt(ib).indexType; }
    IEnums::PrimitiveType GetPrimitiveType(UInt32 ib) const override { return IndexBufferAt(ib).primitiveType; }
    UInt32 GetIndexBufferGroup(UInt32 ib) const override { return IndexBufferAt(ib).group; }
    UInt32 GetMaterialSlot(UInt32 ib) const override { return IndexBufferAt(ib).materialSlot; }
    UInt32 GetParametersSlot(UInt32 ib) const override { return IndexBufferAt(ib).parametersSlot; }
    UInt32 GetTextureSlot(UInt32 ib, UInt32 unit) const override;
    UInt32 GetNumberOfMorphFrames(UInt32 vb) const override;
    UInt32 GetNumberOfMorphVertices(UInt32 vb, UInt32 f) const override;
    UInt32 GetNumberOfMorphAttributes(UInt32 vb, UInt32 f) const override;
    const UInt8* GetMorphData(UInt32 vb, UInt32 f) const override;
    const UInt8* GetMorphVertexData(UInt32 vb, UInt32 f) const override;
    UInt32 GetMorphStride(UInt32 vb, UInt32 f) const override;
    IEnums::AttributeItem GetMorphAttributeItem(UInt32 vb, UInt32 f, UInt32 i) const override;
    IEnums::AttributeType GetMorphAttributeType(UInt32 vb, UInt32 f, UInt32 i) const override;
    UInt32 GetMorphAttributeOffset(UInt32 vb, UInt32 f, UInt32 i) const override;
    UInt32 GetMorphFrameValue(UInt32 vb, UInt32 f) const override;
    UInt32 GetNumberOfSurfaceValues() const override;
    UInt32 GetSurfaceValue(UInt32 index) const override;
    UInt32 GetNumberOfBspPlanes() const override { return mArrays[kPlanes].count; }
    UInt32 GetNumberOfBspNodes() const override { return mArrays[kBspNodes].count; }
    UInt32 GetNumberOfBspLeaves() const override { return mArrays[kBspLeaves].count; }
    UInt32 GetNumberOfBspFaces() const override { return mArrays[kFaces].count; }
    UInt32 GetNumberOfBspSegments() const override { return mArrays[kSegments].count; }
    UInt32 GetBspVisibilityValue1() const override { return mVisibilityValues[0]; }
    UInt32 GetBspVisibilityValue2() const override { return mVisibilityValues[1]; }
    const UInt8* GetBspPlaneData() const override { return mArrays[kPlanes].data; }
    const UInt8* GetBspNodeData() const override { return mArrays[kBspNodes].data; }
    const UInt8* GetBspLeafData() const override { return mArrays[kBspLeaves].data; }
    const UInt8* GetBspFaceData() const override { return mArrays[kFaces].data; }
    const UInt8* GetBspSegmentData() const override { return mArrays[kSegments].data; }
    const UInt8* GetBspVisibilityData() const override { return mVisibilityData; }
    UInt32 GetNumberOfSecondaryNodes() const override { return mArrays[kSecondaryNodes].count; }
    UInt32 GetNumberOfSecondaryLeaves() const override { return mArrays[kSecondaryLeaves].count; }
    UInt32 GetNumberOfSecondaryVertices() const override { return mArrays[kSecondaryVertices].count; }
    UInt32 GetSecondaryVertexByteSize() const override;
    const UInt8* GetSecondaryNodeData() const override { return mArrays[kSecondaryNodes].data; }
    const UInt8* GetSecondaryLeafData() const override { return mArrays[kSecondaryLeaves].data; }
    const UInt8* GetSecondaryVertexData() const override { return mArrays[kSecondaryVertices].data; }

private:
    class Reader;

    struct Attribute
    {
        IEnums::AttributeItem item;
        IEnums::AttributeType type;
        UInt32 offset;
    };
    struct VertexBuffer
    {
        UInt32 mode = 0;
        UInt32 vertices = 0;
        const UInt8* data = nullptr;
        UInt32 stride = 0;
        UInt32 group = 0;
        UInt32 value = 0;
        std::vector<Attribute> attributes;
    };
    struct IndexBuffer
    {
        UInt32 mode = 0;
        UInt32 indices = 0;
        const UInt8* data = nullptr;
        const UInt8* adjacencyVertices = nullptr;
        const UInt8* adjacencyIndices = nullptr;
        const UInt8* segmentData = nullptr;
        UInt32 segments = 0;
        UInt32 group = 0;
        UInt32 materialSlot = 0;
        UInt32 parametersSlot = 0;
        UInt32 textureSlots[8] = {};
        IEnums::IndexType indexType = IEnums::IndexType::UNDEFINED;
        IEnums::PrimitiveType primitiveType = IEnums::PrimitiveType::UNDEFINED;
    };
    struct MorphFrame
    {
        UInt32 vertices = 0;
        const UInt8* data = nullptr;
        const UInt8* vertexList = nullptr;
        UInt32 stride = 0;
        UInt32 value = 0;
        std::vector<Attribute> attributes;
    };
    // The P and B arrays in tag order.
    enum TreeArray : UInt32
    {
        kPlanes,
        kBspNodes,
        kBspLeaves,
        kFaces,
        kSegments,
        kSecondaryNodes,
        kSecondaryLeaves,
        kSecondaryVertices,
        kTreeArrays
    };
    struct CountedArray
    {
        UInt32 count = 0;
        const UInt8* data = nullptr;
    };

    // Numbers out of range (a caller's fault) answer an empty record.
    const VertexBuffer& VertexBufferAt(UInt32 vb) const;
    const IndexBuffer& IndexBufferAt(UInt32 ib) const;
    // The frame, or null when vb, f or the entry holds none.
    const MorphFrame* FindFrame(UInt32 vb, UInt32 f) const;
    const Attribute* FindMorphAttribute(UInt32 vb, UInt32 f, UInt32 i) const;

    UInt32 mBones = 0;
    std::vector<VertexBuffer> mVertexBuffers;
    std::vector<IndexBuffer> mIndexBuffers;
    std::vector<std::vector<std::optional<MorphFrame>>> mMorphFrames;
    std::vector<UInt32> mSurfaceValues;
    CountedArray mArrays[kTreeArrays];
    UInt32 mVisibilityValues[2] = {0, 0};
    const UInt8* mVisibilityData = nullptr;
};
} // namespace Vesk::Resource
