// Vesk::Video::VertexBuffer: the back-end-independent base of a vertex buffer: the caller's data with its sizes,
// the layout settings and the change marks. The back end keeps the attribute list and the native buffer; Init and
// DeInit acquire and release the layout signature around the object life cycle.
#pragma once

#include "engine/video/core/buffer_changes.h"
#include "engine/video/core/object.h"
#include "engine/video/i_vertex_buffer.h"

namespace Vesk::Video
{
// The vertices a buffer holds of those it counts: a number beyond the capacity is never read or handed to a driver.
inline UInt32 HeldVertexCount(const IVertexBuffer& buffer)
{
    return buffer.GetNumberOfVertices() < buffer.GetCapacity() ? buffer.GetNumberOfVertices() : buffer.GetCapacity();
}

class VertexBuffer : public Object, public IVertexBuffer
{
public:
    explicit VertexBuffer(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool Init() override;
    Bool DeInit() override;

    Bool SetDynamicBatchingAllowed(Bool allowed) override;
    Bool IsDynamicBatchingAllowed() const override { return mDynamicBatchingAllowed; }
    Bool SetAccessMode(IEnums::BufferAccessMode mode) override;
    IEnums::BufferAccessMode GetAccessMode() const override { return mAccessMode; }
    Bool SetNumberOfBones(UInt32 count) override;
    UInt32 GetNumberOfBones() const override { return mNumberOfBones; }
    Bool SetData(const void* data, UInt32 capacity, UInt32 vertexStride) override;
    Bool SetMutableData(void* data, UInt32 capacity, UInt32 vertexStride) override;
    Bool SetNumberOfVertices(UInt32 count) override;
    Bool InvalidateRange(UInt32 firstVertex, UInt32 count) override;
    Bool Invalidate() override;
    const void* GetData() const override { return mData; }
    void* GetMutableData() const override { return mMutableData; }
    void* GetBackEndStorage() override { return mBackEndStorage; }
    const void* GetBackEndStorage() const override { return mBackEndStorage; }
    UInt32 GetCapacity() const override { return mCapacity; }
    UInt32 GetNumberOfVertices() const override { return mNumberOfVertices; }
    UInt32 GetVertexStride() const override { return mVertexStride; }
    Bool IsDataChanged() const override { return mChanges.Has(BufferChanges::kDataChanged); }
    Bool UsesBufferObject() const override { return mUsesBufferObject; }
    UInt32 GetSignatureId() const override { return mSignatureId; }

    BufferChanges& GetChanges() { return mChanges; }
    const BufferChanges& GetChanges() const { return mChanges; }

protected:
    void SetBackEndStorage(void* storage) { mBackEndStorage = storage; }

private:
    IEnums::BufferAccessMode mAccessMode = IEnums::BufferAccessMode::READ_ONLY;
    UInt32 mNumberOfVertices = 0;
    UInt32 mCapacity = 0;
    UInt32 mVertexStride = 0;
    void* mMutableData = nullptr;
    const void* mData = nullptr;
    UInt32 mNumberOfBones = 0;
    void* mBackEndStorage = nullptr;
    BufferChanges mChanges;
    UInt32 mSignatureId = 0;
    Bool mDynamicBatchingAllowed = false;
    Bool mNoClientSideArrays;
    Bool mUsesBufferObject = true;
};

// Whether the renderer's feature set offers client-side vertex and index arrays (false without a feature set).
Bool HasClientSideArrays(IRenderer* renderer);
} // namespace Vesk::Video
