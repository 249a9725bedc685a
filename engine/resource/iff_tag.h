// Four-character tags of chunk files. In memory a tag is the big-endian reading of its four characters, so
// IffTag("HEAD") equals the multi-character constant 'HEAD'.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Util
{
// Every chunk starts with its tag and its data size, four bytes each.
inline constexpr UInt32 kIffChunkHeaderSize = 8;

constexpr UInt32 IffTag(const char (&text)[5])
{
    return (static_cast<UInt32>(static_cast<UInt8>(text[0])) << 24) |
           (static_cast<UInt32>(static_cast<UInt8>(text[1])) << 16) |
           (static_cast<UInt32>(static_cast<UInt8>(text[2])) << 8) | static_cast<UInt32>(static_cast<UInt8>(text[3]));
}

inline UInt32 LoadBigEndian32(const UInt8* p)
{
    return (static_cast<UInt32>(p[0]) << 24) | (static_cast<UInt32>(p[1]) << 16) | (static_cast<UInt32>(p[2]) << 8) |
           static_cast<UInt32>(p[3]);
}

inline UInt32 LoadLittleEndian32(const UInt8* p)
{
    return static_cast<UInt32>(p[0]) | (static_cast<UInt32>(p[1]) << 8) | (static_cast<UInt32>(p[2]) << 16) |
           (static_cast<UInt32>(p[3]) << 24);
}

inline void StoreBigEndian32(UInt8* p, UInt32 v)
{
    p[0] = static_cast<UInt8>(v >> 24);
    p[1] = static_cast<UInt8>(v >> 16);
    p[2] = static_cast<UInt8>(v >> 8);
    p[3] = static_cast<UInt8>(v);
}

inline void StoreLittleEndian32(UInt8* p, UInt32 v)
{
    p[0] = static_cast<UInt8>(v);
    p[1] = static_cast<UInt8>(v >> 8);
    p[2] = static_cast<UInt8>(v >> 16);
    p[3] = static_cast<UInt8>(v >> 24);
}

constexpr UInt64 AlignUp4(UInt64 n)
{
    return (n + 3) & ~static_cast<UInt64>(3);
}
} // namespace Vesk::Util
