// Handles, mutexes, events, threads and waits.
#include "platform/win32/runtime_folder.h"
#include "platform/win32/sync_objects.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace KesWin32;

namespace
{
std::atomic<DWORD> gNextThreadId{1000};
thread_local DWORD tThreadId = 0;

std::mutex gNamedMutex;
std::map<std::string, std::weak_ptr<MutexObject>>& NamedMutexes()
{
    static auto* names = new std::map<std::string, std::weak_ptr<MutexObject>>();
    return *names;
}

#define KES_CURRENT_THREAD_HANDLE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2)))

// SetEvent and ResetEvent: `change` applied to the event behind `handle`.
BOOL ChangeEvent(HANDLE handle, void (EventObject::*change)())
{
    auto event = ValidHandleAs<EventObject>(handle);
    if (event == nullptr)
    {
        return FALSE;
    }
    ((*event).*change)();
    return TRUE;
}
} // namespace

namespace KesWin32
{
MutexObject::MutexObject(std::string lockPath) : mLockPath(std::move(lockPath))
{
    if (!mLockPath.empty())
    {
        mLockFile = open(mLockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
}

MutexObject::~MutexObject()
{
    if (mLockFile >= 0)
    {
        close(mLockFile); // also drops the lock
    }
}

DWORD MutexObject::Wait(DWORD timeoutMs)
{
    const DWORD self = GetCurrentThreadId();
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mMutex);
    if (mOwner == self)
    {
        ++mCount;
        return WAIT_OBJECT_0;
    }
    if (!WaitUntil(mFree, lock, timeoutMs, [&] { return mOwner == 0; }))
    {
        return WAIT_TIMEOUT;
    }
    if (mLockFile >= 0)
    {
        // Another process may hold the lock file; flock has no time-out, so it is tried until the time is up.
        mOwner = self;
        lock.unlock();
        for (;;)
        {
            if (flock(mLockFile, LOCK_EX | LOCK_NB) == 0)
            {
                break;
            }
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            if (errno != EWOULDBLOCK && errno != EINTR)
            {
                lock.lock();
                mOwner = 0;
                mFree.notify_one();
                return WAIT_FAILED;
            }
            if (timeoutMs != INFINITE && waited.count() >= static_cast<long long>(timeoutMs))
            {
                lock.lock();
                mOwner = 0;
                mFree.notify_one();
                return WAIT_TIMEOUT;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        lock.lock();
    }
    mOwner = self;
    mCount = 1;
    return WAIT_OBJECT_0;
}

bool MutexObject::Release()
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mOwner != GetCurrentThreadId() || mCount == 0)
    {
        return false;
    }
    if (--mCount == 0)
    {
        if (mLockFile >= 0)
        {
            flock(mLockFile, LOCK_UN);
        }
        mOwner = 0;
        mFree.notify_one();
    }
    return true;
}

DWORD EventObject::Wait(DWORD timeoutMs)
{
    std::unique_lock<std::mutex> lock(mMutex);
    if (!WaitUntil(mChanged, lock, timeoutMs, [&] { return mSignalled; }))
    {
        return WAIT_TIMEOUT;
    }
    if (!mManualReset)
    {
        mSignalled = false;
    }
    return WAIT_OBJECT_0;
}

void EventObject::Set()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSignalled = true;
    mChanged.notify_all();
}

void EventObject::Reset()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSignalled = false;
}

DWORD ExitObject::Wait(DWORD timeoutMs)
{
    std::unique_lock<std::mutex> lock(mMutex);
    return WaitUntil(mChanged, lock, timeoutMs, [&] { return mEnded; }) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

void ExitObject::Finish(DWORD exitCode)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mEnded)
    {
        mEnded = true;
        mExitCode = exitCode;
        mChanged.notify_all();
    }
}

DWORD ExitObject::ExitCode()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mExitCode;
}

bool ExitObject::Ended()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mEnded;
}
} // namespace KesWin32

