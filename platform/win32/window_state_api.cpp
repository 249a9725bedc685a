// Visibility, placement, z-order, focus and activation.
#include "platform/win32/desktop.h"
#include "platform/win32/instance_channel.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <algorithm>

using namespace KesWin32;

namespace
{
void MoveToFront(Desktop& desktop, Window& window)
{
    auto& siblings = desktop.SiblingsOf(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    siblings.insert(siblings.begin(), window.handle);
}

void InvalidateWhole(Desktop& desktop, Window& window)
{
    window.hasUpdate = true;
    window.eraseUpdate = true;
    window.update = RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
    if (ThreadQueue* queue = desktop.ExistingQueue(window.threadId))
    {
        queue->wake.notify_all();
    }
}

RECT MaximisedRect(Desktop& desktop, const Window& window)
{
    if (Window* parent = desktop.Find(window.parent))
    {
        return RECT{0, 0, parent->rect.right - parent->rect.left, parent->rect.bottom - parent->rect.top};
    }
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Tells the window its new rectangle, as a finished position change does.
void SendPositionChanged(HWND hwnd, const RECT& before, const RECT& after, UINT flags)
{
    WINDOWPOS pos{hwnd, nullptr, after.left, after.top, after.right - after.left, after.bottom - after.top, flags};
    if (before.left == after.left && before.top == after.top)
    {
        pos.flags |= SWP_NOMOVE;
    }
    if (before.right - before.left == after.right - after.left &&
        before.bottom - before.top == after.bottom - after.top)
    {
        pos.flags |= SWP_NOSIZE;
    }
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

LRESULT SetPosOnOwner(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Desktop& desktop = Desktop::Get();
    WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr)
        {
            return FALSE;
        }
        if ((flags & SWP_NOMOVE) != 0)
        {
            pos.x = window->rect.left;
            pos.y = window->rect.top;
        }
        if ((flags & SWP_NOSIZE) != 0)
        {
            pos.cx = window->rect.right - window->rect.left;
            pos.cy = window->rect.bottom - window->rect.top;
        }
    }
    if ((flags & SWP_NOSENDCHANGING) == 0)
    {
        SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    }
    bool hidden = false;
    bool topLevel = false;
    bool visible = false;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr)
        {
            return FALSE;
        }
        const RECT before = window->rect;
        const RECT after{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
        if (before.left == after.left && before.top == after.top)
        {
            pos.flags |= SWP_NOMOVE;
        }
        const bool sized = before.right - before.left != after.right - after.left ||
                           before.bottom - before.top != after.bottom - after.top;
        if (!sized)
        {
            pos.flags |= SWP_NOSIZE;
        }
        window->rect = after;
        if ((window->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0)
        {
            window->normalRect = after;
        }
        if ((flags & SWP_NOZORDER) == 0)
        {
            auto& siblings = desktop.SiblingsOf(*window);
            siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
            auto where = siblings.begin();
            if (insertAfter == HWND_BOTTOM)
            {
                where = siblings.end();
            }
            else if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
            {
                window->exStyle = insertAfter == HWND_TOPMOST ? window->exStyle | WS_EX_TOPMOST
                                                              : window->exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST);
            }
            else if (insertAfter != HWND_TOP)
            {
                auto found = std::find(siblings.begin(), siblings.end(), insertAfter);
                where = found == siblings.end() ? siblings.begin() : found + 1;
            }
            siblings.insert(where, hwnd);
        }
        if ((flags & SWP_SHOWWINDOW) != 0 && (window->style & WS_VISIBLE) == 0)
        {
            window->style |= WS_VISIBLE;
            InvalidateWhole(desktop, *window);
        }
        else if ((flags & SWP_HIDEWINDOW) != 0 && (window->style & WS_VISIBLE) != 0)
        {
            window->style &= ~static_cast<DWORD>(WS_VISIBLE);
            hidden = true;
        }
        else if (sized && (flags & SWP_NOREDRAW) == 0)
        {
            InvalidateWhole(desktop, *window);
        }
        topLevel = window->parent == nullptr;
        visible = (window->style & WS_VISIBLE) != 0;
    }
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if (hidden)
    {
        ForgetFocusWithin(hwnd);
        ActivateSuccessorOf(hwnd);
    }
    else if ((flags & SWP_NOACTIVATE) == 0 && topLevel && visible)
    {
        SetActiveOnOwner(hwnd);
    }
    return TRUE;
}
} // namespace

