// The message queue calls: sending, posting, retrieving and dispatching.
#include "platform/win32/desktop.h"
#include "platform/win32/instance_channel.h"
#include "platform/win32/win_screen.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <chrono>

using namespace KesWin32;

namespace
{
thread_local LPARAM tExtraInfo = 0;

bool InRange(UINT msg, UINT min, UINT max)
{
    return (min == 0 && max == 0) || (msg >= min && msg <= max);
}

bool MatchesWindow(Desktop& desktop, HWND filter, HWND hwnd)
{
    if (filter == nullptr)
    {
        return true;
    }
    if (filter == reinterpret_cast<HWND>(-1))
    {
        return hwnd == nullptr;
    }
    return hwnd == filter || desktop.IsAncestor(filter, hwnd);
}

POINT CursorNow()
{
    POINT point{0, 0};
    GetCursorPos(&point);
    return point;
}

bool PostTo(DWORD threadId, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const POINT cursor = CursorNow();
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    ThreadQueue* queue = desktop.ExistingQueue(threadId);
    if (queue == nullptr)
    {
        SetLastError(hwnd == nullptr ? ERROR_INVALID_THREAD_ID : ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    queue->posted.push_back(MSG{hwnd, msg, wParam, lParam, GetTickCount(), cursor});
    queue->wake.notify_all();
    return true;
}

// One pass of retrieval in the fixed order; waits for something to arrive when `wait` is set.
bool Retrieve(MSG* out, HWND filter, UINT min, UINT max, UINT flags, bool wait)
{
    Desktop& desktop = Desktop::Get();
    std::unique_lock<std::mutex> lock(desktop.Lock());
    const DWORD self = GetCurrentThreadId();
    const bool remove = (flags & PM_REMOVE) != 0;
    // On screen, native input is read whenever the queue runs dry, and the changed windows are shown.
    const bool screen = IsScreenThread();
    bool screenPolled = false;
    if (screen)
    {
        // A queue that never runs dry (a window that keeps asking to be painted) still lets the person act.
        constexpr std::uint64_t kLongestScreenPauseMs = 50;
        thread_local std::uint64_t tLastScreenPoll = 0;
        const std::uint64_t now = GetClock().NowMs();
        if (now - tLastScreenPoll >= kLongestScreenPauseMs)
        {
            tLastScreenPoll = now;
            lock.unlock();
            if (IScreen* active = GetScreen())
            {
                active->Poll(true);
            }
            lock.lock();
        }
    }
    for (;;)
    {
        ThreadQueue& queue = desktop.QueueOf(self);
        HandleSentMessages(lock, queue);

        for (auto it = queue.posted.begin(); it != queue.posted.end();)
        {
            if (it->hwnd != nullptr && desktop.Find(it->hwnd) == nullptr)
            {
                it = queue.posted.erase(it); // its window is gone
                continue;
            }
            if (MatchesWindow(desktop, filter, it->hwnd) && InRange(it->message, min, max))
            {
                *out = *it;
                if (remove)
                {
                    queue.posted.erase(it);
                }
                queue.current = *out;
                return true;
            }
            ++it;
        }
        if (queue.quitPosted && InRange(WM_QUIT, min, max))
        {
            *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, GetTickCount(), CursorNow()};
            if (remove)
            {
                queue.quitPosted = false;
            }
            queue.current = *out;
            return true;
        }
        if (InRange(WM_PAINT, min, max))
        {
            for (auto& entry : desktop.windows)
            {
                Window& window = *entry.second;
                if (window.threadId == self && window.hasUpdate && !window.destroying &&
                    desktop.IsVisibleChain(window.handle) && MatchesWindow(desktop, filter, window.handle))
                {
                    *out = MSG{window.handle, WM_PAINT, 0, 0, GetTickCount(), CursorNow()};
                    queue.current = *out;
                    return true;
                }
            }
        }
        const std::uint64_t now = GetClock().NowMs();
        Timer* next = nullptr;
        std::uint64_t nextDue = UINT64_MAX;
        for (Timer& timer : desktop.timers)
        {
            if (timer.threadId != self || !MatchesWindow(desktop, filter, timer.hwnd))
            {
                continue;
            }
            nextDue = std::min(nextDue, timer.dueMs);
            if (timer.dueMs <= now && InRange(WM_TIMER, min, max) && (next == nullptr || timer.dueMs < next->dueMs))
            {
                next = &timer;
            }
        }
        if (next != nullptr)
        {
            *out = MSG{next->hwnd, WM_TIMER, next->id, reinterpret_cast<LPARAM>(next->proc), static_cast<DWORD>(now),
                       CursorNow()};
            if (remove)
            {
                next->dueMs = now + next->elapseMs;
            }
            queue.current = *out;
            return true;
        }
        if (screen && !screenPolled)
        {
            screenPolled = true;
            lock.unlock();
            if (IScreen* active = GetScreen())
            {
                active->Poll(true);
            }
            lock.lock();
            continue;
        }
        if (!wait)
        {
            return false;
        }
        if (screen)
        {
            // Native events do not wake the queue: look at them again soon.
            constexpr std::uint64_t kScreenPollMs = 8;
            const std::uint64_t waitMs = nextDue > now ? std::min(nextDue - now, kScreenPollMs) : 0;
            queue.wake.wait_for(lock, std::chrono::milliseconds(waitMs));
            screenPolled = false;
        }
        else if (nextDue == UINT64_MAX || !IsSystemClock())
        {
            // A virtual clock wakes every queue when it moves.
            queue.wake.wait(lock);
        }
        else
        {
            queue.wake.wait_for(lock, std::chrono::milliseconds(nextDue > now ? nextDue - now : 0));
        }
    }
}
} // namespace

namespace KesWin32
{
void SetMessageExtraInfo(LPARAM extraInfo)
{
    tExtraInfo = extraInfo;
}
} // namespace KesWin32

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (IsRemoteHandle(hwnd))
    {
        LRESULT result = 0;
        InstanceChannel::Get().Call(hwnd, RemoteOp::Send, msg, wParam, lParam, &result, nullptr);
        return result;
    }
    return SendOnOwner(hwnd, msg, wParam, lParam, nullptr);
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(hwnd, msg, wParam, lParam);
}

