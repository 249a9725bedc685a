// Vesk::Video::Dx90::VertexBuffer and Vertices: interleaved vertices in a Direct3D 9 vertex buffer (managed pool,
// one stream per buffer) with the list of predefined attributes that lay a vertex out, tightly packed in the order
// they were added; and the drawable made of such buffers, which owns the vertex declaration built from their
// attributes and draws without indices.
//
// Only predefined attributes exist on this back end: every custom attribute operation answers -1. Attributes are
// added before Init (or after DeInit). Update copies the whole part in use on every change. Native work runs on the
// render thread: Init and DeInit called elsewhere hand it there.
#pragma once

#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/video/core/attribute.h"
#include "engine/video/core/render_thread_buffer.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/d3d9/renderer_context.h"

class IDirect3DVertexBuffer9;
class IDirect3DVertexDeclaration9;

namespace Vesk::Video::Dx90
{
class VertexBuffer final : public RenderThreadBuffer<Video::VertexBuffer, BufferChanges::kDataChanged>
{
public:
    explicit VertexBuffer(IRenderer* renderer);
    // Deletes the attributes; DeInit must have released the native buffer.
    ~VertexBuffer() override;

    // Record "Vesk::Video::Dx90::VertexBuffer", base "Vesk::Video::VertexBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Render thread: creates the native buffer when missing (capacity x stride bytes) and copies the data in use
    // (at most the capacity's vertices).
    Bool Update(Float time) override;
    // The buffer as the stream's source, with the native stride; true also without a native buffer.
    Bool Enable(UInt32 stream) override;

    SInt32 AddCustomAttribute(const String&, IEnums::AttributeType, UInt32&) override { return -1; }
    SInt32 AddCustomAttribute(UInt32, IEnums::AttributeType, UInt32&) override { return -1; }
    // -1 once the native buffer exists, for an item already added or a type outside FLOAT ..
    // NORMALIZED_SINT16_VECTOR_4; else the index, and the caller's offset advances by the attribute's size.
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset) override;
    // Also forgets the stride and the items, so that attributes added again lay the vertex out anew.
    Bool RemoveAllAttributes() override;
    SInt32 GetCustomAttributeIndex(const String&) override { return -1; }
    SInt32 GetCustomAttributeIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const override;
    UInt32 GetNumberOfAttributes() const override { return static_cast<UInt32>(mAttributes.GetCount()); }
    // Out of range: UNDEFINED, CUSTOM, 0 and null.
    IEnums::AttributeType GetAttributeType(UInt32 index) const override;
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override;
    SInt32 GetAttributeCustomIndex(UInt32) const override { return -1; }
    UInt32 GetAttributeByteOffset(UInt32 index) const override;
    IAttribute* GetAttribute(UInt32 index) const override;
#define VESK_DX90_DECLARE_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                     \
    I##Interface##Attribute* Get##Name##Attribute(UInt32 index) const override;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_DX90_DECLARE_TYPED_ATTRIBUTE_GETTER)
#undef VESK_DX90_DECLARE_TYPED_ATTRIBUTE_GETTER

    UInt32 GetDxVertexStride() const
    {
        return mVertexStride;
    }
    // The stride of the native buffer and its stream: the one the data was given with, so that a layout with padding
    // or shared bytes is read as laid out; the attributes' packed size when the data came without one.
    UInt32 GetNativeStride() const;
    IDirect3DVertexBuffer9* GetDxBuffer() const
    {
        return mBuffer;
    }

private:
    Bool ReleaseNativeBuffer() override;

    RendererContext mContext;
    Array<Attribute*> mAttributes;
    Map<UInt32, SInt32> mItems;
    UInt32 mComponentCount = 0;
    UInt32 mVertexStride = 0;
    UInt32 mItemMask = 0;
    IDirect3DVertexBuffer9* mBuffer = nullptr;
};

class Vertices final : public Video::Vertices
{
public:
    explicit Vertices(IRenderer* renderer);
    ~Vertices() override;

    // Record "Vesk::Video::Dx90::Vertices", base "Vesk::Video::Vertices".
    VESK_VIDEO_CLASS_RECORD

    // Builds the declaration from the buffers' attributes (stream = buffer index); false for an attribute type or
    // item that Direct3D 9 cannot declare.
    Bool Init() override;
    Bool DeInit() override;
    // DrawPrimitive of the first buffer's vertices; nothing for no buffer, no vertices or no whole primitive;
    // false for LINE_LOOP and unknown types.
    Bool Draw() override;
    // The declaration and every buffer's stream; the program's Enable calls it.
    Bool Apply() override;
    SInt32 AddVertexBuffer(IVertexBuffer* buffer) override;
    Bool RemoveAllVertexBuffers() override;

    IDirect3DVertexDeclaration9* GetDxDeclaration() const { return mDeclaration; }

private:
    Bool CreateDxVertexDeclaration();
    Bool ReleaseDxVertexDeclaration();

    RendererContext mContext;
    Array<UInt32> mItems;
    UInt32 mItemMask = 0;
    IDirect3DVertexDeclaration9* mDeclaration = nullptr;
};
} // namespace Vesk::Video::Dx90
