// Vesk::Net::ISocket: the engine-level socket: one system socket with the name and id of the peer, ready-made TCP
// and UDP openings with the engine's options, whole-block sends and waiting on many sockets. Failures return
// false, -1 or 0 with the reason kept in the system socket's error; nothing is printed.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/net/i_socket_address.h"

namespace Vesk::System
{
class Socket;
}

namespace Vesk::Net
{
class ISocket
{
public:
    virtual void SetName(const String& name) = 0;
    virtual const String& GetName() const = 0;
    virtual void SetId(const String& id) = 0;
    virtual const String& GetId() const = 0;
    virtual Bool ConnectTcp(SharedPointer<ISocketAddress> address) = 0;
    // Refused while a connect is in progress; FinishConnect completes it once the socket is writable.
    virtual Bool ConnectTcpNonBlocking(SharedPointer<ISocketAddress> address) = 0;
    virtual Bool FinishConnect() = 0;
    virtual Bool ConnectUdp(SharedPointer<ISocketAddress> address) = 0;
    virtual Bool ListenTcp(SharedPointer<ISocketAddress> address, SInt32 backlog) = 0;
    virtual Bool BindUdp(SharedPointer<ISocketAddress> address) = 0;
    virtual Bool OpenUdpBroadcast() = 0;
    virtual Bool Close() = 0;
    virtual Bool IsConnected() const = 0;
    virtual Bool IsConnecting() const = 0;
    virtual Bool Accept(SharedPointer<ISocket> listener) = 0;
    virtual Bool AcceptNonBlocking(SharedPointer<ISocket> listener) = 0;
    virtual Bool CreatePair(SharedPointer<ISocket> other) = 0;
    // Waits until sockets of the lists are readable or writable; a negative timeout waits without limit. The
    // number of ready sockets, 0 on time-out, -1 on failure (recorded on this socket).
    virtual SInt32 Select(const Array<SharedPointer<ISocket>>& read, const Array<SharedPointer<ISocket>>& write,
                          Double timeout) = 0;
    virtual Bool IsReadable() const = 0;
    virtual Bool IsWritable() const = 0;
    virtual Bool Receive(Data& buffer) = 0;
    virtual SInt64 Send(const ConstData& data, UInt64 offset) = 0;
    // Blocks until the whole block is out or the socket fails.
    virtual Bool SendData(const ConstData& data) = 0;
    virtual Bool ReceiveFrom(Data& buffer, SharedPointer<ISocketAddress> from) = 0;
    virtual SInt64 SendTo(const ConstData& data, UInt64 offset, SharedPointer<ISocketAddress> to) = 0;
    virtual Bool SendDataTo(const ConstData& data, SharedPointer<ISocketAddress> to) = 0;
    virtual const System::Socket& GetSystemSocket() const = 0;
    virtual System::Socket& GetSystemSocket() = 0;
    virtual ~ISocket() = default;
};
} // namespace Vesk::Net
