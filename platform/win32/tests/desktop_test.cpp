#include "platform/win32/background_fill.h"
#include "platform/win32/windows.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// Every message a test window receives, in order.
std::vector<std::pair<HWND, UINT>> gLog;

LRESULT CALLBACK LoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    gLog.emplace_back(hwnd, msg);
    if (msg == WM_USER + 1)
    {
        return static_cast<LRESULT>(wParam * 2);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK FailingCreateProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    gLog.emplace_back(hwnd, msg);
    return msg == WM_CREATE ? -1 : DefWindowProcA(hwnd, msg, wParam, lParam);
}

// What the background filler was asked to fill.
struct BackgroundFill
{
    HDC dc;
    HBRUSH brush;
    RECT area;
};
std::vector<BackgroundFill> gBackgroundFills;

void RecordBackgroundFill(HDC dc, HBRUSH brush, const RECT& area)
{
    gBackgroundFills.push_back({dc, brush, area});
}

// A window that erases its background itself.
LRESULT CALLBACK ErasesItselfProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return msg == WM_ERASEBKGND ? 1 : DefWindowProcA(hwnd, msg, wParam, lParam);
}

class DesktopTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSA cls{};
        cls.lpfnWndProc = LoggingProc;
        cls.lpszClassName = "DesktopTestWindow";
        RegisterClassA(&cls);
        cls.lpfnWndProc = FailingCreateProc;
        cls.lpszClassName = "DesktopTestFailing";
        RegisterClassA(&cls);
    }

    void SetUp() override { gLog.clear(); }

    void TearDown() override
    {
        for (HWND hwnd : mWindows)
        {
            if (IsWindow(hwnd))
            {
                DestroyWindow(hwnd);
            }
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    HWND Make(DWORD style, HWND parent = nullptr, int id = 0)
    {
        HWND hwnd = CreateWindowExA(0, "DesktopTestWindow", "title", style, 10, 20, 300, 200, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        mWindows.push_back(hwnd);
        return hwnd;
    }

    std::vector<UINT> MessagesOf(HWND hwnd) const
    {
        std::vector<UINT> result;
        for (auto& entry : gLog)
        {
            if (entry.first == hwnd)
            {
                result.push_back(entry.second);
            }
        }
        return result;
    }

    std::vector<HWND> mWindows;
};

TEST_F(DesktopTest, RegisteringAClassTwiceFailsWithClassExists)
{
    WNDCLASSA cls{};
    cls.lpfnWndProc = LoggingProc;
    cls.lpszClassName = "desktoptestwindow"; // names compare without case
    EXPECT_EQ(RegisterClassA(&cls), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(DesktopTest, CreationAndDestructionSendTheirMessagesInOrder)
{
    HWND parent = Make(WS_OVERLAPPEDWINDOW);
    HWND child = Make(WS_CHILD | WS_VISIBLE, parent, 7);
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetDlgItem(parent, 7), child);
    gLog.clear();
    ASSERT_TRUE(DestroyWindow(parent));
    // WM_DESTROY goes parent first, WM_NCDESTROY children first.
    const std::vector<std::pair<HWND, UINT>> expected{
        {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    std::vector<std::pair<HWND, UINT>> teardown;
    for (auto& entry : gLog)
    {
        if (entry.second == WM_DESTROY || entry.second == WM_NCDESTROY)
        {
            teardown.push_back(entry);
        }
    }
    EXPECT_EQ(teardown, expected);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(parent));
}

TEST_F(DesktopTest, CreateReturningMinusOneDestroysTheWindow)
{
    HWND hwnd =
        CreateWindowExA(0, "DesktopTestFailing", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(hwnd, nullptr);
    ASSERT_FALSE(gLog.empty());
    EXPECT_EQ(gLog.back().second, static_cast<UINT>(WM_NCDESTROY));
    EXPECT_FALSE(IsWindow(gLog.back().first));
}

TEST_F(DesktopTest, UserDataTextStylesAndRectangles)
{
    HWND parent = Make(WS_OVERLAPPED);
    HWND child = Make(WS_CHILD, parent, 3);
    EXPECT_EQ(SetWindowLongPtrA(child, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), 1234);
    EXPECT_TRUE(SetWindowTextA(child, "Hallo Welt"));
    char text[6];
    EXPECT_EQ(GetWindowTextA(child, text, sizeof(text)), 5); // cut to the buffer, NUL kept
    EXPECT_STREQ(text, "Hallo");
    EXPECT_EQ(GetWindowTextLengthA(child), 10);
    EXPECT_NE(GetWindowLongA(child, GWL_STYLE) & WS_CHILD, 0);

    RECT rect{};
    GetWindowRect(child, &rect); // the child's (10, 20) is inside the parent at (10, 20) on the screen
    EXPECT_EQ(rect.left, 20);
    EXPECT_EQ(rect.top, 40);
    GetClientRect(child, &rect);
    EXPECT_EQ(rect.right, 300);
    EXPECT_EQ(rect.bottom, 200);
    POINT point{5, 5};
    ClientToScreen(child, &point);
    EXPECT_EQ(point.x, 25);
    ScreenToClient(parent, &point);
    EXPECT_EQ(point.x, 15);

    gLog.clear();
    MoveWindow(child, 0, 0, 50, 60, TRUE);
    GetClientRect(child, &rect);
    EXPECT_EQ(rect.right, 50);
    const auto messages = MessagesOf(child);
    EXPECT_NE(std::find(messages.begin(), messages.end(), static_cast<UINT>(WM_SIZE)), messages.end());
    // The same size again sends no WM_SIZE.
    gLog.clear();
    MoveWindow(child, 5, 5, 50, 60, TRUE);
    const auto again = MessagesOf(child);
    EXPECT_EQ(std::find(again.begin(), again.end(), static_cast<UINT>(WM_SIZE)), again.end());
}

TEST_F(DesktopTest, SentMessagesRunAtOncePostedOnesWaitForTheLoop)
{
    HWND hwnd = Make(WS_OVERLAPPED);
    gLog.clear();
    PostMessageA(hwnd, WM_USER + 5, 1, 0);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER + 1, 21, 0), 42);
    PostMessageA(hwnd, WM_USER + 6, 2, 0);
    EXPECT_EQ(MessagesOf(hwnd), (std::vector<UINT>{WM_USER + 1}));

    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
    ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_USER + 6, WM_USER + 6, PM_REMOVE)); // the filter skips ahead
    EXPECT_EQ(msg.wParam, 2u);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
    DispatchMessageA(&msg);
    EXPECT_EQ(MessagesOf(hwnd), (std::vector<UINT>{WM_USER + 1, WM_USER + 5}));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(DesktopTest, GetMessageReturnsZeroOnQuitAfterThePostedMessages)
{
    HWND hwnd = Make(WS_OVERLAPPED);
    PostQuitMessage(3);
    PostMessageA(hwnd, WM_USER + 9, 0, 0);
    MSG msg{};
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 9));
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DesktopTest, ThreadMessagesAndCrossThreadSendsReachTheOwnerThread)
{
    HWND hwnd = Make(WS_OVERLAPPED);
    DWORD self = GetCurrentThreadId();
    MSG msg{};
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); // this thread has a queue
    LRESULT sent = 0;
    std::thread other(
        [&]
        {
            PostThreadMessageA(self, 1026, 0, 77);
            sent = SendMessageA(hwnd, WM_USER + 1, 50, 0); // waits until the owner thread takes it
            PostThreadMessageA(self, WM_QUIT, 0, 0);
        });
    std::vector<UINT> seen;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        seen.push_back(msg.message);
        if (msg.hwnd == nullptr && msg.message == 1026)
        {
            EXPECT_EQ(msg.lParam, 77);
        }
        DispatchMessageA(&msg);
    }
    other.join();
    EXPECT_EQ(sent, 100);
    EXPECT_EQ(seen, (std::vector<UINT>{1026}));
    EXPECT_EQ(MessagesOf(hwnd), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_USER + 1}));
    EXPECT_FALSE(PostThreadMessageA(0x7FFFFFF0u, WM_USER, 0, 0)); // no such thread
}