namespace KesWin32
{
HWND SetActiveOnOwner(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    HWND old = nullptr;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        hwnd = desktop.RootOf(hwnd);
        Window* window = desktop.Find(hwnd);
        if (window == nullptr || window->destroying || window->messageOnly)
        {
            return nullptr;
        }
        old = desktop.active;
        if (old == hwnd)
        {
            return old;
        }
        desktop.active = hwnd;
        // The owner chain remembers its most recently active window for GetLastActivePopup.
        Window* top = window;
        while (Window* owner = desktop.Find(top->owner))
        {
            top = owner;
        }
        top->lastActivePopup = hwnd;
        MoveToFront(desktop, *window);
        if (desktop.Find(old) == nullptr)
        {
            old = nullptr;
        }
    }
    if (old != nullptr)
    {
        SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    }
    SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    return old;
}

void ActivateSuccessorOf(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    HWND next = nullptr;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (desktop.active != hwnd)
        {
            return;
        }
        auto usable = [&](HWND candidate)
        {
            Window* window = desktop.Find(candidate);
            return candidate != hwnd && window != nullptr && !window->destroying && !window->messageOnly &&
                   (window->style & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE)) == WS_VISIBLE;
        };
        Window* window = desktop.Find(hwnd);
        if (window != nullptr && usable(window->owner))
        {
            next = window->owner;
        }
        else
        {
            auto found = std::find_if(desktop.topLevel.begin(), desktop.topLevel.end(), usable);
            next = found != desktop.topLevel.end() ? *found : nullptr;
        }
        if (next == nullptr)
        {
            desktop.active = nullptr;
        }
    }
    if (next != nullptr)
    {
        SetActiveOnOwner(next);
    }
    else if (IsWindow(hwnd))
    {
        SendMessageA(hwnd, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
    }
}

void ForgetFocusWithin(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    HWND old = nullptr;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (desktop.focus == nullptr || (desktop.focus != hwnd && !desktop.IsAncestor(hwnd, desktop.focus)))
        {
            return;
        }
        old = desktop.focus;
        desktop.focus = nullptr;
    }
    SendMessageA(old, WM_KILLFOCUS, 0, 0);
}

bool ShowWindowOnOwner(HWND hwnd, int command)
{
    Desktop& desktop = Desktop::Get();
    bool wasVisible = false;
    bool activate = false;
    bool deactivate = false;
    bool topLevel = false;
    bool changed = false;
    RECT before{};
    RECT after{};
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr)
        {
            return false;
        }
        wasVisible = (window->style & WS_VISIBLE) != 0;
        topLevel = window->parent == nullptr;
        before = window->rect;
        const bool minimised = (window->style & WS_MINIMIZE) != 0;
        const bool maximised = (window->style & WS_MAXIMIZE) != 0;
        switch (command)
        {
        case SW_HIDE:
            if (!wasVisible)
            {
                return false;
            }
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
            if (!minimised)
            {
                if (!maximised)
                {
                    window->normalRect = window->rect;
                }
                window->restoreMaximized = maximised;
                window->style = (window->style | WS_MINIMIZE) & ~static_cast<DWORD>(WS_MAXIMIZE);
                window->rect = RECT{window->normalRect.left, window->normalRect.top, window->normalRect.left + 160,
                                    window->normalRect.top + 28};
                changed = true;
            }
            activate = command == SW_SHOWMINIMIZED;
            deactivate = command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE;
            break;
        case SW_SHOWMAXIMIZED:
            if (!maximised)
            {
                if (!minimised)
                {
                    window->normalRect = window->rect;
                }
                window->style = (window->style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
                window->rect = MaximisedRect(desktop, *window);
                changed = true;
            }
            activate = true;
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
        case SW_SHOWDEFAULT:
        case SW_SHOWNOACTIVATE:
            if (minimised && window->restoreMaximized && command == SW_RESTORE)
            {
                window->style = (window->style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
                window->rect = MaximisedRect(desktop, *window);
                window->restoreMaximized = false;
                changed = true;
            }
            else if (minimised || maximised)
            {
                window->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
                window->rect = window->normalRect;
                window->restoreMaximized = false;
                changed = true;
            }
            activate = command != SW_SHOWNOACTIVATE;
            break;
        case SW_SHOW:
            activate = true;
            break;
        case SW_SHOWNA:
            break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return wasVisible;
        }
        after = window->rect;
    }
    if (command == SW_HIDE)
    {
        SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
        {
            std::lock_guard<std::mutex> lock(desktop.Lock());
            if (Window* window = desktop.Find(hwnd))
            {
                window->style &= ~static_cast<DWORD>(WS_VISIBLE);
            }
        }
        ForgetFocusWithin(hwnd);
        ActivateSuccessorOf(hwnd);
        return wasVisible;
    }
    if (!wasVisible)
    {
        SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (Window* window = desktop.Find(hwnd))
        {
            window->style |= WS_VISIBLE;
            InvalidateWhole(desktop, *window);
        }
    }
    else if (changed)
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (Window* window = desktop.Find(hwnd))
        {
            InvalidateWhole(desktop, *window);
        }
    }
    if (changed)
    {
        SendPositionChanged(hwnd, before, after, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (topLevel && activate)
    {
        SetActiveOnOwner(hwnd);
    }
    else if (deactivate)
    {
        ForgetFocusWithin(hwnd);
        ActivateSuccessorOf(hwnd);
    }
    return wasVisible;
}
} // namespace KesWin32

