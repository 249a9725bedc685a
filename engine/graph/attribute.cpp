#include "engine/graph/attribute.h"

#include "engine/graph/typed_attribute.h"

#include <cstddef>
#include <new>

namespace Vesk::Graph
{
namespace
{
// clang-format off
// Each attribute type with its component type, component count and normalisation.
#define VESK_ATTRIBUTE_TYPES(X) \
    X(FLOAT, float, 1, false) X(FLOAT_VECTOR_2, float, 2, false) X(FLOAT_VECTOR_3, float, 3, false) \
    X(FLOAT_VECTOR_4, float, 4, false) \
    X(UINT8, unsigned char, 1, false) X(UINT8_VECTOR_2, unsigned char, 2, false) \
    X(UINT8_VECTOR_3, unsigned char, 3, false) X(UINT8_VECTOR_4, unsigned char, 4, false) \
    X(SINT8, signed char, 1, false) X(SINT8_VECTOR_2, signed char, 2, false) \
    X(SINT8_VECTOR_3, signed char, 3, false) X(SINT8_VECTOR_4, signed char, 4, false) \
    X(UINT16, unsigned short, 1, false) X(UINT16_VECTOR_2, unsigned short, 2, false) \
    X(UINT16_VECTOR_3, unsigned short, 3, false) X(UINT16_VECTOR_4, unsigned short, 4, false) \
    X(SINT16, short, 1, false) X(SINT16_VECTOR_2, short, 2, false) X(SINT16_VECTOR_3, short, 3, false) \
    X(SINT16_VECTOR_4, short, 4, false) \
    X(NORMALIZED_UINT8, unsigned char, 1, true) X(NORMALIZED_UINT8_VECTOR_2, unsigned char, 2, true) \
    X(NORMALIZED_UINT8_VECTOR_3, unsigned char, 3, true) X(NORMALIZED_UINT8_VECTOR_4, unsigned char, 4, true) \
    X(NORMALIZED_SINT8, signed char, 1, true) X(NORMALIZED_SINT8_VECTOR_2, signed char, 2, true) \
    X(NORMALIZED_SINT8_VECTOR_3, signed char, 3, true) X(NORMALIZED_SINT8_VECTOR_4, signed char, 4, true) \
    X(NORMALIZED_UINT16, unsigned short, 1, true) X(NORMALIZED_UINT16_VECTOR_2, unsigned short, 2, true) \
    X(NORMALIZED_UINT16_VECTOR_3, unsigned short, 3, true) X(NORMALIZED_UINT16_VECTOR_4, unsigned short, 4, true) \
    X(NORMALIZED_SINT16, short, 1, true) X(NORMALIZED_SINT16_VECTOR_2, short, 2, true) \
    X(NORMALIZED_SINT16_VECTOR_3, short, 3, true) X(NORMALIZED_SINT16_VECTOR_4, short, 4, true)
// clang-format on

template <template <class, class, IEnums::AttributeType, Bool> class Variant>
Attribute* Create(IVertexBufferView* container, SInt32 index, const String& name, SInt32 item,
                  IEnums::AttributeType type, SInt32 byteOffset)
{
    switch (type)
    {
#define VESK_CREATE_ATTRIBUTE(TYPE, T, N, NORMALIZED)                                                                  \
    case IEnums::AttributeType::TYPE:                                                                                  \
        return new (std::nothrow) Variant<T, ITypedAttribute<T, N>, IEnums::AttributeType::TYPE, NORMALIZED>(          \
            container, index, name, item, byteOffset);
        VESK_ATTRIBUTE_TYPES(VESK_CREATE_ATTRIBUTE)
#undef VESK_CREATE_ATTRIBUTE
    default:
        return nullptr;
    }
}
} // namespace

Attribute::Attribute(IVertexBufferView* container, SInt32 index, const String& name, SInt32 item, SInt32 type,
                     Bool normalized, SInt32 byteOffset)
    : mContainer(container), mIndex(index), mName(name), mItem(item), mType(type), mNormalized(normalized),
      mByteOffset(byteOffset)
{
}

// Without vertex data there is no address to offset from: the answer is none, not an address near zero.
const void* Attribute::GetData(UInt32 vertex) const
{
    const auto* data = static_cast<const UInt8*>(mContainer->GetVertexData());
    return data == nullptr ? nullptr : data + static_cast<size_t>(vertex) * mContainer->GetVertexStride() + mByteOffset;
}

void* Attribute::GetData(UInt32 vertex)
{
    auto* data = static_cast<UInt8*>(mContainer->GetVertexData());
    return data == nullptr ? nullptr : data + static_cast<size_t>(vertex) * mContainer->GetVertexStride() + mByteOffset;
}

Bool IsNormalizedAttributeType(IEnums::AttributeType type)
{
    return type >= IEnums::AttributeType::NORMALIZED_UINT8 && type <= IEnums::AttributeType::NORMALIZED_SINT16_VECTOR_4;
}

Attribute* CreateCustomAttribute(IVertexBufferView* container, SInt32 index, const String& name,
                                 IEnums::AttributeType type, SInt32 byteOffset)
{
    return Create<CustomAttribute>(container, index, name, static_cast<SInt32>(IEnums::AttributeItem::CUSTOM), type,
                                   byteOffset);
}

Attribute* CreatePredefinedAttribute(IVertexBufferView* container, SInt32 index, IEnums::AttributeItem item,
                                     IEnums::AttributeType type, SInt32 byteOffset)
{
    return Create<PredefinedAttribute>(container, index, String(), static_cast<SInt32>(item), type, byteOffset);
}
} // namespace Vesk::Graph
