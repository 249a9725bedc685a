// Feeds arbitrary bytes to the frame accumulator the way a peer's stream and datagrams reach it: in chunks of
// sizes taken from the input, both through AddData and through reads in place, and parses every completed frame
// as an identification payload, as the receiving sockets do.
#include "engine/net/socket_data.h"
#include "engine/net/socket_packet.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
using Vesk::ConstData;
using Vesk::UInt32;
using Vesk::UInt8;
using Vesk::Net::SocketData;

// Takes a completed frame as the sockets do: the identification packet, then the payload, then a reset.
void TakeFrame(SocketData& data)
{
    if (!data.IsComplete())
    {
        return;
    }
    if (Vesk::Net::SocketPacket* packet = data.GetIdentifyPacket())
    {
        volatile auto length = packet->GetName().GetLength() + packet->GetId().GetLength();
        static_cast<void>(length);
        delete packet;
    }
    Vesk::Data& payload = data.GetPayload();
    if (payload.GetByteSize() > 0)
    {
        volatile UInt8 last = payload.GetData()[payload.GetByteSize() - 1];
        static_cast<void>(last);
    }
    Vesk::Net::SocketPacket taken;
    taken.TakeData(payload);
    data.Reset();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // The first byte chooses the chunk size (1 to 256 bytes) of the stream.
    const size_t chunk = size_t(bytes[0]) + 1;
    const uint8_t* stream = bytes + 1;
    const size_t length = size - 1;

    SocketData added;
    for (size_t at = 0; at < length; at += chunk)
    {
        const size_t n = length - at < chunk ? length - at : chunk;
        added.AddData(ConstData(stream + at, n));
        TakeFrame(added);
    }

    // Reads in place never take more than the accumulator offers.
    SocketData inPlace;
    size_t at = 0;
    while (at < length)
    {
        UInt32 space = 0;
        UInt8* target = inPlace.GetReadSpace(static_cast<UInt32>(chunk), space);
        if (target == nullptr || space == 0)
        {
            break;
        }
        const size_t n = length - at < space ? length - at : space;
        std::memcpy(target, stream + at, n);
        at += n;
        if (!inPlace.CommitRead(static_cast<UInt32>(n)))
        {
            continue;
        }
        TakeFrame(inPlace);
    }

    // A datagram is one whole frame.
    SocketData datagram;
    if (datagram.AddData(ConstData(stream, length)))
    {
        TakeFrame(datagram);
    }
    return 0;
}
