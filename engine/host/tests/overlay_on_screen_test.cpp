// The built-in debug overlay reaches the screen: on the OpenGL back end its system text is drawn in the display's
// top left corner, over what the scene drew, while the app configuration shows its layer, and goes when the layer
// is hidden.
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_package.h"
#include "engine/host/engine.h"
#include "engine/host/headless_host.h"
#include "engine/host/loader.h"
#include "engine/host/screenshot_control.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/resource/i_image.h"
#include "platform/egl/egl_context.h"
#include "testing/vesk/plain_app.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace Vesk;

namespace
{
using Pixel = std::array<UInt8, 4>;

// The picture after a few frames, rows from the top, as RGBA. The renderer draws what the output pass handed it a
// frame before, so a change shows in a later frame.
std::vector<Pixel> TakeScreenshot(Core::Engine* engine, UInt32& width)
{
    std::vector<Pixel> pixels;
    for (int i = 0; i < 3; ++i)
    {
        if (!engine->BeginFrame() || !engine->EndFrame())
        {
            return pixels;
        }
    }
    Core::ScreenshotControl* control = engine->GetScreenshotControl();
    if (!control->RequestScreenshot() || !engine->BeginFrame() || !engine->EndFrame())
    {
        return pixels;
    }
    const Resource::IImage* image = control->GetScreenshot();
    if (image == nullptr || image->GetPixelFormat(0) != IEnums::PixelFormat::R8_G8_B8_A8)
    {
        return pixels;
    }
    width = image->GetPixelSizeX(0);
    std::unique_ptr<IVideoStream> stream(image->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE));
    const ConstData& data = stream->GetPixels(0, 0);
    pixels.resize(data.GetByteSize() / 4);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        for (size_t c = 0; c < 4; ++c)
        {
            pixels[i][c] = data.GetData()[i * 4 + c];
        }
    }
    return pixels;
}

// The pixels of the text's colour (light yellow: red and green high, blue clearly lower) in a box of the picture.
size_t CountTextPixels(const std::vector<Pixel>& pixels, UInt32 width, UInt32 left, UInt32 top, UInt32 right,
                       UInt32 bottom)
{
    size_t count = 0;
    for (UInt32 y = top; y < bottom; ++y)
    {
        for (UInt32 x = left; x < right; ++x)
        {
            const Pixel& p = pixels[static_cast<size_t>(y) * width + x];
            count += p[0] > 160 && p[1] > 160 && p[2] + 40 < p[0] ? 1 : 0;
        }
    }
    return count;
}

TEST(OverlayOnScreenTest, TheSystemTextIsDrawnInTheTopLeftCornerWhileItsLayerIsShown)
{
    if (!Platform::EglContext::HasFormat(Platform::EglFrameBufferFormat()))
    {
        GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
    }
    Vesk::Testing::PlainApp app;
    Core::HeadlessHost host(IEnums::VideoApi::GLES20);
    IAppConfiguration* configuration = host.GetAppConfiguration();
    configuration->SetDisplaySize(320, 240);
    ASSERT_TRUE(host.Init(&app));
    Core::Engine* engine = host.GetEngine();
    IPackage* debug = engine->GetLoader()->AddPackage("debug", IPackage::STARTUP);
    ASSERT_NE(debug, nullptr);
    ASSERT_TRUE(engine->Start());
    ASSERT_TRUE(debug->IsLoaded());
    configuration->SetFixedFrames(60, 1000);

    UInt32 width = 0;
    std::vector<Pixel> shown = TakeScreenshot(engine, width);
    ASSERT_EQ(shown.size(), 320u * 240u);
    ASSERT_EQ(width, 320u);
    // "FPS:" in the first line, 8 pixels in from the corner; nothing of the text's colour in the middle.
    EXPECT_GT(CountTextPixels(shown, width, 8, 8, 48, 24), 20u) << "the first line of the system text";
    EXPECT_EQ(CountTextPixels(shown, width, 200, 140, 320, 240), 0u);

    configuration->SetSystemDebugLayerShown(false);
    std::vector<Pixel> hidden = TakeScreenshot(engine, width);
    ASSERT_EQ(hidden.size(), 320u * 240u);
    EXPECT_EQ(CountTextPixels(hidden, width, 0, 0, 320, 120), 0u) << "the hidden layer draws nothing";

    configuration->SetSystemDebugLayerShown(true);
    std::vector<Pixel> again = TakeScreenshot(engine, width);
    ASSERT_EQ(again.size(), 320u * 240u);
    EXPECT_GT(CountTextPixels(again, width, 8, 8, 48, 24), 20u) << "shown again";
    EXPECT_TRUE(engine->Stop());
}
} // namespace
