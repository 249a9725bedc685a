// The wake-up pair of a client or server thread: two connected loopback sockets. The thread always waits on the
// reading end; a post writes one byte into the writing end, so a post ends the thread's wait. While a byte is
// waiting unread, further posts write none: the thread drains its whole message queue after the wait that the
// byte ends, so it sees their messages all the same.
#pragma once

#include "engine/base/mutex.h"
#include "engine/base/shared_pointer.h"
#include "engine/net/socket.h"

#include <atomic>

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
    // A byte is written and not yet drained.
    std::atomic<Bool> mPending{false};
};
} // namespace Vesk::Net
