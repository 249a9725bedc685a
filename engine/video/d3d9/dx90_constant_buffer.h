// Vesk::Video::Dx90::ConstantBuffer and Constants: Direct3D 9 has no constant-buffer object, so the buffer stays in
// memory as the caller's bytes (copied into the base's store) with a list of typed uniform items that say which
// uniform lies where. Applied to a shader program, each item hands its value to the program's setter; applied to the
// fixed-function program, the five material items become the device material.
#pragma once

#include "engine/base/map.h"
#include "engine/video/core/constants.h"
#include "engine/video/core/item_constant_buffer.h"
#include "engine/video/d3d9/renderer_context.h"
#include "platform/d3d/dx9_types.h"

namespace Vesk::Video::Dx90
{
class ConstantBuffer final : public ItemConstantBuffer
{
public:
    explicit ConstantBuffer(IRenderer* renderer);
    ~ConstantBuffer() override;

    // Record "Vesk::Video::Dx90::ConstantBuffer", base "Vesk::Video::ConstantBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Fixed-function program: SetMaterial from the material items (zero where one is missing). Shader program:
    // every item through the program's setter, in item order.
    Bool ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry* entry) override;

    // -1, and the offset unchanged, for a type outside SINT32 .. FLOAT_MATRIX_4; items are packed without
    // alignment in call order.
    using ItemConstantBuffer::AddCustomItem;
    using ItemConstantBuffer::GetCustomItemIndex;
    SInt32 AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset) override;
    SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset) override;
    Bool RemoveAllItems() override;
    SInt32 GetCustomItemIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedItemIndex(IEnums::UniformItem item) const override;

    // The device material of the five material items.
    D3DMATERIAL9 GetDxMaterial() const;
    // The four floats of the item, or null when the item is missing, not four floats or outside the store.
    const Float* GetFloatVector4(IEnums::UniformItem item) const;

private:
    const Float* GetItemFloats(const Uniform* uniform, UInt32 count) const;

    RendererContext mContext;
    Map<UInt32, SInt32> mPredefined;
    Map<UInt32, SInt32> mCustom;
    const Uniform* mMaterialColors[4] = {};
    const Uniform* mShininess = nullptr;
};

class Constants final : public Video::Constants
{
public:
    explicit Constants(IRenderer* renderer) : Video::Constants(renderer) {}
    // Record "Vesk::Video::Dx90::Constants", base "Vesk::Video::Constants".
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::Dx90
