// Window classes.
#include "platform/win32/desktop.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cstring>

using namespace KesWin32;

namespace
{
std::shared_ptr<WindowClass> FindClassLocked(Desktop& desktop, LPCSTR className)
{
    if (className == nullptr)
    {
        return nullptr;
    }
    if (IS_INTRESOURCE(className))
    {
        const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(className));
        for (auto& entry : desktop.classes)
        {
            if (entry.second->atom == atom)
            {
                return entry.second;
            }
        }
        return nullptr;
    }
    auto it = desktop.classes.find(LowerAscii(className));
    return it == desktop.classes.end() ? nullptr : it->second;
}

ATOM Register(const WindowClass& source)
{
    if (source.name.empty() || source.proc == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    const std::string key = LowerAscii(source.name);
    auto existing = desktop.classes.find(key);
    // The system classes may be registered over by the program, its own classes only once.
    if (existing != desktop.classes.end() && (existing->second->style & CS_GLOBALCLASS) == 0)
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_shared<WindowClass>(source);
    cls->atom = desktop.nextAtom++;
    desktop.classes[key] = cls;
    return cls->atom;
}
} // namespace

namespace KesWin32
{
std::shared_ptr<WindowClass> FindWindowClass(LPCSTR className)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return FindClassLocked(desktop, className);
}
} // namespace KesWin32

ATOM RegisterClassA(const WNDCLASSA* wndClass)
{
    if (wndClass == nullptr || wndClass->lpszClassName == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WindowClass cls;
    cls.name = wndClass->lpszClassName;
    cls.style = wndClass->style & ~static_cast<UINT>(CS_GLOBALCLASS);
    cls.proc = wndClass->lpfnWndProc;
    cls.wndExtra = wndClass->cbWndExtra > 0 ? wndClass->cbWndExtra : 0;
    cls.classExtra.assign(wndClass->cbClsExtra > 0 ? static_cast<std::size_t>(wndClass->cbClsExtra) : 0, 0);
    cls.instance = wndClass->hInstance;
    cls.icon = wndClass->hIcon;
    cls.cursor = wndClass->hCursor;
    cls.background = wndClass->hbrBackground;
    cls.menuName = wndClass->lpszMenuName;
    return Register(cls);
}

ATOM RegisterClassExA(const WNDCLASSEXA* wndClass)
{
    if (wndClass == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WNDCLASSA plain{wndClass->style,        wndClass->lpfnWndProc,  wndClass->cbClsExtra, wndClass->cbWndExtra,
                          wndClass->hInstance,    wndClass->hIcon,        wndClass->hCursor,    wndClass->hbrBackground,
                          wndClass->lpszMenuName, wndClass->lpszClassName};
    return RegisterClassA(&plain);
}

ATOM RegisterClassW(const WNDCLASSW* wndClass)
{
    if (wndClass == nullptr || wndClass->lpszClassName == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string name = WideToUtf8(wndClass->lpszClassName);
    const WNDCLASSA plain{wndClass->style,      wndClass->lpfnWndProc,   wndClass->cbClsExtra,
                          wndClass->cbWndExtra, wndClass->hInstance,     wndClass->hIcon,
                          wndClass->hCursor,    wndClass->hbrBackground, nullptr,
                          name.c_str()};
    return RegisterClassA(&plain);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    auto cls = FindClassLocked(desktop, className);
    if (cls == nullptr)
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    for (auto& entry : desktop.windows)
    {
        if (entry.second->cls == cls)
        {
            SetLastError(ERROR_ACCESS_DENIED); // a window of the class still exists
            return FALSE;
        }
    }
    desktop.classes.erase(LowerAscii(cls->name));
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wndClass)
{
    auto cls = FindWindowClass(className);
    if (cls == nullptr || wndClass == nullptr)
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *wndClass = WNDCLASSA{cls->style & ~static_cast<UINT>(CS_GLOBALCLASS),
                          cls->proc,
                          static_cast<int>(cls->classExtra.size()),
                          cls->wndExtra,
                          cls->instance,
                          cls->icon,
                          cls->cursor,
                          cls->background,
                          cls->menuName,
                          className};
    return cls->atom;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int bufferSize)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.Find(hwnd);
    if (window == nullptr || buffer == nullptr || bufferSize <= 0)
    {
        SetLastError(window == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::string& name = window->cls->name;
    const int count = std::min(static_cast<int>(name.size()), bufferSize - 1);
    name.copy(buffer, static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return 0;
    }
    WindowClass& cls = *window->cls;
    switch (index)
    {
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(cls.background);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(cls.cursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(cls.icon);
    case GCLP_HMODULE:
        return reinterpret_cast<ULONG_PTR>(cls.instance);
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(cls.proc);
    case GCLP_MENUNAME:
        return reinterpret_cast<ULONG_PTR>(cls.menuName);
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(cls.wndExtra);
    case GCL_STYLE:
        return cls.style & ~static_cast<UINT>(CS_GLOBALCLASS);
    default:
        break;
    }
    if (index >= 0 && static_cast<std::size_t>(index) + sizeof(ULONG_PTR) <= cls.classExtra.size())
    {
        ULONG_PTR value = 0;
        std::memcpy(&value, cls.classExtra.data() + index, sizeof(value));
        return value;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    Window* window = desktop.FindValid(hwnd);
    if (window == nullptr)
    {
        return 0;
    }
    WindowClass& cls = *window->cls;
    ULONG_PTR old = 0;
    switch (index)
    {
    case GCLP_HBRBACKGROUND:
        old = reinterpret_cast<ULONG_PTR>(cls.background);
        cls.background = reinterpret_cast<HBRUSH>(value);
        return old;
    case GCLP_HCURSOR:
        old = reinterpret_cast<ULONG_PTR>(cls.cursor);
        cls.cursor = reinterpret_cast<HCURSOR>(value);
        return old;
    case GCLP_HICON:
        old = reinterpret_cast<ULONG_PTR>(cls.icon);
        cls.icon = reinterpret_cast<HICON>(value);
        return old;
    case GCLP_WNDPROC:
        old = reinterpret_cast<ULONG_PTR>(cls.proc);
        cls.proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GCL_STYLE:
        old = cls.style;
        cls.style = static_cast<UINT>(value) | (cls.style & CS_GLOBALCLASS);
        return old;
    default:
        break;
    }
    if (index >= 0 && static_cast<std::size_t>(index) + sizeof(ULONG_PTR) <= cls.classExtra.size())
    {
        std::memcpy(&old, cls.classExtra.data() + index, sizeof(old));
        std::memcpy(cls.classExtra.data() + index, &value, sizeof(value));
        return old;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}
