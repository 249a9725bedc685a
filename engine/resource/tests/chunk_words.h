// The data of a chunk of the engine's chunk files, written by a test: little-endian 32-bit words, and whatever else
// the writer of the format (the class that derives from it) adds.
#pragma once

#include "engine/resource/iff_tag.h"

#include <vector>

namespace Vesk::Resource
{
template <class Writer> class ChunkWords
{
public:
    Writer& operator<<(UInt32 value)
    {
        UInt8 bytes[4];
        Util::StoreLittleEndian32(bytes, value);
        mBytes.insert(mBytes.end(), bytes, bytes + 4);
        return static_cast<Writer&>(*this);
    }
    UInt32 Size() const { return static_cast<UInt32>(mBytes.size()); }
    const std::vector<UInt8>& Bytes() const { return mBytes; }

protected:
    std::vector<UInt8> mBytes;
};
} // namespace Vesk::Resource
