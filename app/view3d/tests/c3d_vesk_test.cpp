#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_vesk_video_interface.h"
#include "app/view3d/i_view.h"
#include "app/view3d/tests/host_fixture.h"
#include "engine/core/app_base.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/input/i_device_handler.h"
#include "engine/input/mouse_device.h"
#include "engine/input/raw_keyboard_device.h"
#include "engine/input/raw_mouse_device.h"
#include "platform/egl/egl_context.h"
#include "platform/plog/appender.h"
#include "platform/plog/logger.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"
#include "testing/vesk/virtual_clock.h"
#include "testing/whole_file.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
using Vesk::UInt32;
using Vesk::UInt8;

using HostTest::C3dVeskTest;
using HostTest::HostTestApp;
using HostTest::kRedBgrx;
using HostTest::MakeParentWindow;
using HostTest::PixelAt;
using HostTest::RecordingView;

// Init builds the window, the engine and its interfaces with the host's settings before the application's, starts
// the engine, and DeInit takes everything down again.
TEST_F(C3dVeskTest, InitStartsTheEngineInAChildWindowAndDeInitTakesItDown)
{
    HWND window = mHost->GetWindowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(window), mParent);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetFocus(), window);
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    EXPECT_STREQ(className, "Direct3DWindow");
    EXPECT_NE(mHost->GetDeviceContext(), nullptr);

    EXPECT_EQ(mApp.mConfigured, mHost->GetEngineConfiguration());
    EXPECT_EQ(mApp.mVideoApiSetByHost, Vesk::IEnums::VideoApi::GLES20);
    EXPECT_FALSE(mApp.mVerticalSyncSetByHost);
    EXPECT_EQ(mHost->GetEngineConfiguration()->GetAudioApi(), Vesk::IEnums::AudioApi::DUMMY);
    EXPECT_EQ(mHost->GetEngineConfiguration()->GetAppConfiguration()->GetStatisticsFlags(), 1u);
    auto* engine = static_cast<Vesk::Core::Engine*>(mHost->GetEngine());
    EXPECT_TRUE(engine->IsStarted());
    EXPECT_EQ(mApp.mInits, 1);

    // The frame buffer has the size the application configuration held at Init.
    EXPECT_EQ(mHost->GetWidth(), 960u);
    EXPECT_EQ(mHost->GetHeight(), 600u);

    EXPECT_TRUE(mHost->DeInit());
    EXPECT_EQ(mApp.mDeInits, 1);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(mHost->GetEngine(), nullptr);
    EXPECT_EQ(mHost->GetVideoInterface(), nullptr);
    EXPECT_EQ(mHost->GetWidth(), 0u);
    mHost.reset();
}

// Resize moves the child window, tells the application configuration and resizes the frame buffer; a zero side
// keeps the old frame buffer.
TEST_F(C3dVeskTest, ResizeFollowsTheViewAndIgnoresAZeroSide)
{
    ASSERT_TRUE(mHost->Resize(64, 48));
    RECT rect{};
    GetWindowRect(mHost->GetWindowHandle(), &rect);
    EXPECT_EQ(rect.right - rect.left, 64);
    EXPECT_EQ(rect.bottom - rect.top, 48);
    const Vesk::IAppConfiguration* app = mHost->GetEngineConfiguration()->GetAppConfiguration();
    EXPECT_EQ(app->GetDisplaySizeX(), 64u);
    EXPECT_EQ(app->GetDisplaySizeY(), 48u);
    EXPECT_EQ(mHost->GetWidth(), 64u);
    EXPECT_EQ(mHost->GetHeight(), 48u);

    EXPECT_TRUE(mHost->Resize(0, 30));
    EXPECT_TRUE(mHost->Resize(30, 0));
    EXPECT_EQ(mHost->GetWidth(), 64u);
    EXPECT_EQ(mHost->GetHeight(), 48u);
}

// Redraw runs one engine frame before it returns: the frame's activation clears what was drawn before.
TEST_F(C3dVeskTest, RedrawRunsOneFrameAtOnce)
{
    ASSERT_TRUE(mHost->Resize(8, 6));
    Paint(0, 0, 1);
    ASSERT_TRUE(mHost->CaptureFrame());
    EXPECT_EQ(PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 3, 3), (std::array<UInt8, 4>{255, 0, 0, 255}));

    mClock.AdvanceSeconds(1.0 / 60.0);
    mHost->Redraw();
    ASSERT_TRUE(mHost->CaptureFrame());
    EXPECT_EQ(PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 3, 3), kRedBgrx);
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(mHost->GetWindowHandle(), &update, FALSE));
}

