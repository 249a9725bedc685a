#include "engine/video/d3d9/dx90_constant_buffer.h"

#include "engine/base/enum_sizes.h"
#include "engine/video/i_program.h"
#include "engine/video/i_renderer.h"
#include "platform/d3d/dx9_device.h"

#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
IObject* CreateConstantBuffer(IRenderer* renderer)
{
    return new ConstantBuffer(renderer);
}

IObject* CreateConstants(IRenderer* renderer)
{
    return new Constants(renderer);
}

constexpr UInt32 FirstMaterialColor = static_cast<UInt32>(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT);
constexpr UInt32 LastUniformType = static_cast<UInt32>(IEnums::UniformType::FLOAT_MATRIX_4);

D3DCOLORVALUE ToColorValue(const Float* values)
{
    return values != nullptr ? D3DCOLORVALUE{values[0], values[1], values[2], values[3]}
                             : D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 0.0f};
}
} // namespace

ConstantBuffer::ConstantBuffer(IRenderer* renderer) : Video::ConstantBuffer(renderer), mContext(renderer) {}

ConstantBuffer::~ConstantBuffer()
{
    RemoveAllItems();
}

const ConstantBuffer::ClassInfo& ConstantBuffer::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dx90::ConstantBuffer", &CreateConstantBuffer,
                                  &Video::ConstantBuffer::GetStaticClassInfo(), nullptr, nullptr);
    return record;
}

const Constants::ClassInfo& Constants::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dx90::Constants", &CreateConstants,
                                  &Video::Constants::GetStaticClassInfo(), nullptr, nullptr);
    return record;
}

SInt32 ConstantBuffer::AddItem(SInt32 nameId, IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset)
{
    const UInt32 typeValue = static_cast<UInt32>(type);
    if (typeValue < 1 || typeValue > LastUniformType)
    {
        return -1;
    }
    Uniform* uniform = CreateUniform(this, nameId, item, type, byteOffset);
    if (uniform == nullptr)
    {
        return -1;
    }
    const SInt32 index = mItems.GetCount();
    mItems.Add(uniform);
    byteOffset += IEnums::GetUniformTypeByteSize(type);
    return index;
}

SInt32 ConstantBuffer::AddCustomItem(const String& name, IEnums::UniformType type, UInt32& byteOffset)
{
    return AddCustomItem(GetRenderer()->GetUniformNameId(name), type, byteOffset);
}

SInt32 ConstantBuffer::AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset)
{
    const SInt32 index = AddItem(static_cast<SInt32>(nameId), IEnums::UniformItem::CUSTOM, type, byteOffset);
    if (index >= 0)
    {
        mCustom.Add(nameId, index);
    }
    return index;
}

SInt32 ConstantBuffer::AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset)
{
    if (item == IEnums::UniformItem::CUSTOM)
    {
        return -1;
    }
    const SInt32 index = AddItem(-1, item, type, byteOffset);
    if (index < 0)
    {
        return -1;
    }
    const UInt32 value = static_cast<UInt32>(item);
    if (item == IEnums::UniformItem::MATERIAL_SHININESS)
    {
        mShininess = type == IEnums::UniformType::FLOAT ? mItems[index] : nullptr;
    }
    else if (value >= FirstMaterialColor && value < FirstMaterialColor + 4)
    {
        mMaterialColors[value - FirstMaterialColor] =
            type == IEnums::UniformType::FLOAT_VECTOR_4 ? mItems[index] : nullptr;
    }
    mPredefined.Add(value, index);
    return index;
}

Bool ConstantBuffer::RemoveAllItems()
{
    for (Uniform* item : mItems)
    {
        delete item;
    }
    mItems.Clear();
    mPredefined.Clear();
    mCustom.Clear();
    for (const Uniform*& color : mMaterialColors)
    {
        color = nullptr;
    }
    mShininess = nullptr;
    return true;
}

SInt32 ConstantBuffer::GetCustomItemIndex(const String& name)
{
    return GetCustomItemIndex(GetRenderer()->GetUniformNameId(name));
}

SInt32 ConstantBuffer::GetCustomItemIndex(UInt32 nameId) const
{
    const SInt32* index = mCustom.FindValue(nameId);
    return index != nullptr ? *index : -1;
}

SInt32 ConstantBuffer::GetPredefinedItemIndex(IEnums::UniformItem item) const
{
    const SInt32* index = mPredefined.FindValue(static_cast<UInt32>(item));
    return index != nullptr ? *index : -1;
}

IEnums::UniformType ConstantBuffer::GetItemType(UInt32 index) const
{
    return index < GetNumberOfItems() ? mItems[static_cast<SInt32>(index)]->GetType() : IEnums::UniformType::UNDEFINED;
}

