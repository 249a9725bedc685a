#include "platform/mfc/menu_track.h"

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/window_render.h"
#include "platform/mfc/wnd.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

namespace
{
struct WindowMenu
{
    CMenu* menu = nullptr;
    int hot = -1;
};

// The open popup windows and what they show; menus belong to the UI thread.
std::unordered_map<HWND, WindowMenu>& OpenWindows()
{
    static std::unordered_map<HWND, WindowMenu> windows;
    return windows;
}

LRESULT CALLBACK MenuWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        OpenWindows().erase(hWnd);
    }
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

void RegisterMenuWindowClass()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = MenuWindowProc;
    wc.lpszClassName = AFX_MENU_WINDOW_CLASS;
    ::RegisterClassA(&wc);
}

UINT StateAt(CMenu* menu, int i)
{
    return menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
}

bool IsSeparator(CMenu* menu, int i)
{
    return (StateAt(menu, i) & MF_SEPARATOR) != 0;
}

bool IsEnabled(CMenu* menu, int i)
{
    return !(StateAt(menu, i) & (MF_GRAYED | MF_DISABLED));
}

int Count(CMenu* menu)
{
    const UINT n = menu ? menu->GetMenuItemCount() : 0;
    return n == static_cast<UINT>(-1) ? 0 : static_cast<int>(n);
}

char MnemonicAt(CMenu* menu, int i)
{
    CString text;
    menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
    for (int k = 0; k + 1 < text.GetLength(); ++k)
    {
        if (text[k] == '&')
        {
            if (text[k + 1] == '&')
            {
                ++k;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[k + 1])));
        }
    }
    return 0;
}

int ItemTop(CMenu* menu, int index)
{
    int y = 1;
    for (int i = 0; i < index; ++i)
    {
        y += IsSeparator(menu, i) ? kAfxMenuSeparatorHeight : kAfxMenuItemHeight;
    }
    return y;
}

int ItemAt(CMenu* menu, int y)
{
    for (int i = 0, top = 1; i < Count(menu); ++i)
    {
        const int height = IsSeparator(menu, i) ? kAfxMenuSeparatorHeight : kAfxMenuItemHeight;
        if (y >= top && y < top + height)
        {
            return IsSeparator(menu, i) ? -1 : i;
        }
        top += height;
    }
    return -1;
}

// The commands' states from the frame's command routing, as the frame would show them.
void UpdateItems(CMenu* menu, CWnd* owner)
{
    auto* frame = dynamic_cast<CFrameWnd*>(owner);
    if (!frame)
    {
        return;
    }
    for (int i = 0; i < Count(menu); ++i)
    {
        const UINT id = menu->GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1))
        {
            continue;
        }
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(Count(menu));
        ui.m_pMenu = menu;
        ui.DoUpdate(frame, TRUE);
    }
}

class MenuLoop
{
public:
    MenuLoop(CWnd* owner, CMenu* bar) : mOwner(owner), mBar(bar) { RegisterMenuWindowClass(); }
    ~MenuLoop()
    {
        while (!mLevels.empty())
        {
            CloseLevel();
        }
    }

    void OpenBarItem(int index)
    {
        while (!mLevels.empty())
        {
            CloseLevel();
        }
        const int count = Count(mBar);
        if (count == 0)
        {
            return;
        }
        SetBarHot(index % count + count);
        CMenu* sub = mBar->GetSubMenu(mBarHot);
        if (sub)
        {
            const CRect item = AfxMenuBarItemRect(mOwner, mBar, mBarHot);
            POINT at{item.left, item.bottom};
            ::ClientToScreen(mOwner->GetSafeHwnd(), &at);
            OpenLevel(sub, CPoint(at.x, at.y), static_cast<UINT>(mBarHot));
            MoveHot(+1);
        }
    }

