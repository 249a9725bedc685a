// Helpers of the network tests: everything runs on 127.0.0.1. Waits are on conditions (messages posted by the
// code under test, or a state it reaches) with a generous limit, never fixed sleeps.
#pragma once

#include "engine/base/auto_pointer.h"
#include "engine/base/data.h"
#include "engine/base/message_queue.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/time.h"
#include "engine/net/i_socket.h"
#include "engine/net/i_socket_packet.h"
#include "engine/net/socket_address.h"
#include "engine/net/system_socket_address.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Vesk::Testing
{
using Net::ISocket;
using Net::ISocketAddress;
using Net::ISocketPacket;

inline constexpr double kWaitSeconds = 20.0;

// Waits until the condition holds; false when the limit passes first.
inline bool WaitUntil(const std::function<bool()>& condition, double seconds = kWaitSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
        {
            return false;
        }
        // Polls the state: the wait ends as soon as the condition holds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Takes messages from the queue until one with the id arrives; false when the limit passes first.
inline bool WaitForMessage(Util::MessageQueue& queue, SInt32 id, double seconds = kWaitSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;)
    {
        const double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0.0)
        {
            return false;
        }
        AutoPointer<Util::Message> message;
        if (queue.WaitForMessageWithTimeout(message, System::Time(left), Util::MessageQueue::kAnyId,
                                            Util::MessageQueue::kAnyId) == Util::MessageQueue::MESSAGE_RECEIVED &&
            message->GetId() == id)
        {
            return true;
        }
    }
}

// Binds the socket to a port of 127.0.0.1 that the system picks; that port, or 0 when the socket could not be bound.
inline UInt16 BindToLoopback(int handle)
{
    sockaddr_in raw{};
    raw.sin_family = AF_INET;
    raw.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(raw);
    if (::bind(handle, reinterpret_cast<sockaddr*>(&raw), sizeof(raw)) != 0 ||
        ::getsockname(handle, reinterpret_cast<sockaddr*>(&raw), &length) != 0)
    {
        return 0;
    }
    return ntohs(raw.sin_port);
}

// A port of 127.0.0.1 that was free a moment ago (the system picks it).
inline UInt16 FreeLoopbackPort(int type = SOCK_STREAM)
{
    const int handle = ::socket(AF_INET, type, 0);
    const UInt16 port = BindToLoopback(handle);
    ::close(handle);
    return port;
}

inline SharedPointer<ISocketAddress> LoopbackAddress(UInt16 port)
{
    SharedPointer<ISocketAddress> address(new Net::SocketAddress());
    address->SetLoopbackAddress();
    address->SetPort(port);
    return address;
}

// While it lives, host names are looked up in a table of the test's own instead of the system's resolver, so that
// a name that does not exist is refused here and not asked of a name server off the machine. It knows "localhost"
// and this machine's own name (127.0.0.1 and 127.0.1.1) and "known.test" (10.1.2.3); every other name and address
// is unknown. It counts the look-ups.
class LocalResolver
{
public:
    LocalResolver() : mPrevious(System::SocketAddress::SetResolver(&kResolver)) { Lookups() = 0; }
    ~LocalResolver() { System::SocketAddress::SetResolver(mPrevious); }
    LocalResolver(const LocalResolver&) = delete;
    LocalResolver& operator=(const LocalResolver&) = delete;

    static constexpr UInt32 kKnownAddress = 0x0A010203u; // host order
    static int& Lookups()
    {
        static int lookups = 0;
        return lookups;
    }

private:
    struct Entry
    {
        std::string name;
        UInt32 address; // host order
    };
    static std::vector<Entry> Entries()
    {
        char own[256] = {};
        ::gethostname(own, sizeof(own) - 1);
        return {{"localhost", 0x7F000001u}, {own, 0x7F000101u}, {"known.test", kKnownAddress}};
    }
    static Bool FindAddress(const Char* name, UInt32& rawAddress)
    {
        ++Lookups();
        for (const Entry& entry : Entries())
        {
            if (entry.name == name)
            {
                rawAddress = htonl(entry.address);
                return true;
            }
        }
        return false;
    }
    static Bool FindName(UInt32 rawAddress, String& name)
    {
        ++Lookups();
        for (const Entry& entry : Entries())
        {
            if (htonl(entry.address) == rawAddress)
            {
                name = String(entry.name.c_str());
                return true;
            }
        }
        return false;
    }
    static constexpr System::SocketAddress::Resolver kResolver{&FindAddress, &FindName};
    const System::SocketAddress::Resolver* mPrevious;
};

// A plain blocking TCP connection made with the system calls, for peers that misbehave on purpose.
class RawConnection
{
public:
    // connectNow false: the socket is made now and connects on Connect, for a peer that needs no descriptor of its
    // own by the time it connects.
    explicit RawConnection(UInt16 port, bool connectNow = true) : mPort(port)
    {
        mHandle = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval limit{static_cast<time_t>(kWaitSeconds), 0};
        ::setsockopt(mHandle, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        if (connectNow)
        {
            Connect();
        }
    }
    ~RawConnection() { Close(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connect()
    {
        sockaddr_in raw{};
        raw.sin_family = AF_INET;
        raw.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        raw.sin_port = htons(mPort);
        mConnected = mHandle >= 0 && ::connect(mHandle, reinterpret_cast<sockaddr*>(&raw), sizeof(raw)) == 0;
        return mConnected;
    }
    bool IsConnected() const { return mConnected; }
    bool Send(const void* bytes, size_t size)
    {
        const UInt8* at = static_cast<const UInt8*>(bytes);
        while (size > 0)
        {
            const ssize_t sent = ::send(mHandle, at, size, MSG_NOSIGNAL);
            if (sent <= 0)
            {
                return false;
            }
            at += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }
    bool Send(const ConstData& data) { return Send(data.GetData(), data.GetByteSize()); }
    // True while the peer has neither closed nor reset the connection (no wait).
    bool IsOpenNow()
    {
        UInt8 byte = 0;
        const ssize_t count = ::recv(mHandle, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }
    // True when the peer closes the connection (end of stream or a reset) within the wait limit.
    bool WaitForClose()
    {
        UInt8 byte = 0;
        for (;;)
        {
            const ssize_t count = ::recv(mHandle, &byte, 1, 0);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            {
                return true;
            }
            if (count < 0 && errno != EINTR)
            {
                return false;
            }
        }
    }
    void Close()
    {
        if (mHandle >= 0)
        {
            ::close(mHandle);
            mHandle = -1;
        }
    }

private:
    UInt16 mPort = 0;
    int mHandle = -1;
    bool mConnected = false;
};
} // namespace Vesk::Testing
