// Vesk::Net::ISocketServer: accepts TCP connections where it is told to listen, announces itself by UDP where it
// is told to broadcast, hands every identified connection to the application as a request to accept or reject,
// and exchanges frames with the accepted clients by id. The socket work runs on its receiver thread, except that
// SendData, with nothing waiting on the client's connection, may hand a long frame to the system at once, waiting
// a moment at most (Socket::QueueFrame) for room before the rest of it waits on the connection.
#pragma once

#include "engine/base/array.h"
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
class ISocketServer
{
public:
    virtual const String& GetName() const = 0;
    virtual const String& GetId() const = 0;
    virtual Bool StartListening(SharedPointer<ISocketAddress> address) = 0;
    virtual Bool StopListening() = 0;
    // Needs a listen address given before: the announcement names it.
    virtual Bool StartBroadcasting(SharedPointer<ISocketAddress> address) = 0;
    virtual Bool StopBroadcasting() = 0;
    virtual void SetBroadcastInterval(Double seconds) = 0;
    virtual UInt32 GetMaxNumberOfConnectionRequests() const = 0;
    virtual void SetMaxNumberOfConnectionRequests(UInt32 count) = 0;
    virtual void ClearConnectionRequests() = 0;
    // The status of the oldest identified connection waiting for an answer; null when none waits.
    virtual SharedPointer<ISocketPacket> GetConnectionRequest() = 0;
    virtual Bool AcceptConnectionRequest(SharedPointer<ISocketPacket> packet) = 0;
    virtual Bool RejectConnectionRequest(SharedPointer<ISocketPacket> packet) = 0;
    // Accepted clients plus waiting requests.
    virtual UInt32 GetNumberOfClients() const = 0;
    virtual Bool HasClientsChanged(UInt32& revision) = 0;
    virtual void GetClientIds(Array<String>& ids) const = 0;
    virtual SharedPointer<ISocketPacket> GetClientStatusPacket(const String& id) const = 0;
    virtual Bool DisconnectClient(const String& id) = 0;
    // Sends the bytes as one frame to the client (they may be reused once the call returns); false as the client's
    // SendData, and for an unknown id.
    virtual Bool SendData(const ConstData& data, const String& id) = 0;
    virtual UInt32 GetMaxNumberOfDataPackets() const = 0;
    virtual void SetMaxNumberOfDataPackets(UInt32 count) = 0;
    virtual void ClearDataPackets() = 0;
    virtual SharedPointer<ISocketPacket> ReceiveDataPacket() = 0;
    virtual void SetConnectionRequestNotification(Util::MessageQueue* queue, SInt32 id) = 0;
    virtual void SetDisconnectNotification(Util::MessageQueue* queue, SInt32 id) = 0;
    virtual void SetDataPacketNotification(Util::MessageQueue* queue, SInt32 id) = 0;
    virtual ~ISocketServer() = default;
};
} // namespace Vesk::Net
