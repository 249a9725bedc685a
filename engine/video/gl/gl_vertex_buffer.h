// Vesk::Video::GlEs20::VertexBuffer and Vertices: interleaved vertices in a GL array buffer (or, where the driver
// allows client-side arrays and the data is not read-only, in a copy in memory that GL reads directly), with the
// list of typed attributes that say where each attribute lies in a vertex; and the drawable made of such buffers,
// which sets their attributes up for the current program and draws with glDrawArrays.
//
// Every attribute is kept under the renderer's attribute name id of its name (a predefined attribute also under
// its array name, "aTexCoord[0]"), so a program finds it by name. Attributes are added before Init. The GL work runs
// on the render thread: Update uploads what changed (only the changed range), Enable binds the source and hands the
// attributes to the program, and the state cache leaves out every call whose value is already set.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/attribute.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/gl/gl_api.h"

#include <memory>

namespace Vesk::Video::GlEs20
{
class State;

// The GL mode of a primitive type; false for UNDEFINED and unknown values.
Bool GetGlPrimitiveMode(IEnums::PrimitiveType type, GLenum& mode);

class VertexBuffer : public Video::VertexBuffer
{
public:
    explicit VertexBuffer(IRenderer* renderer);
    ~VertexBuffer() override;

    // Record "Vesk::Video::GlEs20::VertexBuffer", base "Vesk::Video::VertexBuffer".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    // Render thread: uploads what changed since the last Update (nothing without attributes).
    Bool Update(Float time) override;
    // Binds the buffer's source (the array buffer, or its copy in memory) and hands every attribute to the state
    // cache's current program; the stream number is not used.
    Bool Enable(UInt32 stream) override;

    // -1 once the buffer is created, for a name (or id) already taken, or a type outside FLOAT ..
    // NORMALIZED_SINT16_VECTOR_4.
    SInt32 AddCustomAttribute(const String& name, IEnums::AttributeType type, UInt32& byteOffset) override;
    SInt32 AddCustomAttribute(UInt32 nameId, IEnums::AttributeType type, UInt32& byteOffset) override;
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset) override;
    Bool RemoveAllAttributes() override;
    SInt32 GetCustomAttributeIndex(const String& name) override;
    SInt32 GetCustomAttributeIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const override;
    UInt32 GetNumberOfAttributes() const override { return static_cast<UInt32>(mAttributes.GetCount()); }
    // Out of range: UNDEFINED, CUSTOM, -1, 0 and null.
    IEnums::AttributeType GetAttributeType(UInt32 index) const override;
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override;
    SInt32 GetAttributeCustomIndex(UInt32 index) const override;
    UInt32 GetAttributeByteOffset(UInt32 index) const override;
    IAttribute* GetAttribute(UInt32 index) const override;
#define VESK_GL_DECLARE_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                       \
    I##Interface##Attribute* Get##Name##Attribute(UInt32 index) const override;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_GL_DECLARE_TYPED_ATTRIBUTE_GETTER)
#undef VESK_GL_DECLARE_TYPED_ATTRIBUTE_GETTER

    GLuint GetGlBuffer() const
    {
        return mGlBuffer;
    }
    // The copy in memory that client-side arrays and batching read; null without one.
    const UInt8* GetStoredCopy() const
    {
        return mStoredCopy.get();
    }

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;
    Bool SuspendSelf() override;
    Bool ResumeSelf() override;
    // Render thread.
    Bool CreateBufferNow();
    Bool DestroyBufferNow();
    // True where GL must read the vertices from a buffer object.
    virtual Bool NeedsBufferObject() const
    {
        return UsesBufferObject();
    }

private:
    struct NameEntry
    {
        UInt32 mNameId;
        SInt32 mIndex;
    };

    SInt32 AddAttribute(SInt32 nameId, SInt32 secondNameId, IEnums::AttributeItem item, IEnums::AttributeType type,
                        UInt32& byteOffset);
    Bool IsNameTaken(UInt32 nameId) const;
    void FreeStoredCopy();
    State* GetGlState() const;

    Array<Attribute*> mAttributes;
    Array<IEnums::AttributeItem> mItems;
    Array<NameEntry> mNames;
    UInt32 mComponentCount = 0;
    GLuint mGlBuffer = 0;
    std::unique_ptr<UInt8[]> mStoredCopy;
};

class Vertices : public Video::Vertices
{
public:
    explicit Vertices(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::Vertices", base "Vesk::Video::Vertices".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    // glDrawArrays of the first buffer's vertices with the primitive type; false for an unknown type.
    Bool Draw() override;
    // Make these vertices the state cache's current ones, or leave them.
    Bool Enable() override;
    Bool Disable() override;
    // Sets the attributes of every buffer up for the state cache's current program: disables the arrays that the
    // previous vertices used and these do not, and does nothing when the same vertices are applied again with the
    // same program.
    Bool Apply() override;
    SInt32 AddVertexBuffer(IVertexBuffer* buffer) override;
    Bool RemoveAllVertexBuffers() override;

private:
    Bool UsesAttribute(UInt32 nameId) const;
    State* GetGlState() const;

    Array<UInt32> mAttributeIds;
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
// The OpenGL ES 3.0 vertex buffer: always a buffer object.
class VertexBuffer : public GlEs20::VertexBuffer
{
public:
    explicit VertexBuffer(IRenderer* renderer) : GlEs20::VertexBuffer(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

protected:
    Bool NeedsBufferObject() const override { return true; }
};

// The OpenGL ES 3.0 vertices: those of ES 2.0 under the ES 3.0 class name.
class Vertices : public GlEs20::Vertices
{
public:
    explicit Vertices(IRenderer* renderer) : GlEs20::Vertices(renderer) {}
    // Record "Vesk::Video::GlEs30::Vertices", base "Vesk::Video::GlEs20::Vertices".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;
};
} // namespace Vesk::Video::GlEs30
