// The engine's wire format and Vesk::Net::SocketData, the accumulator that rebuilds frames from received bytes.
//
// Frame (integers little-endian): "VeskNet" (7 bytes), version (1 byte: 1 when sent, 0 and 1 accepted), payload
// length n (UInt32), payload (n bytes). A payload that starts with "Identify" is an identification payload:
// address (UInt32, host-order value), port (UInt32), id (32 bytes, zero-padded), name (the rest, at most 256).
//
// Payload lengths come from the peer, so a header is accepted only with a length from 1 to kMaxPayloadSize: a
// longer one would make the receiver allocate what the peer asks, and a zero one could never complete.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::System
{
class SocketAddress;
}

namespace Vesk::Net
{
class SocketPacket;

namespace FrameLayout
{
inline constexpr Char kTag[7] = {'V', 'e', 's', 'k', 'N', 'e', 't'};
inline constexpr UInt32 kTagSize = 7;
inline constexpr UInt32 kVersionOffset = 7;
inline constexpr UInt8 kVersion = 1;
inline constexpr UInt32 kLengthOffset = 8;
inline constexpr UInt32 kHeaderSize = 12;
// The largest payload a frame may carry; senders refuse more and receivers drop a peer that announces more.
inline constexpr UInt32 kMaxPayloadSize = 16u << 20;
// What one stream read asks for at most.
inline constexpr UInt32 kMaxReadSize = 1u << 29;

inline constexpr Char kIdentifyTag[8] = {'I', 'd', 'e', 'n', 't', 'i', 'f', 'y'};
inline constexpr UInt32 kIdentifyTagSize = 8;
inline constexpr UInt32 kIdentifyAddressOffset = 8;
inline constexpr UInt32 kIdentifyPortOffset = 12;
inline constexpr UInt32 kIdentifyIdOffset = 16;
inline constexpr UInt32 kIdentifyIdSize = 32;
inline constexpr UInt32 kIdentifyNameOffset = 48;
inline constexpr UInt32 kIdentifyMaxNameSize = 256;
} // namespace FrameLayout

// The frame of a payload; empty for an empty payload or one larger than kMaxPayloadSize.
Data BuildFrame(const ConstData& payload);
// Writes the header of a frame whose payload has the size (1 to kMaxPayloadSize) to the kHeaderSize bytes.
void WriteFrameHeader(UInt8* header, UInt32 payloadSize);
// The frame of an identification payload announcing the address and port, with at most 32 bytes of the id and 256
// of the name.
Data BuildIdentifyFrame(const System::SocketAddress& address, const String& name, const String& id);

class SocketData
{
public:
    SocketData() = default;
    SocketData(const SocketData&) = delete;
    SocketData& operator=(const SocketData&) = delete;
    virtual ~SocketData() = default;

    // Feeds received bytes: first into the header, the rest into the payload. False when the header completed by
    // this chunk is invalid (tag, version, or a length outside 1 to kMaxPayloadSize); that header and the rest of
    // the chunk are then dropped and the next bytes start a new header.
    Bool AddData(const ConstData& chunk);
    Bool IsComplete() const { return mExpectedSize != 0 && mPayloadSize >= mExpectedSize; }
    UInt32 GetExpectedSize() const { return mExpectedSize; }
    UInt32 GetPayloadSize() const { return mExpectedSize == 0 ? 0 : static_cast<UInt32>(mPayloadSize); }
    UInt32 GetHeaderSize() const { return FrameLayout::kHeaderSize; }
    // Header bytes collected towards the next header.
    UInt32 GetHeaderCount() const { return mHeaderCount; }
    // True while a frame has begun and is not complete: header bytes collected, or a payload still short.
    Bool IsInsideFrame() const { return mHeaderCount < FrameLayout::kHeaderSize ? mHeaderCount > 0 : !IsComplete(); }
    // How many bytes the next read should ask for: the rest of the header, or of the payload (at most max), so
    // that one read never runs into the next frame.
    UInt32 GetReadSize(UInt32 max) const;
    // The payload received, cut to the bytes that arrived.
    Data& GetPayload();
    // Hands the payload received (as GetPayload) to the block's owner and takes the block in its place: the next
    // frame whose length is the block's size is received into it without an allocation.
    void ExchangePayload(Data& block);
    // The payload as an identification packet (owned by the caller); null when it is not one.
    SocketPacket* GetIdentifyPacket() const;
    // Forgets the header; the payload stays until the next header completes or a caller takes it.
    void Reset();

    // Reading in place: the bytes where the next read of at most max bytes goes (size of them, at most
    // GetReadSize; none while a complete frame waits for Reset), and the commit of the count that arrived there,
    // with AddData's result.
    UInt8* GetReadSpace(UInt32 max, UInt32& size);
    Bool CommitRead(UInt32 count);

private:
    // The first block of a payload (or the whole payload, when shorter); later ones double. A frame of up to this
    // size is read into one block without moving it.
    static constexpr UInt64 kMinPayloadBlock = 1u << 20;

    Bool CompleteHeader();
    // Room for count more payload bytes.
    void Reserve(UInt64 count);
    void AppendPayload(const UInt8* bytes, UInt64 size);

    UInt32 mExpectedSize = 0;
    UInt8 mHeader[FrameLayout::kHeaderSize] = {};
    UInt32 mHeaderCount = 0;
    // The payload's block, grown as bytes arrive; mPayloadSize bytes of it are filled.
    Data mPayload;
    UInt64 mPayloadSize = 0;
};
} // namespace Vesk::Net
