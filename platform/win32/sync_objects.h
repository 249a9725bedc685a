// Mutexes, events, threads and processes as waitable kernel objects.
#pragma once

#include "platform/win32/kernel_object.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace KesWin32
{

// A recursive mutex owned by a thread; a named one also holds a lock file so that other processes see it taken.
class MutexObject : public KernelObject
{
public:
    explicit MutexObject(std::string lockPath);
    ~MutexObject() override;
    DWORD Wait(DWORD timeoutMs) override;
    bool Release();

private:
    std::mutex mMutex;
    std::condition_variable mFree;
    DWORD mOwner = 0;
    int mCount = 0;
    int mLockFile = -1;
    std::string mLockPath;
};

class EventObject : public KernelObject
{
public:
    EventObject(bool manualReset, bool signalled) : mManualReset(manualReset), mSignalled(signalled) {}
    DWORD Wait(DWORD timeoutMs) override;
    void Set();
    void Reset();

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mManualReset;
    bool mSignalled;
};

// The end of a thread or process: signalled once, with an exit code.
class ExitObject : public KernelObject
{
public:
    DWORD Wait(DWORD timeoutMs) override;
    void Finish(DWORD exitCode);
    DWORD ExitCode();
    bool Ended();

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mEnded = false;
    DWORD mExitCode = 259; // still active
};

class ThreadObject : public ExitObject
{
public:
    DWORD id = 0;
    int priority = 0;
    std::mutex startMutex;
    std::condition_variable resumed;
    bool suspended = false;
};

class ProcessObject : public ExitObject
{
public:
    int pid = 0;
};

// GetExitCodeThread and GetExitCodeProcess, for handles of type T: FALSE, with ERROR_INVALID_HANDLE, for another
// handle or no place for the code.
template <class T> BOOL GetExitCodeOf(HANDLE handle, LPDWORD exitCode)
{
    auto object = HandleAs<T>(handle);
    if (object == nullptr || exitCode == nullptr)
    {
        NoteInvalidHandle();
        return FALSE;
    }
    *exitCode = object->ExitCode();
    return TRUE;
}

// Waits on a condition variable until `deadline`, or for ever with INFINITE.
template <class Lock, class Predicate>
bool WaitUntil(std::condition_variable& cv, Lock& lock, DWORD timeoutMs, Predicate ready)
{
    if (timeoutMs == 0xFFFFFFFFu)
    {
        cv.wait(lock, ready);
        return true;
    }
    return cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

} // namespace KesWin32
