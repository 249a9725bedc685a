// Timers, tick counts and the layer's clock.
#include "platform/win32/desktop.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace KesWin32;

namespace
{
class SystemClock : public IClock
{
public:
    std::uint64_t NowMs() const override
    {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
};

SystemClock gSystemClock;
std::atomic<IClock*> gClock{&gSystemClock};

void WakeQueues()
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    desktop.WakeAll();
}
} // namespace

namespace KesWin32
{
void VirtualClock::Advance(std::uint64_t ms)
{
    mNowMs += ms;
    WakeQueues();
}

void VirtualClock::Set(std::uint64_t ms)
{
    mNowMs = ms;
    WakeQueues();
}

void SetClock(IClock* clock)
{
    gClock = clock != nullptr ? clock : &gSystemClock;
    WakeQueues();
}

namespace
{
BusyTurnHook gBusyHook = nullptr;
void* gBusyContext = nullptr;
} // namespace

void SetBusyTurnHook(BusyTurnHook hook, void* context)
{
    gBusyHook = hook;
    gBusyContext = context;
}

void BusyTurn()
{
    if (gBusyHook)
    {
        gBusyHook(gBusyContext);
    }
}

IClock& GetClock()
{
    return *gClock.load();
}

bool IsSystemClock()
{
    return gClock.load() == &gSystemClock;
}
} // namespace KesWin32

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc)
{
    elapseMs = std::clamp<UINT>(elapseMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    const DWORD self = GetCurrentThreadId();
    if (hwnd != nullptr)
    {
        Window* window = desktop.Find(hwnd);
        if (window == nullptr || window->threadId != self)
        {
            SetLastError(window == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    desktop.QueueOf(self);
    const std::uint64_t due = GetClock().NowMs() + elapseMs;
    for (Timer& timer : desktop.timers)
    {
        if (timer.threadId == self && timer.hwnd == hwnd && timer.id == id && (hwnd != nullptr || id != 0))
        {
            timer.elapseMs = elapseMs;
            timer.dueMs = due;
            timer.proc = proc;
            return hwnd != nullptr ? (id != 0 ? id : 1) : id;
        }
    }
    if (hwnd == nullptr)
    {
        id = desktop.nextThreadTimerId++;
    }
    desktop.timers.push_back(Timer{self, hwnd, id, elapseMs, due, proc});
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    Desktop& desktop = Desktop::Get();
    std::lock_guard<std::mutex> lock(desktop.Lock());
    const DWORD self = GetCurrentThreadId();
    auto it = std::find_if(desktop.timers.begin(), desktop.timers.end(),
                           [&](const Timer& t)
                           { return t.hwnd == hwnd && t.id == id && (hwnd != nullptr || t.threadId == self); });
    if (it == desktop.timers.end())
    {
        return FALSE;
    }
    desktop.timers.erase(it);
    return TRUE;
}

DWORD GetTickCount()
{
    return static_cast<DWORD>(GetClock().NowMs());
}

ULONGLONG GetTickCount64()
{
    return GetClock().NowMs();
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (count == nullptr)
    {
        return FALSE;
    }
    count->QuadPart = static_cast<LONGLONG>(GetClock().NowMs()) * 1000;
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (frequency == nullptr)
    {
        return FALSE;
    }
    frequency->QuadPart = 1000000; // the counter counts microseconds
    return TRUE;
}

void Sleep(DWORD ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
