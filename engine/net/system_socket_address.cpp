#include "engine/net/system_socket_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace Vesk::System
{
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
    const UInt32 a = GetIpAddress();
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", a >> 24, (a >> 16) & 0xFFu, (a >> 8) & 0xFFu, a & 0xFFu);
    return String(text);
}

String SocketAddress::ToString() const
{
    char port[8];
    std::snprintf(port, sizeof(port), "%04u", static_cast<unsigned>(GetPort()));
    return GetIpAddressString() + ":" + port;
}

String SocketAddress::GetHostName() const
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = mRawAddress;
    char name[NI_MAXHOST];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof(address), name, sizeof(name), nullptr, 0,
                    NI_NAMEREQD) == 0)
    {
        return String(name);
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
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(text.Begin(), nullptr, &hints, &found) != 0 || found == nullptr)
    {
        return String();
    }
    mRawAddress = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return text;
}
} // namespace Vesk::System
