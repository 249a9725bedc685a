#include "engine/net/wake_up_pair.h"

#include "engine/base/scoped_lock.h"

namespace Vesk::Net
{
WakeUpPair::WakeUpPair() : mWriter(new Socket()), mReader(new Socket()) {}

Bool WakeUpPair::Create()
{
    System::ScopedLock lock(mWriteLock);
    mWriter->Close();
    mReader->Close();
    mPending.store(false);
    return mWriter->CreatePair(SharedPointer<ISocket>(mReader));
}

Bool WakeUpPair::Wake()
{
    static const UInt8 zero = 0;
    if (mPending.exchange(true))
    {
        return true;
    }
    System::ScopedLock lock(mWriteLock);
    return mWriter->GetSystemSocket().IsOpen() && mWriter->SendData(ConstData(&zero, 1));
}

void WakeUpPair::Drain()
{
    Data bytes;
    mReader->Receive(bytes);
    // Cleared only after the read: a byte is written only where the flag turns from clear to set, so clearing
    // first could let the read swallow the byte of a post that set it again, and later posts would wait for a
    // byte that never comes. The exchange also makes every post that found the flag set visible to the draining
    // of the queue that follows.
    mPending.exchange(false);
}
} // namespace Vesk::Net
