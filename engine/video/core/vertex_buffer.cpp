#include "engine/video/core/vertex_buffer.h"

#include "engine/base/i_feature_set.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
Bool HasClientSideArrays(IRenderer* renderer)
{
    const IFeatureSet* features = renderer == nullptr ? nullptr : renderer->GetFeatureSet();
    return features != nullptr && features->IsFeatureAvailable(IEnums::Feature::CLIENT_SIDE_ARRAYS);
}

VertexBuffer::VertexBuffer(IRenderer* renderer) : Object(renderer), mNoClientSideArrays(!HasClientSideArrays(renderer))
{
}

VESK_VIDEO_KIND_BASE_RECORD(VertexBuffer)

void VertexBuffer::ResetToDefaults() {}

Bool VertexBuffer::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    return InitWithSignature(this, mSignatureId, &IRenderer::AcquireVertexBufferSignature,
                             &IRenderer::ReleaseVertexBufferSignature);
}

Bool VertexBuffer::DeInit()
{
    return DeInitWithSignature(this, mSignatureId, &IRenderer::ReleaseVertexBufferSignature);
}

Bool VertexBuffer::SetDynamicBatchingAllowed(Bool allowed)
{
    if (allowed != mDynamicBatchingAllowed)
    {
        mDynamicBatchingAllowed = allowed;
        mChanges.Set(BufferChanges::kRecreate);
    }
    return true;
}

Bool VertexBuffer::SetAccessMode(IEnums::BufferAccessMode mode)
{
    if (mode != mAccessMode)
    {
        mAccessMode = mode;
        mChanges.Set(BufferChanges::kRecreate);
    }
    mUsesBufferObject = mNoClientSideArrays || mAccessMode == IEnums::BufferAccessMode::READ_ONLY;
    return true;
}

Bool VertexBuffer::SetNumberOfBones(UInt32 count)
{
    mNumberOfBones = count;
    return true;
}

Bool VertexBuffer::SetData(const void* data, UInt32 capacity, UInt32 vertexStride)
{
    if (data == mData && capacity == mCapacity && vertexStride == mVertexStride)
    {
        return true;
    }
    mData = data;
    mMutableData = nullptr;
    mChanges.Set(BufferChanges::kDataChanged);
    if (capacity != mCapacity)
    {
        mCapacity = capacity;
        mChanges.Set(BufferChanges::kRecreate | BufferChanges::kDataChanged);
    }
    if (vertexStride != mVertexStride)
    {
        mVertexStride = vertexStride;
        mChanges.Set(BufferChanges::kRecreate);
    }
    return true;
}

Bool VertexBuffer::SetMutableData(void* data, UInt32 capacity, UInt32 vertexStride)
{
    SetData(data, capacity, vertexStride);
    mMutableData = data;
    return true;
}

Bool VertexBuffer::SetNumberOfVertices(UInt32 count)
{
    mNumberOfVertices = count;
    return true;
}

Bool VertexBuffer::InvalidateRange(UInt32 firstVertex, UInt32 count)
{
    mChanges.InvalidateRange(firstVertex, count);
    return true;
}

Bool VertexBuffer::Invalidate()
{
    mChanges.Invalidate();
    return true;
}
} // namespace Vesk::Video
