#include "engine/video/d3d9/dx90_vertex_buffer.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d9/dx90_primitives.h"
#include "engine/video/d3d9/dx90_state.h"
#include "platform/d3d/dx9_device.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
constexpr UInt32 kLastAttributeType = static_cast<UInt32>(IEnums::AttributeType::NORMALIZED_SINT16_VECTOR_4);

// The declaration type of an attribute type; false for one that Direct3D 9 cannot declare.
Bool GetDeclarationType(IEnums::AttributeType type, BYTE& declType)
{
    using T = IEnums::AttributeType;
    switch (type)
    {
    case T::FLOAT:
        declType = D3DDECLTYPE_FLOAT1;
        return true;
    case T::FLOAT_VECTOR_2:
        declType = D3DDECLTYPE_FLOAT2;
        return true;
    case T::FLOAT_VECTOR_3:
        declType = D3DDECLTYPE_FLOAT3;
        return true;
    case T::FLOAT_VECTOR_4:
        declType = D3DDECLTYPE_FLOAT4;
        return true;
    case T::UINT8_VECTOR_4:
        declType = D3DDECLTYPE_UBYTE4;
        return true;
    case T::UINT16_VECTOR_2:
    case T::SINT16_VECTOR_2:
        declType = D3DDECLTYPE_SHORT2;
        return true;
    case T::UINT16_VECTOR_4:
    case T::SINT16_VECTOR_4:
        declType = D3DDECLTYPE_SHORT4;
        return true;
    case T::NORMALIZED_UINT8_VECTOR_4:
        declType = D3DDECLTYPE_UBYTE4N;
        return true;
    case T::NORMALIZED_SINT16_VECTOR_2:
        declType = D3DDECLTYPE_SHORT2N;
        return true;
    case T::NORMALIZED_SINT16_VECTOR_4:
        declType = D3DDECLTYPE_SHORT4N;
        return true;
    case T::NORMALIZED_UINT16_VECTOR_2:
        declType = D3DDECLTYPE_USHORT2N;
        return true;
    case T::NORMALIZED_UINT16_VECTOR_4:
        declType = D3DDECLTYPE_USHORT4N;
        return true;
    default:
        return false;
    }
}

// The usage and usage index of an attribute item; false for one that has none here.
Bool GetDeclarationUsage(IEnums::AttributeItem item, BYTE& usage, BYTE& usageIndex)
{
    using I = IEnums::AttributeItem;
    usageIndex = 0;
    switch (item)
    {
    case I::COORD:
        usage = D3DDECLUSAGE_POSITION;
        return true;
    case I::NORMAL:
        usage = D3DDECLUSAGE_NORMAL;
        return true;
    case I::BINORMAL:
        usage = D3DDECLUSAGE_BINORMAL;
        return true;
    case I::TANGENT:
        usage = D3DDECLUSAGE_TANGENT;
        return true;
    case I::COLOR:
        usage = D3DDECLUSAGE_COLOR;
        return true;
    case I::TEXCOORD_0:
    case I::TEXCOORD_1:
    case I::TEXCOORD_2:
    case I::TEXCOORD_3:
        usage = D3DDECLUSAGE_TEXCOORD;
        usageIndex = static_cast<BYTE>(static_cast<UInt32>(item) - static_cast<UInt32>(I::TEXCOORD_0));
        return true;
    case I::BONE_INDICES:
        usage = D3DDECLUSAGE_BLENDINDICES;
        return true;
    case I::BONE_WEIGHTS:
        usage = D3DDECLUSAGE_BLENDWEIGHT;
        return true;
    default:
        return false;
    }
}
} // namespace

// ---- VertexBuffer

VertexBuffer::VertexBuffer(IRenderer* renderer) : RenderThreadBuffer(renderer), mContext(renderer) {}

VertexBuffer::~VertexBuffer()
{
    for (Attribute* attribute : mAttributes)
    {
        delete attribute;
    }
}

VESK_VIDEO_BACK_END_RECORD(Dx90, VertexBuffer, Video::VertexBuffer)

Bool VertexBuffer::ReleaseNativeBuffer()
{
    ReleaseAndClear(mBuffer);
    return true;
}

