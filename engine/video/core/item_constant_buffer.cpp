#include "engine/video/core/item_constant_buffer.h"

#include "engine/base/c_runtime.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
SInt32 ItemConstantBuffer::AddCustomItem(const String& name, IEnums::UniformType type, UInt32& byteOffset)
{
    return AddCustomItem(GetRenderer()->GetUniformNameId(name), type, byteOffset);
}

SInt32 ItemConstantBuffer::GetCustomItemIndex(const String& name)
{
    return GetCustomItemIndex(GetRenderer()->GetUniformNameId(name));
}

IEnums::UniformType ItemConstantBuffer::GetItemType(UInt32 index) const
{
    const IUniform* item = GetItem(index);
    return item != nullptr ? item->GetType() : IEnums::UniformType::UNDEFINED;
}

IEnums::UniformItem ItemConstantBuffer::GetItemUniformItem(UInt32 index) const
{
    const IUniform* item = GetItem(index);
    return item != nullptr ? item->GetItem() : IEnums::UniformItem::CUSTOM;
}

SInt32 ItemConstantBuffer::GetItemCustomIndex(UInt32 index) const
{
    const IUniform* item = GetItem(index);
    return item != nullptr ? item->GetCustomIndex() : -1;
}

SInt32 ItemConstantBuffer::GetItemByteOffset(UInt32 index) const
{
    const IUniform* item = GetItem(index);
    return item != nullptr ? static_cast<SInt32>(item->GetByteOffset()) : -1;
}

SInt32 ItemConstantBuffer::AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset)
{
    return mItems.Add(this, static_cast<SInt32>(nameId), IEnums::UniformItem::CUSTOM, type, byteOffset);
}

SInt32 ItemConstantBuffer::AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset)
{
    if (item == IEnums::UniformItem::CUSTOM)
    {
        return -1;
    }
    return mItems.Add(this, -1, item, type, byteOffset);
}

Bool ItemConstantBuffer::RemoveAllItems()
{
    mItems.RemoveAll();
    return true;
}

SInt32 ItemConstantBuffer::GetCustomItemIndex(UInt32 nameId) const
{
    return mItems.FindCustom(nameId);
}

SInt32 ItemConstantBuffer::GetPredefinedItemIndex(IEnums::UniformItem item) const
{
    return mItems.FindPredefined(item);
}

Bool ItemConstantBuffer::IsCompatible(IConstantBuffer* other)
{
    if (other == this)
    {
        return true;
    }
    const auto* theirs = dynamic_cast<const ConstantBuffer*>(other);
    if (theirs == nullptr || other->GetSize() != GetSize())
    {
        return false;
    }
    const UInt8* mine = GetStore();
    const UInt8* theirStore = theirs->GetStore();
    if (mine == nullptr || theirStore == nullptr)
    {
        return mine == theirStore;
    }
    // A store that has not yet taken a new capacity or size holds fewer bytes than are in use: only what both stores
    // hold is compared, and stores that hold different amounts are not the same bytes.
    const UInt32 count = GetStoredBytes();
    return count == theirs->GetStoredBytes() && System::MemCompare(mine, theirStore, count) == 0;
}

#define VESK_VIDEO_DEFINE_TYPED_ITEM_GETTER(Name, Component, Type, Count)                                              \
    I##Name##Uniform* ItemConstantBuffer::Get##Name##Item(UInt32 index) const                                          \
    {                                                                                                                  \
        Uniform* item = mItems.Get(index);                                                                             \
        return item != nullptr && item->GetType() == IEnums::UniformType::Type ? dynamic_cast<I##Name##Uniform*>(item) \
                                                                               : nullptr;                              \
    }
VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_DEFINE_TYPED_ITEM_GETTER)
#undef VESK_VIDEO_DEFINE_TYPED_ITEM_GETTER
} // namespace Vesk::Video
