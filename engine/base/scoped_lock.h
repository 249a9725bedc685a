// Holds an engine mutex for the life of a scope, so that every exit path releases it, and the reverse: releases a
// held one for a scope and takes it again.
#pragma once

#include "engine/base/mutex.h"

namespace Vesk::System
{
class ScopedLock
{
public:
    explicit ScopedLock(const Mutex& mutex) : mMutex(mutex) { mMutex.Lock(); }
    ~ScopedLock() { mMutex.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    const Mutex& mMutex;
};

class ScopedUnlock
{
public:
    explicit ScopedUnlock(const Mutex& mutex) : mMutex(mutex) { mMutex.Unlock(); }
    ~ScopedUnlock() { mMutex.Lock(); }
    ScopedUnlock(const ScopedUnlock&) = delete;
    ScopedUnlock& operator=(const ScopedUnlock&) = delete;

private:
    const Mutex& mMutex;
};
} // namespace Vesk::System
