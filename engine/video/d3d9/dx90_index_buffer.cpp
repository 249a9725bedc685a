#include "engine/video/d3d9/dx90_index_buffer.h"

#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/d3d9/dx90_primitives.h"
#include "engine/video/d3d9/dx90_state.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "platform/d3d/dx9_device.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
constexpr UInt32 kAllChanges = BufferChanges::kNotCreated | BufferChanges::kRecreate | BufferChanges::kDataChanged |
                               BufferChanges::kDrawRangesChanged | BufferChanges::kDrawRangeSelectionChanged;
} // namespace

IndexBuffer::IndexBuffer(IRenderer* renderer) : RenderThreadBuffer(renderer), mContext(renderer) {}

VESK_VIDEO_BACK_END_RECORD(Dx90, IndexBuffer, Video::IndexBuffer)

VESK_VIDEO_BACK_END_RECORD(Dx90, Indices, Video::Indices)

Bool IndexBuffer::ReleaseNativeBuffer()
{
    ReleaseAndClear(mBuffer);
    return true;
}

Bool IndexBuffer::Update(Float)
{
    if (GetChanges().GetFlags() == 0 || GetData() == nullptr || GetNumberOfIndices() == 0)
    {
        return true;
    }
    UInt32 format = D3DFMT_UNKNOWN;
    switch (GetIndexType())
    {
    case IEnums::IndexType::UINT16:
        format = D3DFMT_INDEX16;
        break;
    case IEnums::IndexType::UINT32:
        format = D3DFMT_INDEX32;
        break;
    default:
        VESK_PRINT_ERROR("Unsupported index buffer format");
        return false;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    if (device == nullptr)
    {
        return false;
    }
    if (GetDrawRanges() == nullptr)
    {
        return UploadAll(device, format);
    }
    if (!GetChanges().Has(BufferChanges::kDrawRangesChanged | BufferChanges::kDrawRangeSelectionChanged))
    {
        GetChanges().Clear(kAllChanges);
        return true;
    }
    return UploadRanges(device, format);
}

Bool IndexBuffer::UploadAll(IDirect3DDevice9* device, UInt32 format)
{
    // Only the capacity's indices exist: a larger count is held to it, so it neither overruns the native buffer nor
    // draws indices that were never uploaded.
    const UInt32 count = HeldIndexCount(*this);
    const UInt32 capacityBytes = GetCapacity() << GetIndexShift();
    const UInt32 usedBytes = count << GetIndexShift();
    D3DINDEXBUFFER_DESC desc{};
    if (mBuffer != nullptr && (FAILED(mBuffer->GetDesc(&desc)) || desc.Size != capacityBytes))
    {
        ReleaseNativeBuffer();
    }
    void* target = nullptr;
    if (mBuffer == nullptr)
    {
        if (FAILED(device->CreateIndexBuffer(capacityBytes, D3DUSAGE_WRITEONLY, static_cast<D3DFORMAT>(format),
                                             D3DPOOL_MANAGED, &mBuffer, nullptr)))
        {
            mBuffer = nullptr;
            return false;
        }
        if (SUCCEEDED(mBuffer->Lock(0, capacityBytes, &target, 0)))
        {
            std::memcpy(target, GetData(), capacityBytes);
            mBuffer->Unlock();
        }
    }
    // New data at the same capacity (the re-create mark) must reach the buffer as much as changed data.
    else if (GetChanges().Has(BufferChanges::kDataChanged | BufferChanges::kRecreate) && usedBytes != 0 &&
             SUCCEEDED(mBuffer->Lock(0, capacityBytes, &target, 0)))
    {
        std::memcpy(target, GetData(), usedBytes);
        mBuffer->Unlock();
    }
    mUploadedCount = count;
    GetChanges().Clear(kAllChanges);
    return true;
}

Bool IndexBuffer::UploadRanges(IDirect3DDevice9* device, UInt32 format)
{
    const UInt32 total = CountDrawRangeIndices();
    const UInt64 bytes = static_cast<UInt64>(total) << GetIndexShift();
    if (bytes == 0 || bytes > 0xFFFFFFFFu)
    {
        mUploadedCount = 0;
        GetChanges().Clear(kAllChanges);
        return true;
    }
    D3DINDEXBUFFER_DESC desc{};
    if (mBuffer != nullptr && (FAILED(mBuffer->GetDesc(&desc)) || desc.Size < bytes))
    {
        ReleaseNativeBuffer();
    }
    if (mBuffer == nullptr &&
        FAILED(device->CreateIndexBuffer(static_cast<UINT>(bytes), D3DUSAGE_WRITEONLY, static_cast<D3DFORMAT>(format),
                                         D3DPOOL_MANAGED, &mBuffer, nullptr)))
    {
        mBuffer = nullptr;
        return false;
    }
    void* target = nullptr;
    UInt32 packed = 0;
    if (SUCCEEDED(mBuffer->Lock(0, static_cast<UINT>(bytes), &target, 0)))
    {
        PackDrawRanges(target, total, packed);
        mBuffer->Unlock();
    }
    mUploadedCount = packed;
    GetChanges().Clear(kAllChanges);
    return true;
}

Bool IndexBuffer::Draw()
{
    if (GetData() == nullptr || mUploadedCount == 0 || mBuffer == nullptr)
    {
        return true;
    }
    D3DPRIMITIVETYPE primitive = D3DPT_POINTLIST;
    UInt32 count = 0;
    if (!GetDxPrimitive(GetPrimitiveType(), mUploadedCount, primitive, count))
    {
        return false;
    }
    const IVertices* vertices = mContext.mState->mCurrentVertices;
    const IVertexBuffer* first =
        vertices != nullptr && vertices->GetNumberOfVertexBuffers() != 0 ? vertices->GetVertexBuffer(0) : nullptr;
    const UInt32 vertexCount = first != nullptr ? HeldVertexCount(*first) : 0;
    IDirect3DDevice9* device = mContext.GetDevice();
    if (count == 0 || vertexCount == 0 || device == nullptr)
    {
        return true;
    }
    device->SetIndices(mBuffer);
    device->DrawIndexedPrimitive(primitive, 0, 0, vertexCount, 0, count);
    return true;
}
} // namespace Vesk::Video::Dx90
