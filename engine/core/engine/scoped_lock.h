// Holds a mutex for the life of a scope, and the reverse: releases a held one for a scope and takes it again.
#pragma once

#include "engine/base/mutex.h"

namespace Vesk::Core
{
class ScopedLock
{
public:
    explicit ScopedLock(const System::Mutex& lock) : mLock(lock) { mLock.Lock(); }
    ~ScopedLock() { mLock.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    const System::Mutex& mLock;
};

class ScopedUnlock
{
public:
    explicit ScopedUnlock(const System::Mutex& lock) : mLock(lock) { mLock.Unlock(); }
    ~ScopedUnlock() { mLock.Lock(); }
    ScopedUnlock(const ScopedUnlock&) = delete;
    ScopedUnlock& operator=(const ScopedUnlock&) = delete;

private:
    const System::Mutex& mLock;
};
} // namespace Vesk::Core