// Mouse buttons reach the engine's mouse scaled to -1..1 with y upwards, and then the view; pen and touch taps reach
// only the view; only the two Ctrl keys and Space reach the raw keyboard; wheel notches reach the raw mouse only.
TEST_F(C3dVeskTest, InputReachesTheEngineDevicesAndTheView)
{
    ASSERT_TRUE(mHost->Resize(101, 51));
    HWND window = mHost->GetWindowHandle();
    auto* devices = static_cast<Vesk::Core::DeviceHandler*>(mHost->GetDeviceHandler())->GetInputDeviceHandler();
    ASSERT_NE(devices, nullptr);
    auto* mouse = static_cast<Vesk::Input::MouseDevice*>(devices->GetMouse(0));
    auto* rawMouse = static_cast<Vesk::Input::RawMouseDevice*>(devices->GetRawMouse(0));
    auto* rawKeyboard = static_cast<Vesk::Input::RawKeyboardDevice*>(devices->GetRawKeyboard(0));
    ASSERT_NE(mouse, nullptr);
    ASSERT_NE(rawMouse, nullptr);
    ASSERT_NE(rawKeyboard, nullptr);

    struct MouseCase
    {
        const char* what;
        UINT message;
        int x;
        int y;
        UInt32 button;
        bool down;
        float expectedX;
        float expectedY;
        bool inside;
    };
    const MouseCase mouseCases[] = {
        {"left press at the top left corner", WM_LBUTTONDOWN, 0, 0, 0, true, -1.0f, 1.0f, true},
        {"left release at the bottom right corner", WM_LBUTTONUP, 100, 50, 0, false, 1.0f, -1.0f, true},
        {"right press in the middle", WM_RBUTTONDOWN, 50, 25, 1, true, 0.0f, 0.0f, true},
        {"right release at a quarter", WM_RBUTTONUP, 25, 25, 1, false, -0.5f, 0.0f, true},
        {"middle press left of the window: outside -1..1", WM_MBUTTONDOWN, -50, 25, 2, true, -1.0f, 0.0f, false},
    };
    TestSupport::ForEachCase(mouseCases,
                             [&](const MouseCase& c)
                             {
                                 mView.mMessages.clear();
                                 EXPECT_EQ(SendMessageA(window, c.message, 0, MAKELPARAM(c.x, c.y)), 0);
                                 EXPECT_EQ(mView.mMessages, std::vector<UINT>{c.message});
                                 mouse->Update();
                                 EXPECT_FLOAT_EQ(mouse->GetPositionX(), c.expectedX);
                                 EXPECT_FLOAT_EQ(mouse->GetPositionY(), c.expectedY);
                                 EXPECT_EQ(mouse->IsPositionInsideX(), c.inside);
                                 EXPECT_EQ(mouse->IsButtonDown(c.button), c.down);
                             });
    SendMessageA(window, WM_MBUTTONUP, 0, MAKELPARAM(10, 10));
    mouse->Update();

    // A tap turned into WM_LBUTTONDOWN goes to the view only.
    mView.mMessages.clear();
    KesWin32::SetMessageExtraInfo(static_cast<LPARAM>(0xFF515780u));
    SendMessageA(window, WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    KesWin32::SetMessageExtraInfo(0);
    mouse->Update();
    EXPECT_EQ(mView.mMessages, std::vector<UINT>{WM_LBUTTONDOWN});
    EXPECT_FALSE(mouse->IsButtonDown(0));

    struct KeyCase
    {
        const char* what;
        WPARAM key;
        LPARAM lParam;
        UInt32 code; // 0: no engine key
    };
    const KeyCase keyCases[] = {
        {"left Ctrl", VK_CONTROL, 0, 0x1D},
        {"right Ctrl (extended key)", VK_CONTROL, LPARAM(1) << 24, 0x9D},
        {"Space", VK_SPACE, 0, 0x39},
        {"Shift gives nothing", VK_SHIFT, 0, 0},
    };
    TestSupport::ForEachCase(keyCases,
                             [&](const KeyCase& c)
                             {
                                 SendMessageA(window, WM_KEYDOWN, c.key, c.lParam);
                                 rawKeyboard->Update();
                                 UInt32 down = 0;
                                 for (UInt32 code = 0; code < Vesk::IRawKeyboard::kNumberOfKeys; ++code)
                                 {
                                     if (rawKeyboard->WasKeyPressed(code))
                                     {
                                         down = code;
                                     }
                                 }
                                 EXPECT_EQ(down, c.code);
                                 SendMessageA(window, WM_KEYUP, c.key, c.lParam);
                                 rawKeyboard->Update();
                                 if (c.code != 0)
                                 {
                                     EXPECT_FALSE(rawKeyboard->IsKeyDown(c.code));
                                 }
                             });

    struct WheelCase
    {
        const char* what;
        UINT message;
        short delta;
        Vesk::SInt32 expectedX;
        Vesk::SInt32 expectedY;
    };
    const WheelCase wheelCases[] = {
        {"one notch up", WM_MOUSEWHEEL, 120, 0, 1},
        {"two notches down", WM_MOUSEWHEEL, -240, 0, -2},
        {"half a notch is no step", WM_MOUSEWHEEL, -60, 0, 0},
        {"one notch right", WM_MOUSEHWHEEL, 120, 1, 0},
    };
    TestSupport::ForEachCase(wheelCases,
                             [&](const WheelCase& c)
                             {
                                 mView.mMessages.clear();
                                 EXPECT_EQ(
                                     SendMessageA(window, c.message, MAKEWPARAM(0, static_cast<WORD>(c.delta)), 0), 0);
                                 EXPECT_TRUE(mView.mMessages.empty()) << "wheel messages do not reach the view";
                                 rawMouse->Update();
                                 EXPECT_EQ(rawMouse->GetWheelDeltaX(), c.expectedX);
                                 EXPECT_EQ(rawMouse->GetWheelDeltaY(), c.expectedY);
                             });
}

// A view that handles a mouse message takes it from the default procedure; one that throws is caught by the window
// procedure, which logs the exception and answers 0.
TEST_F(C3dVeskTest, AnExceptionInsideTheMessageHandlerIsLogged)
{
    plog::MemoryAppender appender;
    plog::Logger::Get().AddAppender(&appender);
    const plog::Severity previous = plog::Logger::Get().GetMaxSeverity();
    plog::Logger::Get().SetMaxSeverity(plog::verbose);
    mView.mThrow = true;
    EXPECT_EQ(SendMessageA(mHost->GetWindowHandle(), WM_MOUSEMOVE, 0, 0), 0);
    plog::Logger::Get().SetMaxSeverity(previous);
    plog::Logger::Get().RemoveAppender(&appender);
    const std::vector<std::string> lines = appender.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("C3D_Vesk::Message"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Caught an exception when trying to draw 3D view. Exception message: view failed"),
              std::string::npos)
        << lines[0];
}

// Two hosts in one process (the 3D view and the import view): one window class, an engine each.
TEST_F(C3dVeskTest, TwoHostsRunTheirOwnEngines)
{
    HostTestApp secondApp;
    RecordingView secondView;
    C3D_Vesk second(&secondView, &secondApp);
    ASSERT_TRUE(second.Init(nullptr, mParent));
    EXPECT_NE(second.GetEngine(), mHost->GetEngine());
    EXPECT_EQ(secondApp.mInits, 1);
    ASSERT_TRUE(second.Resize(4, 4));
    ASSERT_TRUE(mHost->Resize(6, 6));
    second.Redraw();
    mHost->Redraw();
    ASSERT_TRUE(second.CaptureFrame());
    EXPECT_EQ(second.GetCaptureWidth(), 4u);
    EXPECT_TRUE(second.DeInit());
    mHost->Redraw();
    ASSERT_TRUE(mHost->CaptureFrame());
    EXPECT_EQ(mHost->GetCaptureWidth(), 6u);
    EXPECT_EQ(PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 5, 5), kRedBgrx);
}

