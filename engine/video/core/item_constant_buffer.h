// Vesk::Video::ItemConstantBuffer: the shared base of the constant buffers that keep their bytes in memory with a
// list of uniform items (Direct3D 9, Direct3D 11, OpenGL): the item list's management and queries, which answer
// from the list, and the name forms of the custom-item calls, which go through the renderer's uniform name id.
#pragma once

#include "engine/video/core/constant_buffer.h"
#include "engine/video/core/uniform_items.h"

namespace Vesk::Video
{
class ItemConstantBuffer : public ConstantBuffer
{
public:
    explicit ItemConstantBuffer(IRenderer* renderer) : ConstantBuffer(renderer) {}

    using IConstantBuffer::AddCustomItem;
    using IConstantBuffer::GetCustomItemIndex;
    SInt32 AddCustomItem(const String& name, IEnums::UniformType type, UInt32& byteOffset) override;
    SInt32 GetCustomItemIndex(const String& name) override;
    // -1, and the offset unchanged, for a type outside SINT32 .. FLOAT_MATRIX_4. No alignment is applied.
    SInt32 AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset) override;
    SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset) override;
    Bool RemoveAllItems() override;
    SInt32 GetCustomItemIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedItemIndex(IEnums::UniformItem item) const override;
    // The same buffer, or the same bytes in use in both stores.
    Bool IsCompatible(IConstantBuffer* other) override;
    UInt32 GetNumberOfItems() const override { return mItems.GetCount(); }
    // Out of range: UNDEFINED, CUSTOM, -1, -1 and null.
    IEnums::UniformType GetItemType(UInt32 index) const override;
    IEnums::UniformItem GetItemUniformItem(UInt32 index) const override;
    SInt32 GetItemCustomIndex(UInt32 index) const override;
    SInt32 GetItemByteOffset(UInt32 index) const override;
    IUniform* GetItem(UInt32 index) const override { return mItems.Get(index); }
    // Null out of range or for an item of another type.
#define VESK_VIDEO_DECLARE_TYPED_ITEM_GETTER(Name, Component, Type, Count)                                             \
    I##Name##Uniform* Get##Name##Item(UInt32 index) const override;
    VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_DECLARE_TYPED_ITEM_GETTER)
#undef VESK_VIDEO_DECLARE_TYPED_ITEM_GETTER

protected:
    UniformItems mItems;
};
} // namespace Vesk::Video
