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
#include "engine/video/core/named_vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/gl/gl_api.h"

#include <memory>

namespace Vesk::Video::GlEs20
{
class State;

// The GL mode of a primitive type; false for UNDEFINED and unknown values.
Bool GetGlPrimitiveMode(IEnums::PrimitiveType type, GLenum& mode);
// Makes vertex data of the given stride the source of the attributes for the next draw: binds the buffer object,
// or without one the client memory (without that nothing happens), points the current program's attributes at it
// and notes them among the state's attributes in use.
void EnableVertexAttributes(State& state, GLuint buffer, const void* clientData, Attribute* const* attributes,
                            UInt32 count, UInt32 stride);

class VertexBuffer : public NamedVertexBuffer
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

    GLuint GetGlBuffer() const { return mGlBuffer; }
    // The copy in memory that client-side arrays and batching read; null without one.
    const UInt8* GetStoredCopy() const { return mStoredCopy.get(); }

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;
    Bool SuspendSelf() override;
    Bool ResumeSelf() override;
    // Render thread.
    Bool CreateBufferNow();
    Bool DestroyBufferNow();
    // True where GL must read the vertices from a buffer object.
    virtual Bool NeedsBufferObject() const { return UsesBufferObject(); }

private:
    void FreeStoredCopy();
    State* GetGlState() const;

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
