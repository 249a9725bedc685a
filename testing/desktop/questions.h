// The headless desktop's questions and clock as tests meet them: modal questions take their answers from queues
// (filled with CAfxQuestions::Get().Push...), and what was asked is recorded; the window layer's timers run on a
// clock the test moves.
#pragma once

#include "platform/win32/win_timer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport
{
// Empties every answer queue and forgets the records of questions asked earlier, so that a test starts clean.
void ResetQuestions();

// The texts of the message boxes shown since the last call, oldest first.
std::vector<std::string> TakeMessageBoxTexts();

// A virtual clock installed in the window layer for the life of the object; the system clock comes back after.
class ScopedDesktopClock
{
public:
    explicit ScopedDesktopClock(std::uint64_t startMs = 0);
    ~ScopedDesktopClock();
    ScopedDesktopClock(const ScopedDesktopClock&) = delete;
    ScopedDesktopClock& operator=(const ScopedDesktopClock&) = delete;

    void Advance(std::uint64_t ms) { mClock.Advance(ms); }
    KesWin32::VirtualClock& Get() { return mClock; }

private:
    KesWin32::VirtualClock mClock;
};
} // namespace TestSupport
