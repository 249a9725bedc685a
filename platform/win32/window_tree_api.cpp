// Window data, the window tree, lookup and geometry.
#include "platform/win32/desktop.h"
#include "platform/win32/instance_channel.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

using namespace KesWin32;

namespace
{
bool ReadExtra(const Window& window, int index, void* value, std::size_t size)
{
    if (index < 0 || static_cast<std::size_t>(index) + size > window.extra.size())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::memcpy(value, window.extra.data() + index, size);
    return true;
}

bool WriteExtra(Window& window, int index, const void* value, std::size_t size)
{
    if (index < 0 || static_cast<std::size_t>(index) + size > window.extra.size())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::memcpy(window.extra.data() + index, value, size);
    return true;
}

LONG_PTR GetLong(HWND hwnd, int index, std::size_t extraSize)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return 0;
    }
    switch (index)
    {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(window->parent != nullptr ? window->parent : window->owner);
    case GWLP_ID:
        return window->id;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        break;
    }
    if (extraSize == sizeof(LONG))
    {
        LONG value = 0;
        return ReadExtra(*window, index, &value, sizeof(value)) ? value : 0;
    }
    LONG_PTR value = 0;
    return ReadExtra(*window, index, &value, sizeof(value)) ? value : 0;
}

LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, std::size_t extraSize)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return 0;
    }
    LONG_PTR old = 0;
    switch (index)
    {
    case GWLP_WNDPROC:
        old = reinterpret_cast<LONG_PTR>(window->proc);
        window->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(window->instance);
        window->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWLP_HWNDPARENT:
        // For a top-level window this changes the owner, as the calling code expects.
        old = reinterpret_cast<LONG_PTR>(window->owner);
        if (window->parent == nullptr)
        {
            window->owner = reinterpret_cast<HWND>(value);
        }
        return old;
    case GWLP_ID:
        old = window->id;
        window->id = value;
        return old;
    case GWL_STYLE:
        old = static_cast<LONG_PTR>(window->style);
        window->style = static_cast<DWORD>(value);
        if (old != value)
        {
            MarkScreenChanged(hwnd);
        }
        return old;
    case GWL_EXSTYLE:
        old = static_cast<LONG_PTR>(window->exStyle);
        window->exStyle = static_cast<DWORD>(value);
        if (old != value)
        {
            MarkScreenChanged(hwnd);
        }
        return old;
    case GWLP_USERDATA:
        old = window->userData;
        window->userData = value;
        return old;
    default:
        break;
    }
    if (extraSize == sizeof(LONG))
    {
        LONG previous = 0;
        const auto narrow = static_cast<LONG>(value);
        if (ReadExtra(*window, index, &previous, sizeof(previous)))
        {
            WriteExtra(*window, index, &narrow, sizeof(narrow));
        }
        return previous;
    }
    if (ReadExtra(*window, index, &old, sizeof(old)))
    {
        WriteExtra(*window, index, &value, sizeof(value));
    }
    return old;
}

bool NameMatches(const Window& window, LPCSTR className, LPCSTR windowName)
{
    if (className != nullptr)
    {
        if (IS_INTRESOURCE(className))
        {
            if (window.cls->atom != static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(className)))
            {
                return false;
            }
        }
        else if (strcasecmp(window.cls->name.c_str(), className) != 0)
        {
            return false;
        }
    }
    return windowName == nullptr || strcasecmp(window.text.c_str(), windowName) == 0;
}

void CollectDescendants(Desktop& desktop, HWND hwnd, std::vector<HWND>& out)
{
    Window* window = desktop.Find(hwnd);
    if (window == nullptr)
    {
        return;
    }
    for (HWND child : window->children)
    {
        out.push_back(child);
        CollectDescendants(desktop, child, out);
    }
}

POINT OriginOf(Desktop& desktop, HWND hwnd)
{
    if (hwnd == nullptr || hwnd == desktop.desktopWindow)
    {
        return POINT{0, 0};
    }
    return desktop.ClientOriginOnScreen(hwnd);
}

bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Top-level windows in z-order that pass keep; the desktop lock is held by the caller.
template <typename Keep> void CollectTopLevel(Desktop& desktop, Keep keep, std::vector<HWND>& out)
{
    for (HWND hwnd : desktop.topLevel)
    {
        if (keep(hwnd))
        {
            out.push_back(hwnd);
        }
    }
}

// Runs outside the desktop lock so the callback may use the window API; windows destroyed by an earlier call
// are skipped.
BOOL CallEach(const std::vector<HWND>& windows, WNDENUMPROC proc, LPARAM param)
{
    for (HWND hwnd : windows)
    {
        if (IsWindow(hwnd) && !proc(hwnd, param))
        {
            return FALSE;
        }
    }
    return TRUE;
}