Bool VertexBuffer::Update(Float)
{
    const UInt32 pending = BufferChanges::kRecreate | BufferChanges::kDataChanged;
    if (!GetChanges().Has(pending) || mComponentCount == 0)
    {
        return true;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    if (device == nullptr)
    {
        return false;
    }
    if (GetChanges().Has(BufferChanges::kRecreate) && mBuffer != nullptr)
    {
        ReleaseNativeBuffer();
    }
    const void* data = GetData();
    const UInt32 stride = GetNativeStride();
    UInt32 size = 0;
    if (mBuffer != nullptr)
    {
        // Only the capacity's vertices exist in the data and in the native buffer.
        size = HeldVertexCount(*this) * stride;
    }
    else
    {
        size = GetCapacity() * stride;
        if (size != 0 &&
            FAILED(device->CreateVertexBuffer(size, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &mBuffer, nullptr)))
        {
            mBuffer = nullptr;
            return false;
        }
    }
    // A failed lock is never written through.
    void* target = nullptr;
    if (mBuffer != nullptr && size != 0 && data != nullptr && SUCCEEDED(mBuffer->Lock(0, size, &target, 0)))
    {
        std::memcpy(target, data, size);
        mBuffer->Unlock();
    }
    GetChanges().Clear(pending);
    return true;
}

UInt32 VertexBuffer::GetNativeStride() const
{
    return GetVertexStride() != 0 ? GetVertexStride() : mVertexStride;
}

Bool VertexBuffer::Enable(UInt32 stream)
{
    if (IDirect3DDevice9* device = mContext.GetDevice())
    {
        device->SetStreamSource(stream, mBuffer, 0, GetNativeStride());
    }
    return true;
}

SInt32 VertexBuffer::AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset)
{
    const UInt32 itemValue = static_cast<UInt32>(item);
    const UInt32 typeValue = static_cast<UInt32>(type);
    if (!GetChanges().Has(BufferChanges::kNotCreated) || itemValue >= 32 || (mItemMask & (1u << itemValue)) != 0 ||
        typeValue < 1 || typeValue > kLastAttributeType)
    {
        return -1;
    }
    Attribute* attribute = CreateAttribute(this, -1, item, type, byteOffset);
    if (attribute == nullptr)
    {
        return -1;
    }
    const SInt32 index = mAttributes.GetCount();
    mAttributes.Add(attribute);
    mItems.Add(itemValue, index);
    const UInt32 components = IEnums::GetAttributeTypeComponentCount(type);
    const UInt32 bytes = components * IEnums::GetAttributeTypeComponentByteSize(type);
    mComponentCount += components;
    mItemMask |= 1u << itemValue;
    mVertexStride += bytes;
    byteOffset += bytes;
    return index;
}

Bool VertexBuffer::RemoveAllAttributes()
{
    for (Attribute* attribute : mAttributes)
    {
        delete attribute;
    }
    mAttributes.Clear();
    mItems.Clear();
    mComponentCount = 0;
    mVertexStride = 0;
    mItemMask = 0;
    return true;
}

SInt32 VertexBuffer::GetPredefinedAttributeIndex(IEnums::AttributeItem item) const
{
    const SInt32* index = mItems.FindValue(static_cast<UInt32>(item));
    return index != nullptr ? *index : -1;
}

IEnums::AttributeType VertexBuffer::GetAttributeType(UInt32 index) const
{
    return index < GetNumberOfAttributes() ? mAttributes[static_cast<SInt32>(index)]->GetType()
                                           : IEnums::AttributeType::UNDEFINED;
}

IEnums::AttributeItem VertexBuffer::GetAttributeItem(UInt32 index) const
{
    return index < GetNumberOfAttributes() ? mAttributes[static_cast<SInt32>(index)]->GetItem()
                                           : IEnums::AttributeItem::CUSTOM;
}

UInt32 VertexBuffer::GetAttributeByteOffset(UInt32 index) const
{
    return index < GetNumberOfAttributes() ? mAttributes[static_cast<SInt32>(index)]->GetByteOffset() : 0;
}

IAttribute* VertexBuffer::GetAttribute(UInt32 index) const
{
    return index < GetNumberOfAttributes() ? mAttributes[static_cast<SInt32>(index)] : nullptr;
}