// A paint before WM_CREATE never reaches the host: the procedure answers with the default.
TEST(C3dVeskWindowProc, MessagesBeforeCreationGoToTheDefaultProcedure)
{
    HWND parent = MakeParentWindow();
    ASSERT_NE(parent, nullptr);
    // A window of the host's class made without a host as creation parameter keeps no host.
    HostTestApp app;
    C3D_Vesk host(nullptr, &app);
    HWND plain = CreateWindowExW(0, L"Direct3DWindow", L"", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    if (plain != nullptr)
    {
        EXPECT_EQ(C3D_Vesk::WindowProc(plain, WM_PAINT, 0, 0), DefWindowProcW(plain, WM_PAINT, 0, 0));
        EXPECT_EQ(GetWindowLongPtrW(plain, GWLP_USERDATA), 0);
        DestroyWindow(plain);
    }
    DestroyWindow(parent);
}
// A size the driver refuses leaves no frame buffer: presenting marks the device lost, each BeginFrame waits and
// clears the mark again, and resizes are ignored meanwhile; the frames still run.
TEST_F(C3dVeskTest, RefusedSizeLeavesTheDeviceLostEveryFrame)
{
    C3D_Vesk::VideoInterface* video = mHost->GetVideoInterface();
    ASSERT_TRUE(mHost->Resize(8, 8));
    EXPECT_FALSE(mHost->Resize(0x80000000u, 8));
    EXPECT_FALSE(video->IsDeviceLost());
    EXPECT_FALSE(mHost->SwapBuffers());
    EXPECT_TRUE(video->IsDeviceLost());
    EXPECT_TRUE(mHost->Resize(16, 16)) << "ignored while the device is lost";
    EXPECT_TRUE(video->BeginFrame());
    EXPECT_FALSE(video->IsDeviceLost());
    EXPECT_TRUE(mHost->Resize(16, 16)) << "ignored without a frame buffer";
    EXPECT_FALSE(mHost->CaptureFrame());

    mClock.AdvanceSeconds(1.0 / 60.0);
    mHost->Redraw();
    EXPECT_TRUE(video->IsDeviceLost());
}

// A window on no monitor makes the video interface's BeginFrame fail; the engine frame runs all the same.
TEST_F(C3dVeskTest, WindowOnNoMonitorStillRunsTheEngineFrame)
{
    ASSERT_TRUE(mHost->Resize(4, 4));
    C3D_Vesk::VideoInterface* video = mHost->GetVideoInterface();
    EXPECT_TRUE(video->BeginFrame());
    SetWindowPos(mParent, nullptr, -20000, -20000, 400, 300, SWP_NOZORDER);
    EXPECT_FALSE(video->BeginFrame());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    mClock.AdvanceSeconds(1.0 / 60.0);
    mHost->Redraw();
    ASSERT_TRUE(mHost->CaptureFrame());
    EXPECT_EQ(PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 0, 0), kRedBgrx);
}

