// Messages per second and bytes per second through the engine's sockets on 127.0.0.1: a client sends frames to a
// server, whose receiver thread rebuilds them into packets that the application takes from its queue. The floors
// beside it, each a bare blocking TCP socket pair written by one thread and read by another, with no queues or
// threads of the engine's: BareBlockingSocketPair writes one frame built before the clock starts, again and
// again, and reads the bytes into one buffer without looking at them; BareFramedSocketPair does the work the
// engine's path does and nothing more: it frames each message as it sends it (the header written beside the
// caller's bytes, both in one writev) and delivers every payload whole (see there).
#include "engine/base/message_queue.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_client.h"
#include "engine/net/socket_data.h"
#include "engine/net/socket_server.h"
#include "engine/net/system_socket.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Vesk;

namespace
{
// Messages per timed batch: enough that one batch takes well over a millisecond.
int64_t BatchSize(int64_t payloadSize)
{
    return payloadSize >= (1 << 20) ? 16 : payloadSize >= (64 << 10) ? 128 : 1024;
}

UInt16 FreeLoopbackPort()
{
    const int handle = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in raw{};
    raw.sin_family = AF_INET;
    raw.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(raw);
    ::bind(handle, reinterpret_cast<sockaddr*>(&raw), sizeof(raw));
    ::getsockname(handle, reinterpret_cast<sockaddr*>(&raw), &length);
    ::close(handle);
    return ntohs(raw.sin_port);
}

SharedPointer<Net::ISocketAddress> Loopback(UInt16 port)
{
    SharedPointer<Net::ISocketAddress> address(new Net::SocketAddress());
    address->SetLoopbackAddress();
    address->SetPort(port);
    return address;
}

// A connected pair of blocking TCP sockets on 127.0.0.1 with the system's default options; -1s on failure.
void RawLoopbackPair(int& writer, int& reader)
{
    writer = -1;
    reader = -1;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in raw{};
    raw.sin_family = AF_INET;
    raw.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(raw);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&raw), sizeof(raw)) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&raw), &length) != 0 || ::listen(listener, 1) != 0)
    {
        ::close(listener);
        return;
    }
    writer = ::socket(AF_INET, SOCK_STREAM, 0);
    if (writer < 0 || ::connect(writer, reinterpret_cast<sockaddr*>(&raw), sizeof(raw)) != 0)
    {
        ::close(listener);
        return;
    }
    reader = ::accept(listener, nullptr, nullptr);
    ::close(listener);
}

// Writes the frame of the payload: its header and the caller's bytes, in one writev, again for what a partial
// write left.
bool WriteFrame(int handle, const UInt8* payload, UInt32 size)
{
    UInt8 header[Net::FrameLayout::kHeaderSize];
    Net::WriteFrameHeader(header, size);
    iovec parts[2] = {{header, sizeof(header)}, {const_cast<UInt8*>(payload), size}};
    iovec* part = parts;
    int count = 2;
    while (count > 0)
    {
        const ssize_t written = ::writev(handle, part, count);
        if (written <= 0)
        {
            return false;
        }
        for (size_t left = static_cast<size_t>(written); left > 0 && count > 0;)
        {
            const size_t step = std::min(left, part->iov_len);
            part->iov_base = static_cast<UInt8*>(part->iov_base) + step;
            part->iov_len -= step;
            left -= step;
            if (part->iov_len == 0)
            {
                ++part;
                --count;
            }
        }
    }
    return true;
}

// The message sizes, timed by the wall clock; the CPU column is that of the whole process, every thread of it (on
// one core the two sides' threads share the core, and a loaded machine adds waits that are no one's work).
void MessageSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(64)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20)->UseRealTime()->MeasureProcessCPUTime();
}

bool WaitFor(Util::MessageQueue& queue, SInt32 id)
{
    for (int i = 0; i < 200; ++i)
    {
        AutoPointer<Util::Message> message;
        if (queue.WaitForMessageWithTimeout(message, System::Time(0.05), Util::MessageQueue::kAnyId,
                                            Util::MessageQueue::kAnyId) == Util::MessageQueue::MESSAGE_RECEIVED &&
            message->GetId() == id)
        {
            return true;
        }
    }
    return false;
}
} // namespace

