// Vesk::Video::GlEs20::IndexBuffer and Indices: 8-, 16- or 32-bit vertex indices in a GL element array buffer,
// drawn with glDrawElements as one primitive type; and the drawable made of such buffers. With draw ranges the
// buffer draws only the listed (or selected) ranges, packed one after another into a compacted copy, which goes
// into a buffer object of its own where the driver has no client-side arrays. The vertex attributes must have been
// set up by a vertices object for the current program before a draw.
//
// GL work runs on the render thread: Update uploads what changed (only the changed range of a whole block), Draw
// binds through the state cache, so consecutive draws from one buffer issue only glDrawElements.
#pragma once

#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/gl/gl_api.h"

#include <memory>

namespace Vesk::Video::GlEs20
{
class State;

class IndexBuffer : public Video::IndexBuffer
{
public:
    explicit IndexBuffer(IRenderer* renderer);
    ~IndexBuffer() override;

    // Record "Vesk::Video::GlEs20::IndexBuffer", base "Vesk::Video::IndexBuffer".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool Update(Float time) override;
    // False, drawing nothing, for an unknown primitive or index type.
    Bool Draw() override;

    GLuint GetGlBuffer() const { return mGlBuffer; }
    GLuint GetGlRangeBuffer() const { return mGlRangeBuffer; }
    UInt32 GetNumberOfCompactedIndices() const { return mCompactedCount; }
    UInt32 GetCompactedCapacity() const { return mCompactedCapacity; }
    // The drawn ranges packed one after another; null without ranges.
    const UInt8* GetCompactedCopy() const { return mCompacted.get(); }

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;
    // Render thread.
    Bool CreateBufferNow();
    Bool ReleaseBuffersNow();
    // True where a compacted copy must live in a buffer object.
    virtual Bool NeedsBufferObject() const { return !UsesClientSideArrays(); }

private:
    void DeleteBuffer(GLuint& name);
    void UpdateRanges();
    State* GetGlState() const;

    GLuint mGlBuffer = 0;
    GLuint mGlRangeBuffer = 0;
    std::unique_ptr<UInt8[]> mCompacted;
    UInt32 mCompactedCapacity = 0;
    UInt32 mCompactedCount = 0;
    std::unique_ptr<UInt8[]> mStoredCopy;
};

class Indices : public Video::Indices
{
public:
    explicit Indices(IRenderer* renderer) : Video::Indices(renderer) {}
    // Record "Vesk::Video::GlEs20::Indices", base "Vesk::Video::Indices".
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
// The OpenGL ES 3.0 index buffer: a compacted copy always goes into a buffer object.
class IndexBuffer : public GlEs20::IndexBuffer
{
public:
    explicit IndexBuffer(IRenderer* renderer) : GlEs20::IndexBuffer(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

protected:
    Bool NeedsBufferObject() const override { return true; }
};
} // namespace Vesk::Video::GlEs30