// Moves a point by the client origin of hwnd on the screen: sign 1 from client to screen, -1 back.
BOOL ShiftByOrigin(HWND hwnd, LPPOINT point, int sign)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    if (desktop.FindValid(hwnd) == nullptr || point == nullptr)
    {
        return FALSE;
    }
    const POINT origin = OriginOf(desktop, hwnd);
    point->x = sign > 0 ? point->x + origin.x : point->x - origin.x;
    point->y = sign > 0 ? point->y + origin.y : point->y - origin.y;
    return TRUE;
}
} // namespace

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index)
{
    return GetLong(hwnd, index, sizeof(LONG_PTR));
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value)
{
    return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

LONG GetWindowLongA(HWND hwnd, int index)
{
    return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value)
{
    return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text)
{
    if (!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")) != 0;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0)
    {
        return 0;
    }
    buffer[0] = '\0';
    if (!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(
        SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd)
{
    return IsWindow(hwnd) ? static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

int GetDlgCtrlID(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    return window != nullptr && window->parent != nullptr ? static_cast<int>(window->id) : 0;
}

HWND GetDlgItem(HWND parent, int id)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(parent);
    if (window == nullptr)
    {
        return nullptr;
    }
    for (HWND child : window->children)
    {
        Window* candidate = desktop.Find(child);
        if (candidate != nullptr && static_cast<int>(candidate->id) == id)
        {
            return child;
        }
    }
    return nullptr;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return 0;
    }
    if (processId != nullptr)
    {
        *processId = static_cast<DWORD>(getpid());
    }
    return window->threadId;
}

BOOL IsWindow(HWND hwnd)
{
    if (hwnd == nullptr)
    {
        return FALSE;
    }
    if (IsRemoteHandle(hwnd))
    {
        LRESULT result = 0;
        return InstanceChannel::Get().Call(hwnd, RemoteOp::IsWindow, 0, 0, 0, &result, nullptr) && result != 0;
    }
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.Find(hwnd) != nullptr;
}

HWND GetParent(HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return nullptr;
    }
    if (window->parent != nullptr)
    {
        return window->parent;
    }
    return (window->style & WS_POPUP) != 0 ? window->owner : nullptr;
}

HWND SetParent(HWND child, HWND newParent)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(child);
    if (window == nullptr || (newParent != nullptr && desktop.Find(newParent) == nullptr) || child == newParent ||
        (newParent != nullptr && desktop.IsAncestor(child, newParent)))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HWND old = window->parent != nullptr ? window->parent : desktop.desktopWindow;
    auto& siblings = desktop.SiblingsOf(*window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    if (newParent == nullptr || newParent == desktop.desktopWindow)
    {
        window->parent = nullptr;
        desktop.topLevel.insert(desktop.topLevel.begin(), child);
    }
    else
    {
        window->parent = newParent;
        desktop.Find(newParent)->children.insert(desktop.Find(newParent)->children.begin(), child);
    }
    // The window leaves one picture and joins another.
    MarkScreenChanged(old);
    MarkScreenChanged(child);
    return old;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr || hwnd == desktop.desktopWindow)
    {
        return nullptr;
    }
    switch (flags)
    {
    case GA_PARENT:
        return window->parent != nullptr ? window->parent : desktop.desktopWindow;
    case GA_ROOT:
        return desktop.RootOf(hwnd);
    case GA_ROOTOWNER:
    {
        HWND root = desktop.RootOf(hwnd);
        for (Window* top = desktop.Find(root); top != nullptr && top->owner != nullptr; top = desktop.Find(top->owner))
        {
            root = top->owner;
        }
        return root;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT relation)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return nullptr;
    }
    if (relation == GW_OWNER)
    {
        return window->owner;
    }
    if (relation == GW_CHILD)
    {
        return window->children.empty() ? nullptr : window->children.front();
    }
    if (hwnd == desktop.desktopWindow)
    {
        return nullptr;
    }
    const auto& siblings = desktop.SiblingsOf(*window);
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation)
    {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it != siblings.end() && it + 1 != siblings.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
        return it != siblings.begin() && it != siblings.end() ? *(it - 1) : nullptr;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    if (hwnd == nullptr)
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        return desktop.topLevel.empty() ? nullptr : desktop.topLevel.front();
    }
    return GetWindow(hwnd, GW_CHILD);
}

HWND GetNextWindow(HWND hwnd, UINT relation)
{
    return GetWindow(hwnd, relation);
}

HWND GetDesktopWindow()
{
    return Desktop::Get().desktopWindow;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.Find(parent) != nullptr && desktop.IsAncestor(parent, hwnd);
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param)
{
    std::vector<HWND> windows;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        CollectTopLevel(
            desktop, [&](HWND hwnd) { return !desktop.Find(hwnd)->messageOnly; }, windows);
    }
    return CallEach(windows, proc, param);
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    std::vector<HWND> windows;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        CollectDescendants(desktop, parent, windows);
    }
    return CallEach(windows, proc, param);
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM param)
{
    std::vector<HWND> windows;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        CollectTopLevel(
            desktop, [&](HWND hwnd) { return desktop.Find(hwnd)->threadId == threadId; }, windows);
    }
    return CallEach(windows, proc, param);
}

