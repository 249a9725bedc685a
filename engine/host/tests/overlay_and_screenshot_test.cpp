#include "engine/core/graph_root.h"
#include "engine/core/i_package.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_text_geometry.h"
#include "engine/graph/i_transform.h"
#include "engine/host/debug_overlay.h"
#include "engine/host/loader.h"
#include "engine/host/screenshot_control.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/input/i_pointer_devices.h"
#include "engine/logic/i_device_handler.h"
#include "engine/logic/i_state.h"
#include "engine/resource/i_image.h"
#include "testing/captured_output.h"
#include "testing/vesk/renderer_stub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
class OverlayTest : public EngineFixture
{
protected:
    // Starts the engine with one of the tests' overlay layouts as a start-up package.
    void StartWithOverlay(const char* layout = "overlay_plain")
    {
        ASSERT_TRUE(InitEngine());
        ASSERT_NE(mEngine->GetLoader()->AddPackage(TestPackage(layout), static_cast<SInt32>(IEnums::FileCategory::ROOT),
                                                   IPackage::STARTUP),
                  nullptr);
        ASSERT_TRUE(mEngine->Start());
    }
    template <class T> T* Node(const char* path) const
    {
        return dynamic_cast<T*>(mEngine->GetGraphRoot()->FindNode(path));
    }
    static Bool IsShown(const Graph::INode* node)
    {
        if (node == nullptr)
        {
            ADD_FAILURE() << "no such node";
            return false;
        }
        const UInt32 bits = Graph::NodeFlag::kActive | Graph::NodeFlag::kVisible;
        return (node->GetFlags() & bits) == bits;
    }
};

// The engine's own debug graph: its messages are text geometries, which the overlay must find and write.
TEST_F(OverlayTest, TheBuiltInDebugGraphsSystemTextReceivesTheStatisticsOfEveryFrame)
{
    ASSERT_TRUE(InitEngine());
    ASSERT_NE(mEngine->GetLoader()->AddPackage("debug", IPackage::STARTUP), nullptr);
    const std::string printed = TestSupport::PrintedToStderr([&] { ASSERT_TRUE(mEngine->Start()); });
    EXPECT_EQ(printed.find("Incorrect type"), std::string::npos) << printed;
    ASSERT_TRUE(mEngine->GetDebugOverlay()->HasSystemLayer());
    ASSERT_TRUE(mEngine->GetDebugOverlay()->HasUserLayer());
    ASSERT_TRUE(RunFrame(0.025));
    Graph::ITextGeometry* message = Node<Graph::ITextGeometry>("vesk_debug/system/message");
    ASSERT_NE(message, nullptr);
    const std::string text = message->GetText().Begin();
    EXPECT_EQ(text, mEngine->GetSystemStatisticsText().Begin());
    EXPECT_EQ(text.rfind("FPS:", 0), 0u);
    EXPECT_NE(text.find("\nTPF:1\n"), std::string::npos);
    mEngine->GetDebugOverlay()->SetUserMessage("hello");
    EXPECT_STREQ(Node<Graph::ITextGeometry>("vesk_debug/user/message")->GetText().Begin(), "hello");
}

TEST_F(OverlayTest, LayersFollowTheConfiguration)
{
    StartWithOverlay();
    DebugOverlay* overlay = mEngine->GetDebugOverlay();
    EXPECT_TRUE(overlay->HasSystemLayer());
    EXPECT_TRUE(overlay->HasUserLayer());
    EXPECT_TRUE(overlay->HasMouseLayer());
    EXPECT_TRUE(IsShown(Node<Graph::INode>("vesk_debug/system")));
    EXPECT_TRUE(IsShown(Node<Graph::INode>("vesk_debug/user")));
    EXPECT_FALSE(IsShown(Node<Graph::INode>("vesk_debug/mouse"))) << "the mouse layer is hidden by default";
    mAppConfiguration->SetMouseDebugLayerShown(true);
    mAppConfiguration->SetSystemDebugLayerShown(false);
    mAppConfiguration->SetUserDebugLayerScale(2.0f);
    ASSERT_TRUE(RunFrame());
    EXPECT_TRUE(IsShown(Node<Graph::INode>("vesk_debug/mouse")));
    EXPECT_FALSE(IsShown(Node<Graph::INode>("vesk_debug/system")));
    Graph::IScale* scale = Node<Graph::IScale>("vesk_debug/user/scale");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->GetScaleFactorX(), 2.0f);
    EXPECT_EQ(scale->GetScaleFactor().z, 1.0f);
}