BOOL ShowWindow(HWND hwnd, int command)
{
    if (IsRemoteHandle(hwnd))
    {
        LRESULT result = 0;
        return InstanceChannel::Get().Call(hwnd, RemoteOp::Show, static_cast<UINT>(command), 0, 0, &result, nullptr)
                   ? static_cast<BOOL>(result)
                   : FALSE;
    }
    return static_cast<BOOL>(RunOnOwner(hwnd, FALSE, [=] { return ShowWindowOnOwner(hwnd, command) ? 1 : 0; }));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return static_cast<BOOL>(
        RunOnOwner(hwnd, FALSE, [=] { return SetPosOnOwner(hwnd, insertAfter, x, y, cx, cy, flags); }));
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    if (window == nullptr || placement == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = window->restoreMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = (window->style & WS_MINIMIZE) != 0   ? SW_SHOWMINIMIZED
                         : (window->style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED
                                                              : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition =
        (window->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0 ? window->normalRect : window->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement)
{
    if (placement == nullptr || !IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool normal = false;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        window->normalRect = placement->rcNormalPosition;
        window->restoreMaximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
        normal = (window->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0;
    }
    if (normal)
    {
        const RECT& r = placement->rcNormalPosition;
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.IsVisibleChain(hwnd);
}

BOOL IsIconic(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    return window != nullptr && (window->style & WS_MINIMIZE) != 0;
}

BOOL IsZoomed(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    return window != nullptr && (window->style & WS_MAXIMIZE) != 0;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    return static_cast<BOOL>(RunOnOwner(hwnd, FALSE,
                                        [=]() -> LRESULT
                                        {
                                            bool wasDisabled = false;
                                            {
                                                Desktop& desktop = Desktop::Get();
                                                std::lock_guard<std::mutex> lock(desktop.Lock());
                                                Window* window = desktop.Find(hwnd);
                                                if (window == nullptr)
                                                {
                                                    return FALSE;
                                                }
                                                wasDisabled = (window->style & WS_DISABLED) != 0;
                                                if (wasDisabled == !enable)
                                                {
                                                    return wasDisabled;
                                                }
                                                window->style = enable
                                                                    ? window->style & ~static_cast<DWORD>(WS_DISABLED)
                                                                    : window->style | WS_DISABLED;
                                            }
                                            if (!enable)
                                            {
                                                ForgetFocusWithin(hwnd);
                                            }
                                            SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
                                            return wasDisabled;
                                        }));
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0;
}

BOOL BringWindowToTop(HWND hwnd)
{
    if (IsRemoteHandle(hwnd))
    {
        return InstanceChannel::Get().Call(hwnd, RemoteOp::BringToTop, 0, 0, 0, nullptr, nullptr);
    }
    return static_cast<BOOL>(RunOnOwner(hwnd, FALSE,
                                        [=]() -> LRESULT
                                        {
                                            bool topLevel = false;
                                            {
                                                Desktop& desktop = Desktop::Get();
                                                std::lock_guard<std::mutex> lock(desktop.Lock());
                                                Window* window = desktop.Find(hwnd);
                                                if (window == nullptr)
                                                {
                                                    return FALSE;
                                                }
                                                MoveToFront(desktop, *window);
                                                topLevel = window->parent == nullptr;
                                                MarkScreenChanged(hwnd); // drawn over its siblings now
                                            }
                                            if (topLevel)
                                            {
                                                SetActiveOnOwner(hwnd);
                                            }
                                            return TRUE;
                                        }));
}

BOOL OpenIcon(HWND hwnd)
{
    ShowWindow(hwnd, SW_RESTORE);
    return IsWindow(hwnd);
}

BOOL CloseWindow(HWND hwnd)
{
    ShowWindow(hwnd, SW_MINIMIZE);
    return IsWindow(hwnd);
}

HWND SetFocus(HWND hwnd)
{
    if (IsRemoteHandle(hwnd))
    {
        InstanceChannel::Get().Call(hwnd, RemoteOp::SetFocus, 0, 0, 0, nullptr, nullptr);
        return nullptr;
    }
    Desktop& desktop = Desktop::Get();
    HWND previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        previous = desktop.focus;
    }
    if (hwnd == nullptr)
    {
        ForgetFocusWithin(previous);
        return previous;
    }
    const LRESULT ok =
        RunOnOwner(hwnd, 0,
                   [hwnd]() -> LRESULT
                   {
                       Desktop& desktop = Desktop::Get();
                       HWND root = nullptr;
                       {
                           std::lock_guard<std::mutex> lock(desktop.Lock());
                           Window* window = desktop.Find(hwnd);
                           if (window == nullptr || window->destroying || (window->style & WS_DISABLED) != 0)
                           {
                               return 0;
                           }
                           root = desktop.RootOf(hwnd);
                       }
                       bool needsActivation = false;
                       {
                           std::lock_guard<std::mutex> lock(desktop.Lock());
                           needsActivation = desktop.active != root;
                       }
                       if (needsActivation)
                       {
                           SetActiveOnOwner(root);
                       }
                       HWND old = nullptr;
                       {
                           std::lock_guard<std::mutex> lock(desktop.Lock());
                           if (desktop.focus == hwnd || desktop.Find(hwnd) == nullptr)
                           {
                               return 1;
                           }
                           old = desktop.focus;
                           desktop.focus = hwnd;
                           if (desktop.Find(old) == nullptr)
                           {
                               old = nullptr;
                           }
                       }
                       if (old != nullptr)
                       {
                           SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
                       }
                       SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
                       return 1;
                   });
    return ok != 0 ? previous : nullptr;
}

HWND GetFocus()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.focus;
}

HWND SetActiveWindow(HWND hwnd)
{
    HWND previous = GetActiveWindow();
    if (RunOnOwner(hwnd, 0,
                   [=]() -> LRESULT
                   {
                       SetActiveOnOwner(hwnd);
                       return 1;
                   }) == 0)
    {
        return nullptr;
    }
    return previous;
}

HWND GetActiveWindow()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.active;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    if (IsRemoteHandle(hwnd))
    {
        return InstanceChannel::Get().Call(hwnd, RemoteOp::SetForeground, 0, 0, 0, nullptr, nullptr);
    }
    return static_cast<BOOL>(RunOnOwner(hwnd, FALSE,
                                        [=]() -> LRESULT
                                        {
                                            SetActiveOnOwner(hwnd);
                                            return TRUE;
                                        }));
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

HWND SetCapture(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    HWND old = nullptr;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (desktop.Find(hwnd) == nullptr)
        {
            return nullptr;
        }
        old = desktop.capture;
        desktop.capture = hwnd;
    }
    if (old != nullptr && old != hwnd)
    {
        SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return old;
}

HWND GetCapture()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.capture;
}

BOOL ReleaseCapture()
{
    Desktop& desktop = Desktop::Get();
    HWND old = nullptr;
    {
        std::lock_guard<std::mutex> lock(desktop.Lock());
        old = desktop.capture;
        desktop.capture = nullptr;
    }
    if (old != nullptr)
    {
        SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}
