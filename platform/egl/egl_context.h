// Vesk::Platform::EglContext: a desktop OpenGL context without a display, made through EGL on Mesa's surfaceless
// platform, with a pbuffer of a given size as its default frame buffer. The 3D view's host and the GL back end's
// tests make their context here in place of a window's device; a second context can share the objects of a first
// (the loader thread's context). Pixels read back as BGRX rows, top row first.
//
// One context is current on at most one thread; MakeCurrent binds it to the calling thread.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Platform
{
class EglContext
{
public:
    EglContext() = default;
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;
    ~EglContext();

    // Makes the display, a compatibility-profile context (sharing objects with shareWith when given) and a
    // width x height pbuffer with 8-bit RGBA, 24-bit depth and 8-bit stencil. False, with the reason in GetError,
    // when there is no EGL device or it offers no such context.
    Bool Create(UInt32 width, UInt32 height, const EglContext* shareWith = nullptr);
    void Destroy();
    Bool IsCreated() const { return mContext != nullptr; }
    const String& GetError() const { return mError; }
    UInt32 GetWidth() const { return mWidth; }
    UInt32 GetHeight() const { return mHeight; }

    Bool MakeCurrent();
    // Leaves the calling thread without a current context.
    Bool ReleaseCurrent();

    // The pbuffer's pixels as BGRX (X = 255), GetWidth() * 4 bytes per row, top row first; the context must be
    // current.
    Bool ReadPixelsBgrx(Array<UInt8>& pixels) const;

private:
    Bool Fail(const Char* what);

    void* mDisplay = nullptr;
    void* mConfig = nullptr;
    void* mContext = nullptr;
    void* mSurface = nullptr;
    UInt32 mWidth = 0;
    UInt32 mHeight = 0;
    String mError;
};
} // namespace Vesk::Platform
