// Messages per second and bytes per second through the engine's sockets on 127.0.0.1: a client sends frames to a
// server, whose receiver thread rebuilds them into packets that the application takes from its queue. The floor
// beside it: the same frame bytes through a bare blocking TCP socket pair, written by one thread and read by
// another, with no framing, queues or threads of the engine's.
#include "engine/base/message_queue.h"
#include "engine/net/socket_address.h"
#include "engine/net/socket_client.h"
#include "engine/net/socket_data.h"
#include "engine/net/socket_server.h"
#include "engine/net/system_socket.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
BENCHMARK(NetSocketClientToServer)->Arg(64)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20)->UseRealTime();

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
BENCHMARK(BareBlockingSocketPair)->Arg(64)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20)->UseRealTime();
