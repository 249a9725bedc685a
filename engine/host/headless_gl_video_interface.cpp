#include "engine/host/headless_gl_video_interface.h"

#include "engine/base/scoped_lock.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"

#include <GL/gl.h>

namespace Vesk::Core
{
namespace GL = Video::GlPlatform;

HeadlessGlVideoInterface::~HeadlessGlVideoInterface()
{
    if (mPlatformStarted)
    {
        mRenderContext.MakeCurrent();
        GL::DeInit();
    }
    mLoaderContext.Destroy();
    mRenderContext.Destroy();
}

Bool HeadlessGlVideoInterface::Create(UInt32 width, UInt32 height)
{
    if (mPlatformStarted)
    {
        mError = "already created";
        return false;
    }
    if (!mRenderContext.Create(width, height) || !mLoaderContext.Create(1, 1, &mRenderContext) ||
        !mRenderContext.MakeCurrent())
    {
        mError = mRenderContext.GetError().GetLength() != 0 ? mRenderContext.GetError() : mLoaderContext.GetError();
        return false;
    }
    if (!GL::Init(false))
    {
        mError = "the GL driver has no frame buffer objects";
        return false;
    }
    mPlatformStarted = true;
    return GL::InitLimits(false);
}

void* HeadlessGlVideoInterface::GetNativeDevice() const
{
    return mRenderContext.IsCreated() ? const_cast<Platform::EglContext*>(&mRenderContext) : nullptr;
}

Bool HeadlessGlVideoInterface::ActivateRenderContext()
{
    System::ScopedLock lock(mMutex);
    if (!mRenderContext.IsCurrent() && !mRenderContext.MakeCurrent())
    {
        return false;
    }
    // Straight to the driver, behind the back end's state cache, which starts every frame afresh.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFFFFFFFFu);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

Bool HeadlessGlVideoInterface::ActivateLoaderContext()
{
    System::ScopedLock lock(mMutex);
    // The render thread loads with its own context (start-up loading, sequential loading, shutdown).
    return mRenderContext.IsCurrent() || mLoaderContext.MakeCurrent();
}

Bool HeadlessGlVideoInterface::DeactivateLoaderContext()
{
    System::ScopedLock lock(mMutex);
    if (!mLoaderContext.IsCurrent())
    {
        return true;
    }
    glFinish();
    return mLoaderContext.ReleaseCurrent();
}
} // namespace Vesk::Core
