// Vesk::Video::Dx111::VertexBuffer and Vertices: interleaved vertices in a dynamic Direct3D 11 vertex buffer with
// the list of typed attributes that say where each attribute lies in a vertex; and the drawable made of such
// buffers, which binds them (one input slot per buffer, in their order) with the input layout the renderer keeps for
// the current program and these vertices, and draws without indices.
//
// Every attribute is kept under the renderer's attribute name id of its name (a predefined texture coordinate also
// under its array name, "aTexCoord[0]"), so a program finds it by name. Attributes are added before Init. Update
// rewrites the buffer by mapping it with discard; the buffer has room for one vertex more than the vertex capacity.
#pragma once

#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/video/core/attribute.h"
#include "engine/video/core/render_thread_buffer.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/d3d11/dx111_renderer_context.h"

class ID3D11Buffer;

namespace Vesk::Video::Dx111
{
class VertexBuffer final : public RenderThreadBuffer<Video::VertexBuffer, BufferChanges::DataChanged>
{
public:
    explicit VertexBuffer(IRenderer* renderer) : RenderThreadBuffer(renderer), mContext(renderer) {}
    ~VertexBuffer() override;

    // Record "Vesk::Video::Dx111::VertexBuffer", base "Vesk::Video::VertexBuffer".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    // Render thread: makes or rewrites the Direct3D buffer when the data or layout changed.
    Bool Update(Float time) override;
    // Binds the buffer to the input slot with the vertex stride; true.
    Bool Enable(UInt32 slot) override;

    // -1 once created, for a name (or id) already used, or a type outside FLOAT .. NORMALIZED_SINT16_VECTOR_4; else
    // the index, and the caller's offset advances by the attribute's size.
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
#define VESK_DX111_DECLARE_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                    \
    I##Interface##Attribute* Get##Name##Attribute(UInt32 index) const override;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_DX111_DECLARE_TYPED_ATTRIBUTE_GETTER)
#undef VESK_DX111_DECLARE_TYPED_ATTRIBUTE_GETTER

    ID3D11Buffer* GetDxBuffer() const
    {
        return mBuffer;
    }

private:
    SInt32 AddAttribute(SInt32 nameId, SInt32 arrayNameId, IEnums::AttributeItem item, IEnums::AttributeType type,
                        UInt32& byteOffset);
    Bool ReleaseNativeBuffer() override;
    void ReleaseBuffer();
    Bool Write(UInt32 bytes);

    RendererContext mContext;
    Array<Attribute*> mAttributes;
    Array<IEnums::AttributeItem> mItems;
    Map<UInt32, SInt32> mPredefined;
    Map<SInt32, SInt32> mByNameId;
    UInt32 mComponentCount = 0;
    UInt32 mByteSize = 0;
    ID3D11Buffer* mBuffer = nullptr;
};

class Vertices final : public Video::Vertices
{
public:
    explicit Vertices(IRenderer* renderer) : Video::Vertices(renderer), mContext(renderer) {}

    // Record "Vesk::Video::Dx111::Vertices", base "Vesk::Video::Vertices".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    // Draw of the first buffer's vertices; true without buffers or vertices; false for a primitive type that
    // Direct3D 11 cannot draw.
    Bool Draw() override;
    Bool Enable() override;
    Bool Disable() override;
    // The input layout for the State's current program and these vertices, then every buffer on its slot.
    Bool Apply() override;
    SInt32 AddVertexBuffer(IVertexBuffer* buffer) override;
    Bool RemoveAllVertexBuffers() override;

private:
    RendererContext mContext;
};
} // namespace Vesk::Video::Dx111
