// Vesk::Core::ScreenshotControl: the engine's screenshot control (see engine/core/i_screenshot_control.h). A request
// is only recorded when it is made, from any thread; ProcessFrame, which the engine calls at the end of every
// frame on the render thread, carries it out: it makes (or reuses) an R8_G8_B8_A8 image of the display's oriented
// size through the resource factory and lets the video renderer fill it with the last frame; a frame the renderer
// could not copy leaves no screenshot available. The image is the control's and stays until the next request or a
// release.
#pragma once

#include "engine/base/mutex.h"
#include "engine/core/i_screenshot_control.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Resource
{
class IFactory;
}

namespace Vesk::Video
{
class IRenderer;
}

namespace Vesk::Core
{
class ScreenshotControl final : public IScreenshotControl
{
public:
    ScreenshotControl(const IAppConfiguration* appConfiguration, Resource::IFactory* resourceFactory,
                      Video::IRenderer* videoRenderer);
    // Releases the image.
    ~ScreenshotControl() override;
    ScreenshotControl(const ScreenshotControl&) = delete;
    ScreenshotControl& operator=(const ScreenshotControl&) = delete;

    const String& GetName() const override { return mName; }
    Bool ProcessFrame() override;
    Bool RequestScreenshot() override;
    Bool RequestRelease() override;
    Bool IsRequestPending() const override;
    Bool IsScreenshotAvailable() const override;
    const Resource::IImage* GetScreenshot() const override;

    // The steps of a screenshot and of a release without the request flags.
    Bool CreateScreenshot();
    Bool ReleaseScreenshot();

private:
    // Sets the request's flag for the next ProcessFrame; false while another request waits.
    Bool PostRequest(Bool& requested);

    String mName = "CoreScreenshot";
    const IAppConfiguration* mAppConfiguration;
    Resource::IFactory* mResourceFactory;
    Video::IRenderer* mVideoRenderer;
    Bool mRequestPending = false;
    Bool mScreenshotAvailable = false;
    Bool mTakeRequested = false;
    Bool mReleaseRequested = false;
    Resource::IImage* mImage = nullptr;
    System::Mutex mLock;
};
} // namespace Vesk::Core
