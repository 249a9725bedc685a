// Vesk::Util::IffData assembles a chunk file (12-byte header: form tag, length, type tag; then chunks of tag, data
// size and data padded to 4 bytes) or a bare chunk list in memory. It owns every chunk block added to it.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class IffData
{
public:
    // No form and no type: Create writes a bare chunk list.
    IffData() = default;
    // Form "VESK" with the given type.
    explicit IffData(UInt32 type);
    IffData(UInt32 form, UInt32 type);
    IffData(const IffData&) = delete;
    IffData& operator=(const IffData&) = delete;
    virtual ~IffData();

    // Takes ownership of a block laid out like a chunk (tag big-endian, data size, data); returns the chunk count.
    virtual UInt32 AddChunk(UInt8* chunk);
    virtual const Array<UInt8*>& GetChunks() const { return mChunks; }
    // A zeroed block of fixedSize + extraSize bytes rounded up to 4; fixedSize counts the 8-byte chunk header.
    // Null when the size does not fit a chunk. Not added: fill it and pass it to AddChunk.
    virtual UInt8* CreateChunk(UInt32 tag, UInt32 fixedSize, UInt32 extraSize);
    virtual Bool Create(Data& out) const;

    // Frees a block from CreateChunk that was never added.
    static void FreeChunk(UInt8* chunk);
    static UInt8* GetChunkData(UInt8* chunk) { return chunk + 8; }
    static void WriteUInt32(UInt8* chunk, UInt32 dataOffset, UInt32 value);

private:
    UInt32 mForm = 0;
    UInt32 mType = 0;
    Array<UInt8*> mChunks;
};
} // namespace Vesk::Util