// The loader thread's context sees what the render context made; on the render thread the pair changes nothing.
TEST_F(C3dVeskTest, LoaderContextSharesTheRenderContextsObjects)
{
    C3D_Vesk::VideoInterface* video = mHost->GetVideoInterface();
    ASSERT_TRUE(video->ActivateRenderContext());
    EXPECT_TRUE(video->ActivateLoaderContext());
    EXPECT_TRUE(video->DeactivateLoaderContext());
    auto* render = static_cast<Vesk::Platform::EglContext*>(video->GetNativeDevice());
    ASSERT_NE(render, nullptr);
    EXPECT_TRUE(render->IsCurrent());

    GLuint texture = 0;
    bool seen = false;
    std::thread loader(
        [&]
        {
            if (video->ActivateLoaderContext())
            {
                glGenTextures(1, &texture);
                glBindTexture(GL_TEXTURE_2D, texture);
                video->DeactivateLoaderContext();
            }
        });
    loader.join();
    ASSERT_NE(texture, 0u);
    seen = glIsTexture(texture) == GL_TRUE;
    EXPECT_TRUE(seen);
    glDeleteTextures(1, &texture);
}

// A failed Init leaves what it built; DeInit takes it down all the same, whichever step failed.
TEST(C3dVeskFailedInit, DeInitReleasesWhatAFailedInitBuilt)
{
    if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
    {
        GTEST_SKIP() << "No EGL device";
    }
    struct Case
    {
        const char* what;
        bool failConfigure;
        bool failInit;
    };
    const Case cases[] = {
        {"the application refuses its configuration", true, false},
        {"the application's Init fails inside engine Start", false, true},
    };
    Vesk::Testing::VirtualClock clock;
    HWND parent = MakeParentWindow();
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 HostTestApp app;
                                 app.mFailConfigure = c.failConfigure;
                                 app.mFailInit = c.failInit;
                                 C3D_Vesk host(nullptr, &app);
                                 EXPECT_FALSE(host.Init(nullptr, parent));
                                 HWND window = host.GetWindowHandle();
                                 EXPECT_TRUE(IsWindow(window));
                                 EXPECT_TRUE(host.DeInit());
                                 EXPECT_FALSE(IsWindow(window));
                                 EXPECT_EQ(host.GetEngine(), nullptr);
                                 EXPECT_FALSE(host.PauseEngine());
                             });
    DestroyWindow(parent);
}

// The cursor reaches the engine's mouse once per frame, in the window's client coordinates, only when it moved.
TEST_F(C3dVeskTest, EachFramePollsTheCursorPosition)
{
    ASSERT_TRUE(mHost->Resize(101, 51));
    auto* devices = static_cast<Vesk::Core::DeviceHandler*>(mHost->GetDeviceHandler())->GetInputDeviceHandler();
    auto* mouse = static_cast<Vesk::Input::MouseDevice*>(devices->GetMouse(0));
    POINT origin{0, 0};
    ClientToScreen(mHost->GetWindowHandle(), &origin);
    SetCursorPos(origin.x + 100, origin.y);
    mHost->Redraw();
    mouse->Update();
    EXPECT_FLOAT_EQ(mouse->GetPositionX(), 1.0f);
    EXPECT_FLOAT_EQ(mouse->GetPositionY(), 1.0f);
    EXPECT_FALSE(mouse->IsButtonDown(0));
}

} // namespace
