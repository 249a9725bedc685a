// Vesk::Video::Attribute and its typed classes: one vertex attribute inside a vertex buffer. The back ends create
// one per attribute they add to a buffer (CreateAttribute), find attribute values in the buffer's data through the
// typed interface, and hand the attribute array to a program with ApplyToProgram: a custom attribute through the
// program's setter by custom index, a predefined one through the setter by item.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/video/i_attribute.h"
#include "engine/video/i_program.h"
#include "engine/video/i_vertex_buffer.h"

#include <cstdint>

namespace Vesk::Video
{
class Attribute : public IAttribute
{
public:
    Attribute(IVertexBuffer* owner, SInt32 customIndex, IEnums::AttributeItem item, IEnums::AttributeType type,
              UInt32 byteOffset)
        : mOwner(owner), mType(type), mItem(item), mCustomIndex(customIndex), mByteOffset(byteOffset)
    {
    }
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;

    IEnums::AttributeType GetType() const override { return mType; }
    IEnums::AttributeItem GetItem() const override { return mItem; }
    UInt32 GetByteOffset() const override { return mByteOffset; }
    SInt32 GetCustomIndex() const override { return mCustomIndex; }

    // Binds count vertices of stride bytes, starting at data, to the program's attribute.
    virtual Bool ApplyToProgram(IProgram* program, UInt32 stride, UInt32 count, const void* data) const = 0;

    // The same attribute, at whatever offset: equal custom index, item and type.
    Bool IsEqual(const Attribute& other) const
    {
        return this == &other || (mCustomIndex == other.mCustomIndex && mItem == other.mItem && mType == other.mType);
    }

protected:
    IVertexBuffer* mOwner;
    IEnums::AttributeType mType;
    IEnums::AttributeItem mItem;
    SInt32 mCustomIndex;
    UInt32 mByteOffset;
};

// The program setters of each attribute type.
template <IEnums::AttributeType Type> struct AttributeSetters;

#define VESK_VIDEO_ATTRIBUTE_SETTERS(Name, Component, TypeName, Interface)                                             \
    template <> struct AttributeSetters<IEnums::AttributeType::TypeName>                                               \
    {                                                                                                                  \
        static constexpr auto Custom = &IProgram::Set##Name##Attribute;                                                \
        static constexpr auto Predefined = &IProgram::SetPredefined##Name##Attribute;                                  \
    };
VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_ATTRIBUTE_SETTERS)
#undef VESK_VIDEO_ATTRIBUTE_SETTERS

template <class T, class I, IEnums::AttributeType Type> class TypedAttribute : public Attribute, public I
{
public:
    TypedAttribute(IVertexBuffer* owner, SInt32 customIndex, IEnums::AttributeItem item, UInt32 byteOffset)
        : Attribute(owner, customIndex, item, Type, byteOffset)
    {
    }

    VESK_INTERFACE_ACCESS_IS_THIS(IAttribute, Attribute);
    T* GetValuePointer(void* data, UInt32 vertexIndex) const override
    {
        return reinterpret_cast<T*>(static_cast<UInt8*>(data) + Offset(vertexIndex));
    }
    const T* GetValuePointer(const void* data, UInt32 vertexIndex) const override
    {
        return reinterpret_cast<const T*>(static_cast<const UInt8*>(data) + Offset(vertexIndex));
    }

protected:
    // With the vertices in a bound buffer object data is null and the result is the byte offset itself, which is
    // formed as an integer: adding an offset to a null pointer is undefined.
    const T* First(const void* data) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<std::uintptr_t>(data) + mByteOffset);
    }

private:
    UInt64 Offset(UInt32 vertexIndex) const
    {
        return static_cast<UInt64>(vertexIndex) * mOwner->GetVertexStride() + mByteOffset;
    }
};

template <class T, class I, IEnums::AttributeType Type>
class CustomTypedAttribute final : public TypedAttribute<T, I, Type>
{
public:
    CustomTypedAttribute(IVertexBuffer* owner, SInt32 customIndex, UInt32 byteOffset)
        : TypedAttribute<T, I, Type>(owner, customIndex, IEnums::AttributeItem::CUSTOM, byteOffset)
    {
    }
    Bool ApplyToProgram(IProgram* program, UInt32 stride, UInt32 count, const void* data) const override
    {
        return (program->*AttributeSetters<Type>::Custom)(
            IEnums::ShaderType::VERTEX, static_cast<UInt32>(this->mCustomIndex), stride, count, this->First(data));
    }
};

template <class T, class I, IEnums::AttributeType Type>
class PredefinedTypedAttribute final : public TypedAttribute<T, I, Type>
{
public:
    PredefinedTypedAttribute(IVertexBuffer* owner, IEnums::AttributeItem item, UInt32 byteOffset)
        : TypedAttribute<T, I, Type>(owner, -1, item, byteOffset)
    {
    }
    Bool ApplyToProgram(IProgram* program, UInt32 stride, UInt32 count, const void* data) const override
    {
        return (program->*AttributeSetters<Type>::Predefined)(IEnums::ShaderType::VERTEX, this->mItem, stride, count,
                                                              this->First(data));
    }
};

// A new attribute of the type: custom when the item is CUSTOM (with the custom index), else predefined. Null for a
// type outside FLOAT .. NORMALIZED_SINT16_VECTOR_4. The caller owns it.
Attribute* CreateAttribute(IVertexBuffer* owner, SInt32 customIndex, IEnums::AttributeItem item,
                           IEnums::AttributeType type, UInt32 byteOffset);
} // namespace Vesk::Video
