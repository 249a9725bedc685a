// Menus used as a person uses them: popup menus chosen by keys and the mouse, the menu bar from the keyboard.
#include "platform/mfc/afx.h"
#include "platform/mfc/menu_track.h"
#include "platform/mfc/mouse_input.h"
#include "platform/mfc/window_render.h"
#include "test_program.h"
#include "testing/case_table.h"
#include "testing/desktop/png_pixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
enum : UINT
{
    ID_CUT = 4101,
    ID_COPY = 4102,
    ID_GREY = 4103,
    ID_DEEP = 4104,
    ID_PASTE = 4105,
};

// A context menu: Cut, Copy, a separator, a greyed item, a sub-menu with one item, Paste.
void BuildContextMenu(CMenu& menu)
{
    ASSERT_TRUE(menu.CreatePopupMenu());
    auto* sub = new CMenu;
    ASSERT_TRUE(sub->CreatePopupMenu());
    sub->AppendMenu(MF_STRING, ID_DEEP, "&Deep");
    menu.AppendMenu(MF_STRING, ID_CUT, "Cu&t\tCtrl+X");
    menu.AppendMenu(MF_STRING, ID_COPY, "&Copy\tCtrl+C");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, ID_GREY, "&Grey");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub->Detach()), "&More");
    menu.AppendMenu(MF_STRING, ID_PASTE, "&Paste");
    delete sub;
}

// Queues what a person does before the menu opens; the menu's loop takes it in order.
void Queue(HWND target, const std::vector<std::pair<UINT, WPARAM>>& keys)
{
    for (const auto& [message, key] : keys)
    {
        ::PostMessageA(target, message, key, 1);
    }
}

// The menus' owner is a plain window: a frame owner would disable the commands nobody handles.
class MenuTrack : public DocViewProgram
{
protected:
    void SetUp() override
    {
        DocViewProgram::SetUp();
        ASSERT_TRUE(mOwner.CreateEx(0, AfxDefaultWndClass(), "owner", WS_POPUP | WS_VISIBLE, CRect(10, 10, 110, 110),
                                    mMain, 0));
    }
    void TearDown() override
    {
        mOwner.DestroyWindow();
        DocViewProgram::TearDown();
    }
    CWnd mOwner;
};
} // namespace

TEST_F(MenuTrack, PopupMenuChosenByKeys)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<UINT, WPARAM>> keys;
        UINT chosen;
    };
    const Case cases[] = {
        {"Down highlights the first item, Enter chooses it", {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_RETURN}}, ID_CUT},
        {"Down passes the separator and the greyed item cannot be chosen",
         {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_RETURN}},
         0},
        {"Up from nothing wraps to the last item", {{WM_KEYDOWN, VK_UP}, {WM_KEYDOWN, VK_RETURN}}, ID_PASTE},
        {"a letter chooses the item it marks", {{WM_KEYDOWN, 'C'}}, ID_COPY},
        {"a typed letter, too", {{WM_CHAR, 'p'}}, ID_PASTE},
        {"a letter opens a sub-menu, Enter chooses in it", {{WM_KEYDOWN, 'M'}, {WM_KEYDOWN, VK_RETURN}}, ID_DEEP},
        {"Left closes the sub-menu again", {{WM_KEYDOWN, 'M'}, {WM_KEYDOWN, VK_LEFT}, {WM_KEYDOWN, 'T'}}, ID_CUT},
        {"Escape leaves the menu", {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_ESCAPE}, {WM_KEYDOWN, VK_RETURN}}, 0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CMenu menu;
                                 BuildContextMenu(menu);
                                 Queue(mOwner.m_hWnd, c.keys);
                                 EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 200, 200, &mOwner), c.chosen);
                                 mApp->PumpMessages(); // what the menu left unread
                                 EXPECT_EQ(::GetCapture(), nullptr);
                             });
}

TEST_F(MenuTrack, PopupMenuChosenByTheMouseAndPostedToItsWindow)
{
    CMenu menu;
    BuildContextMenu(menu);
    const CSize size = AfxMenuPopupSize(&menu);
    // A move over Copy (the second item), then a click on it; the command reaches the window as WM_COMMAND.
    const POINT copy{200 + 30, 200 + 1 + kAfxMenuItemHeight + 5};
    POINT local = copy;
    ::ScreenToClient(mOwner.m_hWnd, &local);
    ::PostMessageA(mOwner.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(local.x, local.y));
    ::PostMessageA(mOwner.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(local.x, local.y));
    ::PostMessageA(mOwner.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(local.x, local.y));
    EXPECT_TRUE(menu.TrackPopupMenu(0, 200, 200, &mOwner));
    bool copied = false;
    MSG msg{};
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        copied = copied || (msg.hwnd == mOwner.m_hWnd && msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_COPY);
        ::DispatchMessageA(&msg);
    }
    EXPECT_TRUE(copied);
    // A press outside the menu leaves it without a choice.
    ::PostMessageA(mOwner.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 600, 600, &mOwner), 0u);
    EXPECT_GT(size.cx, 60);
    EXPECT_EQ(size.cy, 2 + 5 * kAfxMenuItemHeight + kAfxMenuSeparatorHeight);
}