TEST_F(DesktopTest, PaintComesWhenTheQueueIsEmptyAndStopsOnceValidated)
{
    HWND hwnd = Make(WS_OVERLAPPED | WS_VISIBLE);
    MSG msg{};
    PostMessageA(hwnd, WM_USER + 2, 0, 0);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    DispatchMessageA(&msg); // the default procedure validates
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    RECT part{1, 2, 3, 4};
    InvalidateRect(hwnd, &part, FALSE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &part));
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)); // hidden windows are not painted
}

// BeginPaint erases a pending erase through WM_ERASEBKGND: the default procedure fills the update rectangle with the
// class brush; a class without a brush leaves the erase pending (fErase) and nothing is filled; a window that erases
// itself is not filled either. An update without erase is not erased at all.
TEST_F(DesktopTest, PaintErasesWithTheClassBrushOrLeavesTheErasePending)
{
    const HBRUSH face = KesWin32::SysColorClassBrush(COLOR_3DFACE);
    WNDCLASSA cls{};
    cls.lpfnWndProc = DefWindowProcA;
    cls.hbrBackground = face;
    cls.lpszClassName = "DesktopTestFaceBrush";
    RegisterClassA(&cls);
    cls.lpfnWndProc = ErasesItselfProc;
    cls.lpszClassName = "DesktopTestErasesItself";
    RegisterClassA(&cls);
    struct Case
    {
        const char* what;
        const char* className;
        BOOL erase;
        bool filled;
        BOOL pending;
    };
    const Case cases[] = {
        {"class brush", "DesktopTestFaceBrush", TRUE, true, FALSE},
        {"no class brush", "DesktopTestWindow", TRUE, false, TRUE},
        {"the window erases itself", "DesktopTestErasesItself", TRUE, false, FALSE},
        {"no erase asked", "DesktopTestFaceBrush", FALSE, false, FALSE},
    };
    KesWin32::SetBackgroundFiller(&RecordBackgroundFill);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 HWND hwnd = CreateWindowExA(0, c.className, "", WS_OVERLAPPED | WS_VISIBLE, 10, 20,
                                                             300, 200, nullptr, nullptr, nullptr, nullptr);
                                 mWindows.push_back(hwnd);
                                 ValidateRect(hwnd, nullptr);
                                 gBackgroundFills.clear();
                                 const RECT part{5, 6, 50, 60};
                                 InvalidateRect(hwnd, &part, c.erase);
                                 PAINTSTRUCT paint{};
                                 HDC dc = BeginPaint(hwnd, &paint);
                                 EXPECT_EQ(paint.fErase, c.pending);
                                 ASSERT_EQ(gBackgroundFills.size(), c.filled ? 1u : 0u);
                                 if (c.filled)
                                 {
                                     EXPECT_EQ(gBackgroundFills[0].dc, dc);
                                     EXPECT_EQ(gBackgroundFills[0].brush, face);
                                     EXPECT_TRUE(EqualRect(&gBackgroundFills[0].area, &part));
                                 }
                                 EndPaint(hwnd, &paint);
                             });
    // Outside a paint the erase covers the whole client area.
    HWND hwnd = CreateWindowExA(0, "DesktopTestFaceBrush", "", WS_OVERLAPPED, 10, 20, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
    mWindows.push_back(hwnd);
    gBackgroundFills.clear();
    HDC dc = GetDC(hwnd);
    EXPECT_EQ(SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    RECT client{};
    GetClientRect(hwnd, &client);
    ASSERT_EQ(gBackgroundFills.size(), 1u);
    EXPECT_TRUE(EqualRect(&gBackgroundFills[0].area, &client));
    ReleaseDC(hwnd, dc);
    KesWin32::SetBackgroundFiller(nullptr);
}

TEST_F(DesktopTest, FocusAndActivationFollowTheCalls)
{
    HWND first = Make(WS_OVERLAPPED | WS_VISIBLE);
    HWND edit = Make(WS_CHILD | WS_VISIBLE, first, 1);
    HWND second = Make(WS_OVERLAPPED | WS_VISIBLE);
    EXPECT_EQ(GetActiveWindow(), second);
    gLog.clear();
    SetFocus(edit); // activates the edit's top-level window first
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), edit);
    const auto secondMessages = MessagesOf(second);
    EXPECT_NE(std::find(secondMessages.begin(), secondMessages.end(), static_cast<UINT>(WM_KILLFOCUS)),
              secondMessages.end());
    EXPECT_EQ(MessagesOf(edit).back(), static_cast<UINT>(WM_SETFOCUS));

    EXPECT_TRUE(SetForegroundWindow(second));
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(GetTopWindow(nullptr), second);

    EnableWindow(second, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(second));
    EnableWindow(second, TRUE);

    DestroyWindow(second); // activation passes on to the remaining window
    EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(DesktopTest, KeyMessagesTranslateToTheCharactersTheirModifiersGive)
{
    struct Case
    {
        const char* what;
        UINT message;
        int key;
        std::vector<int> held;
        UINT expectedMessage; // 0: no character at all
        WPARAM expectedChar;
    };
    const Case cases[] = {
        {"a letter", WM_KEYDOWN, 'S', {}, WM_CHAR, 's'},
        {"a letter with Shift", WM_KEYDOWN, 'S', {VK_LSHIFT}, WM_CHAR, 'S'},
        {"a digit", WM_KEYDOWN, '7', {}, WM_CHAR, '7'},
        {"Enter", WM_KEYDOWN, VK_RETURN, {}, WM_CHAR, '\r'},
        {"Ctrl+S is its control character, not an s", WM_KEYDOWN, 'S', {VK_LCONTROL}, WM_CHAR, 0x13},
        {"Ctrl+Shift+A", WM_KEYDOWN, 'A', {VK_LCONTROL, VK_LSHIFT}, WM_CHAR, 0x01},
        {"Ctrl+Enter is a line feed", WM_KEYDOWN, VK_RETURN, {VK_LCONTROL}, WM_CHAR, '\n'},
        {"Ctrl+Backspace", WM_KEYDOWN, VK_BACK, {VK_LCONTROL}, WM_CHAR, 0x7F},
        {"Ctrl with a digit has no character", WM_KEYDOWN, '1', {VK_LCONTROL}, 0, 0},
        {"Alt+F is a system character", WM_SYSKEYDOWN, 'F', {VK_MENU}, WM_SYSCHAR, 'f'},
        {"Alt+Shift+F", WM_SYSKEYDOWN, 'F', {VK_MENU, VK_LSHIFT}, WM_SYSCHAR, 'F'},
        {"F10 alone has no character", WM_SYSKEYDOWN, VK_F10, {}, 0, 0},
        {"AltGr (Ctrl+Alt) with a key the layout gives nothing", WM_KEYDOWN, 'Q', {VK_LCONTROL, VK_MENU}, 0, 0},
        {"a key going up", WM_KEYUP, 'S', {}, 0, 0},
    };
    HWND hwnd = Make(WS_OVERLAPPED | WS_VISIBLE);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 KesWin32::ResetKeyboard();
                                 for (int key : c.held)
                                 {
                                     KesWin32::SetKeyDown(key, true);
                                 }
                                 MSG key{hwnd, c.message, static_cast<WPARAM>(c.key), 1, 0, {}};
                                 EXPECT_EQ(TranslateMessage(&key) != FALSE, c.expectedMessage != 0);
                                 MSG made{};
                                 const bool any =
                                     PeekMessageA(&made, hwnd, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) != FALSE;
                                 EXPECT_EQ(any ? made.message : 0u, c.expectedMessage);
                                 EXPECT_EQ(any ? made.wParam : 0u, c.expectedChar);
                             });
    KesWin32::ResetKeyboard();
}

