#include "platform/mfc/mouse_input.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The windows waiting for WM_MOUSELEAVE; the mouse belongs to the UI thread.
std::vector<HWND>& LeaveWatchers()
{
    static std::vector<HWND> watchers;
    return watchers;
}

bool IsToolTip(HWND hWnd)
{
    char name[32] = {};
    ::GetClassNameA(hWnd, name, sizeof name);
    return std::strcmp(name, TOOLTIPS_CLASS) == 0;
}

bool Contains(HWND hWnd, POINT screen)
{
    RECT r{};
    ::GetWindowRect(hWnd, &r);
    return ::IsWindowVisible(hWnd) && ::PtInRect(&r, screen);
}

// Posts WM_MOUSELEAVE to every watcher the cursor is no longer over (every one inside `leftTop` when the cursor has
// left that top-level window), before the move itself is posted, so that a bar left behind has reset its prompt when
// the next one sets its own.
void PostLeaves(POINT screen, HWND leftTop = nullptr)
{
    std::vector<HWND>& watchers = LeaveWatchers();
    for (auto it = watchers.begin(); it != watchers.end();)
    {
        if (!::IsWindow(*it))
        {
            it = watchers.erase(it);
        }
        else if ((leftTop != nullptr && ::GetAncestor(*it, GA_ROOT) == leftTop) || !Contains(*it, screen))
        {
            ::PostMessageA(*it, WM_MOUSELEAVE, 0, 0);
            it = watchers.erase(it);
        }
        else
        {
            ++it;
        }
    }
}
} // namespace

void AfxTrackMouseLeave(HWND hWnd)
{
    std::vector<HWND>& watchers = LeaveWatchers();
    if (hWnd && std::find(watchers.begin(), watchers.end(), hWnd) == watchers.end())
    {
        watchers.push_back(hWnd);
    }
}

void AfxNoteMouseAt(POINT screen)
{
    PostLeaves(screen);
}

void AfxNoteMouseLeft(HWND hTop)
{
    POINT cursor{};
    ::GetCursorPos(&cursor);
    PostLeaves(cursor, hTop);
}

