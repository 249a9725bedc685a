// Vesk::Video::IVertexBuffer: one block of interleaved vertex data (class "VertexBuffer") that a geometry node or
// the application owns, with its layout (the attribute list, kept by the back end) and change marks that tell the
// back end what to upload at its next Update. The data stays the caller's.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/video/i_attribute.h"
#include "engine/video/i_program.h"

namespace Vesk::Video
{
class IObject;

class IVertexBuffer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: bind the buffer to a stream.
    virtual Bool Enable(UInt32 stream) = 0;
    // A changed value asks the back end to re-create its buffer.
    virtual Bool SetDynamicBatchingAllowed(Bool allowed) = 0;
    virtual Bool IsDynamicBatchingAllowed() const = 0;
    virtual Bool SetAccessMode(IEnums::BufferAccessMode mode) = 0;
    virtual IEnums::BufferAccessMode GetAccessMode() const = 0;
    // Skinning bones the vertices refer to.
    virtual Bool SetNumberOfBones(UInt32 count) = 0;
    virtual UInt32 GetNumberOfBones() const = 0;
    // The data, room for capacity vertices of stride bytes each; not owned. Setting the same three values again
    // changes nothing.
    virtual Bool SetData(const void* data, UInt32 capacity, UInt32 vertexStride) = 0;
    virtual Bool SetMutableData(void* data, UInt32 capacity, UInt32 vertexStride) = 0;
    // Vertices in use, drawn and uploaded.
    virtual Bool SetNumberOfVertices(UInt32 count) = 0;
    // Marks vertices as changed for the next upload.
    virtual Bool InvalidateRange(UInt32 firstVertex, UInt32 count) = 0;
    virtual Bool Invalidate() = 0;
    virtual const void* GetData() const = 0;
    // Null when only constant data was set.
    virtual void* GetMutableData() const = 0;
    virtual void* GetBackEndStorage() = 0;
    virtual const void* GetBackEndStorage() const = 0;
    virtual UInt32 GetCapacity() const = 0;
    virtual UInt32 GetNumberOfVertices() const = 0;
    virtual UInt32 GetVertexStride() const = 0;
    virtual Bool IsDataChanged() const = 0;

    // The attribute list, the back end's. An add places the attribute at the byte offset, advances the offset past
    // it and answers the attribute's index, or -1.
    virtual SInt32 AddCustomAttribute(const String& name, IEnums::AttributeType type, UInt32& byteOffset) = 0;
    virtual SInt32 AddCustomAttribute(UInt32 nameId, IEnums::AttributeType type, UInt32& byteOffset) = 0;
    virtual SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type,
                                          UInt32& byteOffset) = 0;
    virtual Bool RemoveAllAttributes() = 0;
    // -1 when absent.
    virtual SInt32 GetCustomAttributeIndex(const String& name) = 0;
    virtual SInt32 GetCustomAttributeIndex(UInt32 nameId) const = 0;
    virtual SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const = 0;
    virtual UInt32 GetNumberOfAttributes() const = 0;
    // Type, item, custom index and byte offset of each attribute make the buffer's layout signature.
    virtual IEnums::AttributeType GetAttributeType(UInt32 index) const = 0;
    virtual IEnums::AttributeItem GetAttributeItem(UInt32 index) const = 0;
    virtual SInt32 GetAttributeCustomIndex(UInt32 index) const = 0;
    virtual UInt32 GetAttributeByteOffset(UInt32 index) const = 0;
    virtual IAttribute* GetAttribute(UInt32 index) const = 0;
    // The typed interface of an attribute when its type matches, else null.
#define VESK_VIDEO_DECLARE_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                    \
    virtual I##Interface##Attribute* Get##Name##Attribute(UInt32 index) const = 0;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_DECLARE_TYPED_ATTRIBUTE_GETTER)
#undef VESK_VIDEO_DECLARE_TYPED_ATTRIBUTE_GETTER

    // True when the data must live in a native buffer object.
    virtual Bool UsesBufferObject() const = 0;
    // The layout signature while initialised, else 0.
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IVertexBuffer() = default;
};
} // namespace Vesk::Video