static void NetSocketClientToServer(benchmark::State& state)
{
    constexpr SInt32 kRequest = 1;
    constexpr SInt32 kData = 2;
    const int64_t size = state.range(0);
    const int64_t batch = BatchSize(size);
    Util::MessageQueue queue;
    queue.SetMaxNumberOfMessages(1 << 20);
    const UInt16 port = FreeLoopbackPort();
    Net::SocketServer server(String("BenchServer"), String("server"));
    server.SetConnectionRequestNotification(&queue, kRequest);
    server.SetDataPacketNotification(&queue, kData);
    server.SetMaxNumberOfDataPackets(static_cast<UInt32>(batch));
    server.StartListening(Loopback(port));
    Net::SocketClient client(String("BenchClient"), String("client"));
    // The listening socket opens on the server's thread: retry the connect until it is there.
    bool requested = false;
    for (int attempt = 0; attempt < 100 && !requested; ++attempt)
    {
        client.Connect(Loopback(port), String("BenchServer"), String("server"));
        requested = WaitFor(queue, kRequest);
    }
    if (!requested || !server.AcceptConnectionRequest(server.GetConnectionRequest()))
    {
        state.SkipWithError("no connection on 127.0.0.1");
        return;
    }
    std::vector<UInt8> payload(static_cast<size_t>(size), 0x5A);
    for (auto _ : state)
    {
        for (int64_t i = 0; i < batch; ++i)
        {
            // The client's thread queue holds 1000 messages: a full one refuses the frame, which is then offered
            // again.
            while (!client.SendData(ConstData(payload.data(), payload.size())))
            {
                std::this_thread::yield();
            }
        }
        int64_t received = 0;
        while (received < batch)
        {
            // One notification comes per packet: all that are there are taken, as an application would, so that
            // they do not pile up in the queue from batch to batch.
            AutoPointer<Util::Message> message;
            queue.WaitForMessageWithTimeout(message, System::Time(1.0), Util::MessageQueue::kAnyId,
                                            Util::MessageQueue::kAnyId);
            while (queue.PeekMessage(message, Util::MessageQueue::kAnyId, Util::MessageQueue::kAnyId) ==
                   Util::MessageQueue::MESSAGE_RECEIVED)
            {
            }
            for (SharedPointer<Net::ISocketPacket> packet = server.ReceiveDataPacket(); !packet.IsNull();
                 packet = server.ReceiveDataPacket())
            {
                ++received;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetBytesProcessed(state.iterations() * batch * size);
}
BENCHMARK(NetSocketClientToServer)->Apply(MessageSizes);

static void BareBlockingSocketPair(benchmark::State& state)
{
    const int64_t size = state.range(0);
    const int64_t batch = BatchSize(size);
    System::Socket writer;
    System::Socket reader;
    if (!writer.CreatePair(reader))
    {
        state.SkipWithError("no socket pair on 127.0.0.1");
        return;
    }
    // The same bytes as the engine sends: each message is one frame.
    std::vector<UInt8> payload(static_cast<size_t>(size), 0x5A);
    const Data frame = Net::BuildFrame(ConstData(payload.data(), payload.size()));
    const int64_t total = batch * static_cast<int64_t>(frame.GetByteSize());
    std::vector<UInt8> buffer(256 << 10);
    for (auto _ : state)
    {
        std::thread sending(
            [&]
            {
                for (int64_t i = 0; i < batch; ++i)
                {
                    for (UInt64 offset = 0; offset < frame.GetByteSize();)
                    {
                        const SInt64 sent = writer.Send(frame, offset);
                        if (sent <= 0)
                        {
                            return;
                        }
                        offset += static_cast<UInt64>(sent);
                    }
                }
            });
        for (int64_t read = 0; read < total;)
        {
            const SInt64 count = reader.ReceiveInto(buffer.data(), buffer.size());
            if (count <= 0)
            {
                break;
            }
            read += count;
        }
        sending.join();
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetBytesProcessed(state.iterations() * batch * size);
}
BENCHMARK(BareBlockingSocketPair)->Apply(MessageSizes);

// Reads frames and delivers each payload whole, as the engine's receiver does, with the least work a bare program
// could do it with: one read takes whatever has arrived into a buffer; a payload that lies in the buffer whole is
// delivered where it is, a longer one is gathered in a message block that is made before the clock starts and
// serves every message (the part in the buffer copied in, the rest read straight into it). Returns the messages.
int64_t ReadFrames(int handle, int64_t messages, std::vector<UInt8>& buffer, std::vector<UInt8>& message)
{
    using namespace Net::FrameLayout;
    int64_t delivered = 0;
    size_t have = 0;
    while (delivered < messages)
    {
        const ssize_t count = ::recv(handle, buffer.data() + have, buffer.size() - have, 0);
        if (count <= 0)
        {
            return delivered;
        }
        have += static_cast<size_t>(count);
        size_t at = 0;
        while (have - at >= kHeaderSize)
        {
            const UInt8* header = buffer.data() + at;
            UInt32 length = 0;
            std::memcpy(&length, header + kLengthOffset, sizeof(length));
            if (std::memcmp(header, kTag, kTagSize) != 0 || length == 0 || length > message.size())
            {
                return delivered;
            }
            const size_t inBuffer = have - at - kHeaderSize;
            if (inBuffer >= length)
            {
                benchmark::DoNotOptimize(header + kHeaderSize);
                ++delivered;
                at += kHeaderSize + length;
                continue;
            }
            if (kHeaderSize + length <= buffer.size())
            {
                break;
            }
            std::memcpy(message.data(), header + kHeaderSize, inBuffer);
            for (size_t part = inBuffer; part < length;)
            {
                const ssize_t more = ::recv(handle, message.data() + part, length - part, 0);
                if (more <= 0)
                {
                    return delivered;
                }
                part += static_cast<size_t>(more);
            }
            benchmark::DoNotOptimize(message.data());
            ++delivered;
            at = have;
        }
        std::memmove(buffer.data(), buffer.data() + at, have - at);
        have -= at;
    }
    return delivered;
}

static void BareFramedSocketPair(benchmark::State& state)
{
    const int64_t size = state.range(0);
    const int64_t batch = BatchSize(size);
    int writer = -1;
    int reader = -1;
    RawLoopbackPair(writer, reader);
    if (writer < 0 || reader < 0)
    {
        state.SkipWithError("no socket pair on 127.0.0.1");
        return;
    }
    std::vector<UInt8> payload(static_cast<size_t>(size), 0x5A);
    std::vector<UInt8> buffer(256 << 10);
    std::vector<UInt8> message(static_cast<size_t>(size));
    for (auto _ : state)
    {
        std::thread sending(
            [&]
            {
                for (int64_t i = 0; i < batch && WriteFrame(writer, payload.data(), static_cast<UInt32>(size)); ++i)
                {
                }
            });
        const int64_t delivered = ReadFrames(reader, batch, buffer, message);
        sending.join();
        if (delivered != batch)
        {
            state.SkipWithError("a frame went missing");
            break;
        }
    }
    ::close(writer);
    ::close(reader);
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetBytesProcessed(state.iterations() * batch * size);
}
BENCHMARK(BareFramedSocketPair)->Apply(MessageSizes);
