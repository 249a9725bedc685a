// Update regions (kept as one bounding rectangle per window), paint device contexts and rectangle helpers.
#include "platform/win32/background_fill.h"
#include "platform/win32/desktop.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_system.h"

#include <algorithm>

using namespace KesWin32;

namespace
{
RECT ClientOf(const Window& window)
{
    return RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

void AddUpdate(Desktop& desktop, Window& window, const RECT* rect, bool erase)
{
    RECT area = ClientOf(window);
    if (rect != nullptr)
    {
        IntersectRect(&area, rect, &area);
    }
    if (IsRectEmpty(&area))
    {
        return;
    }
    if (window.hasUpdate)
    {
        UnionRect(&window.update, &window.update, &area);
    }
    else
    {
        window.update = area;
    }
    window.hasUpdate = true;
    window.eraseUpdate = window.eraseUpdate || erase;
    if (ThreadQueue* queue = desktop.ExistingQueue(window.threadId))
    {
        queue->wake.notify_all();
    }
}

void AddUpdateDown(Desktop& desktop, HWND hwnd, bool erase)
{
    Window* window = desktop.Find(hwnd);
    if (window == nullptr)
    {
        return;
    }
    AddUpdate(desktop, *window, nullptr, erase);
    for (HWND child : window->children)
    {
        AddUpdateDown(desktop, child, erase);
    }
}

// `paint` is the update rectangle of a paint device context, null for others.
HDC NewDeviceContext(HWND hwnd, const RECT* paint)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    if (hwnd == nullptr)
    {
        hwnd = desktop.desktopWindow;
    }
    if (desktop.Find(hwnd) == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    desktop.nextDeviceContext += 4;
    DeviceContext& dc = desktop.deviceContexts[desktop.nextDeviceContext];
    dc.hwnd = hwnd;
    dc.painting = paint != nullptr;
    dc.paint = paint != nullptr ? *paint : RECT{};
    return reinterpret_cast<HDC>(desktop.nextDeviceContext);
}

bool FreeDeviceContext(HDC dc)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return desktop.deviceContexts.erase(reinterpret_cast<UINT_PTR>(dc)) != 0;
}
} // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    MarkScreenChanged(hwnd != nullptr ? hwnd : GetDesktopWindow());
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    if (hwnd == nullptr)
    {
        for (HWND top : desktop.topLevel)
        {
            AddUpdateDown(desktop, top, erase != FALSE);
        }
        return TRUE;
    }
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return FALSE;
    }
    AddUpdate(desktop, *window, rect, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return FALSE;
    }
    RECT covered{};
    // A partial validation keeps the bounding rectangle: the rest must still be painted.
    if (rect == nullptr || (UnionRect(&covered, rect, &window->update) && EqualRect(&covered, rect)))
    {
        window->hasUpdate = false;
        window->eraseUpdate = false;
        window->update = RECT{};
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    if (window == nullptr)
    {
        return FALSE;
    }
    if (rect != nullptr)
    {
        *rect = window->hasUpdate ? window->update : RECT{};
    }
    return window->hasUpdate ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd)
{
    bool paint = false;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.FindValid(hwnd);
        if (window == nullptr)
        {
            return FALSE;
        }
        paint = window->hasUpdate && desktop.IsVisibleChain(hwnd);
    }
    if (paint)
    {
        SendMessageA(hwnd, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags)
{
    if (hwnd == nullptr)
    {
        hwnd = GetDesktopWindow();
    }
    std::vector<HWND> children;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.FindValid(hwnd);
        if (window == nullptr)
        {
            return FALSE;
        }
        children = hwnd == desktop.desktopWindow ? desktop.topLevel : window->children;
        if ((flags & RDW_INVALIDATE) != 0 && hwnd != desktop.desktopWindow)
        {
            AddUpdate(desktop, *window, rect, (flags & RDW_ERASE) != 0);
        }
    }
    if ((flags & RDW_VALIDATE) != 0)
    {
        ValidateRect(hwnd, rect);
    }
    const bool deep = (flags & RDW_ALLCHILDREN) != 0 || hwnd == GetDesktopWindow();
    if (deep && (flags & RDW_NOCHILDREN) == 0)
    {
        for (HWND child : children)
        {
            RedrawWindow(child, nullptr, nullptr, flags & ~static_cast<UINT>(RDW_UPDATENOW));
        }
    }
    if ((flags & RDW_UPDATENOW) != 0)
    {
        UpdateWindow(hwnd);
        if ((flags & RDW_NOCHILDREN) == 0)
        {
            for (HWND child : children)
            {
                RedrawWindow(child, nullptr, nullptr, RDW_UPDATENOW | (flags & RDW_ALLCHILDREN));
            }
        }
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    if (paint == nullptr)
    {
        return nullptr;
    }
    *paint = PAINTSTRUCT{};
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.FindValid(hwnd);
        if (window == nullptr)
        {
            return nullptr;
        }
        paint->rcPaint = window->hasUpdate ? window->update : RECT{};
        paint->fErase = window->eraseUpdate ? TRUE : FALSE;
        window->hasUpdate = false;
        window->eraseUpdate = false;
        window->update = RECT{};
    }
    paint->hdc = NewDeviceContext(hwnd, &paint->rcPaint);
    if (paint->fErase)
    {
        // fErase tells the painter that the background still needs erasing.
        paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) == 0 ? TRUE : FALSE;
    }
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (paint != nullptr)
    {
        FreeDeviceContext(paint->hdc);
    }
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    return NewDeviceContext(hwnd, nullptr);
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    // What a window drew outside its paint (a client DC) shows on screen too.
    MarkScreenChanged(hwnd);
    return FreeDeviceContext(dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    auto it = desktop.deviceContexts.find(reinterpret_cast<UINT_PTR>(dc));
    return it == desktop.deviceContexts.end() ? nullptr : it->second.hwnd;
}

RECT KesWin32::EraseAreaOf(HWND hwnd, HDC dc)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    auto it = desktop.deviceContexts.find(reinterpret_cast<UINT_PTR>(dc));
    if (it != desktop.deviceContexts.end() && it->second.hwnd == hwnd && it->second.painting)
    {
        return it->second.paint;
    }
    const Window* window = desktop.Find(hwnd);
    return window != nullptr ? ClientOf(*window) : RECT{};
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT*)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return FALSE;
    }
    if (scrollRect == nullptr)
    {
        for (HWND child : window->children)
        {
            OffsetRect(&desktop.Find(child)->rect, dx, dy);
        }
    }
    // Nothing is kept on screen, so the whole client area is painted again.
    AddUpdate(desktop, *window, nullptr, true);
    MarkScreenChanged(hwnd);
    return TRUE;
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (rect == nullptr)
    {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT dst, const RECT* src)
{
    if (dst == nullptr || src == nullptr)
    {
        return FALSE;
    }
    *dst = *src;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect != nullptr && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr)
    {
        return FALSE;
    }
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (rect == nullptr)
    {
        return FALSE;
    }
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (dst == nullptr || a == nullptr || b == nullptr)
    {
        return FALSE;
    }
    const RECT result{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                      std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&result))
    {
        *dst = RECT{};
        return FALSE;
    }
    *dst = result;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (dst == nullptr || a == nullptr || b == nullptr)
    {
        return FALSE;
    }
    if (IsRectEmpty(a))
    {
        *dst = *b;
    }
    else if (IsRectEmpty(b))
    {
        *dst = *a;
    }
    else
    {
        *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                    std::max(a->bottom, b->bottom)};
    }
    return IsRectEmpty(dst) ? FALSE : TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}