BOOL CloseHandle(HANDLE handle)
{
    if (handle == GetCurrentProcess() || handle == KES_CURRENT_THREAD_HANDLE)
    {
        return TRUE;
    }
    if (!RemoveHandle(handle))
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs)
{
    auto object = GetHandleObject(handle);
    if (object == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    const DWORD result = object->Wait(timeoutMs);
    if (result == WAIT_FAILED)
    {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return result;
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD timeoutMs)
{
    if (count == 0 || handles == nullptr || count > 64)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<KernelObject>> objects;
    for (DWORD i = 0; i < count; ++i)
    {
        objects.push_back(GetHandleObject(handles[i]));
        if (objects.back() == nullptr)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    // Rare in the calling code; a short poll keeps it simple.
    const auto start = std::chrono::steady_clock::now();
    std::vector<bool> done(count, false);
    for (;;)
    {
        bool all = true;
        for (DWORD i = 0; i < count; ++i)
        {
            if (!done[i] && objects[i]->Wait(0) == WAIT_OBJECT_0)
            {
                done[i] = true;
                if (!waitAll)
                {
                    return WAIT_OBJECT_0 + i;
                }
            }
            all = all && done[i];
        }
        if (all)
        {
            return WAIT_OBJECT_0;
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (timeoutMs != INFINITE && waited >= static_cast<long long>(timeoutMs))
        {
            return WAIT_TIMEOUT;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name)
{
    std::shared_ptr<MutexObject> mutex;
    bool existed = false;
    if (name != nullptr && *name != '\0')
    {
        std::lock_guard<std::mutex> lock(gNamedMutex);
        mutex = NamedMutexes()[name].lock();
        existed = mutex != nullptr;
        if (!existed)
        {
            const std::string folder = RuntimeFolder::Path();
            if (folder.empty())
            {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
            mutex = std::make_shared<MutexObject>(folder + "/mutex-" + RuntimeFolder::EncodeName(name) + ".lock");
            NamedMutexes()[name] = mutex;
        }
    }
    else
    {
        mutex = std::make_shared<MutexObject>(std::string());
    }
    if (initialOwner && !existed)
    {
        mutex->Wait(0); // a lock held by another process leaves the mutex unowned, as the caller then checks
    }
    HANDLE handle = AddHandle(mutex);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

HANDLE OpenMutexA(DWORD, BOOL, LPCSTR name)
{
    if (name == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(gNamedMutex);
    auto mutex = NamedMutexes()[name].lock();
    if (mutex == nullptr)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return AddHandle(mutex);
}

BOOL ReleaseMutex(HANDLE handle)
{
    auto mutex = ValidHandleAs<MutexObject>(handle);
    if (mutex == nullptr)
    {
        return FALSE;
    }
    if (!mutex->Release())
    {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    return TRUE;
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR)
{
    return AddHandle(std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE handle)
{
    return ChangeEvent(handle, &EventObject::Set);
}

BOOL ResetEvent(HANDLE handle)
{
    return ChangeEvent(handle, &EventObject::Reset);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags,
                    LPDWORD threadId)
{
    if (start == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<ThreadObject>();
    thread->id = gNextThreadId++;
    thread->suspended = (flags & CREATE_SUSPENDED) != 0;
    if (threadId != nullptr)
    {
        *threadId = thread->id;
    }
    HANDLE handle = AddHandle(thread);
    try
    {
        std::thread(
            [thread, start, param]
            {
                tThreadId = thread->id;
                {
                    std::unique_lock<std::mutex> lock(thread->startMutex);
                    thread->resumed.wait(lock, [&] { return !thread->suspended; });
                }
                thread->Finish(start(param));
            })
            .detach();
    }
    catch (const std::system_error&)
    {
        RemoveHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return handle;
}

DWORD ResumeThread(HANDLE handle)
{
    auto thread = ValidHandleAs<ThreadObject>(handle);
    if (thread == nullptr)
    {
        return static_cast<DWORD>(-1);
    }
    std::lock_guard<std::mutex> lock(thread->startMutex);
    const DWORD previous = thread->suspended ? 1 : 0;
    thread->suspended = false;
    thread->resumed.notify_all();
    return previous;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode)
{
    return GetExitCodeOf<ThreadObject>(handle, exitCode);
}

BOOL TerminateThread(HANDLE handle, DWORD exitCode)
{
    auto thread = ValidHandleAs<ThreadObject>(handle);
    if (thread == nullptr)
    {
        return FALSE;
    }
    thread->Finish(exitCode);
    return TRUE;
}

BOOL SetThreadPriority(HANDLE handle, int priority)
{
    // Priorities are remembered only: scheduling stays the system's.
    if (handle == KES_CURRENT_THREAD_HANDLE)
    {
        return TRUE;
    }
    auto thread = ValidHandleAs<ThreadObject>(handle);
    if (thread == nullptr)
    {
        return FALSE;
    }
    thread->priority = priority;
    return TRUE;
}

int GetThreadPriority(HANDLE handle)
{
    auto thread = HandleAs<ThreadObject>(handle);
    return thread != nullptr ? thread->priority : THREAD_PRIORITY_NORMAL;
}

HANDLE GetCurrentThread()
{
    return KES_CURRENT_THREAD_HANDLE;
}

DWORD GetCurrentThreadId()
{
    if (tThreadId == 0)
    {
        tThreadId = gNextThreadId++;
    }
    return tThreadId;
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

HANDLE GetCurrentProcess()
{
    return INVALID_HANDLE_VALUE;
}

LONG InterlockedIncrement(LONG volatile* value)
{
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedDecrement(LONG volatile* value)
{
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedExchange(LONG volatile* target, LONG value)
{
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand)
{
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
