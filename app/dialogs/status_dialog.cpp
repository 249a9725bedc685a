#include "app/dialogs/status_dialog.h"

#include "platform/basilo/directories.h"
#include "platform/basilo/kes_messages.h"

#include <cstring>

namespace
{
constexpr char kClassName[] = "StatusDialog";
constexpr DWORD kStartWaitMs = 5000;
constexpr DWORD kStopWaitMs = 9000;

char* HeapCopy(const char* text)
{
    const size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}
} // namespace

StatusDialog::StatusDialog(int width, int height) : mWidth(width), mHeight(height)
{
    mLogFile = ::CreateFileA(GetLogPath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (mLogFile != INVALID_HANDLE_VALUE)
    {
        ::SetFilePointer(mLogFile, 0, nullptr, FILE_BEGIN);
        ::SetEndOfFile(mLogFile);
    }
}

StatusDialog::~StatusDialog()
{
    Stop();
    if (mLogFile != INVALID_HANDLE_VALUE)
    {
        ::CloseHandle(mLogFile);
    }
}

std::string StatusDialog::GetLogPath()
{
    return std::string(GetTempDirectory().GetString()) + "/Kesvol.StatusDialog.log";
}

void StatusDialog::Start()
{
    if (mThread)
    {
        ::PostThreadMessageA(mThreadId, WM_ACTIVATE, WA_CLICKACTIVE, 0);
        return;
    }
    mReady = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    mThread = ::CreateThread(nullptr, 0, &StatusDialog::ThreadProc, this, 0, &mThreadId);
    if (::WaitForSingleObject(mReady, kStartWaitMs) != WAIT_OBJECT_0)
    {
        ::OutputDebugStringA("Error starting thread\n");
    }
}

void StatusDialog::SetHeadline(const char* text)
{
    std::lock_guard<std::mutex> guard(mLock);
    mHeadline = text ? text : "";
}

BOOL StatusDialog::SetText(const char* text)
{
    if (!text)
    {
        text = "";
    }
    char* copy = HeapCopy(text);
    if (mLogFile != INVALID_HANDLE_VALUE)
    {
        const DWORD length = static_cast<DWORD>(std::strlen(text));
        DWORD written = 0;
        ::WriteFile(mLogFile, text, length, &written, nullptr);
        if (length > 0 && text[length - 1] != '\n')
        {
            ::WriteFile(mLogFile, "\r\n", 2, &written, nullptr);
        }
    }
    if (!mThread || !::PostThreadMessageA(mThreadId, UM_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(copy)))
    {
        delete[] copy;
        return FALSE;
    }
    return TRUE;
}

void StatusDialog::Stop()
{
    if (!mThread)
    {
        return;
    }
    ::PostThreadMessageA(mThreadId, WM_QUIT, 0, 0);
    if (::WaitForSingleObject(mThread, kStopWaitMs) != WAIT_OBJECT_0)
    {
        // A thread cannot be killed safely here, and one left running would go on using this object after it is
        // destroyed. The status thread only talks to its own window, so it always reaches the quit message: wait.
        ::OutputDebugStringA("Status thread slow to end, waiting for it\n");
        ::WaitForSingleObject(mThread, INFINITE);
    }
    ::CloseHandle(mThread);
    ::CloseHandle(mReady);
    mThread = nullptr;
    mReady = nullptr;
}

void StatusDialog::SetCancelAction(std::function<void()> action)
{
    std::lock_guard<std::mutex> guard(mLock);
    mCancelAction = std::move(action);
}

void StatusDialog::Cancel()
{
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> guard(mLock);
        action = mCancelAction;
    }
    if (action)
    {
        action();
    }
}

std::string StatusDialog::GetHeadline() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mHeadline;
}

std::string StatusDialog::GetStatusText() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mText;
}

int StatusDialog::GetPaintCount() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mPaints;
}

DWORD WINAPI StatusDialog::ThreadProc(LPVOID param)
{
    auto* self = static_cast<StatusDialog*>(param);
    WNDCLASSA cls{};
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = &StatusDialog::WndProc;
    cls.lpszClassName = kClassName;
    if (!::RegisterClassA(&cls) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    {
        ::OutputDebugStringA("Unable to register class StatusDialog\n");
        return 0;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfoA(::MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &info))
    {
        ::GetMonitorInfoA(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    }
    const int x = (info.rcWork.left + info.rcWork.right - self->mWidth) / 2;
    const int y = (info.rcWork.top + info.rcWork.bottom - self->mHeight) / 2;
    HWND hwnd = ::CreateWindowExA(0, kClassName, "Status", WS_POPUP | WS_CLIPCHILDREN, x, y, self->mWidth,
                                  self->mHeight, nullptr, nullptr, nullptr, nullptr);
    if (!hwnd)
    {
        ::OutputDebugStringA("Unable to create window\n");
        return 0;
    }
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->mWnd = hwnd;
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    MSG msg{};
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    ::SetEvent(self->mReady);
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        if (msg.hwnd == nullptr && msg.message == UM_STATUS_TEXT)
        {
            ::SendMessageA(hwnd, msg.message, msg.wParam, msg.lParam);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    ::DestroyWindow(hwnd);
    return 0;
}

LRESULT CALLBACK StatusDialog::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<StatusDialog*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self)
    {
        return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    switch (msg)
    {
    case WM_PAINT:
        self->Paint(hwnd);
        return 0;
    case UM_STATUS_TEXT:
    {
        char* text = reinterpret_cast<char*>(lParam);
        bool changed = false;
        if (text)
        {
            std::lock_guard<std::mutex> guard(self->mLock);
            if (self->mText != text)
            {
                self->mText = text;
                changed = true;
            }
        }
        delete[] text;
        if (changed)
        {
            ::InvalidateRect(hwnd, nullptr, TRUE);
            ::UpdateWindow(hwnd);
        }
        return 0;
    }
    case WM_CLOSE:
        self->Cancel();
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
        {
            self->Cancel();
            return 0;
        }
        break;
    case WM_DESTROY:
        self->mWnd = nullptr;
        break;
    default:
        break;
    }
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

void StatusDialog::Paint(HWND hwnd)
{
    // Window of the layer without a drawing surface: the paint validates the window and counts what it showed.
    PAINTSTRUCT ps{};
    ::BeginPaint(hwnd, &ps);
    {
        std::lock_guard<std::mutex> guard(mLock);
        ++mPaints;
    }
    ::EndPaint(hwnd, &ps);
}