void AfxUserMoveMouse(CWnd* pWnd, CPoint point)
{
    POINT screen{point.x, point.y};
    ::ClientToScreen(pWnd->GetSafeHwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    HWND target = ::WindowFromPoint(screen);
    if (target && IsToolTip(target))
    {
        ::ShowWindow(target, SW_HIDE);
        target = ::WindowFromPoint(screen);
    }
    PostLeaves(screen);
    if (target)
    {
        POINT local = screen;
        ::ScreenToClient(target, &local);
        WPARAM keys = 0;
        keys |= ::GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0;
        keys |= ::GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0;
        ::PostMessageA(target, WM_MOUSEMOVE, keys, MAKELPARAM(local.x, local.y));
    }
    if (CWinApp* app = AfxGetApp())
    {
        while (app->PumpMessage())
        {
        }
    }
}

namespace
{
void HoldModifiers(UINT modifiers, bool down)
{
    if (modifiers & AFX_KEY_SHIFT)
    {
        KesWin32::SetKeyDown(VK_SHIFT, down);
    }
    if (modifiers & AFX_KEY_CONTROL)
    {
        KesWin32::SetKeyDown(VK_CONTROL, down);
    }
    if (modifiers & AFX_KEY_ALT)
    {
        KesWin32::SetKeyDown(VK_MENU, down);
    }
}

HWND KeyboardTarget()
{
    HWND focus = ::GetFocus();
    return focus ? focus : ::GetActiveWindow();
}

// True when input may reach hWnd: it and its top-level window are enabled.
bool TakesInput(HWND hWnd)
{
    if (!hWnd || !::IsWindowEnabled(hWnd))
    {
        return false;
    }
    HWND root = hWnd;
    while (::GetWindowLongA(root, GWL_STYLE) & WS_CHILD)
    {
        HWND parent = ::GetParent(root);
        if (!parent)
        {
            break;
        }
        if (!::IsWindowEnabled(parent))
        {
            return false;
        }
        root = parent;
    }
    return true;
}

WPARAM MouseKeys(UINT buttons)
{
    WPARAM keys = buttons;
    keys |= ::GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0;
    keys |= ::GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0;
    return keys;
}

// Posts a mouse message for the screen point to the window that captured the mouse, or to the one under the point.
// A second press is a double click only for windows whose class asks for double clicks.
void PostMouse(UINT message, POINT screen, UINT buttons)
{
    HWND target = ::GetCapture();
    if (!target)
    {
        target = ::WindowFromPoint(screen);
        if (!TakesInput(target))
        {
            return;
        }
    }
    if (message == WM_LBUTTONDBLCLK && !(::GetClassLongPtrA(target, GCL_STYLE) & CS_DBLCLKS))
    {
        message = WM_LBUTTONDOWN;
    }
    POINT local = screen;
    ::ScreenToClient(target, &local);
    ::PostMessageA(target, message, MouseKeys(buttons), MAKELPARAM(local.x, local.y));
}
} // namespace

void AfxPumpUserInput()
{
    if (CWinApp* app = AfxGetApp())
    {
        while (app->PumpMessage())
        {
        }
        return;
    }
    MSG msg{};
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void AfxUserPressKey(UINT nVirtKey, UINT nModifiers)
{
    HoldModifiers(nModifiers, true);
    const bool system = (nModifiers & AFX_KEY_ALT) || nVirtKey == VK_F10 || nVirtKey == VK_MENU;
    if (HWND target = KeyboardTarget())
    {
        ::PostMessageA(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, nVirtKey, 1);
        AfxPumpUserInput();
    }
    if (HWND target = KeyboardTarget())
    {
        ::PostMessageA(target, system ? WM_SYSKEYUP : WM_KEYUP, nVirtKey, static_cast<LPARAM>(0xC0000001u));
        AfxPumpUserInput();
    }
    HoldModifiers(nModifiers, false);
}

void AfxUserTypeText(LPCTSTR lpszText)
{
    const std::wstring wide = KesWin32::Utf8ToWide(lpszText ? lpszText : "");
    for (wchar_t ch : wide)
    {
        if (HWND target = KeyboardTarget())
        {
            ::PostMessageA(target, WM_CHAR, static_cast<WPARAM>(ch), 1);
            AfxPumpUserInput();
        }
    }
}

void AfxUserClickAt(CWnd* pWnd, CPoint point, BOOL bDouble, UINT nModifiers)
{
    HoldModifiers(nModifiers, true);
    POINT screen{point.x, point.y};
    ::ClientToScreen(pWnd->GetSafeHwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    for (int press = 0; press < (bDouble ? 2 : 1); ++press)
    {
        PostMouse(press == 0 ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK, screen, MK_LBUTTON);
        AfxPumpUserInput();
        PostMouse(WM_LBUTTONUP, screen, 0);
        AfxPumpUserInput();
    }
    HoldModifiers(nModifiers, false);
}

void AfxUserDrag(CWnd* pWnd, CPoint from, CPoint to)
{
    POINT a{from.x, from.y};
    POINT b{to.x, to.y};
    ::ClientToScreen(pWnd->GetSafeHwnd(), &a);
    ::ClientToScreen(pWnd->GetSafeHwnd(), &b);
    ::SetCursorPos(a.x, a.y);
    PostMouse(WM_LBUTTONDOWN, a, MK_LBUTTON);
    AfxPumpUserInput();
    ::SetCursorPos(b.x, b.y);
    PostMouse(WM_MOUSEMOVE, b, MK_LBUTTON);
    AfxPumpUserInput();
    PostMouse(WM_LBUTTONUP, b, 0);
    AfxPumpUserInput();
}
