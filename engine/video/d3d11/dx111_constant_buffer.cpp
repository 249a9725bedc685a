#include "engine/video/d3d11/dx111_constant_buffer.h"

#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/i_program.h"
#include "platform/d3d/d3d11_device.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vesk::Video::Dx111
{
void BindConstantBuffer(IConstantBuffer* buffer, IProgram* program, SInt32 nameId)
{
    if (buffer != nullptr && nameId >= 0)
    {
        buffer->ApplyToProgram(program, static_cast<UInt32>(nameId), nullptr);
    }
}

// A buffer destroyed without DeInit (or one whose GPU buffer an Update made before any Init succeeded) still holds
// its GPU buffer: it is released here, as every Direct3D 11 object releases what it owns when destroyed.
ConstantBuffer::~ConstantBuffer()
{
    ReleaseDxBuffer();
    RemoveAllItems();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, ConstantBuffer, Video::ConstantBuffer)

VESK_VIDEO_BACK_END_RECORD(Dx111, Constants, Video::Constants)

Bool ConstantBuffer::Init()
{
    if (!GetChanges().Has(BufferChanges::kNotCreated))
    {
        return true;
    }
    GetChanges().Set(BufferChanges::kDataChanged);
    if (!InvokeOnRenderThread(new Util::MethodCall0<ConstantBuffer>(this, &ConstantBuffer::CreateDxBuffer), false))
    {
        return false;
    }
    GetChanges().Clear(BufferChanges::kNotCreated);
    return Object::Init();
}

Bool ConstantBuffer::DeInit()
{
    if (GetChanges().Has(BufferChanges::kNotCreated))
    {
        return true;
    }
    if (!InvokeOnRenderThread(new Util::MethodCall0<ConstantBuffer>(this, &ConstantBuffer::ReleaseDxBuffer), false))
    {
        return false;
    }
    GetChanges().Set(BufferChanges::kNotCreated);
    return Object::DeInit();
}

Bool ConstantBuffer::CreateDxBuffer()
{
    return Update(0.0f);
}

Bool ConstantBuffer::ReleaseDxBuffer()
{
    ReleaseAndClear(mBuffer);
    mBufferSize = 0;
    // The base's Update makes the store again from the caller's bytes.
    GetChanges().Set(BufferChanges::kRecreate);
    return true;
}

Bool ConstantBuffer::Update(Float time)
{
    if (GetChanges().GetFlags() == 0)
    {
        return true;
    }
    const Bool resized = GetChanges().Has(BufferChanges::kRecreate);
    if (!Video::ConstantBuffer::Update(time))
    {
        return false;
    }
    if (GetNumberOfItems() == 0 || GetStore() == nullptr)
    {
        ReleaseDxBuffer();
        GetChanges().Clear(BufferChanges::kRecreate);
        return true;
    }
    if (!resized && mBuffer != nullptr)
    {
        return UploadStore();
    }
    ReleaseDxBuffer();
    GetChanges().Clear(BufferChanges::kRecreate);
    const Bool readOnly = GetAccessMode() == IEnums::BufferAccessMode::READ_ONLY;
    const UInt32 size = (GetCapacity() + 15u) & ~15u;
    // Direct3D reads the whole rounded size: the store's bytes and zeros after them.
    std::vector<UInt8> initial(size, 0);
    std::memcpy(initial.data(), GetStore(), std::min(GetCapacity(), GetStoreSize()));
    const D3D11_BUFFER_DESC desc{size,
                                 readOnly ? D3D11_USAGE_DEFAULT : D3D11_USAGE_DYNAMIC,
                                 D3D11_BIND_CONSTANT_BUFFER,
                                 readOnly ? 0u : static_cast<UINT>(D3D11_CPU_ACCESS_WRITE),
                                 0,
                                 0};
    const D3D11_SUBRESOURCE_DATA data{initial.data(), 0, 0};
    if (FAILED(mContext.mDevice->CreateBuffer(&desc, &data, &mBuffer)))
    {
        mBuffer = nullptr;
        GetChanges().Set(BufferChanges::kRecreate);
        return false;
    }
    mBufferSize = size;
    return true;
}

Bool ConstantBuffer::UploadStore()
{
    std::vector<UInt8> padded(mBufferSize, 0);
    std::memcpy(padded.data(), GetStore(), std::min({GetCapacity(), GetStoreSize(), mBufferSize}));
    if (GetAccessMode() == IEnums::BufferAccessMode::READ_ONLY)
    {
        mContext.mDeviceContext->UpdateSubresource(mBuffer, 0, nullptr, padded.data(), 0, 0);
        return true;
    }
    D3D11_MAPPED_SUBRESOURCE mapped{};
    if (FAILED(mContext.mDeviceContext->Map(mBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
    {
        return false;
    }
    std::memcpy(mapped.pData, padded.data(), mBufferSize);
    mContext.mDeviceContext->Unmap(mBuffer, 0);
    return true;
}

Bool ConstantBuffer::ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry*)
{
    if (program == nullptr || mBuffer == nullptr)
    {
        return true;
    }
    const SInt32 vertexRegister = program->GetConstantBufferRegister(nameId, IEnums::ShaderType::VERTEX);
    if (vertexRegister >= 0)
    {
        mContext.mDeviceContext->VSSetConstantBuffers(static_cast<UINT>(vertexRegister), 1, &mBuffer);
    }
    const SInt32 pixelRegister = program->GetConstantBufferRegister(nameId, IEnums::ShaderType::FRAGMENT);
    if (pixelRegister >= 0)
    {
        mContext.mDeviceContext->PSSetConstantBuffers(static_cast<UINT>(pixelRegister), 1, &mBuffer);
    }
    return true;
}
} // namespace Vesk::Video::Dx111
