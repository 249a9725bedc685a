// Creation and destruction of windows and the default window procedure.
#include "platform/win32/background_fill.h"
#include "platform/win32/desktop.h"
#include "platform/win32/instance_channel.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <atomic>
#include <cstring>

using namespace KesWin32;

namespace
{
int gDefaultPlacement = 0;
std::atomic<BackgroundFiller> gBackgroundFiller{nullptr};

bool HasTopLevelOfClass(Desktop& desktop, const std::shared_ptr<WindowClass>& cls, HWND except)
{
    return std::any_of(desktop.topLevel.begin(), desktop.topLevel.end(),
                       [&](HWND hwnd)
                       {
                           Window* window = desktop.Find(hwnd);
                           return hwnd != except && window != nullptr && window->cls == cls && !window->destroying;
                       });
}

bool IsPublishable(const Window& window)
{
    // Classes the program registered itself; the system classes are never published.
    return window.parent == nullptr && !window.messageOnly && (window.cls->style & CS_GLOBALCLASS) == 0;
}

// The children of `hwnd` as they are now, or false where it is no window; `markDestroying` marks the window as
// going under the same lock.
bool ChildrenOf(HWND hwnd, bool markDestroying, std::vector<HWND>& children)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    if (window == nullptr)
    {
        return false;
    }
    if (markDestroying)
    {
        window->destroying = true;
    }
    children = window->children;
    return true;
}

void SendDestroyDown(HWND hwnd)
{
    std::vector<HWND> children;
    if (!ChildrenOf(hwnd, true, children))
    {
        return;
    }
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : children)
    {
        SendDestroyDown(child);
    }
}

void FreeTree(HWND hwnd)
{
    std::vector<HWND> children;
    if (!ChildrenOf(hwnd, false, children))
    {
        return;
    }
    for (HWND child : children)
    {
        FreeTree(child);
    }
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    if (window == nullptr)
    {
        return;
    }
    auto& siblings = desktop.SiblingsOf(*window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    desktop.timers.erase(std::remove_if(desktop.timers.begin(), desktop.timers.end(),
                                        [&](const Timer& timer) { return timer.hwnd == hwnd; }),
                         desktop.timers.end());
    for (auto& entry : desktop.windows)
    {
        if (entry.second->lastActivePopup == hwnd)
        {
            entry.second->lastActivePopup = nullptr;
        }
        if (entry.second->owner == hwnd)
        {
            entry.second->owner = nullptr;
        }
    }
    if (desktop.capture == hwnd)
    {
        desktop.capture = nullptr;
    }
    desktop.Unregister(hwnd);
}

HWND Create(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
            HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    auto cls = FindWindowClass(className);
    if (cls == nullptr)
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool messageOnly = parent == HWND_MESSAGE;
    if (messageOnly)
    {
        parent = nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    const DWORD self = GetCurrentThreadId();
    HWND hwnd = nullptr;
    HWND parentOrOwner = parent;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* parentWindow = parent != nullptr ? desktop.Find(parent) : nullptr;
        if ((child || parent != nullptr) && (parentWindow == nullptr || parentWindow->destroying))
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        auto window = std::make_unique<Window>();
        window->handle = desktop.NewHandle();
        window->cls = cls;
        window->proc = cls->proc;
        window->style = style & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        window->exStyle = exStyle;
        window->text = windowName != nullptr ? windowName : "";
        window->instance = instance;
        window->id = reinterpret_cast<LONG_PTR>(menu);
        window->extra.assign(static_cast<std::size_t>(cls->wndExtra), 0);
        window->threadId = self;
        window->messageOnly = messageOnly;
        if (child)
        {
            window->parent = parent;
            if (x == CW_USEDEFAULT)
            {
                x = y = 0;
            }
            if (width == CW_USEDEFAULT)
            {
                width = height = 0;
            }
        }
        else
        {
            if (parentWindow != nullptr)
            {
                // A top-level window's "parent" is its owner, always a top-level window itself.
                Window* root = parentWindow;
                while (root->parent != nullptr)
                {
                    root = desktop.Find(root->parent);
                }
                window->owner = root->handle;
                parentOrOwner = root->handle;
            }
            if (x == CW_USEDEFAULT)
            {
                x = y = 26 * (gDefaultPlacement++ % 8);
            }
            if (width == CW_USEDEFAULT)
            {
                width = 1440;
                height = 780;
            }
        }
        window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
        window->normalRect = window->rect;
        hwnd = window->handle;
        if (child)
        {
            parentWindow->children.push_back(hwnd);
        }
        else
        {
            desktop.topLevel.insert(desktop.topLevel.begin(), hwnd);
        }
        desktop.QueueOf(self);
        desktop.Register(std::move(window));
    }

    CREATESTRUCTA create{param,      instance,  menu,   parentOrOwner, height, width, y, x, static_cast<LONG>(style),
                         windowName, className, exStyle};
    if (SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0)
    {
        FreeTree(hwnd);
        return nullptr;
    }
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd))
    {
        return nullptr;
    }
    RECT rect{};
    GetClientRect(hwnd, &rect);
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.right, rect.bottom));
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        if (Window* window = desktop.Find(hwnd))
        {
            rect = window->rect;
        }
    }
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
    if (child && (exStyle & WS_EX_NOPARENTNOTIFY) == 0)
    {
        SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, LOWORD(reinterpret_cast<ULONG_PTR>(menu))),
                     reinterpret_cast<LPARAM>(hwnd));
    }
    bool publish = false;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr)
        {
            return nullptr;
        }
        publish = IsPublishable(*window) && !HasTopLevelOfClass(desktop, cls, hwnd);
    }
    if (publish)
    {
        InstanceChannel::Get().Publish(cls->name);
    }
    if ((style & WS_VISIBLE) != 0)
    {
        ShowWindow(hwnd, (style & WS_MAXIMIZE) != 0   ? SW_SHOWMAXIMIZED
                         : (style & WS_MINIMIZE) != 0 ? SW_SHOWMINIMIZED
                                                      : SW_SHOW);
    }
    return IsWindow(hwnd) ? hwnd : nullptr;
}
} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    return Create(exStyle, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    const std::string name = windowName != nullptr ? WideToUtf8(windowName) : std::string();
    if (className != nullptr && IS_INTRESOURCE(className))
    {
        return Create(exStyle, reinterpret_cast<LPCSTR>(className), windowName != nullptr ? name.c_str() : nullptr,
                      style, x, y, width, height, parent, menu, instance, param);
    }
    const std::string cls = className != nullptr ? WideToUtf8(className) : std::string();
    return Create(exStyle, className != nullptr ? cls.c_str() : nullptr, windowName != nullptr ? name.c_str() : nullptr,
                  style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND hwnd)
{
    std::vector<HWND> owned;
    HWND parent = nullptr;
    bool notifyParent = false;
    LONG_PTR id = 0;
    std::shared_ptr<WindowClass> cls;
    bool wasPublishable = false;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr || hwnd == desktop.desktopWindow)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (window->threadId != GetCurrentThreadId())
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (window->destroying)
        {
            return TRUE;
        }
        window->destroying = true;
        parent = window->parent;
        notifyParent = parent != nullptr && (window->exStyle & WS_EX_NOPARENTNOTIFY) == 0;
        id = window->id;
        cls = window->cls;
        wasPublishable = IsPublishable(*window);
        for (HWND top : desktop.topLevel)
        {
            Window* other = desktop.Find(top);
            if (other != nullptr && other->owner == hwnd)
            {
                owned.push_back(top);
            }
        }
        window->style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    // The window it was part of shows without it.
    MarkScreenChanged(parent);
    if (notifyParent)
    {
        SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, LOWORD(id)), reinterpret_cast<LPARAM>(hwnd));
    }
    ForgetFocusWithin(hwnd);
    ActivateSuccessorOf(hwnd);
    for (HWND window : owned)
    {
        DestroyWindow(window);
    }
    SendDestroyDown(hwnd);
    FreeTree(hwnd);
    bool unpublish = false;
    if (wasPublishable)
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        unpublish = !HasTopLevelOfClass(desktop, cls, nullptr);
    }
    if (unpublish)
    {
        InstanceChannel::Get().Unpublish(cls->name);
    }
    return TRUE;
}

