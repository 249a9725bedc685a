// The engine's thread base: a named OS thread whose body is the virtual Run, with a running flag that the body
// polls. The logic and loader threads derive from it; nothing else in the engine creates threads of its own.
//
// The running flag is written by the owner (Start, Stop, destructor) and by the thread itself (entry and exit)
// and read by the body on another thread, so it is atomic. A derived class whose body uses its own members must
// Join in its own destructor: the base destructor runs after those members are gone.
#pragma once

#include "engine/base/non_copyable.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

#include <atomic>
#include <thread>

namespace Vesk::System
{
class Thread : public NonCopyable
{
public:
    explicit Thread(const String& name);
    // Clears the running flag and waits without limit for a thread that was started and not joined.
    virtual ~Thread();

    // False when the thread was started already (and not joined). Otherwise sets the running flag and creates
    // the OS thread; returns the running flag, which is false when creation failed or the body already ended.
    virtual Bool Start();
    // Only clears the running flag: the body ends its loop at its next check. The owner wakes a waiting body.
    virtual Bool Stop();
    // Waits without limit for the thread to end and forgets it; nothing when it was never started.
    virtual Bool Join();
    // Called by bodies at the end of each loop pass; nothing to do on this platform.
    virtual void LoopHook() {}
    virtual Bool Run() = 0;

    const String& GetName() const { return mName; }
    // The OS id of the thread, stored by the thread itself before Run begins; 0 before that.
    UInt64 GetThreadId() const { return mThreadId.load(); }
    Bool IsRunning() const { return mRunning.load(); }

    static UInt64 GetCurrentThreadId();
    // 0 lowest, 2 highest, any other value normal. Returns whether the OS accepted the priority; raising it
    // needs a privilege that an ordinary user may not have.
    static Bool SetCurrentPriority(SInt32 priority);

protected:
    void SetRunning(Bool running) { mRunning.store(running); }

private:
    void Entry();

    std::atomic<Bool> mRunning{false};
    String mName;
    std::atomic<UInt64> mThreadId{0};
    std::thread mHandle;
};
} // namespace Vesk::System
