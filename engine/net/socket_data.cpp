#include "engine/net/socket_data.h"

#include "engine/net/socket_packet.h"
#include "engine/net/system_socket_address.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Net
{
namespace
{
void PutUInt32(UInt8* at, UInt32 value)
{
    at[0] = static_cast<UInt8>(value);
    at[1] = static_cast<UInt8>(value >> 8);
    at[2] = static_cast<UInt8>(value >> 16);
    at[3] = static_cast<UInt8>(value >> 24);
}

UInt32 GetUInt32(const UInt8* at)
{
    return UInt32(at[0]) | (UInt32(at[1]) << 8) | (UInt32(at[2]) << 16) | (UInt32(at[3]) << 24);
}

// A field of the payload; the bytes beyond its end read as zero.
UInt32 GetField(const UInt8* bytes, UInt64 size, UInt32 offset)
{
    UInt8 field[4] = {};
    if (offset < size)
    {
        std::memcpy(field, bytes + offset, std::min<UInt64>(4, size - offset));
    }
    return GetUInt32(field);
}
} // namespace

Data BuildFrame(const ConstData& payload)
{
    const UInt64 size = payload.GetByteSize();
    Data frame;
    if (size == 0 || size > FrameLayout::kMaxPayloadSize)
    {
        return frame;
    }
    frame.ResizeUninitialized(size + FrameLayout::kHeaderSize);
    UInt8* bytes = frame.GetData();
    WriteFrameHeader(bytes, static_cast<UInt32>(size));
    std::memcpy(bytes + FrameLayout::kHeaderSize, payload.GetData(), size);
    return frame;
}

void WriteFrameHeader(UInt8* header, UInt32 payloadSize)
{
    std::memcpy(header, FrameLayout::kTag, FrameLayout::kTagSize);
    header[FrameLayout::kVersionOffset] = FrameLayout::kVersion;
    PutUInt32(header + FrameLayout::kLengthOffset, payloadSize);
}

Data BuildIdentifyFrame(const System::SocketAddress& address, const String& name, const String& id)
{
    using namespace FrameLayout;
    const UInt32 nameSize = std::min<UInt32>(static_cast<UInt32>(name.GetLength()), kIdentifyMaxNameSize);
    const UInt32 idSize = std::min<UInt32>(static_cast<UInt32>(id.GetLength()), kIdentifyIdSize);
    Data payload;
    payload.Resize(kIdentifyNameOffset + nameSize);
    UInt8* bytes = payload.GetData();
    std::memcpy(bytes, kIdentifyTag, kIdentifyTagSize);
    PutUInt32(bytes + kIdentifyAddressOffset, address.GetIpAddress());
    PutUInt32(bytes + kIdentifyPortOffset, address.GetPort());
    std::memcpy(bytes + kIdentifyIdOffset, id.Begin(), idSize);
    std::memcpy(bytes + kIdentifyNameOffset, name.Begin(), nameSize);
    return BuildFrame(payload);
}

UInt32 SocketData::GetReadSize(UInt32 max) const
{
    if (mHeaderCount < FrameLayout::kHeaderSize)
    {
        return FrameLayout::kHeaderSize - mHeaderCount;
    }
    if (IsComplete())
    {
        return FrameLayout::kHeaderSize;
    }
    return static_cast<UInt32>(std::min<UInt64>(max, mExpectedSize - mPayloadSize));
}

UInt8* SocketData::GetReadSpace(UInt32 max, UInt32& size)
{
    size = 0;
    if (mHeaderCount < FrameLayout::kHeaderSize)
    {
        size = FrameLayout::kHeaderSize - mHeaderCount;
        return mHeader + mHeaderCount;
    }
    if (IsComplete())
    {
        return nullptr;
    }
    // The block grows with what arrives (doubling), so a peer that announces a long frame and sends little makes
    // the receiver hold little.
    const UInt64 room = mPayload.GetByteSize() - mPayloadSize;
    const UInt64 step = std::max<UInt64>(room, std::max<UInt64>(kMinPayloadBlock, mPayload.GetByteSize()));
    size = static_cast<UInt32>(std::min<UInt64>(GetReadSize(max), step));
    Reserve(size);
    return mPayload.GetData() + mPayloadSize;
}

void SocketData::Reserve(UInt64 count)
{
    const UInt64 needed = mPayloadSize + count;
    if (needed <= mPayload.GetByteSize())
    {
        return;
    }
    const UInt64 doubled = std::max<UInt64>(kMinPayloadBlock, 2 * mPayload.GetByteSize());
    mPayload.ResizeUninitialized(std::max<UInt64>(needed, std::min<UInt64>(mExpectedSize, doubled)));
}

Bool SocketData::CommitRead(UInt32 count)
{
    if (mHeaderCount < FrameLayout::kHeaderSize)
    {
        mHeaderCount += std::min(count, FrameLayout::kHeaderSize - mHeaderCount);
        return mHeaderCount < FrameLayout::kHeaderSize || CompleteHeader();
    }
    if (mExpectedSize > mPayloadSize)
    {
        mPayloadSize += std::min<UInt64>(count, mExpectedSize - mPayloadSize);
    }
    return true;
}

Bool SocketData::CompleteHeader()
{
    using namespace FrameLayout;
    const UInt32 length = GetUInt32(mHeader + kLengthOffset);
    mHeaderCount = kHeaderSize;
    if (std::memcmp(mHeader, kTag, kTagSize) != 0 || mHeader[kVersionOffset] > kVersion || length == 0 ||
        length > kMaxPayloadSize)
    {
        mHeaderCount = 0;
        mExpectedSize = 0;
        return false;
    }
    mExpectedSize = length;
    // A block of exactly the frame's size is kept (a block handed in by ExchangePayload): any other would have to
    // be cut or grown, which copies.
    if (mPayload.GetByteSize() != length)
    {
        mPayload.Release();
    }
    mPayloadSize = 0;
    return true;
}

void SocketData::AppendPayload(const UInt8* bytes, UInt64 size)
{
    const UInt64 rest = mExpectedSize > mPayloadSize ? mExpectedSize - mPayloadSize : 0;
    const UInt64 inFrame = std::min(rest, size);
    if (inFrame > 0)
    {
        Reserve(inFrame);
        std::memcpy(mPayload.GetData() + mPayloadSize, bytes, inFrame);
        mPayloadSize += inFrame;
    }
    if (inFrame < size)
    {
        // Bytes beyond the announced length belong to the payload as well (a caller that feeds whole chunks).
        mPayload.Resize(mPayloadSize);
        mPayload.Append(bytes + inFrame, size - inFrame);
        mPayloadSize = mPayload.GetByteSize();
    }
}

Bool SocketData::AddData(const ConstData& chunk)
{
    const UInt8* bytes = chunk.GetData();
    UInt64 size = chunk.GetByteSize();
    if (size == 0)
    {
        return true;
    }
    if (mHeaderCount == FrameLayout::kHeaderSize)
    {
        AppendPayload(bytes, size);
        return true;
    }
    const UInt32 k = static_cast<UInt32>(std::min<UInt64>(size, FrameLayout::kHeaderSize - mHeaderCount));
    std::memcpy(mHeader + mHeaderCount, bytes, k);
    mHeaderCount += k;
    if (mHeaderCount < FrameLayout::kHeaderSize)
    {
        return true;
    }
    if (!CompleteHeader())
    {
        return false;
    }
    AppendPayload(bytes + k, size - k);
    return true;
}

Data& SocketData::GetPayload()
{
    if (mPayload.GetByteSize() != mPayloadSize)
    {
        mPayload.Resize(mPayloadSize);
    }
    return mPayload;
}

void SocketData::ExchangePayload(Data& block)
{
    Data received = static_cast<Data&&>(GetPayload());
    mPayload = static_cast<Data&&>(block);
    mPayloadSize = 0;
    block = static_cast<Data&&>(received);
}

SocketPacket* SocketData::GetIdentifyPacket() const
{
    using namespace FrameLayout;
    const UInt8* bytes = mPayload.GetData();
    const UInt64 size = mPayloadSize;
    if (size < kIdentifyTagSize || std::memcmp(bytes, kIdentifyTag, kIdentifyTagSize) != 0)
    {
        return nullptr;
    }
    SocketPacket* packet = new SocketPacket(GetField(bytes, size, kIdentifyAddressOffset),
                                            static_cast<UInt16>(GetField(bytes, size, kIdentifyPortOffset)));
    Char id[kIdentifyIdSize] = {};
    if (size > kIdentifyIdOffset)
    {
        std::memcpy(id, bytes + kIdentifyIdOffset, std::min<UInt64>(kIdentifyIdSize, size - kIdentifyIdOffset));
    }
    SInt32 idLength = 0;
    while (idLength < SInt32(kIdentifyIdSize) && id[idLength] != '\0')
    {
        ++idLength;
    }
    packet->SetId(String(id, idLength));
    if (size > kIdentifyNameOffset)
    {
        const UInt64 nameSize = std::min<UInt64>(size - kIdentifyNameOffset, kIdentifyMaxNameSize);
        packet->SetName(String(reinterpret_cast<const Char*>(bytes + kIdentifyNameOffset), SInt32(nameSize)));
    }
    return packet;
}

void SocketData::Reset()
{
    mHeaderCount = 0;
    mExpectedSize = 0;
}
} // namespace Vesk::Net
