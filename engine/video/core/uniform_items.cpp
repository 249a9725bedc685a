#include "engine/video/core/uniform_items.h"

#include "engine/base/enum_sizes.h"

namespace Vesk::Video
{
SInt32 UniformItems::Add(IConstantBuffer* owner, SInt32 nameId, IEnums::UniformItem item, IEnums::UniformType type,
                         UInt32& byteOffset)
{
    Uniform* uniform = CreateUniform(owner, nameId, item, type, byteOffset);
    if (uniform == nullptr)
    {
        return -1;
    }
    const SInt32 index = mItems.GetCount();
    mItems.Add(uniform);
    byteOffset += IEnums::GetUniformTypeByteSize(type);
    return index;
}

void UniformItems::RemoveAll()
{
    for (Uniform* item : mItems)
    {
        delete item;
    }
    mItems.Empty();
}

Uniform* UniformItems::Get(UInt32 index) const
{
    return index < GetCount() ? mItems[static_cast<SInt32>(index)] : nullptr;
}

SInt32 UniformItems::FindCustom(UInt32 nameId) const
{
    for (SInt32 i = 0; i < mItems.GetCount(); ++i)
    {
        if (mItems[i]->GetItem() == IEnums::UniformItem::CUSTOM &&
            mItems[i]->GetCustomIndex() == static_cast<SInt32>(nameId))
        {
            return i;
        }
    }
    return -1;
}

SInt32 UniformItems::FindPredefined(IEnums::UniformItem item) const
{
    for (SInt32 i = 0; item != IEnums::UniformItem::CUSTOM && i < mItems.GetCount(); ++i)
    {
        if (mItems[i]->GetItem() == item)
        {
            return i;
        }
    }
    return -1;
}
} // namespace Vesk::Video
