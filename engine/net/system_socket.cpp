#include "engine/net/system_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <vector>

namespace Vesk::System
{
namespace
{
// Runs a system call again for as long as a handled signal interrupts it (EINTR): an interrupted call has done
// nothing, so the connection goes on as if no signal had come.
template <class Call> auto RetryInterrupted(Call call)
{
    decltype(call()) result;
    do
    {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

sockaddr_in ToSockAddr(const SocketAddress& address)
{
    sockaddr_in raw{};
    raw.sin_family = AF_INET;
    raw.sin_port = address.GetRawPort();
    raw.sin_addr.s_addr = address.GetRawIpAddress();
    return raw;
}

SocketAddress FromSockAddr(const sockaddr_in& raw)
{
    SocketAddress address;
    address.SetRawIpAddress(raw.sin_addr.s_addr);
    address.SetRawPort(raw.sin_port);
    return address;
}

// Both ends of a pair use this address.
SocketAddress PairAddress()
{
    SocketAddress address;
    address.SetLoopbackAddress();
    return address;
}

void CloseQuietly(int handle)
{
    if (handle >= 0)
    {
        ::close(handle);
    }
}

constexpr long kNanoSecondsPerSecond = 1000000000L;

// The monotonic clock's time the given span from now.
timespec DeadlineAfter(time_t seconds, long nanoSeconds)
{
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += seconds + nanoSeconds / kNanoSecondsPerSecond;
    deadline.tv_nsec += nanoSeconds % kNanoSecondsPerSecond;
    if (deadline.tv_nsec >= kNanoSecondsPerSecond)
    {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= kNanoSecondsPerSecond;
    }
    return deadline;
}

// Sets left to the time from now until the deadline; false, with left zero, once the deadline has passed.
Bool TimeLeft(const timespec& deadline, timespec& left)
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    left = {deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
    if (left.tv_nsec < 0)
    {
        left.tv_sec -= 1;
        left.tv_nsec += kNanoSecondsPerSecond;
    }
    if (left.tv_sec < 0)
    {
        left = {};
        return false;
    }
    return true;
}
} // namespace

Socket::~Socket()
{
    CloseHandle();
}

Bool Socket::NeedsOpen()
{
    if (!IsOpen())
    {
        mError = NOT_CONNECTED;
        return false;
    }
    mError = NONE;
    return true;
}

Bool Socket::NeedsClosed()
{
    if (IsOpen())
    {
        mError = FAILED;
        return false;
    }
    mError = NONE;
    return true;
}

void Socket::SetError(SInt32 code, int systemError)
{
    if (systemError != 0)
    {
        if (systemError == EWOULDBLOCK || systemError == EAGAIN)
        {
            mError = WOULD_BLOCK;
        }
        else if (systemError == EINPROGRESS || systemError == EALREADY)
        {
            mError = IN_PROGRESS;
        }
        else if (code != NONE)
        {
            mError = code;
        }
    }
    else if (code == RESET_BY_PEER)
    {
        mError = code;
    }
    else
    {
        return;
    }
    // Nothing to read yet on a non-blocking socket is no failure of the connection: it stays open.
    if (mError != WOULD_BLOCK && (code == RESET_BY_PEER || code == RECEIVE_FAILED || systemError == ECONNABORTED))
    {
        CloseHandle();
    }
}

void Socket::CloseHandle()
{
    if (mHandle >= 0)
    {
        ::close(mHandle);
        mHandle = -1;
    }
    mReadable = false;
    mWritable = false;
}

Bool Socket::Create(const String& protocol)
{
    if (!NeedsClosed())
    {
        return false;
    }
    const Bool datagram = protocol == "udp";
    int number = 0;
    if (protocol.GetLength() > 0)
    {
        protoent entry{};
        protoent* found = nullptr;
        char buffer[1024];
        if (getprotobyname_r(protocol.Begin(), &entry, buffer, sizeof(buffer), &found) == 0 && found != nullptr)
        {
            number = found->p_proto;
        }
    }
    const int handle = ::socket(AF_INET, (datagram ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, number);
    if (handle < 0)
    {
        SetError(FAILED, errno);
        return false;
    }
    mHandle = handle;
    mDatagram = datagram;
    return true;
}

Bool Socket::Close()
{
    if (!NeedsOpen())
    {
        return false;
    }
    CloseHandle();
    return true;
}

Bool Socket::Bind(const SocketAddress& address)
{
    if (!NeedsOpen())
    {
        return false;
    }
    const sockaddr_in raw = ToSockAddr(address);
    if (::bind(mHandle, reinterpret_cast<const sockaddr*>(&raw), sizeof(raw)) != 0)
    {
        SetError(FAILED, errno);
        return false;
    }
    mAddress = address;
    return true;
}

Bool Socket::Listen(SInt32 backlog)
{
    if (!NeedsOpen())
    {
        return false;
    }
    if (::listen(mHandle, backlog) != 0)
    {
        SetError(FAILED, errno);
        return false;
    }
    return true;
}

Bool Socket::Accept(const Socket& listener)
{
    if (!NeedsClosed())
    {
        return false;
    }
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    const int handle = RetryInterrupted(
        [&]
        {
            length = sizeof(peer);
            return ::accept4(listener.mHandle, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        });
    if (handle < 0)
    {
        SetError(FAILED, errno);
        return false;
    }
    mHandle = handle;
    mDatagram = false;
    mAddress = FromSockAddr(peer);
    return true;
}

Bool Socket::Connect(const SocketAddress& address)
{
    if (!NeedsOpen())
    {
        return false;
    }
    const sockaddr_in raw = ToSockAddr(address);
    if (::connect(mHandle, reinterpret_cast<const sockaddr*>(&raw), sizeof(raw)) != 0)
    {
        SetError(FAILED, errno);
        if (mError != WOULD_BLOCK && mError != IN_PROGRESS)
        {
            return false;
        }
    }
    mAddress = address;
    return true;
}

Bool Socket::CreatePair(Socket& other)
{
    if (!NeedsClosed())
    {
        return false;
    }
    if (!other.NeedsClosed())
    {
        mError = FAILED;
        return false;
    }
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    int connecting = -1;
    int accepted = -1;
    const auto fail = [&](int systemError)
    {
        CloseQuietly(listener);
        CloseQuietly(connecting);
        CloseQuietly(accepted);
        SetError(FAILED, systemError);
        if (mError == NONE)
        {
            mError = FAILED;
        }
        return false;
    };
    if (listener < 0)
    {
        return fail(errno);
    }
    const int on = 1;
    sockaddr_in raw = ToSockAddr(PairAddress());
    socklen_t length = sizeof(raw);
    if (::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
        ::bind(listener, reinterpret_cast<const sockaddr*>(&raw), sizeof(raw)) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&raw), &length) != 0 || ::listen(listener, 1) != 0)
    {
        return fail(errno);
    }
    connecting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (connecting < 0 || ::connect(connecting, reinterpret_cast<const sockaddr*>(&raw), sizeof(raw)) != 0)
    {
        return fail(errno);
    }
    accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0)
    {
        return fail(errno);
    }
    ::close(listener);
    mHandle = connecting;
    mDatagram = false;
    mAddress = PairAddress();
    other.mHandle = accepted;
    other.mDatagram = false;
    other.mAddress = PairAddress();
    return true;
}

Bool Socket::SetOption(int level, int option, Bool on)
{
    if (!NeedsOpen())
    {
        return false;
    }
    const int value = on ? 1 : 0;
    if (::setsockopt(mHandle, level, option, &value, sizeof(value)) != 0)
    {
        SetError(FAILED, errno);
        return false;
    }
    return true;
}

Bool Socket::SetBroadcast(Bool on)
{
    return SetOption(SOL_SOCKET, SO_BROADCAST, on);
}

Bool Socket::SetKeepAlive(Bool on)
{
    return SetOption(SOL_SOCKET, SO_KEEPALIVE, on);
}

Bool Socket::SetReuseAddress(Bool on)
{
    return SetOption(SOL_SOCKET, SO_REUSEADDR, on);
}

Bool Socket::SetNoDelay(Bool on)
{
    return SetOption(IPPROTO_TCP, TCP_NODELAY, on);
}

Bool Socket::SetBufferSizes(SInt32 bytes)
{
    return mHandle >= 0 && ::setsockopt(mHandle, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof(bytes)) == 0 &&
           ::setsockopt(mHandle, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes)) == 0;
}

Bool Socket::SetNonBlocking(Bool on)
{
    if (!NeedsOpen())
    {
        return false;
    }
    const int flags = ::fcntl(mHandle, F_GETFL);
    if (flags < 0 || ::fcntl(mHandle, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) != 0)
    {
        SetError(FAILED, errno);
        return false;
    }
    return true;
}

Bool Socket::HasPendingError()
{
    if (!NeedsOpen())
    {
        return false;
    }
    int pending = 0;
    socklen_t length = sizeof(pending);
    return ::getsockopt(mHandle, SOL_SOCKET, SO_ERROR, &pending, &length) != 0 || pending != 0;
}

SInt64 Socket::ReceiveInto(UInt8* bytes, UInt64 size)
{
    if (!NeedsOpen())
    {
        return -1;
    }
    const ssize_t count = RetryInterrupted([&] { return ::recv(mHandle, bytes, size, mDatagram ? MSG_TRUNC : 0); });
    if (count > 0 && static_cast<UInt64>(count) > size)
    {
        SetError(RECEIVE_FAILED, EMSGSIZE);
        return -1;
    }
    if (count > 0 || (count == 0 && mDatagram))
    {
        return count;
    }
    if (count == 0)
    {
        SetError(RESET_BY_PEER, 0);
    }
    else
    {
        SetError(RECEIVE_FAILED, errno);
    }
    return -1;
}

Bool Socket::Receive(Data& buffer)
{
    if (!NeedsOpen())
    {
        return false;
    }
    if (buffer.GetData() == nullptr)
    {
        buffer.Resize(kDefaultReceiveSize);
    }
    const SInt64 count = ReceiveInto(buffer.GetData(), buffer.GetByteSize());
    if (count < 0)
    {
        buffer.Release();
        return false;
    }
    buffer.Resize(static_cast<UInt64>(count));
    return true;
}

Bool Socket::ReceiveFrom(Data& buffer, SocketAddress& from)
{
    if (!NeedsOpen())
    {
        return false;
    }
    if (buffer.GetData() == nullptr)
    {
        buffer.Resize(kDefaultReceiveSize);
    }
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    const ssize_t count = RetryInterrupted(
        [&]
        {
            length = sizeof(peer);
            return ::recvfrom(mHandle, buffer.GetData(), buffer.GetByteSize(), mDatagram ? MSG_TRUNC : 0,
                              reinterpret_cast<sockaddr*>(&peer), &length);
        });
    if (count > 0 && static_cast<UInt64>(count) > buffer.GetByteSize())
    {
        SetError(RECEIVE_FAILED, EMSGSIZE);
        buffer.Release();
        return false;
    }
    if (count < 0 || (count == 0 && !mDatagram))
    {
        SetError(count == 0 ? RESET_BY_PEER : RECEIVE_FAILED, count == 0 ? 0 : errno);
        buffer.Release();
        return false;
    }
    buffer.Resize(static_cast<UInt64>(count));
    from = FromSockAddr(peer);
    return true;
}

SInt64 Socket::Send(const ConstData& data, UInt64 offset)
{
    if (!NeedsOpen())
    {
        return -1;
    }
    if (offset >= data.GetByteSize())
    {
        return 0;
    }
    const ssize_t count = RetryInterrupted(
        [&] { return ::send(mHandle, data.GetData() + offset, data.GetByteSize() - offset, MSG_NOSIGNAL); });
    if (count > 0)
    {
        return count;
    }
    SetError(count == 0 ? RESET_BY_PEER : SEND_FAILED, count == 0 ? 0 : errno);
    return -1;
}

SInt64 Socket::SendWithoutWaiting(const ConstData& first, const ConstData& second)
{
    if (mHandle < 0)
    {
        return 0;
    }
    iovec parts[2] = {{const_cast<UInt8*>(first.GetData()), first.GetByteSize()},
                      {const_cast<UInt8*>(second.GetData()), second.GetByteSize()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    const ssize_t count = RetryInterrupted([&] { return ::sendmsg(mHandle, &message, MSG_NOSIGNAL | MSG_DONTWAIT); });
    return count > 0 ? count : 0;
}

SInt64 Socket::SendWaitingBriefly(const ConstData& first, const ConstData& second, UInt64 maxWaitNanoSeconds)
{
    const UInt64 total = first.GetByteSize() + second.GetByteSize();
    UInt64 sent = static_cast<UInt64>(SendWithoutWaiting(first, second));
    if (sent >= total || mHandle < 0)
    {
        return static_cast<SInt64>(sent);
    }
    const timespec deadline = DeadlineAfter(static_cast<time_t>(maxWaitNanoSeconds / kNanoSecondsPerSecond),
                                            static_cast<long>(maxWaitNanoSeconds % kNanoSecondsPerSecond));
    while (sent < total)
    {
        timespec left{};
        if (!TimeLeft(deadline, left))
        {
            break;
        }
        // Room, an error or a hang-up ends the wait; so do the deadline and a handled signal (what is left is then
        // the caller's to keep).
        pollfd poll{mHandle, POLLOUT, 0};
        if (::ppoll(&poll, 1, &left, nullptr) <= 0 || (poll.revents & POLLOUT) == 0)
        {
            break;
        }
        const UInt64 inFirst = sent < first.GetByteSize() ? first.GetByteSize() - sent : 0;
        const UInt64 intoSecond = sent > first.GetByteSize() ? sent - first.GetByteSize() : 0;
        const SInt64 more =
            SendWithoutWaiting(ConstData(first.GetData() + (first.GetByteSize() - inFirst), inFirst),
                               ConstData(second.GetData() + intoSecond, second.GetByteSize() - intoSecond));
        if (more <= 0)
        {
            break;
        }
        sent += static_cast<UInt64>(more);
    }
    return static_cast<SInt64>(sent);
}

SInt64 Socket::SendTo(const ConstData& data, UInt64 offset, const SocketAddress& to)
{
    if (!NeedsOpen())
    {
        return -1;
    }
    if (offset >= data.GetByteSize())
    {
        return 0;
    }
    const sockaddr_in raw = ToSockAddr(to);
    const ssize_t count = RetryInterrupted(
        [&]
        {
            return ::sendto(mHandle, data.GetData() + offset, data.GetByteSize() - offset, MSG_NOSIGNAL,
                            reinterpret_cast<const sockaddr*>(&raw), sizeof(raw));
        });
    if (count > 0)
    {
        return count;
    }
    SetError(count == 0 ? RESET_BY_PEER : SEND_FAILED, count == 0 ? 0 : errno);
    return -1;
}

SInt32 Socket::Select(const Array<Socket*>& read, const Array<Socket*>& write, const Time& timeout)
{
    // poll in place of select: descriptors of any number and value take part. The entries of a usual wait (the
    // wake-up pair, a listener, a few connections) stay on the stack.
    constexpr SInt32 kInlineEntries = 64;
    struct Entry
    {
        Socket* owner;
        Bool forRead;
    };
    pollfd inlinePolls[kInlineEntries];
    Entry inlineEntries[kInlineEntries];
    std::vector<pollfd> heapPolls;
    std::vector<Entry> heapEntries;
    const SInt32 capacity = read.GetCount() + write.GetCount();
    pollfd* polls = inlinePolls;
    Entry* entries = inlineEntries;
    if (capacity > kInlineEntries)
    {
        heapPolls.resize(static_cast<size_t>(capacity));
        heapEntries.resize(static_cast<size_t>(capacity));
        polls = heapPolls.data();
        entries = heapEntries.data();
    }
    SInt32 count = 0;
    const auto collect = [&](const Array<Socket*>& list, Bool reading)
    {
        const SInt32 first = count;
        for (Socket* socket : list)
        {
            if (socket == nullptr)
            {
                continue;
            }
            (reading ? socket->mReadable : socket->mWritable) = false;
            if (!socket->IsOpen())
            {
                continue;
            }
            Bool listed = false;
            for (SInt32 i = first; i < count && !listed; ++i)
            {
                listed = polls[i].fd == socket->mHandle;
            }
            if (!listed)
            {
                polls[count] = {socket->mHandle, static_cast<short>(reading ? POLLIN : POLLOUT), 0};
                entries[count] = {socket, reading};
                ++count;
            }
        }
    };
    collect(read, true);
    collect(write, false);
    if (count == 0)
    {
        mError = FAILED;
        return -1;
    }
    // A signal handled during the wait ends it early (EINTR): the wait goes on for the time that is left.
    timespec deadline{};
    if (!timeout.IsInfinite())
    {
        deadline =
            DeadlineAfter(static_cast<time_t>(timeout.GetSeconds() > UInt64(INT_MAX) ? INT_MAX : timeout.GetSeconds()),
                          static_cast<long>(timeout.GetNanoSeconds()));
    }
    int result = 0;
    for (;;)
    {
        timespec limit{};
        if (!timeout.IsInfinite())
        {
            TimeLeft(deadline, limit);
        }
        result = ::ppoll(polls, static_cast<nfds_t>(count), timeout.IsInfinite() ? nullptr : &limit, nullptr);
        if (result >= 0 || errno != EINTR)
        {
            break;
        }
    }
    if (result < 0)
    {
        SetError(FAILED, errno);
        if (mError == NONE)
        {
            mError = FAILED;
        }
        return -1;
    }
    SInt32 ready = 0;
    for (SInt32 i = 0; i < count && result > 0; ++i)
    {
        const short events = polls[i].revents;
        const short wanted = static_cast<short>((entries[i].forRead ? POLLIN : POLLOUT) | POLLHUP | POLLERR);
        if ((events & wanted) != 0)
        {
            (entries[i].forRead ? entries[i].owner->mReadable : entries[i].owner->mWritable) = true;
            ++ready;
        }
    }
    return ready;
}
} // namespace Vesk::System