TEST_F(DesktopTest, MinimiseMaximiseAndRestoreKeepTheNormalPlacement)
{
    HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(hwnd));
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_TRUE(EqualRect(&rect, &work));
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    WINDOWPLACEMENT placement{};
    GetWindowPlacement(hwnd, &placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    EXPECT_EQ(placement.flags, static_cast<UINT>(WPF_RESTORETOMAXIMIZED));
    EXPECT_EQ(placement.rcNormalPosition.left, 10);
    EXPECT_EQ(placement.rcNormalPosition.right, 310);
    ShowWindow(hwnd, SW_RESTORE); // back to maximised, as it was before
    EXPECT_TRUE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.bottom, 220);
}

TEST_F(DesktopTest, LastActivePopupAndFindWindow)
{
    HWND main = Make(WS_OVERLAPPED | WS_VISIBLE);
    SetWindowTextA(main, "Haupt");
    EXPECT_EQ(GetLastActivePopup(main), main);
    HWND popup = Make(WS_POPUP | WS_VISIBLE, main); // owned by main
    EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
    EXPECT_EQ(GetLastActivePopup(main), popup);
    ShowWindow(popup, SW_HIDE);
    EXPECT_EQ(GetLastActivePopup(main), main);
    EXPECT_EQ(FindWindowA("desktoptestwindow", "HAUPT"), main);
    EXPECT_EQ(FindWindowA(nullptr, "Haupt"), main);
    DestroyWindow(main); // owned windows go with their owner
    EXPECT_FALSE(IsWindow(popup));
}

