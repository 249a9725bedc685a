// ObjResource: a Wavefront OBJ mesh as an engine mesh resource, made by the photogrammetry import.
//
// It reads the subset of OBJ that scanning tools write: positions, texture coordinates, normals and triangular
// faces that refer to entries of earlier lines by positive index. Anything else that a face asks for (more than
// three corners, relative indices, an index past what was read) fails the whole file: no partial mesh is ever
// returned. Positions and normals are stored in engine axes ((x, y, z) of the file becomes (x, z, -y)), texture
// coordinates with v turned over (1 - v). Vertex normals are always recomputed from the faces.
//
// The mesh serves one vertex buffer of 8 floats per vertex (position, texture coordinate, normal; 32 bytes) and one
// 32-bit triangle list, and writes itself in the engine's native mesh form, which reads back as the same mesh. The
// resource that CreateFromFile returns belongs to the caller.
#pragma once

#include "engine/base/array.h"
#include "engine/base/matrix.h"
#include "engine/base/string.h"
#include "engine/resource/mesh.h"

namespace Vesk::Resource
{
class ObjResource : public Mesh
{
public:
    static constexpr UInt32 kFloatsPerVertex = 8;
    static constexpr UInt32 kStride = kFloatsPerVertex * sizeof(Float);
    static constexpr UInt32 kPositionOffset = 0;
    static constexpr UInt32 kTexCoordOffset = 12;
    static constexpr UInt32 kNormalOffset = 20;

    // A new mesh, or null: silently for a missing or unreadable file, with an engine error line for a bad line. For a
    // bad line, reason (when given) receives what the person is shown: the line's number and why it was refused.
    static ObjResource* CreateFromFile(const String& path, String* reason = nullptr);

    ~ObjResource() override = default;

    Bool CreateBinary(Data& out) const override;

    // Drops every triangle whose three corners, moved by the transform, lie inside the region around (x, y): a
    // half disc of the radius where the moved y is at least the point's y, a strip of twice the radius below it.
    // Vertices, normals and the bounding box stay as they are. Always true.
    virtual Bool RemoveTrianglesInRadius(const Math::Matrix<Float>& transform, Float x, Float y, Float radius);
    virtual void ComputeNormals();
    virtual void ComputeBoundingBox();

    UInt32 GetNumberOfVertexBuffers() const override { return 1; }
    UInt32 GetNumberOfVertices(UInt32 vb) const override;
    UInt32 GetNumberOfVertexAttributes(UInt32 vb) const override { return vb == 0 ? 3 : 0; }
    const UInt8* GetVertexData(UInt32 vb) const override;
    UInt32 GetVertexBufferMode(UInt32 vb) const override { return vb == 0 ? 1 : 0; }
    UInt32 GetVertexStride(UInt32 vb) const override { return vb == 0 ? kStride : 0; }
    IEnums::AttributeItem GetVertexAttributeItem(UInt32 vb, UInt32 i) const override;
    IEnums::AttributeType GetVertexAttributeType(UInt32 vb, UInt32 i) const override;
    UInt32 GetVertexAttributeOffset(UInt32 vb, UInt32 i) const override;
    UInt32 GetNumberOfIndexBuffers() const override { return 1; }
    UInt32 GetNumberOfIndices(UInt32 ib) const override;
    const UInt8* GetIndexData(UInt32 ib) const override;
    UInt32 GetIndexBufferMode(UInt32 ib) const override { return ib == 0 ? 1 : 0; }
    IEnums::IndexType GetIndexType(UInt32 ib) const override;
    IEnums::PrimitiveType GetPrimitiveType(UInt32 ib) const override;

    const Array<Float>& GetVertices() const { return mVertices; }
    const Array<UInt32>& GetIndices() const { return mIndices; }

private:
    ObjResource();

    Array<Float> mVertices;
    Array<UInt32> mIndices;
};

// Appends `count` numbers read from the line's text behind character `offset` (split at blanks and tabs, empty
// parts skipped, parts beyond `count` ignored). Bit i of flipMask turns value i into 1 - value; swapAxes turns the
// last three values (x, y, z) into (x, z, -y). False when fewer than `count` parts are there or one is no number
// (then with an engine error line; the values appended before it stay), with the reason for the person in reason
// when it is given.
Bool AppendComponentEntry(Array<Float>& target, const String& line, UInt32 offset, UInt32 count, UInt32 flipMask,
                          Bool swapAxes, String* reason = nullptr);
} // namespace Vesk::Resource
