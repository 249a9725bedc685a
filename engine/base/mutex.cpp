#include "engine/base/mutex.h"

namespace Vesk::System
{
Bool Mutex::Lock() const
{
    mLock.lock();
    return true;
}

Bool Mutex::Unlock() const
{
    mLock.unlock();
    return true;
}
} // namespace Vesk::System
