// Vesk::Net::ISocketAddress: an IPv4 endpoint of the engine's network interface. It may be given by host name;
// the name is resolved only when a socket first needs the address (GetSystemAddress).
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::System
{
class SocketAddress;
}

namespace Vesk::Net
{
class ISocketAddress
{
public:
    // Host order, as stored now: a pending host name is not resolved first.
    virtual UInt32 GetIpAddress() const = 0;
    virtual UInt16 GetPort() const = 0;
    // The host name as set, or the dotted text of an address set by number.
    virtual String GetHostName() const = 0;
    virtual String GetIpAddressString() const = 0;
    // "a.b.c.d:pppp", the port with at least four digits.
    virtual String ToString() const = 0;
    // Clears a pending host name; the host becomes the dotted text.
    virtual void SetIpAddress(UInt32 address) = 0;
    virtual Bool SetPort(UInt16 port) = 0;
    // The next three leave a pending host name pending.
    virtual Bool SetAnyAddress() = 0;
    virtual Bool SetBroadcastAddress() = 0;
    virtual Bool SetLoopbackAddress() = 0;
    // Copies from another address of the engine's own class; any other object changes nothing.
    virtual void CopyFrom(SharedPointer<ISocketAddress> other) = 0;
    // Stores the name and marks it pending; nothing is resolved yet. An empty name stands for the local host.
    virtual void SetHostName(const String& host) = 0;
    // Resolves a pending name once (a failure is not retried), then gives the address.
    virtual const System::SocketAddress& GetSystemAddress() = 0;
    virtual ~ISocketAddress() = default;
};
} // namespace Vesk::Net
