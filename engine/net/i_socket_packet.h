// Vesk::Net::ISocketPacket: how received data, identification packets and connection status reach the
// application: the sender's name and id, its address, the payload and four transfer counters.
#pragma once

#include "engine/base/data.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/net/i_socket_address.h"

namespace Vesk::Net
{
class ISocketPacket
{
public:
    virtual const String& GetName() const = 0;
    virtual const String& GetId() const = 0;
    // A second reference to the packet's own address object.
    virtual SharedPointer<ISocketAddress> GetAddress() const = 0;
    virtual const ConstData& GetData() const = 0;
    virtual Data& GetData() = 0;
    virtual void SetName(const String& name) = 0;
    virtual void SetId(const String& id) = 0;
    // Copies into the packet's own address object.
    virtual void SetAddress(SharedPointer<ISocketAddress> address) = 0;
    // Copies the bytes, unless they are the packet's own payload.
    virtual void SetData(const ConstData& data) = 0;
    // The payload takes over the argument's block; the argument is left empty.
    virtual void TakeData(Data& data) = 0;
    virtual UInt64 GetNumberOfBytesToSend() const = 0;
    virtual UInt64 GetNumberOfBytesSent() const = 0;
    virtual UInt64 GetNumberOfBytesToReceive() const = 0;
    virtual UInt64 GetNumberOfBytesReceived() const = 0;
    virtual void SetNumberOfBytesToSend(UInt64 count) = 0;
    virtual void SetNumberOfBytesSent(UInt64 count) = 0;
    virtual void SetNumberOfBytesToReceive(UInt64 count) = 0;
    virtual void SetNumberOfBytesReceived(UInt64 count) = 0;
    virtual ~ISocketPacket() = default;
};
} // namespace Vesk::Net
