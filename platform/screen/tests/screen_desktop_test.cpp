// The screen on a real X display (Xvfb) with real X input (xdotool) and a second client of the display: the
// desktop's clipboard behind the window layer's, the standard cursors as the desktop's shapes, the desktop's
// minimise and maximise reported to the window, and the real screen's usable area as the layer's work area.
#include "platform/mfc/afx.h"
#include "platform/screen/sdl_screen.h"
#include "platform/win32/win_cursor.h"
#include "platform/win32/win_screen.h"
#include "testing/desktop/x_display.h"
#include "testing/run_program.h"
#include "testing/scoped_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr UINT kEditId = 100;

// A top-level window with a caption that records the kinds of WM_SIZE it is sent.
class CProbeWindow : public CWnd
{
public:
    std::vector<WPARAM> sizes;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE)
        {
            sizes.push_back(wParam);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ScreenDesktopTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        if (!mServer.Start(kScreenWidth, kScreenHeight, &error))
        {
            GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
        }
        mDisplay = std::make_unique<TestSupport::ScopedEnvironment>("DISPLAY", mServer.Name());
        ASSERT_TRUE(mScreen.Open(&error)) << error;
        ASSERT_TRUE(mWindow.CreateEx(0, AfxDefaultWndClass(), "Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     CRect(100, 100, 500, 400), nullptr, 0));
        mWindow.SetActiveWindow();
        ASSERT_TRUE(PumpUntil([&] { return TestSupport::XFindWindow(mServer.Name(), "Probe", &mPlace); }, 20));
    }

    void TearDown() override
    {
        if (mWindow.GetSafeHwnd() != nullptr)
        {
            mWindow.DestroyWindow();
        }
        mScreen.Close();
        mDisplay.reset();
    }

    // Runs the window layer's messages (the screen's input among them) until `done` or the time is up.
    bool PumpUntil(const std::function<bool()>& done, int seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            MSG message{};
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            {
                ::DispatchMessageA(&message);
            }
            mScreen.ShowChanges();
            if (done())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    int XDoTool(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{"env", "DISPLAY=" + mServer.Name(), "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return TestSupport::RunProgram(command);
    }

    // The pointer over the window's client point (x, y); without a window manager the keyboard follows it.
    void PointAt(int x, int y)
    {
        ASSERT_EQ(XDoTool({"mousemove", std::to_string(mPlace.left + x), std::to_string(mPlace.top + y)}), 0);
    }

    TestSupport::XvfbServer mServer;
    std::unique_ptr<TestSupport::ScopedEnvironment> mDisplay;
    KesScreen::CSdlScreen mScreen;
    CProbeWindow mWindow;
    RECT mPlace{};
};

// Text copied in an edit field on screen is what another program pastes from the desktop; text another program
// copied is what the field pastes, umlauts and ß whole.
TEST_F(ScreenDesktopTest, TheClipboardIsTheDesktops)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 34), &mWindow, kEditId));
    edit.SetWindowText("Straße 12");
    edit.SetFocus();
    PointAt(50, 20);
    ASSERT_EQ(XDoTool({"key", "ctrl+a", "ctrl+c"}), 0);
    // Another program asks for the desktop's clipboard while this one runs its messages (and so answers).
    std::string pasted;
    auto reading =
        std::async(std::launch::async, [&] { return TestSupport::XReadClipboard(mServer.Name(), &pasted, 10000); });
    PumpUntil([&] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20);
    ASSERT_TRUE(reading.get());
    EXPECT_EQ(pasted, "Straße 12");

    TestSupport::XClipboardOwner other;
    ASSERT_TRUE(other.Start(mServer.Name(), "Kühlergrill 3"));
    ASSERT_EQ(XDoTool({"key", "ctrl+a", "ctrl+v"}), 0);
    CString text;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            edit.GetWindowText(text);
            return text == "Kühlergrill 3";
        },
        20))
        << text.GetString();
    edit.DestroyWindow();
}

// Over a window whose class names a standard cursor the pointer takes that shape, elsewhere the arrow; while the
// program works it shows the wait cursor, and afterwards the shape it had.
TEST_F(ScreenDesktopTest, StandardCursorsAreTheDesktopsShapes)
{
    CWnd cross;
    ASSERT_TRUE(cross.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_CROSS)), "", WS_CHILD | WS_VISIBLE,
                               CRect(0, 0, 100, 100), &mWindow, 0));
    PointAt(50, 50);
    std::vector<unsigned long> crossShape;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            crossShape = TestSupport::XPointerCursor(mServer.Name());
            return ::GetCursor() == ::LoadCursor(nullptr, IDC_CROSS);
        },
        20));
    PointAt(250, 200);
    std::vector<unsigned long> arrowShape;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            arrowShape = TestSupport::XPointerCursor(mServer.Name());
            return ::GetCursor() == ::LoadCursor(nullptr, IDC_ARROW);
        },
        20));
    ASSERT_FALSE(crossShape.empty());
    EXPECT_NE(crossShape, arrowShape);
    {
        CWaitCursor busy;
        const std::vector<unsigned long> waitShape = TestSupport::XPointerCursor(mServer.Name());
        EXPECT_NE(waitShape, arrowShape);
        EXPECT_NE(waitShape, crossShape);
    }
    EXPECT_EQ(TestSupport::XPointerCursor(mServer.Name()), arrowShape);
    cross.DestroyWindow();
}

// The work area is the real screen's; the desktop's minimise, restore and maximise reach the window as WM_SIZE of
// those kinds, a maximised window fills the usable area, and the headless desktop's size comes back with the screen
// closed.
TEST_F(ScreenDesktopTest, MinimiseRestoreAndMaximiseOfTheDesktopReachTheWindow)
{
    RECT work{};
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right - work.left, kScreenWidth);
    EXPECT_EQ(work.bottom - work.top, kScreenHeight);
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), kScreenWidth);

    ASSERT_TRUE(TestSupport::XSetWindowState(mServer.Name(), "Probe", {"_NET_WM_STATE_HIDDEN"}));
    EXPECT_TRUE(PumpUntil([&] { return !mWindow.sizes.empty() && mWindow.sizes.back() == SIZE_MINIMIZED; }, 20));
    EXPECT_TRUE(mWindow.IsIconic());
    ASSERT_TRUE(TestSupport::XSetWindowState(mServer.Name(), "Probe", {}));
    EXPECT_TRUE(PumpUntil([&] { return !mWindow.sizes.empty() && mWindow.sizes.back() == SIZE_RESTORED; }, 20));
    EXPECT_FALSE(mWindow.IsIconic());

    ASSERT_TRUE(TestSupport::XSetWindowState(mServer.Name(), "Probe",
                                             {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}));
    EXPECT_TRUE(PumpUntil([&] { return !mWindow.sizes.empty() && mWindow.sizes.back() == SIZE_MAXIMIZED; }, 20));
    CRect rect;
    mWindow.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(work));

    // Without the screen the headless desktop's own size comes back.
    mWindow.DestroyWindow();
    mScreen.Close();
    EXPECT_NE(::GetSystemMetrics(SM_CXSCREEN), kScreenWidth);
}
} // namespace
