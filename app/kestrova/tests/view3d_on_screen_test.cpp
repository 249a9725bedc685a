// The sample case's 3D view on a real X display (Xvfb): the program runs in this process with the screen installed,
// the view shows the engine's frames in its window on screen, and a drag with the X mouse (xdotool) turns the camera
// as the 3D view turns it, a quarter degree of heading per pixel, or with the middle button moves it, a sixteenth of
// a metre per pixel.
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/egl/egl_context.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "platform/screen/sdl_screen.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/x_display.h"
#include "testing/run_program.h"
#include "testing/scoped_environment.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace KesAppTesting;

class View3DOnScreenTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
        }
        std::string error;
        if (!mServer.Start(1920, 1080, &error))
        {
            GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
        }
        FcInit();
        RunningAppTest::SetUp();
        std::filesystem::create_directory_symlink(kBin + "/Standard3D", mRoot + "/program/Standard3D");
        ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
        CAfxQuestions::Get().TakeRecords(); // the welcome dialog of the start
        mDisplay = std::make_unique<TestSupport::ScopedEnvironment>("DISPLAY", mServer.Name());
        ASSERT_TRUE(mScreen.Open(&error)) << error;
    }

    void TearDown() override
    {
        if (mApp)
        {
            // Turning and moving the view changed the case's camera: the close's save question is answered here, not
            // by a person at the screen, and the change is not kept.
            CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
            Shutdown();
            CAfxQuestions::Get().Clear();
        }
        mScreen.Close();
        mDisplay.reset();
        RunningAppTest::TearDown();
    }

    // Runs the program's messages (the screen's input among them) until `done` or the time is up.
    bool PumpUntil(const std::function<bool()>& done, int seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            mApp->PumpMessages();
            mScreen.ShowChanges();
            if (done())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void PumpFor(int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        PumpUntil([&] { return std::chrono::steady_clock::now() >= end; }, milliseconds / 1000 + 2);
    }

    int XDoTool(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{"env", "DISPLAY=" + mServer.Name(), "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return TestSupport::RunProgram(command);
    }

    // Where the main window's client point (0, 0) lies on the X screen: the native window shows the menu bar above
    // the client area.
    POINT ClientOrigin()
    {
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(mScreen.NativeWindowOf(mFrame->GetSafeHwnd()), &x, &y);
        return POINT{x, y + AfxMenuBarHeight(mFrame)};
    }

    // Where the engine's child window lies on the X screen.
    RECT HostPlace()
    {
        const HWND host = Get3DScene()->Host->GetWindowHandle();
        RECT client{};
        ::GetClientRect(host, &client);
        ::MapWindowPoints(host, mFrame->GetSafeHwnd(), reinterpret_cast<POINT*>(&client), 2);
        const POINT origin = ClientOrigin();
        return RECT{client.left + origin.x, client.top + origin.y, client.right + origin.x, client.bottom + origin.y};
    }

    // How many of the sampled points of the host window show on screen what the engine's frame holds there (the
    // frame read back as the picture export reads it); `points` says how many were sampled.
    int PointsShowingTheFrame(const RECT& place, int* points)
    {
        C3D_Vesk* host = Get3DScene()->Host;
        EXPECT_TRUE(host->CaptureFrame());
        const TestSupport::XScreenPicture screen(mServer.Name(), place);
        EXPECT_TRUE(screen.IsValid());
        int same = 0;
        *points = 0;
        const int w = place.right - place.left;
        const int h = place.bottom - place.top;
        for (int y = 3; y < h && screen.IsValid(); y += h / 7)
        {
            for (int x = 3; x < w; x += w / 9)
            {
                const Vesk::UInt8* bgrx = host->GetCaptureData() + static_cast<size_t>(y) * host->GetCapturePitch() +
                                          static_cast<size_t>(x) * 4;
                ++*points;
                same += screen.At(x, y) == RGB(bgrx[2], bgrx[1], bgrx[0]) ? 1 : 0;
            }
        }
        return same;
    }

    TestSupport::XvfbServer mServer;
    std::unique_ptr<TestSupport::ScopedEnvironment> mDisplay;
    KesScreen::CSdlScreen mScreen;
};

// The tools bar's 3D button, clicked with the X mouse, opens the 3D view as the menu item does, and the screen shows
// the engine's frame in it.
TEST_F(View3DOnScreenTest, TheToolBarsButtonClickedOnScreenOpensThe3DView)
{
    CXTrueColorToolBar& bar = mFrame->GetToolBar(CMainFrame::BarTools);
    const int index = bar.CommandToIndex(ID_3D_VIEW);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(bar.IsVisible());
    PumpFor(300); // idle time enables the button
    ASSERT_TRUE(bar.GetToolBarCtrl().IsButtonEnabled(ID_3D_VIEW));
    CRect button;
    bar.GetItemRect(index, &button);
    POINT centre = button.CenterPoint();
    ::MapWindowPoints(bar.GetSafeHwnd(), mFrame->GetSafeHwnd(), &centre, 1);
    const POINT origin = ClientOrigin();
    ASSERT_EQ(CMainFrame::GetActive3DView(mFrame), nullptr);
    ASSERT_EQ(
        XDoTool({"mousemove", std::to_string(origin.x + centre.x), std::to_string(origin.y + centre.y), "click", "1"}),
        0);
    ASSERT_TRUE(PumpUntil([&] { return CMainFrame::GetActive3DView(mFrame) != nullptr; }, 30)) << "the 3D view";
    const RECT place = HostPlace();
    int points = 0;
    EXPECT_TRUE(PumpUntil([&] { return PointsShowingTheFrame(place, &points) == points; }, 30))
        << PointsShowingTheFrame(place, &points) << " of " << points << " points show the engine's frame";
}

TEST_F(View3DOnScreenTest, TheViewShowsTheEnginesFramesAndMouseDragsTurnAndMoveIt)
{
    mFrame->SendMessage(WM_COMMAND, ID_3D_VIEW, 0);
    C3D_View* view = dynamic_cast<C3D_View*>(CMainFrame::GetActive3DView(mFrame));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsEngineStarted());
    C3D_Engine* scene = Get3DScene();
    // The engine's window shows its frame on screen, not the window layer's empty face.
    const RECT place = HostPlace();
    ASSERT_GT(place.right - place.left, 100);
    ASSERT_GT(place.bottom - place.top, 100);
    int points = 0;
    EXPECT_TRUE(PumpUntil([&] { return PointsShowingTheFrame(place, &points) == points; }, 30))
        << PointsShowingTheFrame(place, &points) << " of " << points << " points show the engine's frame";
    const COLORREF face = RGB(240, 240, 240);
    EXPECT_NE(TestSupport::XScreenPixel(mServer.Name(), (place.left + place.right) / 2, place.top + 3), face);

    // A drag of 80 pixels to the right with the left button turns the heading by -20 degrees; the screen shows the
    // new frame.
    const double heading = scene->CameraRotZ;
    const int x = (place.left + place.right) / 2;
    const int y = (place.top + place.bottom) / 2;
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"}), 0);
    PumpFor(300);
    for (int step = 1; step <= 4; ++step)
    {
        ASSERT_EQ(XDoTool({"mousemove", std::to_string(x + 20 * step), std::to_string(y)}), 0);
        PumpFor(200);
    }
    ASSERT_EQ(XDoTool({"mouseup", "1"}), 0);
    EXPECT_TRUE(PumpUntil([&] { return std::abs(scene->CameraRotZ - (heading - 20.0)) < 1e-6; }, 30))
        << scene->CameraRotZ << " after " << heading;
    EXPECT_TRUE(PumpUntil([&] { return PointsShowingTheFrame(place, &points) == points; }, 30))
        << PointsShowingTheFrame(place, &points) << " of " << points << " points show the turned frame";

    // Moving the mouse without a button leaves the camera where it is.
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(x - 60), std::to_string(y + 30)}), 0);
    PumpFor(500);
    EXPECT_NEAR(scene->CameraRotZ, heading - 20.0, 1e-6);

    // A drag of 32 pixels to the right with the middle button moves the camera 2 metres to its left (a sixteenth of
    // a metre per pixel) without turning it.
    const double before[] = {scene->CameraX, scene->CameraY, scene->CameraZ};
    ASSERT_EQ(XDoTool({"mousedown", "2"}), 0);
    PumpFor(300);
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(x - 28), std::to_string(y + 30), "mouseup", "2"}), 0);
    auto moved = [&]
    {
        const double dx = scene->CameraX - before[0];
        const double dy = scene->CameraY - before[1];
        const double dz = scene->CameraZ - before[2];
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    EXPECT_TRUE(PumpUntil([&] { return std::abs(moved() - 2.0) < 1e-6; }, 30)) << moved() << " metres";
    EXPECT_NEAR(scene->CameraRotZ, heading - 20.0, 1e-6);
    EXPECT_TRUE(PumpUntil([&] { return PointsShowingTheFrame(place, &points) == points; }, 30))
        << PointsShowingTheFrame(place, &points) << " of " << points << " points show the moved frame";
}
} // namespace
