// Vesk::Video::IAttribute and the typed attribute interfaces: one vertex attribute inside a vertex buffer's
// interleaved data: its type, whether it is predefined (an AttributeItem) or custom (an attribute name id of the
// renderer), and its byte offset within a vertex. A typed interface finds the attribute of a vertex in the buffer's
// data; the normalised types share the interface of their integer type.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Video
{
class IAttribute
{
public:
    virtual ~IAttribute() = default;
    virtual IEnums::AttributeType GetType() const = 0;
    // CUSTOM for a custom attribute.
    virtual IEnums::AttributeItem GetItem() const = 0;
    virtual UInt32 GetByteOffset() const = 0;
    // The attribute name id; -1 for a predefined attribute.
    virtual SInt32 GetCustomIndex() const = 0;
};

// clang-format off
// The typed attribute interfaces: name part and component type.
#define VESK_VIDEO_ATTRIBUTE_INTERFACES(X) \
    X(Float, Float) X(FloatVector2, Float) X(FloatVector3, Float) X(FloatVector4, Float) \
    X(UInt8, UInt8) X(UInt8Vector2, UInt8) X(UInt8Vector3, UInt8) X(UInt8Vector4, UInt8) \
    X(SInt8, SInt8) X(SInt8Vector2, SInt8) X(SInt8Vector3, SInt8) X(SInt8Vector4, SInt8) \
    X(UInt16, UInt16) X(UInt16Vector2, UInt16) X(UInt16Vector3, UInt16) X(UInt16Vector4, UInt16) \
    X(SInt16, SInt16) X(SInt16Vector2, SInt16) X(SInt16Vector3, SInt16) X(SInt16Vector4, SInt16)
// clang-format on

// The first component of the attribute of a vertex: data + vertex index × the buffer's vertex stride + byte offset.
#define VESK_VIDEO_DECLARE_ATTRIBUTE_INTERFACE(Name, Component)                                                        \
    class I##Name##Attribute                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using ComponentType = Component;                                                                               \
        virtual ~I##Name##Attribute() = default;                                                                       \
        VESK_DECLARE_INTERFACE_ACCESS(IAttribute, Attribute);                                                          \
        virtual Component* GetValuePointer(void* data, UInt32 vertexIndex) const = 0;                                  \
        virtual const Component* GetValuePointer(const void* data, UInt32 vertexIndex) const = 0;                      \
    };
VESK_VIDEO_ATTRIBUTE_INTERFACES(VESK_VIDEO_DECLARE_ATTRIBUTE_INTERFACE)
#undef VESK_VIDEO_DECLARE_ATTRIBUTE_INTERFACE
} // namespace Vesk::Video