TEST_F(OverlayTest, ThePointerFollowsTheMouseInDisplayPixels)
{
    mAppConfiguration->SetDisplaySize(800, 600);
    StartWithOverlay();
    Graph::ITransform* plane = Node<Graph::ITransform>("vesk_debug/mouse/plane");
    ASSERT_NE(plane, nullptr);
    struct Case
    {
        const char* what;
        Float x, y;
        Float expectedX, expectedY;
    };
    const Case cases[] = {{"the middle", 0.0f, 0.0f, 21.0f, -29.0f}, {"the corner", 1.0f, 1.0f, 421.0f, 271.0f}};
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        mEngine->GetDebugOverlay()->SetMousePosition(row.x, row.y);
        EXPECT_EQ(plane->GetPositionX(), row.expectedX);
        EXPECT_EQ(plane->GetPositionY(), row.expectedY);
        EXPECT_EQ(plane->GetPositionZ(), 0.0f);
    }

    // Each logic tick moves the pointer to where the first mouse device is.
    IMouse* mouse = mDeviceHandler->CreateMouse("pointer");
    ASSERT_NE(mouse, nullptr);
    mouse->SetMouseEvent(IMouse::kButtonUp, 0, 0.5f, -0.5f);
    ASSERT_TRUE(RunFrame());
    ASSERT_TRUE(RunFrame());
    EXPECT_EQ(plane->GetPositionX(), 221.0f);
    EXPECT_EQ(plane->GetPositionY(), -179.0f);
    EXPECT_TRUE(mDeviceHandler->DestroyMouse(mouse));
}

// The user layer shows the debug text the logic wrote, as of the end of each frame.
TEST_F(OverlayTest, TheUserTextIsTheLogicsDebugText)
{
    ASSERT_TRUE(InitEngine());
    ASSERT_NE(mEngine->GetLoader()->AddPackage("debug", IPackage::STARTUP), nullptr);
    ASSERT_TRUE(mEngine->Start());
    Graph::ITextGeometry* message = Node<Graph::ITextGeometry>("vesk_debug/user/message");
    ASSERT_NE(message, nullptr);
    mEngine->GetLogicState()->GetState()->SetUserDebugMessage("speed 42");
    ASSERT_TRUE(RunFrame());
    EXPECT_STREQ(message->GetText().Begin(), "speed 42");
}

TEST_F(OverlayTest, WithoutTheDebugGraphNothingIsPrintedAndAMistypedOneOnce)
{
    ASSERT_TRUE(StartEngine());
    DebugOverlay overlay;
    std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_TRUE(overlay.Init(mAppConfiguration, mEngine->GetGraphRoot())); });
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(overlay.HasSystemLayer());
    overlay.SetSystemMessage("ignored");
    overlay.DeInit();

    GraphRoot* root = mEngine->GetGraphRoot();
    Graph::INode* impostor = root->CreateNode("Transform", "vesk_debug");
    ASSERT_NE(impostor, nullptr);
    ASSERT_TRUE(root->InitGraph(impostor, root->GetRootNode(), -1, false));
    printed = TestSupport::PrintedToStderr([&] { EXPECT_TRUE(overlay.Init(mAppConfiguration, root)); });
    EXPECT_NE(printed.find("Incorrect type for node \"vesk_debug\""), std::string::npos);
    EXPECT_EQ(printed.find("Incorrect type", printed.find("Incorrect type") + 1), std::string::npos) << "once";
    EXPECT_FALSE(overlay.HasSystemLayer());
    overlay.DeInit();
    ASSERT_TRUE(root->DeInitGraph(impostor, false));
    ASSERT_TRUE(root->DestroyGraph(impostor));
}

using ScreenshotTest = EngineFixture;

TEST_F(ScreenshotTest, ARequestIsTakenAtTheEndOfTheNextFrameInTheOrientedDisplaySize)
{
    mAppConfiguration->SetDisplaySize(960, 600);
    ASSERT_TRUE(StartEngine());
    ScreenshotControl* control = mEngine->GetScreenshotControl();
    EXPECT_EQ(std::string(control->GetName().Begin()), "CoreScreenshot");
    EXPECT_EQ(mDeviceHandler->GetScreenshotControl(0), control);
    EXPECT_EQ(control->GetScreenshot(), nullptr) << "before the first screenshot";
    EXPECT_TRUE(control->RequestScreenshot());
    EXPECT_FALSE(control->RequestScreenshot()) << "one request at a time";
    EXPECT_FALSE(control->RequestRelease());
    EXPECT_EQ(control->GetScreenshot(), nullptr) << "while the request is pending";
    ASSERT_TRUE(RunFrame());
    EXPECT_FALSE(control->IsRequestPending());
    ASSERT_TRUE(control->IsScreenshotAvailable());
    const Resource::IImage* image = control->GetScreenshot();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetPixelSizeX(0), 960u);
    EXPECT_EQ(image->GetPixelSizeY(0), 600u);
    EXPECT_EQ(image->GetPixelFormat(0), IEnums::PixelFormat::R8_G8_B8_A8);

    mAppConfiguration->SetScreenOrientation(IEnums::ScreenOrientation::LANDSCAPE_1);
    ASSERT_EQ(mAppConfiguration->GetDerivedScreenOrientation(), IEnums::ScreenOrientation::LANDSCAPE_1);
    EXPECT_TRUE(control->RequestScreenshot());
    ASSERT_TRUE(RunFrame());
    ASSERT_NE(control->GetScreenshot(), nullptr);
    EXPECT_EQ(control->GetScreenshot()->GetPixelSizeX(0), 600u) << "a turned display gives a turned picture";
    EXPECT_EQ(control->GetScreenshot()->GetPixelSizeY(0), 960u);

    EXPECT_TRUE(control->RequestRelease());
    ASSERT_TRUE(RunFrame());
    EXPECT_EQ(control->GetScreenshot(), nullptr);
    EXPECT_FALSE(control->IsScreenshotAvailable());
}