    void OpenLevel(CMenu* menu, CPoint at, UINT index)
    {
        if (mOwner)
        {
            mOwner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu->GetSafeHmenu()), index);
        }
        UpdateItems(menu, mOwner);
        const CSize size = AfxMenuPopupSize(menu);
        const int right = ::GetSystemMetrics(SM_CXSCREEN);
        const int bottom = ::GetSystemMetrics(SM_CYSCREEN);
        const int x = std::max(0, std::min<int>(at.x, right - size.cx));
        const int y = std::max(0, std::min<int>(at.y, bottom - size.cy));
        HWND owner = mOwner ? ::GetAncestor(mOwner->GetSafeHwnd(), GA_ROOT) : nullptr;
        HWND window = ::CreateWindowExA(0, AFX_MENU_WINDOW_CLASS, "", WS_POPUP, x, y, size.cx, size.cy, owner, nullptr,
                                        nullptr, nullptr);
        if (!window)
        {
            return;
        }
        OpenWindows()[window] = WindowMenu{menu, -1};
        mLevels.push_back(window);
        ::ShowWindow(window, SW_SHOWNOACTIVATE);
        ::SetCapture(window);
    }

    void CloseLevel()
    {
        HWND window = mLevels.back();
        mLevels.pop_back();
        ::DestroyWindow(window);
        if (!mLevels.empty())
        {
            ::SetCapture(mLevels.back());
        }
        else if (::GetCapture() == window || ::GetCapture() == nullptr)
        {
            ::ReleaseCapture();
        }
    }

    WindowMenu& Top() { return OpenWindows()[mLevels.back()]; }

    void SetHot(HWND window, int hot)
    {
        WindowMenu& level = OpenWindows()[window];
        if (level.hot != hot)
        {
            level.hot = hot;
            ::InvalidateRect(window, nullptr, FALSE);
        }
    }

    void MoveHot(int step)
    {
        WindowMenu& level = Top();
        const int n = Count(level.menu);
        int i = level.hot;
        for (int k = 0; k < n; ++k)
        {
            i = i < 0 ? (step > 0 ? 0 : n - 1) : ((i + step) % n + n) % n;
            if (!IsSeparator(level.menu, i))
            {
                SetHot(mLevels.back(), i);
                return;
            }
        }
    }

    // Opens the highlighted item's sub-menu, or chooses its command; TRUE when the loop is over.
    bool Activate()
    {
        WindowMenu& level = Top();
        if (level.hot < 0)
        {
            return false;
        }
        if (level.menu->GetSubMenu(level.hot) != nullptr)
        {
            OpenSub(level.hot);
            MoveHot(+1);
            return false;
        }
        if (!IsEnabled(level.menu, level.hot))
        {
            return false;
        }
        mChosen = level.menu->GetMenuItemID(level.hot);
        return true;
    }

    void OpenSub(int index)
    {
        HWND window = mLevels.back();
        CMenu* sub = OpenWindows()[window].menu->GetSubMenu(index);
        if (!sub)
        {
            return;
        }
        RECT r{};
        ::GetWindowRect(window, &r);
        OpenLevel(sub, CPoint(r.right - 2, r.top + ItemTop(OpenWindows()[window].menu, index) - 1),
                  static_cast<UINT>(index));
    }

    // A key; TRUE when the loop is over.
    bool Key(UINT message, WPARAM key)
    {
        if (message == WM_KEYUP || message == WM_SYSKEYUP)
        {
            return message == WM_SYSKEYUP && key == VK_MENU && mAltDown; // Alt pressed again leaves the menu
        }
        mAltDown = key == VK_MENU;
        if (key == VK_MENU || key == VK_F10)
        {
            return key == VK_F10;
        }
        if (mLevels.empty())
        {
            return BarKey(key);
        }
        switch (key)
        {
        case VK_UP:
            MoveHot(-1);
            return false;
        case VK_DOWN:
            MoveHot(+1);
            return false;
        case VK_HOME:
            SetHot(mLevels.back(), -1);
            MoveHot(+1);
            return false;
        case VK_END:
            SetHot(mLevels.back(), -1);
            MoveHot(-1);
            return false;
        case VK_RIGHT:
            if (Top().hot >= 0 && Top().menu->GetSubMenu(Top().hot))
            {
                return Activate();
            }
            if (mBar)
            {
                OpenBarItem(mBarHot + 1);
            }
            return false;
        case VK_LEFT:
            if (mLevels.size() > 1)
            {
                CloseLevel();
            }
            else if (mBar)
            {
                OpenBarItem(mBarHot - 1);
            }
            return false;
        case VK_RETURN:
        case VK_SPACE:
            return Activate();
        case VK_ESCAPE:
            CloseLevel();
            return mLevels.empty() && !mBar;
        default:
            return Letter(key);
        }
    }

    // Highlights the bar item (wrapping round); the owner's bar shows it.
    void SetBarHot(int index)
    {
        const int hot = index % std::max(1, Count(mBar));
        if (hot != mBarHot && mOwner != nullptr)
        {
            ::InvalidateRect(mOwner->GetSafeHwnd(), nullptr, FALSE);
        }
        mBarHot = hot;
    }

    // The menu bar highlighted with no menu open.
    bool BarKey(WPARAM key)
    {
        switch (key)
        {
        case VK_LEFT:
            SetBarHot(mBarHot + Count(mBar) - 1);
            return false;
        case VK_RIGHT:
            SetBarHot(mBarHot + 1);
            return false;
        case VK_DOWN:
        case VK_UP:
        case VK_RETURN:
            OpenBarItem(mBarHot);
            return false;
        case VK_ESCAPE:
            return true;
        default:
        {
            const int found = IsLetterKey(key) ? AfxFindMenuMnemonic(mBar, static_cast<char>(key)) : -1;
            if (found >= 0)
            {
                OpenBarItem(found);
            }
            return false;
        }
        }
    }

    // A letter or digit key (its virtual-key code is its upper-case character).
    static bool IsLetterKey(WPARAM key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

    bool Letter(WPARAM key)
    {
        if (!IsLetterKey(key))
        {
            return false;
        }
        WindowMenu& level = Top();
        const int found = AfxFindMenuMnemonic(level.menu, static_cast<char>(key));
        if (found < 0)
        {
            return false;
        }
        SetHot(mLevels.back(), found);
        return Activate();
    }

    // A mouse message at a screen point; TRUE when the loop is over.
    bool Mouse(UINT message, POINT screen)
    {
        int levelIndex = -1;
        for (int i = static_cast<int>(mLevels.size()) - 1; i >= 0; --i)
        {
            RECT r{};
            ::GetWindowRect(mLevels[static_cast<size_t>(i)], &r);
            if (::PtInRect(&r, screen))
            {
                levelIndex = i;
                break;
            }
        }
        if (levelIndex < 0)
        {
            // A press outside every open menu leaves the menu.
            return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
        }
        HWND window = mLevels[static_cast<size_t>(levelIndex)];
        POINT local = screen;
        ::ScreenToClient(window, &local);
        CMenu* menu = OpenWindows()[window].menu;
        const int item = ItemAt(menu, local.y);
        while (
            static_cast<int>(mLevels.size()) > levelIndex + 1 &&
            !(item >= 0 && OpenWindows()[mLevels[static_cast<size_t>(levelIndex + 1)]].menu == menu->GetSubMenu(item)))
        {
            CloseLevel();
        }
        SetHot(window, item);
        if (item < 0)
        {
            return false;
        }
        if (menu->GetSubMenu(item))
        {
            if (static_cast<int>(mLevels.size()) == levelIndex + 1)
            {
                OpenSub(item);
            }
            return false;
        }
        if ((message == WM_LBUTTONUP || message == WM_RBUTTONUP) && IsEnabled(menu, item))
        {
            mChosen = menu->GetMenuItemID(item);
            return true;
        }
        return false;
    }

    UINT Run()
    {
        CWinApp* app = AfxGetApp();
        for (;;)
        {
            if (mLevels.empty() && !mBar)
            {
                return 0;
            }
            MSG msg{};
            if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                if (!AfxWaitForInput())
                {
                    return 0; // headless and nothing left: nobody chose
                }
                continue;
            }
            if (msg.message == WM_QUIT)
            {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return 0;
            }
            if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
            {
                if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR)
                {
                    if (!mLevels.empty() ? Letter(static_cast<WPARAM>(std::toupper(static_cast<int>(msg.wParam))))
                                         : BarKey(static_cast<WPARAM>(std::toupper(static_cast<int>(msg.wParam)))))
                    {
                        return mChosen;
                    }
                }
                else if (Key(msg.message, msg.wParam))
                {
                    return mChosen;
                }
                continue;
            }
            if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            {
                POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
                if (msg.hwnd && ::ClientToScreen(msg.hwnd, &screen) && Mouse(msg.message, screen))
                {
                    return mChosen;
                }
                continue;
            }
            if (!(app && app->PreTranslateMessage(&msg)))
            {
                ::DispatchMessageA(&msg);
            }
            if (mOwnerWnd != nullptr && !::IsWindow(mOwnerWnd))
            {
                // The owner went away meanwhile (the program was closed): the menu ends with it.
                mOwner = nullptr;
                return 0;
            }
        }
    }

    CWnd* Owner() const { return mOwner; }
    int BarHot() const { return mBar != nullptr ? mBarHot : -1; }

