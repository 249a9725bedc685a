#include "engine/video/d3d11/dx111_vertex_buffer.h"

#include "engine/base/enum_items.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/method_call.h"
#include "engine/video/d3d11/dx111_primitives.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_renderer.h"
#include "platform/d3d/d3d11_device.h"

#include <cstring>

namespace Vesk::Video::Dx111
{
// ---- VertexBuffer

VertexBuffer::~VertexBuffer()
{
    RemoveAllAttributes();
    ReleaseBuffer();
}

const VertexBuffer::ClassInfo& VertexBuffer::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dx111::VertexBuffer", &NewObject<VertexBuffer>,
                                  &Video::VertexBuffer::GetStaticClassInfo(), nullptr, nullptr);
    return record;
}

Bool VertexBuffer::ReleaseNativeBuffer()
{
    ReleaseBuffer();
    return true;
}

void VertexBuffer::ReleaseBuffer()
{
    if (mBuffer != nullptr)
    {
        mBuffer->Release();
        mBuffer = nullptr;
    }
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
    const UInt32 pending = BufferChanges::Recreate | BufferChanges::DataChanged;
    if (!GetChanges().Has(pending) || mComponentCount == 0)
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
        if (GetChanges().Has(BufferChanges::Recreate))
        {
            ReleaseBuffer();
        }
        if (mBuffer != nullptr)
        {
            if (GetNumberOfVertices() > 0 && !Write(GetNumberOfVertices() * stride))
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

SInt32 VertexBuffer::AddAttribute(SInt32 nameId, SInt32 arrayNameId, IEnums::AttributeItem item,
                                  IEnums::AttributeType type, UInt32& byteOffset)
{
    if (!GetChanges().Has(BufferChanges::NotCreated) || nameId < 0 || mByNameId.Find(nameId) >= 0 ||
        (arrayNameId >= 0 && mByNameId.Find(arrayNameId) >= 0))
    {
        return -1;
    }
    Attribute* attribute = CreateAttribute(this, nameId, IEnums::AttributeItem::CUSTOM, type, byteOffset);
    if (attribute == nullptr)
    {
        return -1;
    }
    const SInt32 index = mAttributes.GetCount();
    mAttributes.Add(attribute);
    mItems.Add(item);
    const UInt32 components = IEnums::GetAttributeTypeComponentCount(type);
    const UInt32 size = components * IEnums::GetAttributeTypeComponentByteSize(type);
    mComponentCount += components;
    mByteSize += size;
    mByNameId.Add(nameId, index);
    if (arrayNameId >= 0)
    {
        mByNameId.Add(arrayNameId, index);
    }
    if (item != IEnums::AttributeItem::CUSTOM)
    {
        mPredefined.Add(static_cast<UInt32>(item), index);
    }
    byteOffset += size;
    return index;
}

SInt32 VertexBuffer::AddCustomAttribute(const String& name, IEnums::AttributeType type, UInt32& byteOffset)
{
    return AddCustomAttribute(GetRenderer()->GetAttributeNameId(name), type, byteOffset);
}

SInt32 VertexBuffer::AddCustomAttribute(UInt32 nameId, IEnums::AttributeType type, UInt32& byteOffset)
{
    return AddAttribute(static_cast<SInt32>(nameId), -1, IEnums::AttributeItem::CUSTOM, type, byteOffset);
}

SInt32 VertexBuffer::AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset)
{
    const Char* name = IEnums::GetAttributeItemName(item);
    if (name == nullptr || item == IEnums::AttributeItem::CUSTOM)
    {
        return -1;
    }
    const SInt32 nameId = static_cast<SInt32>(GetRenderer()->GetAttributeNameId(String(name)));
    const Char* arrayName = IEnums::GetAttributeItemArrayName(item);
    const SInt32 arrayId =
        arrayName != nullptr ? static_cast<SInt32>(GetRenderer()->GetAttributeNameId(String(arrayName))) : -1;
    return AddAttribute(nameId, arrayId, item, type, byteOffset);
}

Bool VertexBuffer::RemoveAllAttributes()
{
    for (Attribute* attribute : mAttributes)
    {
        delete attribute;
    }
    mAttributes.Empty();
    mItems.Empty();
    mPredefined.Clear();
    mByNameId.Clear();
    mComponentCount = 0;
    mByteSize = 0;
    return true;
}

SInt32 VertexBuffer::GetCustomAttributeIndex(const String& name)
{
    return GetCustomAttributeIndex(GetRenderer()->GetAttributeNameId(name));
}

SInt32 VertexBuffer::GetCustomAttributeIndex(UInt32 nameId) const
{
    const SInt32* index = mByNameId.FindValue(static_cast<SInt32>(nameId));
    return index != nullptr ? *index : -1;
}

SInt32 VertexBuffer::GetPredefinedAttributeIndex(IEnums::AttributeItem item) const
{
    const SInt32* index = mPredefined.FindValue(static_cast<UInt32>(item));
    return index != nullptr ? *index : -1;
}

IEnums::AttributeType VertexBuffer::GetAttributeType(UInt32 index) const
{
    const Attribute* attribute = static_cast<Attribute*>(GetAttribute(index));
    return attribute != nullptr ? attribute->GetType() : IEnums::AttributeType::UNDEFINED;
}

IEnums::AttributeItem VertexBuffer::GetAttributeItem(UInt32 index) const
{
    return index < static_cast<UInt32>(mItems.GetCount()) ? mItems[static_cast<SInt32>(index)]
                                                          : IEnums::AttributeItem::CUSTOM;
}

SInt32 VertexBuffer::GetAttributeCustomIndex(UInt32 index) const
{
    const Attribute* attribute = static_cast<Attribute*>(GetAttribute(index));
    return attribute != nullptr ? attribute->GetCustomIndex() : -1;
}

UInt32 VertexBuffer::GetAttributeByteOffset(UInt32 index) const
{
    const Attribute* attribute = static_cast<Attribute*>(GetAttribute(index));
    return attribute != nullptr ? attribute->GetByteOffset() : 0;
}

IAttribute* VertexBuffer::GetAttribute(UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.GetCount()) ? mAttributes[static_cast<SInt32>(index)] : nullptr;
}

