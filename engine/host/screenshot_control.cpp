#include "engine/host/screenshot_control.h"

#include "engine/base/error_output.h"
#include "engine/base/scoped_lock.h"
#include "engine/core/i_app_configuration.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/i_image.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Core
{
ScreenshotControl::ScreenshotControl(const IAppConfiguration* appConfiguration, Resource::IFactory* resourceFactory,
                                     Video::IRenderer* videoRenderer)
    : mAppConfiguration(appConfiguration), mResourceFactory(resourceFactory), mVideoRenderer(videoRenderer)
{
}

ScreenshotControl::~ScreenshotControl()
{
    ReleaseScreenshot();
}

Bool ScreenshotControl::RequestScreenshot()
{
    return PostRequest(mTakeRequested);
}

Bool ScreenshotControl::RequestRelease()
{
    return PostRequest(mReleaseRequested);
}

Bool ScreenshotControl::PostRequest(Bool& requested)
{
    System::ScopedLock lock(mLock);
    if (mRequestPending)
    {
        return false;
    }
    mRequestPending = true;
    requested = true;
    return true;
}

Bool ScreenshotControl::IsRequestPending() const
{
    System::ScopedLock lock(mLock);
    return mRequestPending;
}

Bool ScreenshotControl::IsScreenshotAvailable() const
{
    System::ScopedLock lock(mLock);
    return mScreenshotAvailable;
}

const Resource::IImage* ScreenshotControl::GetScreenshot() const
{
    System::ScopedLock lock(mLock);
    return mRequestPending || !mScreenshotAvailable ? nullptr : mImage;
}

Bool ScreenshotControl::ProcessFrame()
{
    System::ScopedLock lock(mLock);
    if (!mRequestPending)
    {
        return true;
    }
    if (mReleaseRequested)
    {
        ReleaseScreenshot();
        mScreenshotAvailable = false;
        mReleaseRequested = false;
    }
    if (mTakeRequested)
    {
        // A picture the renderer could not take is not offered: the image would hold an older frame or nothing.
        mScreenshotAvailable = CreateScreenshot();
        mTakeRequested = false;
    }
    mRequestPending = false;
    return true;
}

Bool ScreenshotControl::CreateScreenshot()
{
    const IEnums::ScreenOrientation orientation = mAppConfiguration->GetDerivedScreenOrientation();
    const Bool swapped =
        orientation == IEnums::ScreenOrientation::LANDSCAPE_1 || orientation == IEnums::ScreenOrientation::LANDSCAPE_2;
    const UInt32 width = swapped ? mAppConfiguration->GetDisplaySizeY() : mAppConfiguration->GetDisplaySizeX();
    const UInt32 height = swapped ? mAppConfiguration->GetDisplaySizeX() : mAppConfiguration->GetDisplaySizeY();
    if (mImage != nullptr && (mImage->GetPixelSizeX(0) != width || mImage->GetPixelSizeY(0) != height))
    {
        ReleaseScreenshot();
    }
    if (mImage == nullptr)
    {
        mImage = mResourceFactory->CreateRawImage(IEnums::PixelFormat::R8_G8_B8_A8, width, height);
        if (mImage == nullptr)
        {
            System::PrintErrorMessage("Core::Engine::CreateScreenshot(): Failed to create screenshot image");
            return false;
        }
    }
    // The renderer fills the frame it finished last; the image's one stream shares the image's pixels.
    IVideoStream* surface = mImage->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE);
    const Bool captured =
        surface != nullptr && mVideoRenderer != nullptr && mVideoRenderer->CaptureScreenshot(surface, orientation);
    if (!captured)
    {
        System::PrintErrorMessage("Core::Engine::CreateScreenshot(): Failed to take screenshot");
    }
    delete surface;
    return captured;
}

Bool ScreenshotControl::ReleaseScreenshot()
{
    if (mImage != nullptr)
    {
        mResourceFactory->DestroyRawImage(mImage);
    }
    return true;
}
} // namespace Vesk::Core
