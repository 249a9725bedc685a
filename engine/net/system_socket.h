// Vesk::System::Socket: owns one operating-system socket (IPv4 TCP or UDP). Every operation reports its outcome
// as a success flag or a byte count and keeps the reason of the last failure as a Vesk::IEnums::SocketError value;
// nothing is printed. A socket is used by one thread at a time; it takes no lock.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/enums_platform.h"
#include "engine/base/non_copyable.h"
#include "engine/base/string.h"
#include "engine/base/time.h"
#include "engine/base/types.h"
#include "engine/net/system_socket_address.h"

namespace Vesk::System
{
class Socket : public NonCopyable
{
public:
    // The values of Vesk::IEnums::SocketError, as GetError gives them.
    enum Error : SInt32
    {
        NONE = static_cast<SInt32>(IEnums::SocketError::NONE),
        NOT_CONNECTED = static_cast<SInt32>(IEnums::SocketError::NOT_CONNECTED),
        RESET_BY_PEER = static_cast<SInt32>(IEnums::SocketError::RESET_BY_PEER),
        SEND_FAILED = static_cast<SInt32>(IEnums::SocketError::SEND_FAILED),
        RECEIVE_FAILED = static_cast<SInt32>(IEnums::SocketError::RECEIVE_FAILED),
        WOULD_BLOCK = static_cast<SInt32>(IEnums::SocketError::WOULD_BLOCK),
        IN_PROGRESS = static_cast<SInt32>(IEnums::SocketError::IN_PROGRESS),
        FAILED = static_cast<SInt32>(IEnums::SocketError::FAILED),
    };
    // A buffer without storage is given this many bytes before a receive.
    static constexpr UInt64 kDefaultReceiveSize = 1500;

    Socket() = default;
    // Closes an open handle.
    virtual ~Socket();

    // A datagram socket for "udp", else a stream socket; the protocol number is looked up by name.
    Bool Create(const String& protocol);
    Bool Close();
    Bool Bind(const SocketAddress& address);
    Bool Listen(SInt32 backlog);
    Bool Accept(const Socket& listener);
    // A non-blocking connect that is under way counts as success (the error tells WOULD_BLOCK or IN_PROGRESS).
    Bool Connect(const SocketAddress& address);
    // Two connected TCP sockets over the loopback address: this one connected, the other accepted.
    Bool CreatePair(Socket& other);
    Bool SetBroadcast(Bool on);
    Bool SetKeepAlive(Bool on);
    Bool SetReuseAddress(Bool on);
    Bool SetNoDelay(Bool on);
    // Asks the system for send and receive buffers of the size (it may grant less, or twice as much).
    Bool SetBufferSizes(SInt32 bytes);
    Bool SetNonBlocking(Bool on);
    // True when the pending-error query fails or reports an error; false for a closed socket.
    Bool HasPendingError();

    Bool IsOpen() const { return mHandle >= 0; }
    Bool IsReadable() const { return mReadable; }
    Bool IsWritable() const { return mWritable; }
    const SocketAddress& GetAddress() const { return mAddress; }
    SInt32 GetError() const { return mError; }

    // One receive of at most the buffer's size (kDefaultReceiveSize for a buffer without storage); the buffer is
    // cut to the bytes received. A stream that the peer closed fails with RESET_BY_PEER, any failure closes the
    // socket and empties the buffer, except that a non-blocking socket with nothing to read fails with WOULD_BLOCK
    // and stays open. An empty datagram is received as an empty buffer; a datagram longer than the buffer is a
    // receive failure. A call that a handled signal interrupts is made again (so are sends and accepts).
    Bool Receive(Data& buffer);
    Bool ReceiveFrom(Data& buffer, SocketAddress& from);
    // As Receive, into caller-owned bytes: the count received (at least 1), or -1 on failure.
    SInt64 ReceiveInto(UInt8* bytes, UInt64 size);
    // One send of the bytes from the offset: the count sent (possibly fewer), 0 for an offset at or past the end,
    // -1 on failure.
    SInt64 Send(const ConstData& data, UInt64 offset);
    SInt64 SendTo(const ConstData& data, UInt64 offset, const SocketAddress& to);
    // One send of the two blocks one after the other (a frame's header and its payload) that never waits, for a
    // thread other than the one that drives the socket: the count sent, 0 when none could be. It records no
    // error and never closes the socket: the next ordinary send or receive finds the failure and reports it.
    SInt64 SendWithoutWaiting(const ConstData& first, const ConstData& second);
    // As SendWithoutWaiting, and while the system has no room for the rest, waits for room for at most the time
    // given in all and sends on: the count sent, fewer when the time ran out, the connection failed or a handled
    // signal came.
    SInt64 SendWaitingBriefly(const ConstData& first, const ConstData& second, UInt64 maxWaitNanoSeconds);

    // Waits until open sockets of the lists are readable or writable (an infinite time: without limit) and sets
    // their flags. The number of ready sockets, 0 on time-out, -1 when no list holds an open socket or the wait
    // fails (recorded on this socket). Every distinct open socket of the lists takes part, however many; a handled
    // signal does not end the wait.
    SInt32 Select(const Array<Socket*>& read, const Array<Socket*>& write, const Time& timeout);

private:
    // Guards: NOT_CONNECTED when closed / FAILED when open, otherwise the error is reset.
    Bool NeedsOpen();
    Bool NeedsClosed();
    // Records a failure from the system error read right after the call, closing the socket where it must.
    void SetError(SInt32 code, int systemError);
    void CloseHandle();
    Bool SetOption(int level, int option, Bool on);

    int mHandle = -1;
    Bool mDatagram = false;
    SocketAddress mAddress;
    SInt32 mError = NONE;
    Bool mReadable = false;
    Bool mWritable = false;
};
} // namespace Vesk::System
