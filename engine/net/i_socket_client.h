// Vesk::Net::ISocketClient: finds servers on the local network and keeps one TCP connection to one of them. The
// socket work runs on the client's receiver thread; these calls only post messages to it or touch its guarded
// queues, so none of them blocks on the network for long. SendData queues its frame on the connection and, with
// nothing waiting there, may hand a long one to the system at once, waiting a moment at most (Socket::QueueFrame)
// for room before the rest of it waits on the connection.
#pragma once

#include "engine/base/data.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/net/i_socket_address.h"
#include "engine/net/i_socket_packet.h"

namespace Vesk::Util
{
class MessageQueue;
}

namespace Vesk::Net
{
// A client's receiver thread is named after the client: name + "ReceiverThread".
class ISocketClient
{
public:
    virtual const String& GetName() const = 0;
    virtual const String& GetId() const = 0;
    // Listens for server announcements (UDP) at the address; starts the thread when needed.
    virtual Bool StartListening(SharedPointer<ISocketAddress> address) = 0;
    virtual Bool StopListening() = 0;
    virtual Bool IsListening() const = 0;
    virtual UInt32 GetMaxNumberOfAddressPackets() const = 0;
    virtual void SetMaxNumberOfAddressPackets(UInt32 count) = 0;
    virtual void ClearAddressPackets() = 0;
    // The oldest server announcement, still queued; null when there is none.
    virtual SharedPointer<ISocketPacket> GetAddressPacket() = 0;
    // Connects to the server of the oldest announcement, which must be the given packet.
    virtual Bool ConnectAddressPacket(SharedPointer<ISocketPacket> packet) = 0;
    virtual Bool RemoveAddressPacket(SharedPointer<ISocketPacket> packet) = 0;
    virtual Bool Connect(SharedPointer<ISocketAddress> address, const String& name, const String& id) = 0;
    virtual Bool Disconnect() = 0;
    // Connected, or a connect is on its way.
    virtual Bool IsConnected() const = 0;
    virtual Bool IsSocketConnected() const = 0;
    virtual SharedPointer<ISocketPacket> GetStatusPacket() const = 0;
    // Sends the bytes as one frame (they may be reused once the call returns); false for no bytes, more than a
    // frame holds, no connection, or a connection with Socket::kMaxWaitingFrames frames waiting to be sent.
    virtual Bool SendData(const ConstData& data) = 0;
    virtual UInt32 GetMaxNumberOfDataPackets() const = 0;
    virtual void SetMaxNumberOfDataPackets(UInt32 count) = 0;
    virtual void ClearDataPackets() = 0;
    // Takes the oldest received data packet; null when there is none.
    virtual SharedPointer<ISocketPacket> ReceiveDataPacket() = 0;
    // Each target receives a message with its id when the event happens; a null queue switches it off.
    virtual void SetAddressPacketNotification(Util::MessageQueue* queue, SInt32 id) = 0;
    virtual void SetDisconnectNotification(Util::MessageQueue* queue, SInt32 id) = 0;
    virtual void SetDataPacketNotification(Util::MessageQueue* queue, SInt32 id) = 0;
    virtual ~ISocketClient() = default;
};
} // namespace Vesk::Net