// A renderer that paints the first pixel of the surface it is given and remembers what it was asked for.
class PaintingRenderer final : public Vesk::Testing::RendererStub
{
public:
    Bool CaptureScreenshot(IVideoStream* target, IEnums::ScreenOrientation orientation) override
    {
        mOrientation = orientation;
        mWidth = target->GetMipSizeX(0);
        mHeight = target->GetMipSizeY(0);
        if (!mAnswer)
        {
            return false;
        }
        const MutableData& pixels = target->GetMutablePixels(0, 0);
        const UInt8 painted[4] = {10, 20, 30, 255};
        std::copy(painted, painted + 4, pixels.GetData());
        return true;
    }
    IEnums::ScreenOrientation mOrientation = IEnums::ScreenOrientation::DEFAULT;
    UInt32 mWidth = 0;
    UInt32 mHeight = 0;
    Bool mAnswer = true;
};

TEST_F(ScreenshotTest, TheRendererFillsTheImagesSurfaceForTheScreenOrientation)
{
    ASSERT_TRUE(InitEngine());
    mAppConfiguration->SetDisplaySize(960, 600);
    mAppConfiguration->SetScreenOrientation(IEnums::ScreenOrientation::LANDSCAPE_1);
    PaintingRenderer renderer;
    ScreenshotControl control(mAppConfiguration, mEngine->GetResourceFactory(), &renderer);
    ASSERT_TRUE(control.RequestScreenshot());
    ASSERT_TRUE(control.ProcessFrame());
    EXPECT_EQ(renderer.mOrientation, IEnums::ScreenOrientation::LANDSCAPE_1);
    EXPECT_EQ(renderer.mWidth, 600u);
    EXPECT_EQ(renderer.mHeight, 960u);
    const auto firstPixel = [&]
    {
        IVideoStream* stream = control.GetScreenshot()->CreateVideoStream(0, IEnums::MipMapGenerationMode::NONE);
        const UInt8* bytes = stream->GetPixels(0, 0).GetData();
        const std::vector<UInt8> pixel(bytes, bytes + 4);
        delete stream;
        return pixel;
    };
    ASSERT_NE(control.GetScreenshot(), nullptr);
    EXPECT_EQ(firstPixel(), (std::vector<UInt8>{10, 20, 30, 255})) << "the renderer wrote into the image itself";

    // A renderer that cannot copy: the request ends with the failure reported and no picture offered, neither an
    // empty one nor the one taken before; the next picture it can take is offered again.
    renderer.mAnswer = false;
    ASSERT_TRUE(control.RequestScreenshot());
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_TRUE(control.ProcessFrame()); });
    EXPECT_NE(printed.find("Core::Engine::CreateScreenshot(): Failed to take screenshot"), std::string::npos);
    EXPECT_FALSE(control.IsRequestPending());
    EXPECT_FALSE(control.IsScreenshotAvailable());
    EXPECT_EQ(control.GetScreenshot(), nullptr);
    renderer.mAnswer = true;
    ASSERT_TRUE(control.RequestScreenshot());
    ASSERT_TRUE(control.ProcessFrame());
    ASSERT_NE(control.GetScreenshot(), nullptr);
    EXPECT_EQ(firstPixel(), (std::vector<UInt8>{10, 20, 30, 255}));
}

TEST_F(ScreenshotTest, LogicTakesScreenshotsThroughTheEnginesControl)
{
    ASSERT_TRUE(StartEngine());
    const auto* state = dynamic_cast<const Logic::IState*>(mEngine->GetLogicState());
    ASSERT_NE(state, nullptr);
    Logic::IDeviceHandler* logic = state->GetDeviceHandler();
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(logic->IsScreenshotControlAvailable());
    EXPECT_TRUE(logic->RequestScreenshot());
    EXPECT_TRUE(mEngine->GetScreenshotControl()->IsRequestPending());
    EXPECT_TRUE(logic->IsScreenshotRequestPending());
    ASSERT_TRUE(RunFrame());
    EXPECT_TRUE(logic->IsScreenshotAvailable());
    EXPECT_NE(logic->GetScreenshot(), nullptr);
    EXPECT_EQ(logic->GetScreenshot(), mEngine->GetScreenshotControl()->GetScreenshot());
    EXPECT_TRUE(logic->RequestScreenshotRelease());
    ASSERT_TRUE(RunFrame());
    EXPECT_EQ(logic->GetScreenshot(), nullptr);
}
} // namespace
