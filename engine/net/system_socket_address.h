// Vesk::System::SocketAddress: one IPv4 endpoint, address and port, both kept in network byte order.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::System
{
class SocketAddress
{
public:
    // 0.0.0.0, port 0.
    SocketAddress() = default;
    // Host-order address, port 0.
    explicit SocketAddress(UInt32 address);
    // Port 0, then SetHostName(host).
    explicit SocketAddress(const String& host);
    SocketAddress(const SocketAddress&) = default;
    SocketAddress& operator=(const SocketAddress&) = default;
    virtual ~SocketAddress() = default;

    UInt32 GetIpAddress() const;
    UInt16 GetPort() const;
    Bool SetIpAddress(UInt32 address);
    Bool SetPort(UInt16 port);
    UInt32 GetRawIpAddress() const { return mRawAddress; }
    UInt16 GetRawPort() const { return mRawPort; }
    void SetRawIpAddress(UInt32 address) { mRawAddress = address; }
    void SetRawPort(UInt16 port) { mRawPort = port; }
    Bool SetAnyAddress();
    Bool SetBroadcastAddress();
    Bool SetLoopbackAddress();

    // Dotted decimal.
    String GetIpAddressString() const;
    // Dotted decimal, ":" and the port with at least four digits ("10.0.0.1:0080").
    String ToString() const;
    // The official name of the address by reverse lookup, else the dotted text.
    String GetHostName() const;
    // Resolves a dotted address or a host name (an empty text: the local host's name) into the address. Returns
    // the text that was resolved, or an empty text on failure, with the address unchanged.
    String SetHostName(const String& host);

    // The name look-ups behind SetHostName and GetHostName (dotted addresses are never looked up). The system's
    // resolver serves unless another is put in place: tests put one of their own, so that no look-up asks a name
    // server off the machine. Addresses are in network order.
    struct Resolver
    {
        // The address of a host name; false when the name is unknown.
        Bool (*FindAddress)(const Char* name, UInt32& rawAddress);
        // The official name of an address; false when it has none.
        Bool (*FindName)(UInt32 rawAddress, String& name);
    };
    // Puts the resolver in place (null: the system's again) and returns the one that was.
    static const Resolver* SetResolver(const Resolver* resolver);

private:
    UInt32 mRawAddress = 0;
    UInt16 mRawPort = 0;
};
} // namespace Vesk::System
