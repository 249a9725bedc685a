// The typed vertex attribute family: TypedAttribute<T, I, type, normalized> for each of the 36 attribute types, with
// the variants CustomAttribute (known by its shader name) and PredefinedAttribute (known by its item) that add only
// their class identity. Only the attribute factory and code that needs the concrete classes include this header;
// geometry code holds attributes through IAttribute and the typed interfaces of i_attribute.h.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/attribute.h"

namespace Vesk::Graph
{
template <class T, class I, IEnums::AttributeType Type, Bool Normalized>
class TypedAttribute : public Attribute, public I
{
public:
    TypedAttribute(IVertexBufferView* container, SInt32 index, const String& name, SInt32 item, SInt32 byteOffset)
        : Attribute(container, index, name, item, static_cast<SInt32>(Type), Normalized, byteOffset)
    {
    }

    VESK_INTERFACE_ACCESS_IS_THIS(IAttribute, Attribute);
    const T* GetValues(UInt32 vertex) const override { return static_cast<const T*>(GetData(vertex)); }
    T* GetValues(UInt32 vertex) override { return static_cast<T*>(GetData(vertex)); }
};

template <class T, class I, IEnums::AttributeType Type, Bool Normalized>
class CustomAttribute final : public TypedAttribute<T, I, Type, Normalized>
{
public:
    using TypedAttribute<T, I, Type, Normalized>::TypedAttribute;
};

template <class T, class I, IEnums::AttributeType Type, Bool Normalized>
class PredefinedAttribute final : public TypedAttribute<T, I, Type, Normalized>
{
public:
    using TypedAttribute<T, I, Type, Normalized>::TypedAttribute;
};
} // namespace Vesk::Graph
