#include "engine/video/d3d9/dx90_constant_buffer.h"

#include "engine/base/enum_sizes.h"
#include "engine/video/i_program.h"
#include "engine/video/i_renderer.h"
#include "platform/d3d/dx9_device.h"

namespace Vesk::Video::Dx90
{
namespace
{
constexpr UInt32 kFirstMaterialColor = static_cast<UInt32>(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT);

D3DCOLORVALUE ToColorValue(const Float* values)
{
    return values != nullptr ? D3DCOLORVALUE{values[0], values[1], values[2], values[3]}
                             : D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 0.0f};
}
} // namespace

ConstantBuffer::ConstantBuffer(IRenderer* renderer) : ItemConstantBuffer(renderer), mContext(renderer) {}

ConstantBuffer::~ConstantBuffer()
{
    RemoveAllItems();
}

VESK_VIDEO_BACK_END_RECORD(Dx90, ConstantBuffer, Video::ConstantBuffer)

VESK_VIDEO_BACK_END_RECORD(Dx90, Constants, Video::Constants)

SInt32 ConstantBuffer::AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset)
{
    const SInt32 index = mItems.Add(this, static_cast<SInt32>(nameId), IEnums::UniformItem::CUSTOM, type, byteOffset);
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
    const SInt32 index = mItems.Add(this, -1, item, type, byteOffset);
    if (index < 0)
    {
        return -1;
    }
    const UInt32 value = static_cast<UInt32>(item);
    if (item == IEnums::UniformItem::MATERIAL_SHININESS)
    {
        mShininess = type == IEnums::UniformType::FLOAT ? mItems.Get(static_cast<UInt32>(index)) : nullptr;
    }
    else if (value >= kFirstMaterialColor && value < kFirstMaterialColor + 4)
    {
        mMaterialColors[value - kFirstMaterialColor] =
            type == IEnums::UniformType::FLOAT_VECTOR_4 ? mItems.Get(static_cast<UInt32>(index)) : nullptr;
    }
    mPredefined.Add(value, index);
    return index;
}

Bool ConstantBuffer::RemoveAllItems()
{
    mItems.RemoveAll();
    mPredefined.Clear();
    mCustom.Clear();
    for (const Uniform*& color : mMaterialColors)
    {
        color = nullptr;
    }
    mShininess = nullptr;
    return true;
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

const Float* ConstantBuffer::GetItemFloats(const Uniform* uniform, UInt32 count) const
{
    const UInt8* store = GetStore();
    if (uniform == nullptr || store == nullptr || !HoldsBytes(uniform->GetByteOffset(), count * sizeof(Float)))
    {
        return nullptr;
    }
    return reinterpret_cast<const Float*>(store + uniform->GetByteOffset());
}

const Float* ConstantBuffer::GetFloatVector4(IEnums::UniformItem item) const
{
    const SInt32 index = GetPredefinedItemIndex(item);
    const Uniform* uniform = index >= 0 ? mItems.Get(static_cast<UInt32>(index)) : nullptr;
    if (uniform == nullptr || uniform->GetType() != IEnums::UniformType::FLOAT_VECTOR_4)
    {
        return nullptr;
    }
    return GetItemFloats(uniform, 4);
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
    for (const Uniform* item : mItems)
    {
        if (store != nullptr && HoldsBytes(item->GetByteOffset(), IEnums::GetUniformTypeByteSize(item->GetType())))
        {
            item->ApplyToProgram(program, 0, store);
        }
    }
    return true;
}
} // namespace Vesk::Video::Dx90
