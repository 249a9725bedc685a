#include "platform/mfc/mouse_input.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"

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

// Posts WM_MOUSELEAVE to every watcher the cursor is no longer over, before the move itself is posted, so that a
// bar left behind has reset its prompt when the next one sets its own.
void PostLeaves(POINT screen)
{
    std::vector<HWND>& watchers = LeaveWatchers();
    for (auto it = watchers.begin(); it != watchers.end();)
    {
        if (!::IsWindow(*it))
        {
            it = watchers.erase(it);
        }
        else if (!Contains(*it, screen))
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
