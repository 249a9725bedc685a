// Vesk::Video::NamedVertexBuffer: the shared base of the vertex buffers that keep a list of typed attributes, each
// under the renderer's attribute name id of its name (a predefined attribute also under its array name,
// "aTexCoord[0]"), so that a program finds it by name (OpenGL, Direct3D 11). It adds, removes and answers the
// attributes; the back end keeps the native buffer and reads the list when it binds the vertices.
//
// Attributes are added before the native buffer exists; the buffer owns them and deletes them when it goes.
#pragma once

#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/video/core/attribute.h"
#include "engine/video/core/vertex_buffer.h"

namespace Vesk::Video
{
class NamedVertexBuffer : public VertexBuffer
{
public:
    explicit NamedVertexBuffer(IRenderer* renderer) : VertexBuffer(renderer) {}
    ~NamedVertexBuffer() override;

    // -1 once the native buffer exists, for a name (or id) already taken, or a type outside FLOAT ..
    // NORMALIZED_SINT16_VECTOR_4; else the index, and the caller's offset advances by the attribute's size.
    SInt32 AddCustomAttribute(const String& name, IEnums::AttributeType type, UInt32& byteOffset) override;
    SInt32 AddCustomAttribute(UInt32 nameId, IEnums::AttributeType type, UInt32& byteOffset) override;
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset) override;
    Bool RemoveAllAttributes() override;
    SInt32 GetCustomAttributeIndex(const String& name) override;
    SInt32 GetCustomAttributeIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const override;
    UInt32 GetNumberOfAttributes() const override { return static_cast<UInt32>(mAttributes.GetCount()); }
    // Out of range: UNDEFINED, CUSTOM, -1, 0 and null. The custom index is the attribute's name id.
    IEnums::AttributeType GetAttributeType(UInt32 index) const override;
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override;
    SInt32 GetAttributeCustomIndex(UInt32 index) const override;
    UInt32 GetAttributeByteOffset(UInt32 index) const override;
    IAttribute* GetAttribute(UInt32 index) const override;
#define VESK_VIDEO_DECLARE_NAMED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                    \
    I##Interface##Attribute* Get##Name##Attribute(UInt32 index) const override;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_DECLARE_NAMED_ATTRIBUTE_GETTER)
#undef VESK_VIDEO_DECLARE_NAMED_ATTRIBUTE_GETTER

protected:
    // The sum of the attributes' component counts: 0 without attributes.
    UInt32 GetNumberOfComponents() const
    {
        return mComponentCount;
    }

    Array<Attribute*> mAttributes;

private:
    SInt32 AddAttribute(SInt32 nameId, SInt32 arrayNameId, IEnums::AttributeItem item, IEnums::AttributeType type,
                        UInt32& byteOffset);

    Array<IEnums::AttributeItem> mItems;
    Map<UInt32, SInt32> mPredefined;
    Map<SInt32, SInt32> mByNameId;
    UInt32 mComponentCount = 0;
};
} // namespace Vesk::Video