TEST(VirtualClockTimer, TimersFireOnTheVirtualClockOnlyWhenDue)
{
    KesWin32::VirtualClock clock(0xFFFFFF00u);
    KesWin32::SetClock(&clock);
    WNDCLASSA cls{};
    cls.lpfnWndProc = DefWindowProcA;
    cls.lpszClassName = "TimerTestWindow";
    RegisterClassA(&cls);
    HWND hwnd =
        CreateWindowExA(0, "TimerTestWindow", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(SetTimer(hwnd, 22, 60000, nullptr), 22u);
    MSG msg{};
    clock.Advance(59999);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    clock.Advance(1);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)); // NOREMOVE left it due
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 22u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // Five missed periods give one message, not five.
    clock.Advance(5 * 60000);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // GetTickCount is 32 bits and has wrapped.
    EXPECT_LT(GetTickCount(), 0xFFFFFF00u);
    EXPECT_EQ(GetTickCount64(), 0xFFFFFF00ull + 6 * 60000);
    // A thread blocked in GetMessage wakes when the clock moves.
    std::thread advancer([&] { clock.Advance(60000); });
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    advancer.join();
    EXPECT_TRUE(KillTimer(hwnd, 22));
    EXPECT_FALSE(KillTimer(hwnd, 22));
    clock.Advance(120000);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    DestroyWindow(hwnd);
    KesWin32::SetClock(nullptr);
}

