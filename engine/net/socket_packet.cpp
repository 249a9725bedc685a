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
