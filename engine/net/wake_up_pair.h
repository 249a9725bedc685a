// The wake-up pair of a client or server thread: two connected loopback sockets. The thread always waits on the
// reading end; every post writes one byte into the writing end, so a post ends the thread's wait.
#pragma once

#include "engine/base/mutex.h"
#include "engine/base/shared_pointer.h"
#include "engine/net/socket.h"

namespace Vesk::Net
{
class WakeUpPair
{
public:
    WakeUpPair();
    // Closes both ends and connects them anew; false when that fails.
    Bool Create();
    // Any thread: writes one byte. False when the pair is not open.
    Bool Wake();
    // The receiver thread, once its reading end is readable: reads and discards the waiting bytes.
    void Drain();
    const SharedPointer<Socket>& GetReader() const { return mReader; }

private:
    SharedPointer<Socket> mWriter;
    SharedPointer<Socket> mReader;
    // Posting threads write one at a time.
    System::Mutex mWriteLock;
};
} // namespace Vesk::Net
