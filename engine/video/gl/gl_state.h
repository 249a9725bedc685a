// Vesk::Video::GlEs20::State and GlEs30::State: the OpenGL renderer's cache of what is bound and enabled in the GL
// context. Every GL object compares the value it wants with the cached one, calls GL only when they differ and
// writes the new value back; the helpers below do that for the bindings that several objects share. Reset, after
// every frame, puts the context into the back end's default state and makes the cache agree with it, except for
// the masks, which it marks unknown so that the next material sets them.
//
// Render thread only. The renderer owns the state; every GL object keeps a pointer to it.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/state.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video::GlEs20
{
class State : public Video::State
{
public:
    // Texture targets in the order of the bound-texture table.
    enum TextureTarget : UInt32
    {
        Texture2D,
        TextureCubeMap,
        Texture2DArray,
        TextureCubeMapArray,
        NumberOfTextureTargets
    };
    static constexpr UInt32 kMaxAttributeLocations = 16;

    // What glVertexAttribPointer last received for one attribute location, and whether its array is enabled.
    struct AttributeLocationRecord
    {
        UInt32 mComponentCount = 0;
        UInt32 mNormalized = 0;
        // The buffer the pointer refers to (its GL name, 0 for client memory); compared, not passed to GL.
        UInt64 mSourceKey = 0;
        UInt64 mPointer = 0;
        UInt32 mStride = 0;
        UInt32 mType = 0;
        Bool mEnabled = false;
    };

    explicit State(IVideoInterface* videoInterface);

    // The base reset, then the GL default state: texture units 7 to 0 unbound (unit 0 active), no buffers, no
    // vertex array (when the driver has them), scissor test and back-face culling on, dither, polygon offset and
    // coverage off, colour writes, depth writes and stencil writes off, depth test off with LEQUAL, stencil test
    // and blending off, no program, polygon offset 0.
    void Reset() override;
    // Unbinds the vertex array (when the driver has them), disables every attribute array, unbinds the program and
    // forgets the attribute enables and the attribute-to-location map.
    virtual void ResetAttributes();
    // After a helper pass (the texture toucher, a colour conversion) that set its program, attribute arrays, array
    // buffer and tests directly: turns the scissor test back on, disables the attribute arrays and makes the cache
    // forget the program, the attribute pointers and the material states, so that the next program, vertices and
    // material set theirs again.
    void ForgetHelperPass();

    // ---- compare-then-set helpers; each returns whether it called GL
    Bool SetActiveTextureUnit(UInt32 unit);
    // Binds the texture at the unit (activating the unit first when needed); target is a TextureTarget.
    Bool BindTexture(UInt32 target, UInt32 unit, GLuint name);
    // glBindTexture(target, 0) only when a name is cached.
    Bool UnbindTexture(UInt32 target, UInt32 unit);
    Bool BindArrayBuffer(GLuint name);
    Bool BindElementArrayBuffer(GLuint name);
    // glVertexAttribPointer when one of the values differs from the location's record (always while a vertex
    // array is bound, which keeps its own), then glEnableVertexAttribArray when the array is not enabled. A
    // location of 16 or more has no record and is always set.
    Bool SetVertexAttribute(GLuint location, GLint componentCount, GLenum type, Bool normalized, GLsizei stride,
                            UInt64 sourceKey, const void* pointer);
    // glDisableVertexAttribArray when the location's array is enabled.
    Bool DisableVertexAttribute(GLuint location);
    // The attribute-to-location map grown to at least count entries, new ones -1.
    void GrowAttributeLocations(UInt32 count);
    // Masks: colour bits (bit 0 red to bit 3 alpha), depth write, stencil write.
    Bool SetColorMask(UInt32 bits);
    Bool SetDepthMask(UInt32 write);
    Bool SetStencilMask(UInt32 mask);
    Bool SetPolygonOffset(Float factor, Float units);

    // ---- the cache (read and written directly by the GL objects)
    // The frame time that programs hand to TIME_SECONDS and TIME_FRACTION.
    Float mFrameTimeSeconds = 0;
    Float mFrameTimeFraction = 0;
    UInt32 mActiveTextureUnit = 0;
    GLuint mBoundTextures[NumberOfTextureTargets][kMaxTextureUnits] = {};
    GLuint mElementArrayBuffer = 0;
    GLuint mArrayBuffer = 0;
    // Non-zero while a vertex array object is bound: attribute pointers are then set without the cache.
    GLuint mVertexArray = 0;
    // The signature of the vertex layout last set up.
    UInt32 mAttributeLayout = 0;
    // Attribute name ids that the current vertices set up; the first mNumberOfAttributesInUse entries count.
    Array<UInt32> mAttributesInUse;
    UInt32 mNumberOfAttributesInUse = 0;
    // Attribute name id to GL attribute location, -1 for none.
    Array<SInt32> mAttributeLocations;
    AttributeLocationRecord mAttributeRecords[kMaxAttributeLocations];
    Float mPolygonOffset[2] = {0, 0};

protected:
    // The GL default state; the vertex array step is the back end's.
    void ResetContext();
    virtual void ResetVertexArray();
    void ForgetAttributes();
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
// The OpenGL ES 3.0 form: attribute arrays live in the renderer's default vertex array, which Reset binds instead
// of vertex array 0 and ResetAttributes leaves bound (disabling only the arrays the cache has enabled).
class State : public GlEs20::State
{
public:
    explicit State(IVideoInterface* videoInterface) : GlEs20::State(videoInterface) {}
    // The renderer's default vertex array; set before the first Reset.
    void SetDefaultVertexArray(GLuint name) { mDefaultVertexArray = name; }
    GLuint GetDefaultVertexArray() const { return mDefaultVertexArray; }
    void ResetAttributes() override;

protected:
    void ResetVertexArray() override;

private:
    GLuint mDefaultVertexArray = 0;
};
} // namespace Vesk::Video::GlEs30
