// A GL renderer of either flavour in a real context, made as the Direct3D back ends' test contexts make theirs: a
// Mesa llvmpipe context of the same size through the EGL layer, the platform record initialised, the test thread as
// the render thread, the renderer initialised and started, and the objects it hands out destroyed with it. Without
// an EGL device mHasDevice is false and nothing else is made.
#pragma once

#include "engine/base/feature_set.h"
#include "engine/base/thread.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_renderer.h"
#include "platform/egl/egl_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Video::Testing
{
template <class RendererClass> class GlSceneContext
{
public:
    static constexpr UInt32 kWidth = 640;
    static constexpr UInt32 kHeight = 480;

    // A context and renderer of the default size, or of another where a test reads its picture back.
    explicit GlSceneContext(UInt32 width = kWidth, UInt32 height = kHeight)
    {
        mHasDevice = mEgl.Create(width, height);
        if (!mHasDevice)
        {
            return;
        }
        mPlatformInitialised = mEgl.MakeCurrent() && GlPlatform::Init(false);
        if (!mPlatformInitialised || !GlPlatform::InitLimits(false))
        {
            return;
        }
        mRenderer.RegisterRenderThread(System::Thread::GetCurrentThreadId());
        mInitialised = mRenderer.Init(nullptr, nullptr, &mFeatures, nullptr, width, height);
        mStarted = mInitialised && mRenderer.Start();
    }
    ~GlSceneContext()
    {
        for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
        {
            (*it)->DeInit();
            mRenderer.DestroyObject(*it);
        }
        if (mStarted)
        {
            mRenderer.Stop();
        }
        if (mInitialised)
        {
            mRenderer.DeInit();
        }
        if (mPlatformInitialised)
        {
            GlPlatform::DeInit();
        }
        if (mHasDevice)
        {
            mEgl.ReleaseCurrent();
        }
    }
    GlSceneContext(const GlSceneContext&) = delete;
    GlSceneContext& operator=(const GlSceneContext&) = delete;

    // Why the context has no device, for the skip message.
    std::string GetError() const { return mEgl.GetError().Begin(); }

    // An object of the registered class, destroyed with the context; null for an unknown class.
    template <class T> T* Create(const char* className)
    {
        IObject* object = mRenderer.CreateObject(String(className));
        if (object == nullptr)
        {
            ADD_FAILURE() << "no class " << className;
            return nullptr;
        }
        mObjects.push_back(object);
        return dynamic_cast<T*>(object);
    }

    Platform::EglContext mEgl;
    Util::FeatureSet mFeatures;
    RendererClass mRenderer;
    Bool mHasDevice = false;
    Bool mPlatformInitialised = false;
    Bool mInitialised = false;
    Bool mStarted = false;
    std::vector<IObject*> mObjects;
};
} // namespace Vesk::Video::Testing
