// Holds an engine mutex for the life of a block, so that every exit path releases it.
#pragma once

#include "engine/base/mutex.h"

namespace Vesk::Net
{
class ScopedLock
{
public:
    explicit ScopedLock(const System::Mutex& mutex) : mMutex(mutex) { mMutex.Lock(); }
    ~ScopedLock() { mMutex.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    const System::Mutex& mMutex;
};
} // namespace Vesk::Net