namespace
{
// A window that takes the picture of the open popup menu when it hears WM_APP (dispatched by the menu's loop).
class CPictureTaker : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_APP)
        {
            return CWnd::WindowProc(message, wParam, lParam);
        }
        mShown = ::FindWindowA(AFX_MENU_WINDOW_CLASS, nullptr);
        if (mShown)
        {
            cairo_surface_t* picture = AfxRenderWindow(CWnd::FromHandle(mShown), false);
            mHot = TestSupport::SurfacePixel(picture, 3, 1 + 3);
            mGrey = TestSupport::SurfacePixel(picture, 3, 1 + 2 * kAfxMenuItemHeight + kAfxMenuSeparatorHeight + 3);
            cairo_surface_write_to_png(picture, (testing::TempDir() + "menu_popup.png").c_str());
            cairo_surface_destroy(picture);
        }
        return 0;
    }
    HWND mShown = nullptr;
    COLORREF mHot = 0;
    COLORREF mGrey = 0;
};
} // namespace

TEST_F(MenuTrack, OpenPopupMenuPictureShowsItsItems)
{
    CMenu menu;
    BuildContextMenu(menu);
    CPictureTaker taker;
    ASSERT_TRUE(taker.CreateEx(0, AfxDefaultWndClass(), "taker", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    Queue(mOwner.m_hWnd, {{WM_KEYDOWN, VK_DOWN}});
    ::PostMessageA(taker.m_hWnd, WM_APP, 0, 0);
    Queue(mOwner.m_hWnd, {{WM_KEYDOWN, VK_ESCAPE}});
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 100, 100, &mOwner), 0u);
    ASSERT_NE(taker.mShown, nullptr);
    EXPECT_EQ(taker.mHot, RGB(0, 120, 215));    // Cut, highlighted
    EXPECT_EQ(taker.mGrey, RGB(255, 255, 255)); // the greyed row is not highlighted
    EXPECT_FALSE(::IsWindow(taker.mShown));
    taker.DestroyWindow();
}

TEST_F(MenuTrack, MenuBarFromTheKeyboard)
{
    // The bar: "&File" (Open, Main) and "&Edit" (Cut).
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    for (const auto& [title, items] : {std::pair<const char*, std::vector<std::pair<UINT, const char*>>>{
                                           "&File", {{ID_TO_VIEW, "&Open"}, {ID_TO_MAIN, "&Main"}}},
                                       {"&Edit", {{ID_CUT, "Cu&t"}}}})
    {
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        for (const auto& [id, text] : items)
        {
            sub.AppendMenu(MF_STRING, id, text);
        }
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), title);
    }
    mMain->SetMenu(&bar);
    struct Case
    {
        const char* what;
        std::vector<std::pair<UINT, WPARAM>> keys;
    };
    // Every way ends on File > Main; the command reaches the main frame.
    const Case cases[] = {
        {"F10, Down, End, Enter",
         {{WM_SYSKEYDOWN, VK_F10}, {WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_END}, {WM_KEYDOWN, VK_RETURN}}},
        {"Alt alone, Enter, Up, Enter",
         {{WM_SYSKEYDOWN, VK_MENU},
          {WM_SYSKEYUP, VK_MENU},
          {WM_KEYDOWN, VK_RETURN},
          {WM_KEYDOWN, VK_UP},
          {WM_KEYDOWN, VK_RETURN}}},
        {"Alt+F, then the item's letter", {{WM_SYSKEYDOWN, 'F'}, {WM_KEYDOWN, 'M'}}},
        {"Alt+E, Left to the File menu, Down, Enter",
         {{WM_SYSKEYDOWN, 'E'}, {WM_KEYDOWN, VK_LEFT}, {WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_RETURN}}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Trace().clear();
                                 Queue(mMain->m_hWnd, c.keys);
                                 mApp->PumpMessages();
                                 EXPECT_EQ(Trace(), (std::vector<std::string>{"main"}));
                                 EXPECT_EQ(::FindWindowA(AFX_MENU_WINDOW_CLASS, nullptr), nullptr);
                             });
    mMain->SetMenu(nullptr);
}
