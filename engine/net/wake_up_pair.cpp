#include "engine/net/wake_up_pair.h"

#include "engine/net/scoped_lock.h"

namespace Vesk::Net
{
WakeUpPair::WakeUpPair() : mWriter(new Socket()), mReader(new Socket()) {}

Bool WakeUpPair::Create()
{
    ScopedLock lock(mWriteLock);
    mWriter->Close();
    mReader->Close();
    return mWriter->CreatePair(SharedPointer<ISocket>(mReader));
}

Bool WakeUpPair::Wake()
{
    static const UInt8 zero = 0;
    ScopedLock lock(mWriteLock);
    return mWriter->GetSystemSocket().IsOpen() && mWriter->SendData(ConstData(&zero, 1));
}

void WakeUpPair::Drain()
{
    Data bytes;
    mReader->Receive(bytes);
}
} // namespace Vesk::Net
