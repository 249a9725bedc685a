// Vesk::Net::SocketAddress: the engine's address object. A host name is kept pending and resolved at most once,
// when a socket first asks for the system address.
#pragma once

#include "engine/net/i_socket_address.h"
#include "engine/net/system_socket_address.h"

namespace Vesk::Net
{
class SocketAddress : public ISocketAddress
{
public:
    SocketAddress() = default;
    // Copies another address of this class; anything else gives a new address.
    explicit SocketAddress(const SharedPointer<ISocketAddress>& other);

    UInt32 GetIpAddress() const override { return mAddress.GetIpAddress(); }
    UInt16 GetPort() const override { return mAddress.GetPort(); }
    String GetHostName() const override { return mHost; }
    String GetIpAddressString() const override { return mAddress.GetIpAddressString(); }
    String ToString() const override { return mAddress.ToString(); }
    void SetIpAddress(UInt32 address) override;
    Bool SetPort(UInt16 port) override { return mAddress.SetPort(port); }
    Bool SetAnyAddress() override { return mAddress.SetAnyAddress(); }
    Bool SetBroadcastAddress() override { return mAddress.SetBroadcastAddress(); }
    Bool SetLoopbackAddress() override { return mAddress.SetLoopbackAddress(); }
    void CopyFrom(SharedPointer<ISocketAddress> other) override;
    void SetHostName(const String& host) override;
    const System::SocketAddress& GetSystemAddress() override;

    // True after a host name that could not be resolved: the stored address is then not the one asked for, and
    // the engine's sockets refuse to use it.
    Bool HasResolveFailed() const { return mResolveFailed; }

private:
    System::SocketAddress mAddress;
    Bool mResolvePending = false;
    Bool mResolveFailed = false;
    String mHost;
};
} // namespace Vesk::Net
