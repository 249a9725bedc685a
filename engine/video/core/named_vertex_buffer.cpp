#include "engine/video/core/named_vertex_buffer.h"

#include "engine/base/enum_items.h"
#include "engine/base/enum_sizes.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
NamedVertexBuffer::~NamedVertexBuffer()
{
    RemoveAllAttributes();
}

SInt32 NamedVertexBuffer::AddAttribute(SInt32 nameId, SInt32 arrayNameId, IEnums::AttributeItem item,
                                       IEnums::AttributeType type, UInt32& byteOffset)
{
    const UInt32 typeValue = static_cast<UInt32>(type);
    if (!GetChanges().Has(BufferChanges::kNotCreated) || nameId < 0 || typeValue < 1 ||
        typeValue > static_cast<UInt32>(IEnums::AttributeType::NORMALIZED_SINT16_VECTOR_4) ||
        mByNameId.Find(nameId) >= 0 || (arrayNameId >= 0 && mByNameId.Find(arrayNameId) >= 0))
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
    mComponentCount += components;
    mByNameId.Add(nameId, index);
    if (arrayNameId >= 0)
    {
        mByNameId.Add(arrayNameId, index);
    }
    if (item != IEnums::AttributeItem::CUSTOM)
    {
        mPredefined.Add(static_cast<UInt32>(item), index);
    }
    byteOffset += components * IEnums::GetAttributeTypeComponentByteSize(type);
    return index;
}

SInt32 NamedVertexBuffer::AddCustomAttribute(const String& name, IEnums::AttributeType type, UInt32& byteOffset)
{
    return AddCustomAttribute(GetRenderer()->GetAttributeNameId(name), type, byteOffset);
}

SInt32 NamedVertexBuffer::AddCustomAttribute(UInt32 nameId, IEnums::AttributeType type, UInt32& byteOffset)
{
    return AddAttribute(static_cast<SInt32>(nameId), -1, IEnums::AttributeItem::CUSTOM, type, byteOffset);
}

SInt32 NamedVertexBuffer::AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type,
                                                 UInt32& byteOffset)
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

Bool NamedVertexBuffer::RemoveAllAttributes()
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
    return true;
}

SInt32 NamedVertexBuffer::GetCustomAttributeIndex(const String& name)
{
    return GetCustomAttributeIndex(GetRenderer()->GetAttributeNameId(name));
}

SInt32 NamedVertexBuffer::GetCustomAttributeIndex(UInt32 nameId) const
{
    const SInt32* index = mByNameId.FindValue(static_cast<SInt32>(nameId));
    return index != nullptr ? *index : -1;
}

SInt32 NamedVertexBuffer::GetPredefinedAttributeIndex(IEnums::AttributeItem item) const
{
    const SInt32* index = mPredefined.FindValue(static_cast<UInt32>(item));
    return index != nullptr ? *index : -1;
}

IEnums::AttributeType NamedVertexBuffer::GetAttributeType(UInt32 index) const
{
    const Attribute* attribute = static_cast<const Attribute*>(GetAttribute(index));
    return attribute != nullptr ? attribute->GetType() : IEnums::AttributeType::UNDEFINED;
}

IEnums::AttributeItem NamedVertexBuffer::GetAttributeItem(UInt32 index) const
{
    return index < static_cast<UInt32>(mItems.GetCount()) ? mItems[static_cast<SInt32>(index)]
                                                          : IEnums::AttributeItem::CUSTOM;
}

SInt32 NamedVertexBuffer::GetAttributeCustomIndex(UInt32 index) const
{
    const Attribute* attribute = static_cast<const Attribute*>(GetAttribute(index));
    return attribute != nullptr ? attribute->GetCustomIndex() : -1;
}

UInt32 NamedVertexBuffer::GetAttributeByteOffset(UInt32 index) const
{
    const Attribute* attribute = static_cast<const Attribute*>(GetAttribute(index));
    return attribute != nullptr ? attribute->GetByteOffset() : 0;
}

IAttribute* NamedVertexBuffer::GetAttribute(UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.GetCount()) ? mAttributes[static_cast<SInt32>(index)] : nullptr;
}

#define VESK_VIDEO_DEFINE_NAMED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                     \
    I##Interface##Attribute* NamedVertexBuffer::Get##Name##Attribute(UInt32 index) const                               \
    {                                                                                                                  \
        Attribute* attribute = static_cast<Attribute*>(GetAttribute(index));                                           \
        return attribute != nullptr && attribute->GetType() == IEnums::AttributeType::Type                             \
                   ? dynamic_cast<I##Interface##Attribute*>(attribute)                                                 \
                   : nullptr;                                                                                          \
    }
VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_DEFINE_NAMED_ATTRIBUTE_GETTER)
#undef VESK_VIDEO_DEFINE_NAMED_ATTRIBUTE_GETTER
} // namespace Vesk::Video