std::vector<std::string> gTimerCalls;

void CALLBACK FirstTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    gTimerCalls.push_back("first " + std::to_string(id));
}

void CALLBACK SecondTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    gTimerCalls.push_back("second " + std::to_string(id));
}

TEST(VirtualClockTimer, DispatchCallsOnlyTheLiveTimersOwnProcedure)
{
    KesWin32::VirtualClock clock(1000);
    KesWin32::SetClock(&clock);
    gTimerCalls.clear();
    const UINT_PTR id = SetTimer(nullptr, 0, 100, FirstTimerProc);
    ASSERT_NE(id, 0u);
    clock.Advance(100);
    MSG due{};
    ASSERT_TRUE(PeekMessageA(&due, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    DispatchMessageA(&due);
    EXPECT_EQ(gTimerCalls, std::vector<std::string>{"first " + std::to_string(id)});

    // A posted WM_TIMER naming the live timer but another procedure calls nothing.
    MSG forged = due;
    forged.lParam = reinterpret_cast<LPARAM>(&SecondTimerProc);
    DispatchMessageA(&forged);
    // The timer given another procedure: the message taken before no longer calls the old one.
    ASSERT_EQ(SetTimer(nullptr, id, 100, SecondTimerProc), id);
    DispatchMessageA(&due);
    // Killed: nothing is called at all.
    ASSERT_TRUE(KillTimer(nullptr, id));
    DispatchMessageA(&forged);
    EXPECT_EQ(gTimerCalls, std::vector<std::string>{"first " + std::to_string(id)});
    KesWin32::SetClock(nullptr);
}
} // namespace
