// Vesk::Net::Socket: the engine-level socket (see ISocket), with the frame-level operations that the client and
// server threads use: receiving identification and data packets through a frame accumulator, sending a queued
// frame piece by piece, and reporting transfer progress as a status packet.
//
// One thread drives a socket. Other threads only read its status (GetStatusPacket, IsConnected, IsConnecting)
// and queue frames (QueueFrame); the lock keeps the counters, the accumulator's sizes and the peer address
// consistent for them and is never held during a system call. The send lock keeps the frames waiting to be sent;
// once AllowDirectSend has been called, a queuing thread may send on the system socket itself, so the driving
// thread then holds the send lock around every call that may close the system socket (reads, sends, Close).
// Both locks are only ever taken in that order: the send lock first.
//
// A peer that breaks the frame format (a header with a wrong tag or version, a length of 0 or above
// FrameLayout::kMaxPayloadSize) or closes the connection inside a frame is reported with one error line, and the
// connection is closed.
#pragma once

#include "engine/base/array.h"
#include "engine/base/mutex.h"
#include "engine/net/i_socket.h"
#include "engine/net/i_socket_packet.h"
#include "engine/net/packet_pool.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_data.h"
#include "engine/net/system_socket.h"

#include <atomic>

namespace Vesk::Net
{
class SocketPacket;

class Socket : public ISocket
{
public:
    Socket() = default;
    ~Socket() override;

    // Under the lock: status readers on other threads copy the name and id.
    void SetName(const String& name) override;
    const String& GetName() const override { return mName; }
    void SetId(const String& id) override;
    const String& GetId() const override { return mId; }
    Bool ConnectTcp(SharedPointer<ISocketAddress> address) override;
    Bool ConnectTcpNonBlocking(SharedPointer<ISocketAddress> address) override;
    Bool FinishConnect() override;
    Bool ConnectUdp(SharedPointer<ISocketAddress> address) override;
    Bool ListenTcp(SharedPointer<ISocketAddress> address, SInt32 backlog) override;
    Bool BindUdp(SharedPointer<ISocketAddress> address) override;
    Bool OpenUdpBroadcast() override;
    Bool Close() override;
    Bool IsConnected() const override { return mConnected.load(); }
    Bool IsConnecting() const override { return mConnecting.load(); }
    Bool Accept(SharedPointer<ISocket> listener) override;
    Bool AcceptNonBlocking(SharedPointer<ISocket> listener) override;
    Bool CreatePair(SharedPointer<ISocket> other) override;
    SInt32 Select(const Array<SharedPointer<ISocket>>& read, const Array<SharedPointer<ISocket>>& write,
                  Double timeout) override;
    Bool IsReadable() const override { return mSystemSocket.IsReadable(); }
    Bool IsWritable() const override { return mSystemSocket.IsWritable(); }
    Bool Receive(Data& buffer) override;
    SInt64 Send(const ConstData& data, UInt64 offset) override;
    Bool SendData(const ConstData& data) override;
    Bool ReceiveFrom(Data& buffer, SharedPointer<ISocketAddress> from) override;
    SInt64 SendTo(const ConstData& data, UInt64 offset, SharedPointer<ISocketAddress> to) override;
    Bool SendDataTo(const ConstData& data, SharedPointer<ISocketAddress> to) override;
    const System::Socket& GetSystemSocket() const override { return mSystemSocket; }
    System::Socket& GetSystemSocket() override { return mSystemSocket; }

    // A new packet with the peer's address, the name and id, and the four counters of the transfers.
    SharedPointer<ISocketPacket> GetStatusPacket() const;
    // Takes over the block of `count` whole frames one after another (the argument is left empty) as the bytes that
    // SendPending sends, in place of any waiting; the status counts their payloads.
    Bool SetSendData(Data& frames, UInt32 count = 1);
    Bool HasSendData() const;
    // One send of what waits to be sent; false when nothing is waiting or the send fails.
    Bool SendPending();
    // From any thread: puts the frame of the payload behind the bytes that wait to be sent. With nothing waiting,
    // a payload of kMinDirectSendSize or more on a socket that allows it is sent at once, straight from the
    // caller's bytes, on the caller's thread: while the system has no room for the rest, the call waits for room
    // for up to kMaxDirectSendWait in all, and only the part the system did not take by then waits (so a long
    // payload is not copied while the receiver keeps up, nor does a payload outrun the receiver by more than the
    // system's buffers). `waiting` tells whether bytes now wait for SendPending. False, with nothing queued, for a
    // socket that is not connected, an empty payload or one above kMaxPayloadSize, or when kMaxWaitingFrames frames
    // wait already.
    Bool QueueFrame(const ConstData& payload, Bool& waiting);
    // Lets QueueFrame send on the caller's thread until the socket closes or opens again: for a connected socket
    // whose own first frames (an identification) are out. An accepted socket allows it from the start.
    void AllowDirectSend();