LRESULT SendMessageTimeoutA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                            PDWORD_PTR result)
{
    // Sends wait for the receiver; the time-out is not enforced.
    if (!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const LRESULT value = SendMessageA(hwnd, msg, wParam, lParam);
    if (result != nullptr)
    {
        *result = static_cast<DWORD_PTR>(value);
    }
    return 1;
}

BOOL SendNotifyMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    DWORD owner = 0;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.FindValid(hwnd);
        if (window == nullptr)
        {
            return FALSE;
        }
        owner = window->threadId;
    }
    if (owner == GetCurrentThreadId())
    {
        SendMessageA(hwnd, msg, wParam, lParam);
        return TRUE;
    }
    return PostTo(owner, hwnd, msg, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == nullptr)
    {
        return PostThreadMessageA(GetCurrentThreadId(), msg, wParam, lParam);
    }
    if (IsRemoteHandle(hwnd))
    {
        LRESULT result = 0;
        return InstanceChannel::Get().Call(hwnd, RemoteOp::Post, msg, wParam, lParam, &result, nullptr) && result != 0;
    }
    DWORD owner = 0;
    {
        Desktop& desktop = Desktop::Get();
        std::lock_guard<std::mutex> lock(desktop.Lock());
        Window* window = desktop.Find(hwnd);
        if (window == nullptr || window->destroying)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        owner = window->threadId;
    }
    return PostTo(owner, hwnd, msg, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(hwnd, msg, wParam, lParam);
}

BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PostTo(threadId, nullptr, msg, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    ThreadQueue& queue = desktop.QueueOf(GetCurrentThreadId());
    queue.quitPosted = true;
    queue.quitCode = exitCode;
    queue.wake.notify_all();
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (msg == nullptr || (hwnd != nullptr && hwnd != reinterpret_cast<HWND>(-1) && !IsWindow(hwnd)))
    {
        SetLastError(msg == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    Retrieve(msg, hwnd, filterMin, filterMax, PM_REMOVE, true);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    MSG scratch{};
    return Retrieve(msg != nullptr ? msg : &scratch, hwnd, filterMin, filterMax, removeFlags, false) ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (msg == nullptr || (msg->hwnd == nullptr && !(msg->message == WM_TIMER && msg->lParam != 0)))
    {
        return 0;
    }
    Desktop& desktop = Desktop::Get();
    std::unique_lock<std::mutex> lock(desktop.Lock());
    if (msg->message == WM_TIMER && msg->lParam != 0)
    {
        // The procedure called is the live timer's own, never a pointer taken from the message: anyone may post
        // WM_TIMER with any lParam, and a timer that was killed or given another procedure calls nothing stale.
        const DWORD self = GetCurrentThreadId();
        auto live = std::find_if(desktop.timers.begin(), desktop.timers.end(),
                                 [&](const Timer& t)
                                 {
                                     return t.threadId == self && t.hwnd == msg->hwnd && t.id == msg->wParam &&
                                            reinterpret_cast<LPARAM>(t.proc) == msg->lParam;
                                 });
        const TIMERPROC proc = live != desktop.timers.end() ? live->proc : nullptr;
        lock.unlock();
        if (proc != nullptr)
        {
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        }
        return 0;
    }
    Window* window = desktop.Find(msg->hwnd);
    if (window == nullptr || window->threadId != GetCurrentThreadId())
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    ThreadQueue& queue = desktop.QueueOf(window->threadId);
    queue.current = *msg;
    if (msg->message != WM_TIMER && MessageMayChangeLook(msg->message, msg->wParam, msg->lParam))
    {
        MarkScreenChanged(msg->hwnd);
    }
    return CallProcUnlocked(lock, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL TranslateMessage(const MSG* msg)
{
    // The character of a key: with Ctrl alone a letter gives its control character (Ctrl+S is 0x13, never an 's'),
    // with Alt alone (WM_SYSKEYDOWN) the key's character comes as WM_SYSCHAR (a menu's or a dialog's mnemonic), and
    // Ctrl with Alt is AltGr, whose character only the keyboard layout knows. The layout of the headless desktop has
    // no AltGr characters; on screen the input method gives the characters of the text keys and of AltGr.
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    {
        return FALSE;
    }
    const int key = static_cast<int>(msg->wParam);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    const bool letter = key >= 'A' && key <= 'Z';
    const bool textKey = letter || (key >= '0' && key <= '9') || key == VK_SPACE;
    UINT message = WM_CHAR;
    int ch = 0;
    if (msg->message == WM_SYSKEYDOWN)
    {
        // F10 and the Alt key itself have no character; Ctrl+Alt is AltGr, not a system key.
        if (!alt || control || !textKey)
        {
            return FALSE;
        }
        message = WM_SYSCHAR;
        ch = letter && !shift ? key - 'A' + 'a' : key;
    }
    else if (control && alt)
    {
        return FALSE;
    }
    else if (control)
    {
        ch = letter ? key - 'A' + 1 : key == VK_RETURN ? '\n' : key == VK_BACK ? 0x7F : key == VK_SPACE ? ' ' : 0;
    }
    else if (textKey)
    {
        if (IsScreenThread())
        {
            return FALSE;
        }
        ch = letter && !shift ? key - 'A' + 'a' : key;
    }
    else if (key == VK_RETURN || key == VK_BACK || key == VK_TAB || key == VK_ESCAPE)
    {
        ch = key == VK_RETURN ? '\r' : key == VK_BACK ? 8 : key == VK_TAB ? 9 : 27;
    }
    if (ch == 0)
    {
        return FALSE;
    }
    return PostMessageA(msg->hwnd, message, static_cast<WPARAM>(ch), msg->lParam);
}

BOOL WaitMessage()
{
    MSG msg{};
    Desktop& desktop = Desktop::Get();
    {
        std::unique_lock<std::mutex> lock(desktop.Lock());
        ThreadQueue& queue = desktop.QueueOf(GetCurrentThreadId());
        if (!queue.posted.empty() || !queue.sent.empty() || queue.quitPosted)
        {
            return TRUE;
        }
    }
    // Blocks until anything (a paint or timer included) can be retrieved; nothing is removed.
    Retrieve(&msg, nullptr, 0, 0, PM_NOREMOVE, true);
    return TRUE;
}

DWORD GetQueueStatus(UINT flags)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    const DWORD self = GetCurrentThreadId();
    ThreadQueue& queue = desktop.QueueOf(self);
    DWORD status = 0;
    if (!queue.posted.empty() || queue.quitPosted)
    {
        status |= QS_POSTMESSAGE;
    }
    if (!queue.sent.empty())
    {
        status |= QS_SENDMESSAGE;
    }
    const std::uint64_t now = GetClock().NowMs();
    for (const Timer& timer : desktop.timers)
    {
        if (timer.threadId == self && timer.dueMs <= now)
        {
            status |= QS_TIMER;
        }
    }
    for (auto& entry : desktop.windows)
    {
        if (entry.second->threadId == self && entry.second->hasUpdate && desktop.IsVisibleChain(entry.second->handle))
        {
            status |= QS_PAINT;
        }
    }
    status &= flags;
    return (status << 16) | status;
}

BOOL InSendMessage()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    ThreadQueue* queue = desktop.ExistingQueue(GetCurrentThreadId());
    return queue != nullptr && queue->inSend > 0;
}

BOOL ReplyMessage(LRESULT)
{
    // Senders are answered when the procedure returns.
    return InSendMessage();
}

LONG GetMessageTime()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    return static_cast<LONG>(desktop.QueueOf(GetCurrentThreadId()).current.time);
}

DWORD GetMessagePos()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    const POINT pt = desktop.QueueOf(GetCurrentThreadId()).current.pt;
    return static_cast<DWORD>(MAKELONG(pt.x, pt.y));
}

LPARAM GetMessageExtraInfo()
{
    return tExtraInfo;
}

UINT RegisterWindowMessageA(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    const std::string key = LowerAscii(name);
    auto it = desktop.registeredMessages.find(key);
    if (it != desktop.registeredMessages.end())
    {
        return it->second;
    }
    const UINT id = desktop.nextRegisteredMessage++;
    desktop.registeredMessages[key] = id;
    return id;
}
