#include "engine/net/socket_address.h"

namespace Vesk::Net
{
SocketAddress::SocketAddress(const SharedPointer<ISocketAddress>& other)
{
    CopyFrom(other);
}

void SocketAddress::SetIpAddress(UInt32 address)
{
    mAddress.SetIpAddress(address);
    mResolvePending = false;
    mResolveFailed = false;
    mHost = mAddress.GetIpAddressString();
}

void SocketAddress::CopyFrom(SharedPointer<ISocketAddress> other)
{
    const SocketAddress* source = dynamic_cast<const SocketAddress*>(other.Get());
    if (source == nullptr || source == this)
    {
        return;
    }
    mAddress = source->mAddress;
    mResolvePending = source->mResolvePending;
    mResolveFailed = source->mResolveFailed;
    mHost = source->mHost;
}

void SocketAddress::SetHostName(const String& host)
{
    mHost = host;
    mResolvePending = true;
    mResolveFailed = false;
}

const System::SocketAddress& SocketAddress::GetSystemAddress()
{
    if (mResolvePending)
    {
        mHost = mAddress.SetHostName(mHost);
        mResolveFailed = mHost.GetLength() == 0;
        mResolvePending = false;
    }
    return mAddress;
}
} // namespace Vesk::Net