void KesWin32::SetBackgroundFiller(BackgroundFiller filler)
{
    gBackgroundFiller.store(filler);
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_NCCREATE:
    {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (create != nullptr && create->lpszName != nullptr)
        {
            Desktop& desktop = Desktop::Get();
            std::lock_guard<std::mutex> lock(desktop.Lock());
            if (Window* window = desktop.Find(hwnd))
            {
                window->text = create->lpszName;
            }
        }
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SETTEXT:
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr)
        {
            return FALSE;
        }
        window->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        return TRUE;
    }
    case WM_GETTEXT:
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (window == nullptr || buffer == nullptr || wParam == 0)
        {
            return 0;
        }
        const std::size_t count = std::min<std::size_t>(window->text.size(), wParam - 1);
        window->text.copy(buffer, count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        return window != nullptr ? static_cast<LRESULT>(window->text.size()) : 0;
    }
    case WM_PAINT:
    {
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
    {
        // The class brush paints the background; without one the erase stays to be done (fErase of the paint).
        HBRUSH brush = nullptr;
        {
            Desktop& desktop = Desktop::Get();
            std::lock_guard<std::mutex> lock(desktop.Lock());
            Window* window = desktop.Find(hwnd);
            brush = window != nullptr ? window->cls->background : nullptr;
        }
        if (brush == nullptr)
        {
            return 0;
        }
        const auto dc = reinterpret_cast<HDC>(wParam);
        const RECT area = EraseAreaOf(hwnd, dc);
        const BackgroundFiller filler = gBackgroundFiller.load();
        if (filler != nullptr && dc != nullptr && !IsRectEmpty(&area))
        {
            filler(dc, brush, area);
        }
        return 1;
    }
    case WM_WINDOWPOSCHANGED:
    {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos == nullptr)
        {
            return 0;
        }
        if ((pos->flags & SWP_NOMOVE) == 0)
        {
            SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(pos->x, pos->y));
        }
        if ((pos->flags & SWP_NOSIZE) == 0)
        {
            const WPARAM kind = IsIconic(hwnd) ? SIZE_MINIMIZED : IsZoomed(hwnd) ? SIZE_MAXIMIZED : SIZE_RESTORED;
            SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(pos->cx, pos->cy));
        }
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd))
        {
            SetFocus(hwnd);
        }
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0)
        {
        case SC_CLOSE:
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hwnd, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_CONTEXTMENU:
    {
        const HWND parent = GetParent(hwnd);
        if (parent != nullptr && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) != 0)
        {
            SendMessageA(parent, WM_CONTEXTMENU, wParam, lParam);
        }
        return 0;
    }
    case WM_MOUSEACTIVATE:
        return MA_ACTIVATE;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_QUERYENDSESSION:
        return TRUE;
    default:
        return 0;
    }
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return proc != nullptr ? proc(hwnd, msg, wParam, lParam) : 0;
}
