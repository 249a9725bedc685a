#include "engine/base/thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace Vesk::System
{
namespace
{
// Niceness for the three priorities the engine asks for; Linux names at most 15 characters of a thread.
constexpr int kLowestNiceness = 10;
constexpr int kHighestNiceness = -10;
constexpr int kNormalNiceness = 0;
constexpr UInt64 kMaxOsNameLength = 15;
} // namespace

Thread::Thread(const String& name) : mName(name) {}

Thread::~Thread()
{
    if (mHandle.joinable())
    {
        mRunning.store(false);
        mHandle.join();
    }
}

Bool Thread::Start()
{
    if (mHandle.joinable())
    {
        return false;
    }
    mRunning.store(true);
    try
    {
        mHandle = std::thread([this] { Entry(); });
    }
    catch (const std::system_error&)
    {
        mRunning.store(false);
        return false;
    }
    return mRunning.load();
}

Bool Thread::Stop()
{
    mRunning.store(false);
    return true;
}

Bool Thread::Join()
{
    if (mHandle.joinable())
    {
        mHandle.join();
    }
    return true;
}

void Thread::Entry()
{
    mThreadId.store(GetCurrentThreadId());
    Char osName[kMaxOsNameLength + 1] = {};
    const UInt64 length = UInt64(mName.GetLength()) < kMaxOsNameLength ? UInt64(mName.GetLength()) : kMaxOsNameLength;
    for (UInt64 i = 0; i < length; ++i)
    {
        osName[i] = mName.Begin()[i];
    }
    pthread_setname_np(pthread_self(), osName);
    Run();
    mRunning.store(false);
}

UInt64 Thread::GetCurrentThreadId()
{
    return UInt64(syscall(SYS_gettid));
}

Bool Thread::SetCurrentPriority(SInt32 priority)
{
    int niceness = kNormalNiceness;
    if (priority == 0)
    {
        niceness = kLowestNiceness;
    }
    else if (priority == 2)
    {
        niceness = kHighestNiceness;
    }
    // On Linux the niceness of a thread id applies to that thread alone.
    return setpriority(PRIO_PROCESS, id_t(GetCurrentThreadId()), niceness) == 0;
}
} // namespace Vesk::System
