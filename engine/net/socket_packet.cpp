#include "engine/net/socket_packet.h"

namespace Vesk::Net
{
SocketPacket::SocketPacket() : mAddress(MakeShared<SocketAddress>()) {}

SocketPacket::SocketPacket(const SocketAddress& address) : mAddress(MakeShared<SocketAddress>(address)) {}

SocketPacket::SocketPacket(UInt32 address, UInt16 port) : SocketPacket()
{
    mAddress->SetIpAddress(address);
    mAddress->SetPort(port);
}

void SocketPacket::Reuse(const SocketAddress& address)
{
    if (mAddress.GetCounter()->GetUseCount() > 1)
    {
        mAddress = MakeShared<SocketAddress>(address);
    }
    else
    {
        // Every packet's address object is one of this class (SetAddress copies into it).
        *static_cast<SocketAddress*>(mAddress.Get()) = address;
    }
    mName = String();
    mId = String();
    mBytesToSend = 0;
    mBytesSent = 0;
    mBytesToReceive = 0;
    mBytesReceived = 0;
}

void SocketPacket::SetData(const ConstData& data)
{
    if (data.GetData() == mData.GetData() && data.GetByteSize() == mData.GetByteSize())
    {
        return;
    }
    mData.Assign(data.GetData(), data.GetByteSize());
}

void SocketPacket::TakeData(Data& data)
{
    if (&data != &mData)
    {
        mData = static_cast<Data&&>(data);
        data.Release();
    }
}
} // namespace Vesk::Net
