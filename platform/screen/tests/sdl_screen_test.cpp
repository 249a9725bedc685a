// The screen back end on a real X server (Xvfb) with real X input (xdotool, and the window manager's close request):
// the windows show the layer's own pictures, and what the person does arrives as the layer's messages.
#include "platform/mfc/afx.h"
#include "platform/mfc/mouse_input.h"
#include "platform/mfc/window_render.h"
#include "platform/screen/sdl_screen.h"
#include "platform/win32/win_screen.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"
#include "testing/desktop/x_display.h"
#include "testing/run_program.h"
#include "testing/scoped_environment.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using TestSupport::RunProgram;
using TestSupport::SurfacePixel;
using TestSupport::XScreenPixel;

constexpr COLORREF kPainted = RGB(30, 60, 200);
constexpr int kLeft = 40;
constexpr int kTop = 30;
constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr const char* kTitle = "Screen test window";

struct Received
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A top-level window that paints a square and records the input that reaches it.
class CRecordingWindow : public CWnd
{
public:
    std::vector<Received> mReceived;
    int mSquareX = 20;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
            (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_CLOSE)
        {
            mReceived.push_back(Received{message, wParam, lParam});
            if (message == WM_CLOSE)
            {
                *pResult = 0;
                return TRUE; // the window stays: the test looks at it
            }
        }
        if (message != WM_PAINT)
        {
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        }
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        dc.FillSolidRect(mSquareX, 20, 40, 40, kPainted);
        *pResult = 0;
        return TRUE;
    }

    bool Got(UINT message) const
    {
        for (const Received& r : mReceived)
        {
            if (r.message == message)
            {
                return true;
            }
        }
        return false;
    }
};

// A child window that counts the WM_MOUSELEAVE it hears.
class CLeaveWindow : public CWnd
{
public:
    int mLeaves = 0;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_MOUSELEAVE)
        {
            ++mLeaves;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

class SdlScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        if (!mServer.Start(800, 600, &error))
        {
            GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
        }
        mDisplay = std::make_unique<TestSupport::ScopedEnvironment>("DISPLAY", mServer.Name());
        mWayland = std::make_unique<TestSupport::ScopedEnvironment>("WAYLAND_DISPLAY", nullptr);
        ASSERT_TRUE(mScreen.Open(&error)) << error;
        ASSERT_TRUE(mWindow.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), kTitle, WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                     CRect(kLeft, kTop, kLeft + kWidth, kTop + kHeight), nullptr, 0));
        ASSERT_TRUE(mButton.Create("Press", WS_VISIBLE | BS_PUSHBUTTON, CRect(150, 20, 250, 50), &mWindow, 10));
        ASSERT_TRUE(mEdit.Create(WS_VISIBLE | WS_BORDER, CRect(150, 80, 280, 104), &mWindow, 11));
        mWindow.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return mScreen.NativeWindowOf(mWindow.m_hWnd) != nullptr; }));
        // The server shows the window once it was mapped and drawn.
        ASSERT_TRUE(PumpUntil([&] { return XScreenPixel(mServer.Name(), kLeft + 30, kTop + 30) == kPainted; }));
    }

    void TearDown() override
    {
        if (mWindow.m_hWnd)
        {
            mWindow.DestroyWindow();
        }
        mScreen.Close();
    }

    // Runs the message loop's turns (as GetMessage does on screen) until the condition holds; false after the
    // time (5 s unless told).
    bool PumpUntil(const std::function<bool()>& done, int ms = 5000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end)
        {
            MSG msg{};
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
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

    // Runs xdotool while the message loop turns, as input comes while a program runs (xdotool maps the keys of
    // characters outside the keyboard's layout only while it types them).
    int XDoTool(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::atomic<bool> done{false};
        int code = -1;
        std::thread tool(
            [&]
            {
                code = RunProgram(command);
                done = true;
            });
        PumpUntil([&] { return done.load(); });
        tool.join();
        return code;
    }

    TestSupport::XvfbServer mServer;
    std::unique_ptr<TestSupport::ScopedEnvironment> mDisplay;
    std::unique_ptr<TestSupport::ScopedEnvironment> mWayland;
    KesScreen::CSdlScreen mScreen;
    CRecordingWindow mWindow;
    CButton mButton;
    CEdit mEdit;
};

