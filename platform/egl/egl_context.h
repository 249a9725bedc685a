// Vesk::Platform::EglContext: a desktop OpenGL context without a display, made through EGL on Mesa's surfaceless
// platform, with a pbuffer of a given size as its default frame buffer (frame buffer 0). The 3D view's host and the
// GL back end's tests make their context here in place of a window's device; a second context can share the
// objects of a first (the loader thread's context). The pbuffer can be replaced at another size while the context
// and its objects stay, which is how the host follows its window's size. Pixels read back as BGRX rows, top row
// first.
//
// One context is current on at most one thread; MakeCurrent binds it to the calling thread.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Platform
{
// What a context's frame buffer holds: 8-bit red, green and blue, and the given alpha, depth and stencil bits and
// samples per pixel (0: no multisampling), each at least as asked.
struct EglFrameBufferFormat
{
    UInt32 alphaBits = 8;
    UInt32 depthBits = 24;
    UInt32 stencilBits = 8;
    UInt32 samples = 0;
};

class EglContext
{
public:
    EglContext() = default;
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;
    ~EglContext();

    // Whether the EGL display offers a desktop OpenGL pbuffer configuration of that format; false without a
    // display.
    static Bool HasFormat(const EglFrameBufferFormat& format);

    // Makes the display, a compatibility-profile context (sharing objects with shareWith when given) and a
    // width x height pbuffer of the format. False, with the reason in GetError, when there is no EGL device or it
    // offers no such context.
    Bool Create(UInt32 width, UInt32 height, const EglContext* shareWith = nullptr,
                const EglFrameBufferFormat& format = EglFrameBufferFormat());
    void Destroy();
    Bool IsCreated() const { return mContext != nullptr; }
    const String& GetError() const { return mError; }
    UInt32 GetWidth() const { return mWidth; }
    UInt32 GetHeight() const { return mHeight; }
    // Samples per pixel of the configuration the context was made with (0: none).
    UInt32 GetSamples() const { return mSamples; }

    // Replaces the pbuffer by one of width x height; the context and its objects stay, and a context that is
    // current on the calling thread stays current with the new pbuffer. On failure (GetError says why) the context
    // has no pbuffer until the next successful call.
    Bool CreateSurface(UInt32 width, UInt32 height);
    // Releases the pbuffer; a context current on the calling thread stays current without a frame buffer.
    void DestroySurface();
    Bool HasSurface() const { return mSurface != nullptr; }

    Bool MakeCurrent();
    Bool IsCurrent() const;
    // Leaves the calling thread without a current context.
    Bool ReleaseCurrent();

    // Ends a frame in the pbuffer: the context's commands are flushed to it. 0, or the EGL error (EGL_CONTEXT_LOST
    // when the driver lost the context); the context must be current.
    SInt32 Present();

    // The pbuffer's pixels (frame buffer 0, resolved when multisampled) as BGRX (X = 255), GetWidth() * 4 bytes per
    // row, top row first; the context must be current. The frame buffer bound for reading is put back afterwards.
    Bool ReadPixelsBgrx(Array<UInt8>& pixels) const;
    // The first width x height pixels of a 2D texture of the context current on the calling thread, as BGRA,
    // width * 4 bytes per row, in the texture's own row order (row 0, the bottom of a picture rendered into it,
    // first). Alpha is kept: a render target may pack values into all four bytes. False without a current context
    // or when the texture cannot be attached for reading; the bindings are put back afterwards.
    static Bool ReadTexturePixelsBgra(UInt32 texture, UInt32 width, UInt32 height, Array<UInt8>& pixels);

private:
    Bool Fail(const Char* what);
    void ReleaseSurfaceOnly();

    void* mDisplay = nullptr;
    void* mConfig = nullptr;
    void* mContext = nullptr;
    void* mSurface = nullptr;
    UInt32 mWidth = 0;
    UInt32 mHeight = 0;
    UInt32 mSamples = 0;
    String mError;
};
} // namespace Vesk::Platform
