// Vesk::Resource::IMesh: drawable geometry as the renderer and the geometries read it: vertex buffers with their
// attributes, index buffers with their primitive, material, parameters and texture slots, morph frames per vertex
// buffer, segments and adjacency per index buffer, the bounding box and bone count, surface values, and two sets of
// tree data (a BSP and a secondary tree, which the colliders walk; records in mesh_collision_layout.h).
//
// Everything is served in place: pointers refer to bytes the mesh owns or keeps, read-only. An absent part answers
// count 0 and a null pointer. The buffer operations expect vb and ib below their counts, i below the buffer's
// attribute count and unit below 8; the morph operations answer 0, null or CUSTOM for any number out of range.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"
#include "engine/resource/i_kinds.h"

namespace Vesk::Resource
{
class IMesh : public IKind
{
public:
    virtual UInt32 GetNumberOfBones() const = 0;
    virtual const Math::Vector<Float>& GetBoundingBoxMin() const = 0;
    virtual const Math::Vector<Float>& GetBoundingBoxMax() const = 0;

    virtual UInt32 GetNumberOfVertexBuffers() const = 0;
    virtual UInt32 GetNumberOfVertices(UInt32 vb) const = 0;
    virtual UInt32 GetNumberOfVertexAttributes(UInt32 vb) const = 0;
    virtual const UInt8* GetVertexData(UInt32 vb) const = 0;
    virtual UInt32 GetVertexBufferMode(UInt32 vb) const = 0;
    // Bytes per vertex.
    virtual UInt32 GetVertexStride(UInt32 vb) const = 0;
    virtual IEnums::AttributeItem GetVertexAttributeItem(UInt32 vb, UInt32 i) const = 0;
    virtual IEnums::AttributeType GetVertexAttributeType(UInt32 vb, UInt32 i) const = 0;
    virtual UInt32 GetVertexAttributeOffset(UInt32 vb, UInt32 i) const = 0;
    // The vertices object the buffer joins; index buffers name the group they draw from.
    virtual UInt32 GetVertexBufferGroup(UInt32 vb) const = 0;
    virtual UInt32 GetVertexBufferValue(UInt32 vb) const = 0;

    virtual UInt32 GetNumberOfIndexBuffers() const = 0;
    virtual UInt32 GetNumberOfIndices(UInt32 ib) const = 0;
    virtual UInt32 GetNumberOfIndexSegments(UInt32 ib) const = 0;
    virtual const UInt8* GetIndexData(UInt32 ib) const = 0;
    virtual const UInt8* GetAdjacencyVertexData(UInt32 ib) const = 0;
    virtual const UInt8* GetAdjacencyIndexData(UInt32 ib) const = 0;
    virtual const UInt8* GetIndexSegmentData(UInt32 ib) const = 0;
    virtual UInt32 GetIndexBufferMode(UInt32 ib) const = 0;
    virtual IEnums::IndexType GetIndexType(UInt32 ib) const = 0;
    virtual IEnums::PrimitiveType GetPrimitiveType(UInt32 ib) const = 0;
    virtual UInt32 GetIndexBufferGroup(UInt32 ib) const = 0;
    virtual UInt32 GetMaterialSlot(UInt32 ib) const = 0;
    virtual UInt32 GetParametersSlot(UInt32 ib) const = 0;
    virtual UInt32 GetTextureSlot(UInt32 ib, UInt32 unit) const = 0;

    // Highest frame number + 1; frames in between may be empty (they answer 0 and null).
    virtual UInt32 GetNumberOfMorphFrames(UInt32 vb) const = 0;
    virtual UInt32 GetNumberOfMorphVertices(UInt32 vb, UInt32 f) const = 0;
    virtual UInt32 GetNumberOfMorphAttributes(UInt32 vb, UInt32 f) const = 0;
    virtual const UInt8* GetMorphData(UInt32 vb, UInt32 f) const = 0;
    // The list of the morphed vertices' numbers.
    virtual const UInt8* GetMorphVertexData(UInt32 vb, UInt32 f) const = 0;
    virtual UInt32 GetMorphStride(UInt32 vb, UInt32 f) const = 0;
    virtual IEnums::AttributeItem GetMorphAttributeItem(UInt32 vb, UInt32 f, UInt32 i) const = 0;
    virtual IEnums::AttributeType GetMorphAttributeType(UInt32 vb, UInt32 f, UInt32 i) const = 0;
    virtual UInt32 GetMorphAttributeOffset(UInt32 vb, UInt32 f, UInt32 i) const = 0;
    virtual UInt32 GetMorphFrameValue(UInt32 vb, UInt32 f) const = 0;

    // 1 when the mesh holds no list.
    virtual UInt32 GetNumberOfSurfaceValues() const = 0;
    // 0 when the mesh holds no list; all ones when index is not below the list's length.
    virtual UInt32 GetSurfaceValue(UInt32 index) const = 0;

    virtual UInt32 GetNumberOfBspPlanes() const = 0;
    virtual UInt32 GetNumberOfBspNodes() const = 0;
    virtual UInt32 GetNumberOfBspLeaves() const = 0;
    virtual UInt32 GetNumberOfBspFaces() const = 0;
    virtual UInt32 GetNumberOfBspSegments() const = 0;
    virtual UInt32 GetBspVisibilityValue1() const = 0;
    virtual UInt32 GetBspVisibilityValue2() const = 0;
    virtual const UInt8* GetBspPlaneData() const = 0;
    virtual const UInt8* GetBspNodeData() const = 0;
    virtual const UInt8* GetBspLeafData() const = 0;
    virtual const UInt8* GetBspFaceData() const = 0;
    virtual const UInt8* GetBspSegmentData() const = 0;
    virtual const UInt8* GetBspVisibilityData() const = 0;

    virtual UInt32 GetNumberOfSecondaryNodes() const = 0;
    virtual UInt32 GetNumberOfSecondaryLeaves() const = 0;
    virtual UInt32 GetNumberOfSecondaryVertices() const = 0;
    // Vertices x 12.
    virtual UInt32 GetSecondaryVertexByteSize() const = 0;
    virtual const UInt8* GetSecondaryNodeData() const = 0;
    virtual const UInt8* GetSecondaryLeafData() const = 0;
    virtual const UInt8* GetSecondaryVertexData() const = 0;
};
} // namespace Vesk::Resource
