// The objects that carry a merged draw of the OpenGL renderer: runs of small drawables that share every render state
// are copied into one vertex block per vertex buffer (positions, normals, binormals and tangents moved into world
// space) and one index block, both in the renderer's frame arena, and drawn once with an identity transform.
//
// BatchedVertexBuffer takes the attribute layout of the run's first buffer (its attribute objects, which it never
// destroys) and reads its vertices from the frame arena, through a GL buffer it owns where the driver has no
// client-side arrays. BatchedIndexBuffer does the same for the indices. The renderer pools all four kinds and hands
// them out again every frame; none of them is ever initialised as an object.
#pragma once

#include "engine/video/gl/gl_index_buffer.h"
#include "engine/video/gl/gl_vertex_buffer.h"

#include <vector>

namespace Vesk::Video
{
class Attribute;
}

namespace Vesk::Video::GlEs20
{
class BatchedVertices : public Vertices
{
public:
    explicit BatchedVertices(IRenderer* renderer) : Vertices(renderer) {}
    Bool IsBatchable() const override { return false; }
    // Empties the list of vertex buffers.
    virtual Bool Reset();
};

class BatchedVertexBuffer : public VertexBuffer
{
public:
    explicit BatchedVertexBuffer(IRenderer* renderer) : VertexBuffer(renderer) {}
    ~BatchedVertexBuffer() override;

    Bool Update(Float) override { return true; }
    // Deletes the GL buffer and forgets the data.
    Bool DeInit() override;
    // Binds the merged data and hands the layout's attributes to the current program.
    Bool Enable(UInt32 stream) override;

    UInt32 GetNumberOfAttributes() const override { return static_cast<UInt32>(mLayout.size()); }
    IAttribute* GetAttribute(UInt32 index) const override;
    IEnums::AttributeType GetAttributeType(UInt32 index) const override;
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override;
    SInt32 GetAttributeCustomIndex(UInt32 index) const override;
    UInt32 GetAttributeByteOffset(UInt32 index) const override;
    UInt32 GetNumberOfVertices() const override { return mCount; }
    UInt32 GetVertexStride() const override { return mVertexSize; }

    // No attributes and a vertex size of 0.
    virtual Bool ResetLayout();
    // The source's attribute objects and vertex size.
    virtual Bool CopyLayout(const IVertexBuffer* source);
    // The merged vertices, count of them; uploaded into the buffer's own GL buffer unless client-side arrays read
    // them in place. The GL buffer is made again only when it is too small or more than twice too large.
    virtual Bool SetBatchedData(const void* data, UInt32 count);

    GLuint GetBatchedGlBuffer() const { return mBuffer; }
    UInt32 GetBatchedBufferSize() const { return mBufferSize; }
    const void* GetBatchedData() const { return mData; }

private:
    std::vector<Attribute*> mLayout;
    // The source's predefined item of each attribute (the attribute objects themselves may carry another).
    std::vector<IEnums::AttributeItem> mItems;
    UInt32 mVertexSize = 0;
    const void* mData = nullptr;
    UInt32 mCount = 0;
    GLuint mBuffer = 0;
    UInt32 mBufferSize = 0;
};

class BatchedIndices : public Indices
{
public:
    explicit BatchedIndices(IRenderer* renderer) : Indices(renderer) {}
    Bool IsBatchable() const override { return false; }
    // Empties the list of index buffers.
    virtual Bool Reset();
};

class BatchedIndexBuffer : public IndexBuffer
{
public:
    explicit BatchedIndexBuffer(IRenderer* renderer) : IndexBuffer(renderer) {}
    ~BatchedIndexBuffer() override;

    Bool Update(Float) override { return true; }
    Bool DeInit() override;
    // glDrawElements of the merged indices.
    Bool Draw() override;
    UInt32 GetNumberOfIndices() const override { return mCount; }

    virtual Bool SetBatchedData(const void* data, UInt32 count);

    GLuint GetBatchedGlBuffer() const { return mBuffer; }
    const void* GetBatchedData() const { return mData; }

private:
    const void* mData = nullptr;
    UInt32 mCount = 0;
    GLuint mBuffer = 0;
    UInt32 mBufferSize = 0;
};
} // namespace Vesk::Video::GlEs20
