// Vesk::Net::SocketPacket: a received data packet, an identification packet or a connection's status: the
// sender's name and id, its address (always present), the payload and four transfer counters.
#pragma once

#include "engine/net/i_socket_packet.h"
#include "engine/net/socket_address.h"

namespace Vesk::Net
{
class SocketPacket : public ISocketPacket
{
public:
    // Address 0.0.0.0:0.
    SocketPacket();
    // Host-order address and port.
    SocketPacket(UInt32 address, UInt16 port);
    // A copy of the address.
    explicit SocketPacket(const SocketAddress& address);

    const String& GetName() const override { return mName; }
    const String& GetId() const override { return mId; }
    SharedPointer<ISocketAddress> GetAddress() const override { return mAddress; }
    const ConstData& GetData() const override { return mData; }
    Data& GetData() override { return mData; }
    void SetName(const String& name) override { mName = name; }
    void SetId(const String& id) override { mId = id; }
    void SetAddress(SharedPointer<ISocketAddress> address) override { mAddress->CopyFrom(address); }
    void SetData(const ConstData& data) override;
    void TakeData(Data& data) override;
    UInt64 GetNumberOfBytesToSend() const override { return mBytesToSend; }
    UInt64 GetNumberOfBytesSent() const override { return mBytesSent; }
    UInt64 GetNumberOfBytesToReceive() const override { return mBytesToReceive; }
    UInt64 GetNumberOfBytesReceived() const override { return mBytesReceived; }
    void SetNumberOfBytesToSend(UInt64 count) override { mBytesToSend = count; }
    void SetNumberOfBytesSent(UInt64 count) override { mBytesSent = count; }
    void SetNumberOfBytesToReceive(UInt64 count) override { mBytesToReceive = count; }
    void SetNumberOfBytesReceived(UInt64 count) override { mBytesReceived = count; }

    // Readies a packet for its next use (PacketPool): the address's values, in a new address object when anyone
    // else still holds the old one; empty name and id; zero counters. The payload block stays for the caller to
    // fill or exchange.
    void Reuse(const SocketAddress& address);

private:
    String mName;
    String mId;
    SharedPointer<ISocketAddress> mAddress;
    Data mData;
    UInt64 mBytesToSend = 0;
    UInt64 mBytesSent = 0;
    UInt64 mBytesToReceive = 0;
    UInt64 mBytesReceived = 0;
};
} // namespace Vesk::Net
