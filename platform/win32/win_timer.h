// Timers and tick counts on an injectable clock.
//
// All timing of the layer (SetTimer, GetTickCount, message times, wait time-outs of the queue) reads one process-wide
// clock. It is the monotonic system clock unless a test or the desktop driver installs another one, typically a
// VirtualClock that tests advance by hand. A due timer produces one WM_TIMER when its thread's queue is otherwise
// empty; it is due again one period after that message was taken, so a long pause yields one message, not a burst.
#pragma once

#include "platform/win32/win_types.h"

#include <atomic>
#include <cstdint>

using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);

#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
DWORD GetTickCount();
ULONGLONG GetTickCount64();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
void Sleep(DWORD ms);

namespace KesWin32
{
// A source of monotonic milliseconds.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual std::uint64_t NowMs() const = 0;
};

// A clock that moves only when told to. Advancing it wakes every thread that waits in GetMessage, so due timers are
// delivered without any real waiting.
class VirtualClock : public IClock
{
public:
    explicit VirtualClock(std::uint64_t startMs = 0) : mNowMs(startMs) {}
    std::uint64_t NowMs() const override { return mNowMs.load(); }
    void Advance(std::uint64_t ms);
    void Set(std::uint64_t ms);

private:
    std::atomic<std::uint64_t> mNowMs;
};

// Installs the clock of the layer (not owned; it must outlive its use). Null restores the system clock.
void SetClock(IClock* clock);

// Long operations of the UI thread that read the clock in a loop (a playing movie) call BusyTurn once per turn,
// after pumping their messages. On the system clock time passes by itself and the call does nothing; on a virtual
// clock nothing would ever change, so the headless desktop (its script, a test) installs a hook that lets time pass
// and the person act. Null removes the hook.
using BusyTurnHook = void (*)(void* context);
void SetBusyTurnHook(BusyTurnHook hook, void* context);
void BusyTurn();
IClock& GetClock();
} // namespace KesWin32
