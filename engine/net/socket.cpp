#include "engine/net/socket.h"

#include "engine/base/error_output.h"
#include "engine/base/scoped_lock.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_packet.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Net
{
namespace
{
System::Time ToTime(Double seconds)
{
    return seconds >= 0.0 ? System::Time(seconds) : System::Time::GetInfinite();
}

// The block of waiting bytes starts at this size and is kept between runs up to the larger one.
constexpr UInt64 kMinSendBlock = 64u << 10;
constexpr UInt64 kMaxKeptSendBlock = 4u << 20;
} // namespace

Socket::~Socket()
{
    Close();
}

void Socket::SetName(const String& name)
{
    System::ScopedLock lock(mLock);
    mName = name;
}

void Socket::SetId(const String& id)
{
    System::ScopedLock lock(mLock);
    mId = id;
}

const System::SocketAddress* Socket::Resolve(const SharedPointer<ISocketAddress>& address)
{
    if (address.IsNull())
    {
        return nullptr;
    }
    const System::SocketAddress& resolved = address->GetSystemAddress();
    const SocketAddress* own = dynamic_cast<const SocketAddress*>(address.Get());
    return own != nullptr && own->HasResolveFailed() ? nullptr : &resolved;
}

Bool Socket::FailOpen()
{
    {
        System::ScopedLock sendLock(mSendLock);
        mSystemSocket.Close();
    }
    RefreshConnected();
    return false;
}

Bool Socket::Open(const OpenOptions& options)
{
    {
        System::ScopedLock sendLock(mSendLock);
        if (!mSystemSocket.Create(String(options.mProtocol)))
        {
            return false;
        }
    }
    DropTransfers();
    const Bool reused = mSystemSocket.SetReuseAddress(true);
    if (options.mRequireReuse && !reused)
    {
        return FailOpen();
    }
    if ((options.mKeepAlive && !mSystemSocket.SetKeepAlive(true)) ||
        (options.mNonBlocking && !mSystemSocket.SetNonBlocking(true)) ||
        (options.mBroadcast && !mSystemSocket.SetBroadcast(true)))
    {
        return FailOpen();
    }
    if (options.mNoDelay)
    {
        mSystemSocket.SetNoDelay(true);
    }
    return true;
}

Bool Socket::AttachTo(const System::SocketAddress& address, Attach attach, SInt32 backlog)
{
    switch (attach)
    {
    case Attach::CONNECT:
        return mSystemSocket.Connect(address);
    case Attach::BIND:
        return mSystemSocket.Bind(address);
    case Attach::LISTEN:
        return mSystemSocket.Bind(address) && mSystemSocket.Listen(backlog);
    }
    return false;
}

Bool Socket::OpenAt(const SharedPointer<ISocketAddress>& address, const OpenOptions& options, Attach attach,
                    SInt32 backlog)
{
    const System::SocketAddress* target = Resolve(address);
    if (target == nullptr || !Open(options))
    {
        return false;
    }
    if (!AttachTo(*target, attach, backlog))
    {
        return FailOpen();
    }
    UpdatePeerAddress();
    (options.mNonBlocking ? mConnecting : mConnected).store(true);
    return true;
}

void Socket::RefreshConnected()
{
    mConnected.store(mSystemSocket.IsOpen());
}

// What was half received or half sent belongs to one connection only, never to the next one: a connection closed
// by a failure (the peer gone in the middle of a frame) leaves both behind until the socket opens again.
void Socket::DropTransfers()
{
    System::ScopedLock sendLock(mSendLock);
    mSendBuffer.Release();
    ResetSendRunLocked();
    mDirectSend = false;
    System::ScopedLock lock(mLock);
    mAccumulator.Reset();
}

void Socket::UpdatePeerAddress()
{
    System::ScopedLock lock(mLock);
    mPeerAddress = mSystemSocket.GetAddress();
}

Bool Socket::ConnectTcp(SharedPointer<ISocketAddress> address)
{
    return OpenAt(address, {.mRequireReuse = true, .mKeepAlive = true, .mNoDelay = true}, Attach::CONNECT);
}

Bool Socket::ConnectTcpNonBlocking(SharedPointer<ISocketAddress> address)
{
    return !mConnecting.load() &&
           OpenAt(address, {.mRequireReuse = true, .mKeepAlive = true, .mNonBlocking = true, .mNoDelay = true},
                  Attach::CONNECT);
}

Bool Socket::FinishConnect()
{
    if (!mConnecting.load())
    {
        return false;
    }
    mConnecting.store(false);
    if (mSystemSocket.HasPendingError())
    {
        return FailOpen();
    }
    RefreshConnected();
    return mConnected.load();
}

Bool Socket::ConnectUdp(SharedPointer<ISocketAddress> address)
{
    return OpenAt(address, {.mProtocol = "udp"}, Attach::CONNECT);
}

Bool Socket::ListenTcp(SharedPointer<ISocketAddress> address, SInt32 backlog)
{
    return OpenAt(address, {.mRequireReuse = true, .mKeepAlive = true}, Attach::LISTEN, backlog);
}

Bool Socket::BindUdp(SharedPointer<ISocketAddress> address)
{
    return OpenAt(address, {.mProtocol = "udp"}, Attach::BIND);
}

Bool Socket::OpenUdpBroadcast()
{
    if (!Open({.mProtocol = "udp", .mBroadcast = true}))
    {
        return false;
    }
    mConnected.store(true);
    return true;
}

Bool Socket::Close()
{
    mConnected.store(false);
    mConnecting.store(false);
    DropTransfers();
    System::ScopedLock sendLock(mSendLock);
    return mSystemSocket.IsOpen() ? mSystemSocket.Close() : true;
}

Bool Socket::Accept(SharedPointer<ISocket> listener)
{
    return AcceptFrom(listener, false);
}

Bool Socket::AcceptNonBlocking(SharedPointer<ISocket> listener)
{
    return AcceptFrom(listener, true);
}

Bool Socket::AcceptFrom(const SharedPointer<ISocket>& listener, Bool nonBlocking)
{
    if (listener.IsNull())
    {
        return false;
    }
    {
        System::ScopedLock sendLock(mSendLock);
        if (!mSystemSocket.Accept(listener->GetSystemSocket()))
        {
            return false;
        }
    }
    DropTransfers();
    mSystemSocket.SetKeepAlive(true);
    if (nonBlocking)
    {
        mSystemSocket.SetNonBlocking(true);
    }
    mSystemSocket.SetNoDelay(true);
    UpdatePeerAddress();
    mConnected.store(true);
    AllowDirectSend();
    return true;
}

Bool Socket::CreatePair(SharedPointer<ISocket> other)
{
    if (other.IsNull())
    {
        return false;
    }
    {
        System::ScopedLock sendLock(mSendLock);
        if (!mSystemSocket.CreatePair(other->GetSystemSocket()))
        {
            return false;
        }
    }
    DropTransfers();
    UpdatePeerAddress();
    return true;
}

SInt32 Socket::Select(const Array<SharedPointer<ISocket>>& read, const Array<SharedPointer<ISocket>>& write,
                      Double timeout)
{
    Array<System::Socket*> readSockets;
    Array<System::Socket*> writeSockets;
    for (const SharedPointer<ISocket>& socket : read)
    {
        readSockets.Add(socket.IsNull() ? nullptr : &socket->GetSystemSocket());
    }
    for (const SharedPointer<ISocket>& socket : write)
    {
        writeSockets.Add(socket.IsNull() ? nullptr : &socket->GetSystemSocket());
    }
    return mSystemSocket.Select(readSockets, writeSockets, ToTime(timeout));
}

Bool Socket::Receive(Data& buffer)
{
    System::ScopedLock sendLock(mSendLock);
    return Refreshed(mSystemSocket.Receive(buffer));
}

SInt64 Socket::Send(const ConstData& data, UInt64 offset)
{
    System::ScopedLock sendLock(mSendLock);
    return Refreshed(mSystemSocket.Send(data, offset));
}

Bool Socket::ReceiveFrom(Data& buffer, SharedPointer<ISocketAddress> from)
{
    System::SocketAddress scratch;
    System::SocketAddress* target = &scratch;
    if (!from.IsNull())
    {
        target = const_cast<System::SocketAddress*>(&from->GetSystemAddress());
    }
    System::ScopedLock sendLock(mSendLock);
    return Refreshed(mSystemSocket.ReceiveFrom(buffer, *target));
}

SInt64 Socket::SendTo(const ConstData& data, UInt64 offset, SharedPointer<ISocketAddress> to)
{
    const System::SocketAddress* target = Resolve(to);
    if (target == nullptr)
    {
        return 0;
    }
    System::ScopedLock sendLock(mSendLock);
    return Refreshed(mSystemSocket.SendTo(data, offset, *target));
}

Bool Socket::BlockingSend(const ConstData& data, const System::SocketAddress* to)
{
    {
        System::ScopedLock lock(mLock);
        mBytesToSend = data.GetByteSize();
        mBytesSent = 0;
    }
    UInt64 offset = 0;
    Array<System::Socket*> none;
    Array<System::Socket*> self;
    self.Add(&mSystemSocket);
    while (offset < data.GetByteSize())
    {
        if (mSystemSocket.Select(none, self, System::Time::GetInfinite()) < 1)
        {
            break;
        }
        SInt64 sent = 0;
        {
            System::ScopedLock sendLock(mSendLock);
            sent = to == nullptr ? mSystemSocket.Send(data, offset) : mSystemSocket.SendTo(data, offset, *to);
        }
        if (sent <= 0)
        {
            break;
        }
        offset += static_cast<UInt64>(sent);
        System::ScopedLock lock(mLock);
        mBytesSent = offset;
    }
    RefreshConnected();
    return offset == data.GetByteSize();
}

Bool Socket::SendData(const ConstData& data)
{
    return BlockingSend(data, nullptr);
}

Bool Socket::SendDataTo(const ConstData& data, SharedPointer<ISocketAddress> to)
{
    const System::SocketAddress* target = Resolve(to);
    return target != nullptr && BlockingSend(data, target);
}

SharedPointer<ISocketPacket> Socket::GetStatusPacket() const
{
    SocketPacket* packet = new SocketPacket();
    System::ScopedLock lock(mLock);
    packet->GetAddress()->SetIpAddress(mPeerAddress.GetIpAddress());
    packet->GetAddress()->SetPort(mPeerAddress.GetPort());
    packet->SetName(mName);
    packet->SetId(mId);
    packet->SetNumberOfBytesToSend(mBytesToSend);
    packet->SetNumberOfBytesSent(mBytesSent);
    packet->SetNumberOfBytesToReceive(mAccumulator.GetExpectedSize());
    packet->SetNumberOfBytesReceived(mAccumulator.GetPayloadSize());
    return SharedPointer<ISocketPacket>(packet);
}

Bool Socket::SetSendData(Data& frames, UInt32 count)
{
    System::ScopedLock sendLock(mSendLock);
    mSendBuffer = static_cast<Data&&>(frames);
    frames.Release();
    ResetSendRunLocked();
    mSendEnd = mSendBuffer.GetByteSize();
    mSendRunSize = mSendEnd;
    for (UInt32 i = 0; i < count; ++i)
    {
        mFrameEnds.Add(mSendEnd);
    }
    const UInt64 headers = static_cast<UInt64>(count) * FrameLayout::kHeaderSize;
    System::ScopedLock lock(mLock);
    mBytesToSend = mSendEnd > headers ? mSendEnd - headers : mSendEnd;
    mBytesSent = 0;
    return true;
}

Bool Socket::HasSendData() const
{
    System::ScopedLock sendLock(mSendLock);
    return mSendPosition < mSendEnd;
}

Bool Socket::SendPending()
{
    System::ScopedLock sendLock(mSendLock);
    if (mSendPosition >= mSendEnd)
    {
        return false;
    }
    const SInt64 sent = Send(ConstData(mSendBuffer.GetData(), mSendEnd), mSendPosition);
    if (sent <= 0)
    {
        return false;
    }
    mSendPosition += static_cast<UInt64>(sent);
    UpdateSentLocked();
    if (mSendPosition >= mSendEnd)
    {
        ResetSendRunLocked();
        if (mSendBuffer.GetByteSize() > kMaxKeptSendBlock)
        {
            mSendBuffer.Release();
        }
    }
    return true;
}

void Socket::ResetSendRunLocked()
{
    mSendPosition = 0;
    mSendEnd = 0;
    mSendRunSize = 0;
    mFrameEnds.Clear();
    mFirstWaitingFrame = 0;
}

void Socket::UpdateSentLocked(UInt64 queuedPayload, Bool newRun)
{
    const UInt64 out = mSendRunSize - (mSendEnd - mSendPosition);
    while (mFirstWaitingFrame < mFrameEnds.GetCount() && mFrameEnds[mFirstWaitingFrame] <= out)
    {
        ++mFirstWaitingFrame;
    }
    // The ends of frames that are out go once they are most of the list.
    if (mFirstWaitingFrame > 64 && 2 * mFirstWaitingFrame > mFrameEnds.GetCount())
    {
        mFrameEnds.RemoveItems(0, mFirstWaitingFrame);
        mFirstWaitingFrame = 0;
    }
    // The payload bytes out: the bytes of the run that are out less the first header, exact for one frame, and
    // all of them at the end.
    System::ScopedLock lock(mLock);
    mBytesToSend = (newRun ? 0 : mBytesToSend) + queuedPayload;
    mBytesSent = mSendPosition >= mSendEnd        ? mBytesToSend
                 : out > FrameLayout::kHeaderSize ? std::min(out - FrameLayout::kHeaderSize, mBytesToSend)
                                                  : 0;
}

void Socket::AllowDirectSend()
{
    System::ScopedLock sendLock(mSendLock);
    mDirectSend = mSystemSocket.IsOpen();
}

Bool Socket::QueueFrame(const ConstData& payload, Bool& waiting)
{
    const UInt64 size = payload.GetByteSize();
    UInt8 header[FrameLayout::kHeaderSize];
    System::ScopedLock sendLock(mSendLock);
    waiting = mSendPosition < mSendEnd;
    if (size == 0 || size > FrameLayout::kMaxPayloadSize || !mConnected.load() ||
        mFrameEnds.GetCount() - mFirstWaitingFrame >= static_cast<SInt32>(kMaxWaitingFrames))
    {
        return false;
    }
    WriteFrameHeader(header, static_cast<UInt32>(size));
    const Bool idle = !waiting;
    UInt64 sent = 0;
    if (idle)
    {
        ResetSendRunLocked();
        if (mDirectSend && size >= kMinDirectSendSize)
        {
            // The receiver usually makes room within moments; a copy of the rest would cost more than the wait.
            sent = static_cast<UInt64>(mSystemSocket.SendWaitingBriefly(ConstData(header, FrameLayout::kHeaderSize),
                                                                        payload, kMaxDirectSendWait));
        }
    }
    if (sent < FrameLayout::kHeaderSize)
    {
        AppendToSendLocked(header + sent, FrameLayout::kHeaderSize - sent);
    }
    const UInt64 payloadSent = sent > FrameLayout::kHeaderSize ? sent - FrameLayout::kHeaderSize : 0;
    if (payloadSent < size)
    {
        AppendToSendLocked(payload.GetData() + payloadSent, size - payloadSent);
    }
    mSendRunSize += size + FrameLayout::kHeaderSize;
    if (sent < size + FrameLayout::kHeaderSize)
    {
        mFrameEnds.Add(mSendRunSize);
    }
    UpdateSentLocked(size, idle);
    waiting = mSendPosition < mSendEnd;
    return true;
}

void Socket::AppendToSendLocked(const UInt8* bytes, UInt64 size)
{
    if (mSendEnd + size > mSendBuffer.GetByteSize())
    {
        // The waiting bytes move to the front of the block, or to a larger one.
        const UInt64 waiting = mSendEnd - mSendPosition;
        if (waiting + size > mSendBuffer.GetByteSize())
        {
            Data grown;
            grown.ResizeUninitialized(std::max({waiting + size, 2 * mSendBuffer.GetByteSize(), kMinSendBlock}));
            if (waiting > 0)
            {
                std::memcpy(grown.GetData(), mSendBuffer.GetData() + mSendPosition, waiting);
            }
            mSendBuffer = static_cast<Data&&>(grown);
        }
        else if (waiting > 0)
        {
            std::memmove(mSendBuffer.GetData(), mSendBuffer.GetData() + mSendPosition, waiting);
        }
        mSendPosition = 0;
        mSendEnd = waiting;
    }
    std::memcpy(mSendBuffer.GetData() + mSendEnd, bytes, size);
    mSendEnd += size;
}

ISocketPacket* Socket::ReceiveIdentifyPacketFrom()
{
    // Room for the longest datagram IPv4 carries: a datagram longer than the buffer is a receive failure that
    // closes the socket, and a stray datagram of another program on the same port must not end the listening.
    Data datagram;
    datagram.ResizeUninitialized(kMaxDatagramSize);
    System::SocketAddress sender;
    {
        System::ScopedLock sendLock(mSendLock);
        if (!Refreshed(mSystemSocket.ReceiveFrom(datagram, sender)))
        {
            return nullptr;
        }
    }
    System::ScopedLock lock(mLock);
    // Every datagram is a frame of its own: bytes of different datagrams, perhaps of different senders, never
    // make up one frame together.
    mAccumulator.Reset();
    ISocketPacket* packet = nullptr;
    if (mAccumulator.AddData(datagram) && mAccumulator.IsComplete())
    {
        packet = mAccumulator.GetIdentifyPacket();
    }
    mAccumulator.Reset();
    if (packet == nullptr)
    {
        return nullptr;
    }
    // A server that listens on every interface announces 0.0.0.0, which would lead a client to itself; the
    // server is reached where its announcement came from. An announcement that names another host than its
    // sender could send clients anywhere (anyone on the network may send one): it is dropped.
    const UInt32 named = packet->GetAddress()->GetIpAddress();
    if (named == 0)
    {
        packet->GetAddress()->SetIpAddress(sender.GetIpAddress());
    }
    else if (named != sender.GetIpAddress())
    {
        delete packet;
        return nullptr;
    }
    return packet;
}

Bool Socket::ReadFrame()
{
    UInt32 size = 0;
    UInt8* space = nullptr;
    {
        System::ScopedLock lock(mLock);
        space = mAccumulator.GetReadSpace(FrameLayout::kMaxReadSize, size);
        if (space == nullptr)
        {
            mAccumulator.Reset();
            space = mAccumulator.GetReadSpace(FrameLayout::kMaxReadSize, size);
        }
    }
    SInt64 count = 0;
    {
        System::ScopedLock sendLock(mSendLock);
        count = mSystemSocket.ReceiveInto(space, size);
        RefreshConnected();
    }
    if (count <= 0)
    {
        return ReadFailed();
    }
    Bool accepted = false;
    {
        System::ScopedLock lock(mLock);
        accepted = mAccumulator.CommitRead(static_cast<UInt32>(count));
    }
    return accepted || RejectFrame();
}

Bool Socket::ReadFailed()
{
    // Nothing to read yet on a non-blocking socket: the connection and the frame begun on it go on.
    if (mSystemSocket.IsOpen() && mSystemSocket.GetError() == System::Socket::WOULD_BLOCK)
    {
        return false;
    }
    System::ScopedLock lock(mLock);
    if (mAccumulator.IsInsideFrame())
    {
        VESK_PRINT_ERROR("Connection to %s closed inside a frame", mPeerAddress.ToString().Begin());
    }
    mAccumulator.Reset();
    return false;
}

Bool Socket::RejectFrame()
{
    VESK_PRINT_ERROR("Invalid frame header from %s, connection closed", mPeerAddress.ToString().Begin());
    Close();
    return false;
}

Bool Socket::ReceiveDataPackets(Array<SharedPointer<SocketPacket>>& packets)
{
    // A long payload under way is read straight into its block; headers and short frames go through the staging
    // block, so that one read takes every small frame that has arrived.
    Bool direct = false;
    {
        System::ScopedLock lock(mLock);
        direct = mAccumulator.GetHeaderCount() == FrameLayout::kHeaderSize && !mAccumulator.IsComplete() &&
                 mAccumulator.GetExpectedSize() - mAccumulator.GetPayloadSize() >= kStagingSize;
    }
    if (direct)
    {
        if (!ReadFrame())
        {
            return false;
        }
        System::ScopedLock lock(mLock);
        if (mAccumulator.IsComplete())
        {
            packets.Add(TakeSharedDataPacketLocked());
        }
        return true;
    }
    if (mStaging.GetByteSize() != kStagingSize)
    {
        mStaging.ResizeUninitialized(kStagingSize);
    }
    SInt64 count = 0;
    {
        System::ScopedLock sendLock(mSendLock);
        count = mSystemSocket.ReceiveInto(mStaging.GetData(), kStagingSize);
        RefreshConnected();
    }
    if (count <= 0)
    {
        return ReadFailed();
    }
    const UInt8* bytes = mStaging.GetData();
    UInt64 offset = 0;
    System::ScopedLock lock(mLock);
    while (offset < static_cast<UInt64>(count))
    {
        // Never past the end of the header or payload under way: the next bytes belong to the next frame.
        const UInt64 size =
            std::min<UInt64>(static_cast<UInt64>(count) - offset, mAccumulator.GetReadSize(FrameLayout::kMaxReadSize));
        if (!mAccumulator.AddData(ConstData(bytes + offset, size)))
        {
            System::ScopedUnlock unlock(mLock);
            return RejectFrame();
        }
        offset += size;
        if (mAccumulator.IsComplete())
        {
            packets.Add(TakeSharedDataPacketLocked());
        }
    }
    return true;
}

Bool Socket::ReadWholeFrame()
{
    if (!ReadFrame())
    {
        return false;
    }
    System::ScopedLock lock(mLock);
    return mAccumulator.IsComplete();
}

ISocketPacket* Socket::ReceiveIdentifyPacket()
{
    if (!ReadWholeFrame())
    {
        return nullptr;
    }
    System::ScopedLock lock(mLock);
    ISocketPacket* packet = mAccumulator.GetIdentifyPacket();
    mAccumulator.Reset();
    return packet;
}

SocketPacket* Socket::ReceiveDataPacket()
{
    if (!ReadWholeFrame())
    {
        return nullptr;
    }
    System::ScopedLock lock(mLock);
    return TakeDataPacketLocked();
}

SocketPacket* Socket::TakeDataPacketLocked()
{
    auto* packet = new SocketPacket(mPeerAddress.GetIpAddress(), mPeerAddress.GetPort());
    FillDataPacketLocked(*packet);
    return packet;
}

SharedPointer<SocketPacket> Socket::TakeSharedDataPacketLocked()
{
    SharedPointer<SocketPacket> packet = mPacketPool.Take(PacketAddressLocked());
    packet->SetName(mName);
    packet->SetId(mId);
    packet->SetNumberOfBytesToReceive(mAccumulator.GetExpectedSize());
    packet->SetNumberOfBytesReceived(mAccumulator.GetPayloadSize());
    // The packet's block from its last use goes to the accumulator for the next frame.
    mAccumulator.ExchangePayload(packet->GetData());
    mAccumulator.Reset();
    return packet;
}

const SocketAddress& Socket::PacketAddressLocked()
{
    if (!mPacketAddressSet || mPacketAddress.GetIpAddress() != mPeerAddress.GetIpAddress() ||
        mPacketAddress.GetPort() != mPeerAddress.GetPort())
    {
        mPacketAddress.SetIpAddress(mPeerAddress.GetIpAddress());
        mPacketAddress.SetPort(mPeerAddress.GetPort());
        mPacketAddressSet = true;
    }
    return mPacketAddress;
}

void Socket::FillDataPacketLocked(SocketPacket& packet)
{
    packet.SetName(mName);
    packet.SetId(mId);
    packet.SetNumberOfBytesToReceive(mAccumulator.GetExpectedSize());
    packet.SetNumberOfBytesReceived(mAccumulator.GetPayloadSize());
    packet.TakeData(mAccumulator.GetPayload());
    mAccumulator.Reset();
}
} // namespace Vesk::Net
