#include "engine/video/d3d11/dx111_index_buffer.h"

#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_primitives.h"
#include "engine/video/d3d11/dx111_state.h"
#include "platform/d3d/d3d11_device.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx111
{
namespace
{
constexpr UInt32 kAllChanges = BufferChanges::kRecreate | BufferChanges::kDataChanged |
                               BufferChanges::kDrawRangesChanged | BufferChanges::kDrawRangeSelectionChanged;
} // namespace

IndexBuffer::~IndexBuffer()
{
    DestroyIndexBuffer();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, IndexBuffer, Video::IndexBuffer)

VESK_VIDEO_BACK_END_RECORD(Dx111, Indices, Video::Indices)

Bool IndexBuffer::ReleaseNativeBuffer()
{
    DestroyIndexBuffer();
    return true;
}

Bool IndexBuffer::CreateIndexBuffer(UInt32 byteSize, const void* initialData)
{
    const Bool readOnly = GetAccessMode() == IEnums::BufferAccessMode::READ_ONLY;
    const D3D11_BUFFER_DESC desc{byteSize,
                                 readOnly ? D3D11_USAGE_DEFAULT : D3D11_USAGE_DYNAMIC,
                                 D3D11_BIND_INDEX_BUFFER,
                                 readOnly ? 0u : static_cast<UINT>(D3D11_CPU_ACCESS_WRITE),
                                 0,
                                 0};
    const D3D11_SUBRESOURCE_DATA data{initialData, 0, 0};
    if (FAILED(mContext.mDevice->CreateBuffer(&desc, initialData != nullptr ? &data : nullptr, &mBuffer)))
    {
        mBuffer = nullptr;
        return false;
    }
    mBufferSize = byteSize;
    return true;
}

void IndexBuffer::DestroyIndexBuffer()
{
    ReleaseAndClear(mBuffer);
    mBufferSize = 0;
}

Bool IndexBuffer::Update(Float)
{
    if (GetDrawRanges() != nullptr || GetDrawRangeSelection() != nullptr)
    {
        SetAccessMode(IEnums::BufferAccessMode::READ_AND_WRITE);
    }
    if (GetChanges().GetFlags() == 0 || GetData() == nullptr || GetNumberOfIndices() == 0)
    {
        return true;
    }
    if (GetDrawRanges() == nullptr)
    {
        if (!UpdateWhole())
        {
            return false;
        }
    }
    else if (GetChanges().Has(BufferChanges::kDrawRangesChanged | BufferChanges::kDrawRangeSelectionChanged) &&
             !UpdateRanges())
    {
        return false;
    }
    GetChanges().ResetRange();
    GetChanges().Clear(kAllChanges);
    return true;
}

Bool IndexBuffer::UpdateWhole()
{
    const UInt32 bytes = GetCapacity() << GetIndexShift();
    if (bytes != mBufferSize || GetChanges().Has(BufferChanges::kRecreate))
    {
        DestroyIndexBuffer();
    }
    if (mBuffer == nullptr)
    {
        if (!CreateIndexBuffer(bytes, GetData()))
        {
            return false;
        }
    }
    else if (GetChanges().Has(BufferChanges::kDataChanged))
    {
        const UInt32 end = GetChanges().GetRangeEnd() < GetCapacity() ? GetChanges().GetRangeEnd() : GetCapacity();
        if (end > GetChanges().GetRangeStart())
        {
            // UpdateSubresource is for default-usage buffers only: a dynamic buffer is rewritten by mapping it.
            if (GetAccessMode() == IEnums::BufferAccessMode::READ_ONLY)
            {
                mContext.mDeviceContext->UpdateSubresource(mBuffer, 0, nullptr, GetData(), 0, 0);
            }
            else
            {
                D3D11_MAPPED_SUBRESOURCE mapped{};
                if (FAILED(mContext.mDeviceContext->Map(mBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
                {
                    return false;
                }
                std::memcpy(mapped.pData, GetData(), bytes);
                mContext.mDeviceContext->Unmap(mBuffer, 0);
            }
        }
    }
    // Only the capacity's indices were uploaded.
    mDrawCount = HeldIndexCount(*this);
    return true;
}

Bool IndexBuffer::UpdateRanges()
{
    const UInt32 total = CountDrawRangeIndices();
    const UInt64 bytes = static_cast<UInt64>(total) << GetIndexShift();
    if (bytes == 0 || bytes > 0xFFFFFFFFu)
    {
        mDrawCount = 0;
        return true;
    }
    if (mBuffer != nullptr && (mBufferSize < bytes || GetChanges().Has(BufferChanges::kRecreate)))
    {
        DestroyIndexBuffer();
    }
    if (mBuffer == nullptr && !CreateIndexBuffer(static_cast<UInt32>(bytes), nullptr))
    {
        return false;
    }
    D3D11_MAPPED_SUBRESOURCE mapped{};
    if (FAILED(mContext.mDeviceContext->Map(mBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
    {
        return false;
    }
    UInt32 packed = 0;
    PackDrawRanges(mapped.pData, total, packed);
    mContext.mDeviceContext->Unmap(mBuffer, 0);
    mDrawCount = packed;
    return true;
}

Bool IndexBuffer::Draw()
{
    if (GetData() == nullptr || mBuffer == nullptr || mBufferSize == 0)
    {
        return true;
    }
    D3D11_PRIMITIVE_TOPOLOGY topology = D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED;
    if (!GetDxTopology(GetPrimitiveType(), topology))
    {
        return false;
    }
    DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
    switch (GetIndexType())
    {
    case IEnums::IndexType::UINT16:
        format = DXGI_FORMAT_R16_UINT;
        break;
    case IEnums::IndexType::UINT32:
        format = DXGI_FORMAT_R32_UINT;
        break;
    default:
        VESK_PRINT_ERROR("Unsupported index buffer format");
        return false;
    }
    if (mDrawCount == 0)
    {
        return true;
    }
    mContext.mDeviceContext->IASetIndexBuffer(mBuffer, format, 0);
    mContext.mDeviceContext->IASetPrimitiveTopology(topology);
    mContext.mDeviceContext->DrawIndexed(mDrawCount, 0, 0);
    return true;
}
} // namespace Vesk::Video::Dx111
