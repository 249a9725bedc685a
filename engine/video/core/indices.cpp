#include "engine/video/core/indices.h"

#include "engine/video/i_index_buffer.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
Indices::Indices(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Indices)

void Indices::ResetToDefaults() {}

Bool Indices::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    mBatchable = true;
    for (SInt32 i = 0; i < mIndexBuffers.GetCount() && mBatchable; ++i)
    {
        const IIndexBuffer* buffer = mIndexBuffers[i];
        const IEnums::PrimitiveType type = buffer->GetPrimitiveType();
        const Bool triangles =
            i == 0 ? (type == IEnums::PrimitiveType::TRIANGLE_STRIP || type == IEnums::PrimitiveType::TRIANGLES)
                   : type == mIndexBuffers[0]->GetPrimitiveType();
        mBatchable = buffer->IsDynamicBatchingAllowed() && triangles;
    }
    return InitWithSignature(this, mSignatureId, &IRenderer::AcquireIndicesSignature,
                             &IRenderer::ReleaseIndicesSignature);
}

Bool Indices::DeInit()
{
    return DeInitWithSignature(this, mSignatureId, &IRenderer::ReleaseIndicesSignature);
}

Bool Indices::Draw()
{
    for (IIndexBuffer* buffer : mIndexBuffers)
    {
        if (!buffer->Draw())
        {
            return false;
        }
    }
    return true;
}

Bool Indices::HasItems() const
{
    for (const IIndexBuffer* buffer : mIndexBuffers)
    {
        if (buffer->HasIndices())
        {
            return true;
        }
    }
    return false;
}

SInt32 Indices::GetCustomIndexBufferIndex(const String&) const
{
    return -1;
}

SInt32 Indices::GetCustomIndexBufferIndex(UInt32) const
{
    return -1;
}

SInt32 Indices::AddIndexBufferAt(UInt32 slot, IIndexBuffer* buffer)
{
    return slot == 0 ? AddIndexBuffer(buffer) : 0;
}

SInt32 Indices::AddIndexBuffer(IIndexBuffer* buffer)
{
    if (buffer == nullptr)
    {
        return -1;
    }
    const SInt32 index = mIndexBuffers.GetCount();
    mIndexBuffers.Add(buffer);
    return index;
}

Bool Indices::RemoveAllIndexBuffers()
{
    mIndexBuffers.Empty();
    return true;
}

SInt32 Indices::GetIndexBufferSlot(UInt32 index) const
{
    return index == 0 && mIndexBuffers.GetCount() > 0 ? 0 : -1;
}

IIndexBuffer* Indices::GetIndexBuffer(UInt32 index) const
{
    return index < GetNumberOfIndexBuffers() ? mIndexBuffers[static_cast<SInt32>(index)] : nullptr;
}
} // namespace Vesk::Video