    // Shorter frames wait to travel joined with the others that queue up behind them, in one send.
    static constexpr UInt64 kMinDirectSendSize = 16u << 10;
    // The longest a long frame's sending waits in all for the system to take the rest of it (nanoseconds).
    static constexpr UInt64 kMaxDirectSendWait = 2000000;
    // As many as the receiver thread's message queue used to hold: a sender that outpaces the connection is
    // refused rather than let the waiting bytes grow without bound.
    static constexpr UInt32 kMaxWaitingFrames = 1000;
    // One datagram, read as one whole frame; an identification packet (owned by the caller) or null. An
    // announcement of the any-address names the address the datagram came from in its place; one that names
    // another address than the one it came from gives null.
    ISocketPacket* ReceiveIdentifyPacketFrom();
    // One stream read; the identification packet once a frame completes, null otherwise or when the frame is not
    // an identification.
    ISocketPacket* ReceiveIdentifyPacket();
    // One stream read; the data packet once a frame completes, else null.
    SocketPacket* ReceiveDataPacket();
    // One stream read of what has arrived; the data packets it completes (owned by the caller) are added in order.
    // False when nothing was read (a non-blocking socket with nothing waiting keeps its connection and the frame
    // under way), the connection ended or the peer broke the frame format.
    Bool ReceiveDataPackets(Array<SharedPointer<SocketPacket>>& packets);

private:
    // The longest datagram that IPv4 carries.
    static constexpr UInt64 kMaxDatagramSize = 65536;
    // What one read of headers and short frames takes at most.
    static constexpr UInt32 kStagingSize = 64u << 10;

    // How a socket is opened. Every option asked for must take, except that address reuse is only tried unless
    // required and no-delay is only tried.
    struct OpenOptions
    {
        const char* mProtocol = "tcp";
        Bool mRequireReuse = false;
        Bool mKeepAlive = false;
        Bool mNonBlocking = false;
        Bool mNoDelay = false;
        Bool mBroadcast = false;
    };
    // What an opened socket does with its address.
    enum class Attach
    {
        CONNECT,
        BIND,
        LISTEN,
    };

    // The resolved system address, or null for an empty pointer or a host name that failed to resolve.
    static const System::SocketAddress* Resolve(const SharedPointer<ISocketAddress>& address);
    Bool Open(const OpenOptions& options);
    // Opens a socket and attaches it to the address (the backlog serves LISTEN); a non-blocking socket is then
    // connecting, any other connected.
    Bool OpenAt(const SharedPointer<ISocketAddress>& address, const OpenOptions& options, Attach attach,
                SInt32 backlog = 0);
    Bool AttachTo(const System::SocketAddress& address, Attach attach, SInt32 backlog);
    Bool FailOpen();
    Bool AcceptFrom(const SharedPointer<ISocket>& listener, Bool nonBlocking);
    // Passes a transfer's result through once the connection state has been read again after it.
    template <class Result> Result Refreshed(Result result)
    {
        RefreshConnected();
        return result;
    }
    void RefreshConnected();
    // Forgets the half-received frame and the frame being sent.
    void DropTransfers();
    void UpdatePeerAddress();
    // One stream read into the accumulator; false when the read failed or the peer broke the frame format.
    Bool ReadFrame();
    // One stream read; true once it completes a frame, which the caller then takes under the lock.
    Bool ReadWholeFrame();
    // The end of a read that gave no bytes (false): would-block keeps everything, anything else drops the frame
    // under way, with a line when one had begun.
    Bool ReadFailed();
    // A peer that broke the frame format: one line, the connection closed (false).
    Bool RejectFrame();
    // The completed frame as a data packet (owned by the caller); the accumulator starts the next frame.
    SocketPacket* TakeDataPacketLocked();
    // The same, shared, from the connection's packet pool.
    SharedPointer<SocketPacket> TakeSharedDataPacketLocked();
    const SocketAddress& PacketAddressLocked();
    void FillDataPacketLocked(SocketPacket& packet);
    Bool BlockingSend(const ConstData& data, const System::SocketAddress* to);
    // Under the send lock: appends bytes to those waiting, moving or growing the block as needed.
    void AppendToSendLocked(const UInt8* bytes, UInt64 size);
    // Under the send lock: the payload counters from the bytes of the waiting run that are out (with a payload of
    // that many bytes just queued, the first of a new run when told), and the frames that are wholly out taken off
    // the waiting ones.
    void UpdateSentLocked(UInt64 queuedPayload = 0, Bool newRun = false);
    // Under the send lock: forgets the run (nothing waits).
    void ResetSendRunLocked();

    String mName;
    String mId;
    System::Socket mSystemSocket;
    std::atomic<Bool> mConnected{false};
    std::atomic<Bool> mConnecting{false};
    System::Mutex mLock;
    // Under the send lock: the bytes from mSendPosition to mSendEnd of the block wait to be sent; they are the rest
    // of the run of mSendRunSize bytes queued since nothing last waited; mFrameEnds holds where in the run each
    // frame that is not wholly out ends, from mFirstWaitingFrame on.
    System::Mutex mSendLock;
    Data mSendBuffer;
    UInt64 mSendPosition = 0;
    UInt64 mSendEnd = 0;
    UInt64 mSendRunSize = 0;
    Array<UInt64> mFrameEnds;
    SInt32 mFirstWaitingFrame = 0;
    Bool mDirectSend = false;
    // Under the lock: the payload bytes of the waiting run, and how many of them are out.
    UInt64 mBytesToSend = 0;
    UInt64 mBytesSent = 0;
    SocketData mAccumulator;
    // The receiver thread's own: where ReceiveDataPackets reads to.
    Data mStaging;
    // A copy of the system socket's address for status readers on other threads.
    System::SocketAddress mPeerAddress;
    // The peer's address as the data packets carry it, its text written once rather than per packet; under the
    // lock, brought up to date from mPeerAddress when that has changed (PacketAddressLocked).
    SocketAddress mPacketAddress;
    Bool mPacketAddressSet = false;
    // The receiver thread's: the data packets of ReceiveDataPackets come from here and return when let go.
    PacketPool mPacketPool;
};
} // namespace Vesk::Net