#define VESK_DX90_DEFINE_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                      \
    I##Interface##Attribute* VertexBuffer::Get##Name##Attribute(UInt32 index) const                                    \
    {                                                                                                                  \
        if (index >= GetNumberOfAttributes() ||                                                                        \
            mAttributes[static_cast<SInt32>(index)]->GetType() != IEnums::AttributeType::Type)                         \
        {                                                                                                              \
            return nullptr;                                                                                            \
        }                                                                                                              \
        return dynamic_cast<I##Interface##Attribute*>(mAttributes[static_cast<SInt32>(index)]);                        \
    }
VESK_VIDEO_ATTRIBUTE_TYPES(VESK_DX90_DEFINE_TYPED_ATTRIBUTE_GETTER)
#undef VESK_DX90_DEFINE_TYPED_ATTRIBUTE_GETTER

// ---- Vertices

Vertices::Vertices(IRenderer* renderer) : Video::Vertices(renderer), mContext(renderer) {}

Vertices::~Vertices() = default;

VESK_VIDEO_BACK_END_RECORD(Dx90, Vertices, Video::Vertices)

Bool Vertices::Init()
{
    if (!InvokeOnRenderThread(new Util::MethodCall0<Vertices>(this, &Vertices::CreateDxVertexDeclaration), false))
    {
        return false;
    }
    return Video::Vertices::Init();
}

Bool Vertices::DeInit()
{
    if (!InvokeOnRenderThread(new Util::MethodCall0<Vertices>(this, &Vertices::ReleaseDxVertexDeclaration), false))
    {
        return false;
    }
    return Video::Vertices::DeInit();
}

Bool Vertices::CreateDxVertexDeclaration()
{
    Array<D3DVERTEXELEMENT9> elements;
    for (UInt32 k = 0; k < GetNumberOfVertexBuffers(); ++k)
    {
        const IVertexBuffer* buffer = GetVertexBuffer(k);
        for (UInt32 l = 0; l < buffer->GetNumberOfAttributes(); ++l)
        {
            D3DVERTEXELEMENT9 element{static_cast<WORD>(k),
                                      static_cast<WORD>(buffer->GetAttributeByteOffset(l)),
                                      0,
                                      D3DDECLMETHOD_DEFAULT,
                                      0,
                                      0};
            if (!GetDeclarationType(buffer->GetAttributeType(l), element.Type) ||
                !GetDeclarationUsage(buffer->GetAttributeItem(l), element.Usage, element.UsageIndex))
            {
                return false;
            }
            elements.Add(element);
        }
    }
    elements.Add(D3DVERTEXELEMENT9 D3DDECL_END());
    ReleaseDxVertexDeclaration();
    // A declaration the device refuses fails Init: the vertices could not be drawn.
    IDirect3DDevice9* device = mContext.GetDevice();
    if (device == nullptr || FAILED(device->CreateVertexDeclaration(elements.GetItems(), &mDeclaration)))
    {
        mDeclaration = nullptr;
        return false;
    }
    return true;
}

Bool Vertices::ReleaseDxVertexDeclaration()
{
    ReleaseAndClear(mDeclaration);
    return true;
}

Bool Vertices::Draw()
{
    const UInt32 vertices = GetNumberOfHeldDrawnVertices();
    if (vertices == 0)
    {
        return true;
    }
    D3DPRIMITIVETYPE primitive = D3DPT_POINTLIST;
    UInt32 count = 0;
    if (!GetDxPrimitive(GetPrimitiveType(), vertices, primitive, count))
    {
        return false;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    if (count != 0 && device != nullptr)
    {
        device->DrawPrimitive(primitive, 0, count);
    }
    return true;
}

Bool Vertices::Apply()
{
    IDirect3DDevice9* device = mContext.GetDevice();
    if (device == nullptr)
    {
        return false;
    }
    device->SetVertexDeclaration(mDeclaration);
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
    if (buffer == nullptr)
    {
        return -1;
    }
    const SInt32 index = AppendVertexBuffer(buffer);
    if (index < 0)
    {
        return -1;
    }
    for (UInt32 l = 0; l < buffer->GetNumberOfAttributes(); ++l)
    {
        const UInt32 item = static_cast<UInt32>(buffer->GetAttributeItem(l));
        mItems.Add(item);
        mItemMask |= item < 32 ? 1u << item : 0u;
    }
    return index;
}

Bool Vertices::RemoveAllVertexBuffers()
{
    ClearVertexBuffers();
    mItems.Clear();
    mItemMask = 0;
    return true;
}
} // namespace Vesk::Video::Dx90
