#include "engine/net/system_socket_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace Vesk::System
{
namespace
{
Bool SystemFindAddress(const Char* name, UInt32& rawAddress)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr)
    {
        return false;
    }
    rawAddress = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return true;
}

Bool SystemFindName(UInt32 rawAddress, String& name)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = rawAddress;
    char text[NI_MAXHOST];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof(address), text, sizeof(text), nullptr, 0,
                    NI_NAMEREQD) != 0)
    {
        return false;
    }
    name = String(text);
    return true;
}

const SocketAddress::Resolver kSystemResolver{&SystemFindAddress, &SystemFindName};
std::atomic<const SocketAddress::Resolver*> gResolver{&kSystemResolver};
} // namespace

const SocketAddress::Resolver* SocketAddress::SetResolver(const Resolver* resolver)
{
    return gResolver.exchange(resolver != nullptr ? resolver : &kSystemResolver);
}

SocketAddress::SocketAddress(UInt32 address)
{
    SetIpAddress(address);
}

SocketAddress::SocketAddress(const String& host)
{
    SetHostName(host);
}

UInt32 SocketAddress::GetIpAddress() const
{
    return ntohl(mRawAddress);
}

UInt16 SocketAddress::GetPort() const
{
    return ntohs(mRawPort);
}

Bool SocketAddress::SetIpAddress(UInt32 address)
{
    mRawAddress = htonl(address);
    return true;
}

Bool SocketAddress::SetPort(UInt16 port)
{
    mRawPort = htons(port);
    return true;
}

Bool SocketAddress::SetAnyAddress()
{
    return SetIpAddress(INADDR_ANY);
}

Bool SocketAddress::SetBroadcastAddress()
{
    return SetIpAddress(INADDR_BROADCAST);
}

Bool SocketAddress::SetLoopbackAddress()
{
    return SetIpAddress(INADDR_LOOPBACK);
}

String SocketAddress::GetIpAddressString() const
{
    // Every received packet carries its sender's address as text, so this is written out by hand: a formatted
    // print costs more than the rest of a short packet's way through the receiver.
    const UInt32 a = GetIpAddress();
    Char text[16];
    SInt32 length = 0;
    for (SInt32 shift = 24; shift >= 0; shift -= 8)
    {
        const UInt32 part = (a >> shift) & 0xFFu;
        if (part >= 100)
        {
            text[length++] = static_cast<Char>('0' + part / 100);
        }
        if (part >= 10)
        {
            text[length++] = static_cast<Char>('0' + part / 10 % 10);
        }
        text[length++] = static_cast<Char>('0' + part % 10);
        text[length++] = '.';
    }
    return String(text, length - 1);
}

String SocketAddress::ToString() const
{
    char port[8];
    std::snprintf(port, sizeof(port), "%04u", static_cast<unsigned>(GetPort()));
    return GetIpAddressString() + ":" + port;
}

String SocketAddress::GetHostName() const
{
    String name;
    if (gResolver.load()->FindName(mRawAddress, name))
    {
        return name;
    }
    return GetIpAddressString();
}

String SocketAddress::SetHostName(const String& host)
{
    String text = host;
    if (text.GetLength() == 0)
    {
        char name[256];
        if (gethostname(name, sizeof(name)) != 0)
        {
            return String();
        }
        name[sizeof(name) - 1] = '\0';
        text = String(name);
    }
    in_addr dotted{};
    if (inet_pton(AF_INET, text.Begin(), &dotted) == 1)
    {
        mRawAddress = dotted.s_addr;
        return text;
    }
    UInt32 found = 0;
    if (!gResolver.load()->FindAddress(text.Begin(), found))
    {
        return String();
    }
    mRawAddress = found;
    return text;
}
} // namespace Vesk::System
