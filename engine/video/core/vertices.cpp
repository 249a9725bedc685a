#include "engine/video/core/vertices.h"

#include "engine/video/core/state.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_vertex_buffer.h"

namespace Vesk::Video
{
UInt32 Vertices::GetNumberOfHeldDrawnVertices() const
{
    UInt32 count = GetNumberOfDrawnVertices();
    for (UInt32 i = 0; i < GetNumberOfVertexBuffers(); ++i)
    {
        const IVertexBuffer* buffer = GetVertexBuffer(i);
        if (buffer != nullptr && buffer->GetCapacity() < count)
        {
            count = buffer->GetCapacity();
        }
    }
    return count;
}

Vertices::Vertices(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Vertices)

void Vertices::ResetToDefaults() {}

Bool Vertices::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    mBatchable = mNumberOfBones == 0 && (mPrimitiveType == IEnums::PrimitiveType::TRIANGLE_STRIP ||
                                         mPrimitiveType == IEnums::PrimitiveType::TRIANGLES);
    for (IVertexBuffer* buffer : mVertexBuffers)
    {
        if (!mBatchable)
        {
            break;
        }
        mBatchable = buffer->IsDynamicBatchingAllowed();
    }
    return InitWithSignature(this, mSignatureId, &IRenderer::AcquireVerticesSignature,
                             &IRenderer::ReleaseVerticesSignature);
}

Bool Vertices::DeInit()
{
    return DeInitWithSignature(this, mSignatureId, &IRenderer::ReleaseVerticesSignature);
}

Bool Vertices::HasItems() const
{
    return mVertexBuffers.GetCount() > 0 && mVertexBuffers[0]->GetNumberOfVertices() != 0;
}

Bool Vertices::SetPrimitiveType(IEnums::PrimitiveType type)
{
    mPrimitiveType = type;
    return true;
}

SInt32 Vertices::GetCustomVertexBufferIndex(const String&) const
{
    return -1;
}

SInt32 Vertices::GetCustomVertexBufferIndex(UInt32) const
{
    return -1;
}

SInt32 Vertices::AddVertexBufferAt(UInt32 slot, IVertexBuffer* buffer)
{
    return slot == 0 ? AddVertexBuffer(buffer) : 0;
}

SInt32 Vertices::GetVertexBufferSlot(UInt32 index) const
{
    return index == 0 && mVertexBuffers.GetCount() > 0 ? 0 : -1;
}

IVertexBuffer* Vertices::GetVertexBuffer(UInt32 index) const
{
    return index < GetNumberOfVertexBuffers() ? mVertexBuffers[static_cast<SInt32>(index)] : nullptr;
}

SInt32 Vertices::AppendVertexBuffer(IVertexBuffer* buffer)
{
    if (buffer == nullptr)
    {
        return -1;
    }
    for (IVertexBuffer* present : mVertexBuffers)
    {
        if (present == buffer)
        {
            return -1;
        }
    }
    const SInt32 index = mVertexBuffers.GetCount();
    mVertexBuffers.Add(buffer);
    const UInt32 bones = buffer->GetNumberOfBones();
    mNumberOfBones = bones > mNumberOfBones ? bones : mNumberOfBones;
    return index;
}

void Vertices::ClearVertexBuffers()
{
    mVertexBuffers.Empty();
    mNumberOfBones = 0;
}

Bool Vertices::Enable()
{
    State& state = *GetState();
    state.mPreviousVertices = state.mCurrentVertices;
    state.mCurrentVertices = this;
    return true;
}

Bool Vertices::Disable()
{
    State& state = *GetState();
    state.mPreviousVertices = state.mCurrentVertices;
    state.mCurrentVertices = nullptr;
    return true;
}

UInt32 Vertices::GetNumberOfDrawnVertices() const
{
    return GetNumberOfVertexBuffers() != 0 ? GetVertexBuffer(0)->GetNumberOfVertices() : 0;
}
} // namespace Vesk::Video