// What the X server shows of the window is the layer's own picture of it, pixel for pixel, also after the window
// painted anew.
TEST_F(SdlScreenTest, TheScreenShowsTheWindowsOwnPicture)
{
    auto expectSame = [&](const char* when)
    {
        cairo_surface_t* picture = AfxRenderWindow(&mWindow, false);
        ASSERT_NE(picture, nullptr);
        const int points[][2] = {{30, 30}, {5, 5}, {200, 35}, {151, 21}, {160, 90}, {290, 190}, {100, 120}};
        for (const auto& p : points)
        {
            EXPECT_EQ(XScreenPixel(mServer.Name(), kLeft + p[0], kTop + p[1]), SurfacePixel(picture, p[0], p[1]))
                << when << " at " << p[0] << "," << p[1];
        }
        cairo_surface_destroy(picture);
    };
    expectSame("first shown");
    mWindow.mSquareX = 60;
    mWindow.Invalidate();
    ASSERT_TRUE(PumpUntil([&] { return XScreenPixel(mServer.Name(), kLeft + 90, kTop + 30) == kPainted; }));
    EXPECT_NE(XScreenPixel(mServer.Name(), kLeft + 25, kTop + 30), kPainted) << "the old square is gone";
    expectSame("painted anew");
    // Nothing changed: nothing is shown anew.
    PumpUntil([] { return false; }, 300);
    const auto presents = mScreen.GetPresentCount();
    PumpUntil([] { return false; }, 1500);
    EXPECT_EQ(mScreen.GetPresentCount(), presents);
}

// Real X input becomes the layer's messages at the window's client points, with the keys' virtual codes and the
// typed text as characters (an umlaut and ß whole), and the close request as WM_CLOSE.
TEST_F(SdlScreenTest, XInputArrivesAsTheLayersMessages)
{
    const std::string x = std::to_string(kLeft + 70);
    const std::string y = std::to_string(kTop + 90);
    ASSERT_EQ(XDoTool({"mousemove", x, y, "click", "1"}), 0);
    ASSERT_TRUE(PumpUntil([&] { return mWindow.Got(WM_LBUTTONUP); }));
    for (const Received& r : mWindow.mReceived)
    {
        if (r.message == WM_LBUTTONDOWN)
        {
            EXPECT_EQ(LOWORD(r.lParam), 70);
            EXPECT_EQ(HIWORD(r.lParam), 90);
            EXPECT_TRUE(r.wParam & MK_LBUTTON);
        }
    }
    ASSERT_EQ(XDoTool({"click", "--repeat", "2", "--delay", "50", "1"}), 0);
    EXPECT_TRUE(PumpUntil([&] { return mWindow.Got(WM_LBUTTONDBLCLK); })) << "a double click";

    mWindow.mReceived.clear();
    ASSERT_EQ(XDoTool({"type", "--delay", "100", "aäß"}), 0);
    ASSERT_EQ(XDoTool({"key", "Escape", "ctrl+s", "alt+f"}), 0);
    PumpUntil([] { return false; }, 300);
    std::vector<WPARAM> characters;
    std::vector<WPARAM> systemCharacters;
    bool escape = false;
    bool letterKey = false;
    for (const Received& r : mWindow.mReceived)
    {
        if (r.message == WM_CHAR)
        {
            characters.push_back(r.wParam);
        }
        if (r.message == WM_SYSCHAR)
        {
            systemCharacters.push_back(r.wParam);
        }
        escape = escape || (r.message == WM_KEYDOWN && r.wParam == VK_ESCAPE);
        letterKey = letterKey || (r.message == WM_KEYDOWN && r.wParam == 'A');
    }
    // The text as typed, each character once (the key messages make no second copy of the letter); Escape and
    // Ctrl+S as their control characters (no 's' typed), Alt+F as the menu's system character.
    EXPECT_EQ(characters, (std::vector<WPARAM>{'a', 0xE4, 0xDF, 27, 0x13}));
    EXPECT_EQ(systemCharacters, (std::vector<WPARAM>{'f'}));
    EXPECT_TRUE(escape);
    EXPECT_TRUE(letterKey);

    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), kTitle));
    EXPECT_TRUE(PumpUntil([&] { return mWindow.Got(WM_CLOSE); })) << "the close button";
}