IEnums::UniformItem ConstantBuffer::GetItemUniformItem(UInt32 index) const
{
    return index < GetNumberOfItems() ? mItems[static_cast<SInt32>(index)]->GetItem() : IEnums::UniformItem::CUSTOM;
}

SInt32 ConstantBuffer::GetItemCustomIndex(UInt32 index) const
{
    return index < GetNumberOfItems() ? mItems[static_cast<SInt32>(index)]->GetCustomIndex() : -1;
}

SInt32 ConstantBuffer::GetItemByteOffset(UInt32 index) const
{
    return index < GetNumberOfItems() ? static_cast<SInt32>(mItems[static_cast<SInt32>(index)]->GetByteOffset()) : -1;
}

IUniform* ConstantBuffer::GetItem(UInt32 index) const
{
    return index < GetNumberOfItems() ? mItems[static_cast<SInt32>(index)] : nullptr;
}

#define VESK_DX90_DEFINE_TYPED_ITEM_GETTER(Name, Component, Type, Count)                                               \
    I##Name##Uniform* ConstantBuffer::Get##Name##Item(UInt32 index) const                                              \
    {                                                                                                                  \
        if (index >= GetNumberOfItems() || mItems[static_cast<SInt32>(index)]->GetType() != IEnums::UniformType::Type) \
        {                                                                                                              \
            return nullptr;                                                                                            \
        }                                                                                                              \
        return dynamic_cast<I##Name##Uniform*>(mItems[static_cast<SInt32>(index)]);                                    \
    }
VESK_VIDEO_UNIFORM_TYPES(VESK_DX90_DEFINE_TYPED_ITEM_GETTER)
#undef VESK_DX90_DEFINE_TYPED_ITEM_GETTER

Bool ConstantBuffer::IsCompatible(IConstantBuffer* other)
{
    if (other == this)
    {
        return true;
    }
    if (other == nullptr || other->GetSize() != GetSize())
    {
        return false;
    }
    const UInt8* mine = GetStore();
    const UInt8* theirs = other->GetStore();
    if (mine == nullptr || theirs == nullptr)
    {
        return mine == theirs;
    }
    return std::memcmp(mine, theirs, GetSize()) == 0;
}

const Float* ConstantBuffer::GetItemFloats(const Uniform* uniform, UInt32 count) const
{
    const UInt8* store = GetStore();
    if (uniform == nullptr || store == nullptr ||
        static_cast<UInt64>(uniform->GetByteOffset()) + count * sizeof(Float) > GetSize())
    {
        return nullptr;
    }
    return reinterpret_cast<const Float*>(store + uniform->GetByteOffset());
}

const Float* ConstantBuffer::GetFloatVector4(IEnums::UniformItem item) const
{
    const SInt32 index = GetPredefinedItemIndex(item);
    if (index < 0 || mItems[index]->GetType() != IEnums::UniformType::FLOAT_VECTOR_4)
    {
        return nullptr;
    }
    return GetItemFloats(mItems[index], 4);
}

D3DMATERIAL9 ConstantBuffer::GetDxMaterial() const
{
    D3DMATERIAL9 material{};
    material.Ambient = ToColorValue(GetItemFloats(mMaterialColors[0], 4));
    material.Diffuse = ToColorValue(GetItemFloats(mMaterialColors[1], 4));
    material.Specular = ToColorValue(GetItemFloats(mMaterialColors[2], 4));
    material.Emissive = ToColorValue(GetItemFloats(mMaterialColors[3], 4));
    const Float* power = GetItemFloats(mShininess, 1);
    material.Power = power != nullptr ? *power : 0.0f;
    return material;
}

Bool ConstantBuffer::ApplyToProgram(IProgram* program, UInt32, const ConstantBufferEntry*)
{
    if (program == nullptr)
    {
        return true;
    }
    if (program->IsFixed())
    {
        const D3DMATERIAL9 material = GetDxMaterial();
        if (IDirect3DDevice9* device = mContext.GetDevice())
        {
            device->SetMaterial(&material);
        }
        return true;
    }
    const UInt8* store = GetStore();
    for (SInt32 i = 0; store != nullptr && i < mItems.GetCount(); ++i)
    {
        if (static_cast<UInt64>(mItems[i]->GetByteOffset()) + IEnums::GetUniformTypeByteSize(mItems[i]->GetType()) <=
            GetSize())
        {
            mItems[i]->ApplyToProgram(program, 0, store);
        }
    }
    return true;
}
} // namespace Vesk::Video::Dx90
