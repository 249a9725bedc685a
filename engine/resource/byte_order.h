// Byte-order conversions of 16-, 32- and 64-bit integers for readers of big- and little-endian file fields.
#pragma once

#include "engine/base/types.h"

#include <bit>

namespace Vesk::Util
{
inline UInt16 ByteSwap(UInt16 value)
{
    return static_cast<UInt16>((value >> 8) | (value << 8));
}

inline UInt32 ByteSwap(UInt32 value)
{
    return __builtin_bswap32(value);
}

inline UInt64 ByteSwap64(UInt64 value)
{
    return __builtin_bswap64(value);
}

constexpr Bool IsBigEndianHost()
{
    return std::endian::native == std::endian::big;
}

constexpr Bool IsLittleEndianHost()
{
    return std::endian::native == std::endian::little;
}

inline UInt16 BigEndianToHost(UInt16 v)
{
    return IsBigEndianHost() ? v : ByteSwap(v);
}
inline UInt32 BigEndianToHost(UInt32 v)
{
    return IsBigEndianHost() ? v : ByteSwap(v);
}
inline UInt64 BigEndianToHost(UInt64 v)
{
    return IsBigEndianHost() ? v : ByteSwap64(v);
}
inline UInt16 HostToBigEndian(UInt16 v)
{
    return BigEndianToHost(v);
}
inline UInt32 HostToBigEndian(UInt32 v)
{
    return BigEndianToHost(v);
}
inline UInt64 HostToBigEndian(UInt64 v)
{
    return BigEndianToHost(v);
}
inline UInt16 LittleEndianToHost(UInt16 v)
{
    return IsLittleEndianHost() ? v : ByteSwap(v);
}
inline UInt32 LittleEndianToHost(UInt32 v)
{
    return IsLittleEndianHost() ? v : ByteSwap(v);
}
inline UInt64 LittleEndianToHost(UInt64 v)
{
    return IsLittleEndianHost() ? v : ByteSwap64(v);
}
inline UInt16 HostToLittleEndian(UInt16 v)
{
    return LittleEndianToHost(v);
}
inline UInt32 HostToLittleEndian(UInt32 v)
{
    return LittleEndianToHost(v);
}
inline UInt64 HostToLittleEndian(UInt64 v)
{
    return LittleEndianToHost(v);
}
} // namespace Vesk::Util