HWND GetLastActivePopup(HWND hwnd)
{
    if (IsRemoteHandle(hwnd))
    {
        HWND popup = nullptr;
        return InstanceChannel::Get().Call(hwnd, RemoteOp::LastActivePopup, 0, 0, 0, nullptr, &popup) ? popup : hwnd;
    }
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return nullptr;
    }
    Window* popup = desktop.Find(window->lastActivePopup);
    if (popup != nullptr && !popup->destroying && (popup->style & WS_VISIBLE) != 0 && (popup->style & WS_DISABLED) == 0)
    {
        return popup->handle;
    }
    return hwnd;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName)
{
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        for (HWND hwnd : desktop.topLevel)
        {
            Window* window = desktop.Find(hwnd);
            if (!window->messageOnly && !window->destroying && NameMatches(*window, className, windowName))
            {
                return hwnd;
            }
        }
    }
    if (className == nullptr || IS_INTRESOURCE(className))
    {
        return nullptr;
    }
    return InstanceChannel::Get().FindRemote(className, windowName);
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    std::vector<HWND> candidates;
    if (parent == HWND_MESSAGE || parent == nullptr || parent == desktop.desktopWindow)
    {
        for (HWND hwnd : desktop.topLevel)
        {
            if (desktop.Find(hwnd)->messageOnly == (parent == HWND_MESSAGE))
            {
                candidates.push_back(hwnd);
            }
        }
    }
    else if (Window* window = desktop.FindValid(parent))
    {
        candidates = window->children;
    }
    auto it = candidates.begin();
    if (childAfter != nullptr)
    {
        it = std::find(candidates.begin(), candidates.end(), childAfter);
        if (it == candidates.end())
        {
            return nullptr;
        }
        ++it;
    }
    for (; it != candidates.end(); ++it)
    {
        Window* window = desktop.Find(*it);
        if (!window->destroying && NameMatches(*window, className, windowName))
        {
            return *it;
        }
    }
    return nullptr;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr || rect == nullptr)
    {
        return FALSE;
    }
    const POINT origin = OriginOf(desktop, window->parent);
    *rect = window->rect;
    OffsetRect(rect, origin.x, origin.y);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr || rect == nullptr)
    {
        return FALSE;
    }
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point)
{
    return ShiftByOrigin(hwnd, point, 1);
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point)
{
    return ShiftByOrigin(hwnd, point, -1);
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    if ((from != nullptr && desktop.FindValid(from) == nullptr) || (to != nullptr && desktop.FindValid(to) == nullptr))
    {
        return 0;
    }
    const POINT a = OriginOf(desktop, from);
    const POINT b = OriginOf(desktop, to);
    const LONG dx = a.x - b.x;
    const LONG dy = a.y - b.y;
    for (UINT i = 0; points != nullptr && i < count; ++i)
    {
        points[i].x += dx;
        points[i].y += dy;
    }
    SetLastError(ERROR_SUCCESS);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD, BOOL, DWORD)
{
    // Windows have no frame or caption here.
    return rect != nullptr ? TRUE : FALSE;
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(parent);
    if (window == nullptr)
    {
        return nullptr;
    }
    const RECT client{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    if (parent != desktop.desktopWindow && !Contains(client, point))
    {
        return nullptr;
    }
    const auto& list = parent == desktop.desktopWindow ? desktop.topLevel : window->children;
    for (HWND child : list)
    {
        if (Contains(desktop.Find(child)->rect, point))
        {
            return child;
        }
    }
    return parent;
}

HWND WindowFromPoint(POINT point)
{
    // The deepest visible window under the point, top-most first; a window that answers the hit test with
    // HTTRANSPARENT (a group box) lets the point through to the windows below it. The hit test runs without the lock.
    std::vector<HWND> candidates;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        for (HWND hwnd : desktop.topLevel)
        {
            Window* window = desktop.Find(hwnd);
            if (!window->messageOnly && (window->style & WS_VISIBLE) != 0 && Contains(window->rect, point))
            {
                candidates.push_back(hwnd);
                break;
            }
        }
    }
    HWND found = candidates.empty() ? nullptr : candidates.front();
    for (HWND parent = found; parent != nullptr;)
    {
        HWND next = nullptr;
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        {
            RECT r{};
            if (!IsWindowVisible(child) || !GetWindowRect(child, &r) || !Contains(r, point))
            {
                continue;
            }
            if (SendMessageA(child, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTTRANSPARENT)
            {
                continue;
            }
            next = child;
            break;
        }
        if (next != nullptr)
        {
            found = next;
        }
        parent = next;
    }
    return found;
}