private:
    CWnd* mOwner;
    HWND mOwnerWnd = mOwner != nullptr ? mOwner->GetSafeHwnd() : nullptr;
    CMenu* mBar;
    int mBarHot = 0;
    bool mAltDown = false;
    UINT mChosen = 0;
    std::vector<HWND> mLevels;
};
} // namespace

int AfxFindMenuMnemonic(CMenu* pMenu, char letter)
{
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (int i = 0; i < Count(pMenu); ++i)
    {
        if (!IsSeparator(pMenu, i) && MnemonicAt(pMenu, i) == wanted)
        {
            return i;
        }
    }
    return -1;
}

namespace
{
// The loop of the menu bar that is open now (null: none).
MenuLoop* gBarLoop = nullptr;
} // namespace

int AfxMenuBarHot(CWnd* pFrame)
{
    return gBarLoop != nullptr && gBarLoop->Owner() == pFrame ? gBarLoop->BarHot() : -1;
}

UINT AfxTrackMenu(CMenu* pMenu, CPoint screen, CWnd* pOwner)
{
    if (Count(pMenu) == 0)
    {
        return 0;
    }
    MenuLoop loop(pOwner, nullptr);
    loop.OpenLevel(pMenu, screen, 0);
    return loop.Run();
}

BOOL AfxTrackMenuBar(CWnd* pFrame, int nOpen)
{
    CMenu* bar = pFrame ? pFrame->GetMenu() : nullptr;
    if (Count(bar) == 0)
    {
        return FALSE;
    }
    UINT chosen = 0;
    const HWND frame = pFrame->GetSafeHwnd();
    {
        MenuLoop loop(pFrame, bar);
        MenuLoop* const outer = gBarLoop;
        gBarLoop = &loop;
        ::InvalidateRect(pFrame->GetSafeHwnd(), nullptr, FALSE); // the bar shows its highlighted item
        if (nOpen >= 0)
        {
            loop.OpenBarItem(nOpen);
        }
        chosen = loop.Run();
        gBarLoop = outer;
    }
    // The frame may be gone (closed while its menu was open).
    if (!::IsWindow(frame))
    {
        return TRUE;
    }
    ::InvalidateRect(frame, nullptr, FALSE);
    if (chosen != 0)
    {
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    }
    return TRUE;
}

CMenu* AfxMenuOfWindow(HWND hWnd, int* pHot)
{
    auto it = OpenWindows().find(hWnd);
    if (it == OpenWindows().end())
    {
        return nullptr;
    }
    if (pHot)
    {
        *pHot = it->second.hot;
    }
    return it->second.menu;
}