#define VESK_DX111_DEFINE_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                     \
    I##Interface##Attribute* VertexBuffer::Get##Name##Attribute(UInt32 index) const                                    \
    {                                                                                                                  \
        Attribute* attribute = static_cast<Attribute*>(GetAttribute(index));                                           \
        return attribute != nullptr && attribute->GetType() == IEnums::AttributeType::Type                             \
                   ? dynamic_cast<I##Interface##Attribute*>(attribute)                                                 \
                   : nullptr;                                                                                          \
    }
VESK_VIDEO_ATTRIBUTE_TYPES(VESK_DX111_DEFINE_TYPED_ATTRIBUTE_GETTER)
#undef VESK_DX111_DEFINE_TYPED_ATTRIBUTE_GETTER

// ---- Vertices

const Vertices::ClassInfo& Vertices::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dx111::Vertices", &NewObject<Vertices>,
                                  &Video::Vertices::GetStaticClassInfo(), nullptr, nullptr);
    return record;
}

Bool Vertices::Draw()
{
    if (GetNumberOfVertexBuffers() == 0)
    {
        return true;
    }
    const UInt32 count = GetVertexBuffer(0)->GetNumberOfVertices();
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

Bool Vertices::Enable()
{
    State& state = *mContext.mState;
    state.mPreviousVertices = state.mCurrentVertices;
    state.mCurrentVertices = this;
    return true;
}

Bool Vertices::Disable()
{
    State& state = *mContext.mState;
    state.mPreviousVertices = state.mCurrentVertices;
    state.mCurrentVertices = nullptr;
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