// A window that asked to hear when the mouse leaves it (a bar with a tool tip) hears it when the X pointer moves on
// to another window of the program, and when it leaves the program's window altogether.
// A field framed by a group box, which lies above it, takes the X mouse's click and then the keys: the group box lets
// the pointer through, as the desktop's do.
TEST_F(SdlScreenTest, AClickThroughAGroupBoxReachesTheFieldInIt)
{
    CButton group;
    ASSERT_TRUE(group.Create("Group", WS_VISIBLE | BS_GROUPBOX, CRect(10, 110, 300, 200), &mWindow, 13));
    CEdit field;
    ASSERT_TRUE(field.Create(WS_VISIBLE | WS_BORDER, CRect(30, 140, 200, 164), &mWindow, 14));
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(kLeft + 60), std::to_string(kTop + 150), "click", "1"}), 0);
    EXPECT_TRUE(PumpUntil([&] { return ::GetFocus() == field.m_hWnd; })) << "the field has the keyboard";
    ASSERT_EQ(XDoTool({"type", "--delay", "50", "ok"}), 0);
    CString text;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            field.GetWindowText(text);
            return text == "ok";
        }))
        << text.GetString();
    field.DestroyWindow();
    group.DestroyWindow();
}

// A drop-down list inside a group box opens under the X mouse's click as a window of the screen; a click on an item
// chooses it and closes the list.
TEST_F(SdlScreenTest, AComboBoxListOpensOnScreenAndAClickChooses)
{
    CButton group;
    ASSERT_TRUE(group.Create("Group", WS_VISIBLE | BS_GROUPBOX, CRect(10, 110, 300, 200), &mWindow, 13));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | WS_TABSTOP, CRect(30, 130, 200, 250), &mWindow, 15));
    for (const char* item : {"Pkw", "Lkw", "Bus"})
    {
        combo.AddString(item);
    }
    combo.SetCurSel(0);
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(kLeft + 100), std::to_string(kTop + 140), "click", "1"}), 0);
    EXPECT_TRUE(PumpUntil([&] { return combo.SendMessage(CB_GETDROPPEDSTATE) != 0; })) << "the list open";
    HWND list = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            list = ::FindWindowA("ComboLBox", nullptr);
            return list != nullptr && mScreen.NativeWindowOf(list) != nullptr;
        }))
        << "the list a window of the screen";
    // The third item: the list starts below the closed box.
    const int y = kTop + 130 + kAfxClosedComboHeight + 2 * kAfxComboItemHeight + kAfxComboItemHeight / 2;
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(kLeft + 100), std::to_string(y), "click", "1"}), 0);
    EXPECT_TRUE(PumpUntil([&] { return combo.GetCurSel() == 2 && combo.SendMessage(CB_GETDROPPEDSTATE) == 0; }))
        << combo.GetCurSel();
    combo.DestroyWindow();
    group.DestroyWindow();
}

TEST_F(SdlScreenTest, AWindowHearsThePointerLeaveIt)
{
    CLeaveWindow child;
    ASSERT_TRUE(
        child.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(20, 120, 120, 180), &mWindow, 12));
    const struct
    {
        const char* what;
        int x; // screen coordinates the pointer goes to from inside the child
        int y;
    } rows[] = {
        {"onto the parent beside it", kLeft + 200, kTop + 150},
        {"off the native window", kLeft + kWidth + 100, kTop + kHeight + 100},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(XDoTool({"mousemove", std::to_string(kLeft + 70), std::to_string(kTop + 150)}), 0);
        PumpUntil([] { return false; }, 200);
        const int before = child.mLeaves;
        AfxTrackMouseLeave(child.m_hWnd);
        ASSERT_EQ(XDoTool({"mousemove", std::to_string(kLeft + 80), std::to_string(kTop + 160)}), 0);
        PumpUntil([] { return false; }, 200);
        EXPECT_EQ(child.mLeaves, before) << "a move inside it is no leave";
        ASSERT_EQ(XDoTool({"mousemove", std::to_string(row.x), std::to_string(row.y)}), 0);
        EXPECT_TRUE(PumpUntil([&] { return child.mLeaves == before + 1; }));
    }
    child.DestroyWindow();
}
} // namespace
