#include "engine/video/d3d11/dx111_vertex_buffer.h"

#include "engine/base/enum_items.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_primitives.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_renderer.h"
#include "platform/d3d/d3d11_device.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx111
{
// ---- VertexBuffer

VertexBuffer::~VertexBuffer()
{
    ReleaseBuffer();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, VertexBuffer, Video::VertexBuffer)

Bool VertexBuffer::ReleaseNativeBuffer()
{
    ReleaseBuffer();
    return true;
}

void VertexBuffer::ReleaseBuffer()
{
    ReleaseAndClear(mBuffer);
}

// Maps the buffer with discard and copies the first bytes of the data; false when the map fails.
Bool VertexBuffer::Write(UInt32 bytes)
{
    D3D11_MAPPED_SUBRESOURCE mapped{};
    if (FAILED(mContext.mDeviceContext->Map(mBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
    {
        return false;
    }
    if (GetData() != nullptr && bytes != 0)
    {
        std::memcpy(mapped.pData, GetData(), bytes);
    }
    mContext.mDeviceContext->Unmap(mBuffer, 0);
    return true;
}

Bool VertexBuffer::Update(Float)
{
    const UInt32 pending = BufferChanges::kRecreate | BufferChanges::kDataChanged;
    if (!GetChanges().Has(pending) || GetNumberOfComponents() == 0)
    {
        return true;
    }
    const UInt32 stride = GetVertexStride();
    const UInt32 bytes = GetCapacity() * stride;
    if (bytes == 0)
    {
        ReleaseBuffer();
    }
    else
    {
        if (GetChanges().Has(BufferChanges::kRecreate))
        {
            ReleaseBuffer();
        }
        if (mBuffer != nullptr)
        {
            // Only the capacity's vertices exist in the data and in the buffer.
            const UInt32 count = HeldVertexCount(*this);
            if (count > 0 && !Write(count * stride))
            {
                return false;
            }
        }
        else
        {
            const D3D11_BUFFER_DESC desc{
                bytes + stride, D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0};
            if (FAILED(mContext.mDevice->CreateBuffer(&desc, nullptr, &mBuffer)))
            {
                mBuffer = nullptr;
                return false;
            }
            if (!Write(bytes))
            {
                return false;
            }
        }
    }
    GetChanges().Clear(pending);
    GetChanges().ResetRange();
    return true;
}

Bool VertexBuffer::Enable(UInt32 slot)
{
    const UINT stride = GetVertexStride();
    const UINT offset = 0;
    mContext.mDeviceContext->IASetVertexBuffers(slot, 1, &mBuffer, &stride, &offset);
    return true;
}

// ---- Vertices

VESK_VIDEO_BACK_END_RECORD(Dx111, Vertices, Video::Vertices)

Bool Vertices::Draw()
{
    const UInt32 count = GetNumberOfHeldDrawnVertices();
    if (count == 0)
    {
        return true;
    }
    D3D11_PRIMITIVE_TOPOLOGY topology = D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED;
    if (!GetDxTopology(GetPrimitiveType(), topology))
    {
        return false;
    }
    mContext.mDeviceContext->IASetPrimitiveTopology(topology);
    mContext.mDeviceContext->Draw(count, 0);
    return true;
}

Bool Vertices::Apply()
{
    mContext.mRenderer->SetInputLayout(mContext.mState->mCurrentProgram, this);
    for (UInt32 i = 0; i < GetNumberOfVertexBuffers(); ++i)
    {
        if (!GetVertexBuffer(i)->Enable(i))
        {
            return false;
        }
    }
    return true;
}

SInt32 Vertices::AddVertexBuffer(IVertexBuffer* buffer)
{
    return buffer != nullptr ? AppendVertexBuffer(buffer) : -1;
}

Bool Vertices::RemoveAllVertexBuffers()
{
    ClearVertexBuffers();
    return true;
}
} // namespace Vesk::Video::Dx111
