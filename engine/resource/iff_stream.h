// Vesk::Util::IffStream walks a chunk file (or a bare chunk list) in place over borrowed bytes, one chunk at a time.
// The bytes must outlive the stream and every chunk pointer taken from it. Chunks are looked up only at the current
// position; callers walk with NextChunk and test each chunk against the tags they know.
#pragma once

#include "engine/base/data.h"
#include "engine/base/types.h"
#include "engine/resource/iff_chunk.h"

namespace Vesk::Util
{
class IffStream
{
public:
    // A bare chunk list.
    explicit IffStream(const ConstData& data);
    // Form "VESK" with the given type.
    IffStream(const ConstData& data, UInt32 type);
    IffStream(const ConstData& data, UInt32 form, UInt32 type);
    virtual ~IffStream() = default;

    virtual Bool Open();
    virtual Bool Close();
    virtual Bool CheckChunkSize(UInt32 tag, UInt32 fixedSize, UInt32 extraSize) const;
    // Data size + 8 of the current chunk when its tag matches (0 matches any), else 0.
    virtual UInt32 GetChunkSize(UInt32 tag) const;
    // The current chunk (its tag; data 8 bytes further) when its tag matches and it lies wholly inside the bytes.
    virtual const UInt8* GetChunk(UInt32 tag) const;
    virtual Bool NextChunk();
    virtual Bool Rewind();
    // True when no further chunk header fits in the bytes; a final chunk of data size 0 is still visited.
    virtual Bool IsAtEnd() const;

    // The checked data view of the current chunk (see GetChunk); an invalid view when there is none.
    IffChunk GetChunkView(UInt32 tag) const;
    // The tag of the current chunk, 0 when no chunk header fits.
    UInt32 GetChunkTag() const;

private:
    Bool IsOpened() const { return !(mForm != 0 && mType != 0 && mPosition == 0); }
    Bool HasHeader() const { return mForm != 0 && mType != 0; }

    UInt32 mForm = 0;
    UInt32 mType = 0;
    ConstData mData;
    // 64 bits wide: a chunk size near 2^32 moves the position past the end instead of wrapping it backwards.
    UInt64 mPosition = 0;
};

// Walks the stream from the chunk after the current one to its end and hands visit(tag, chunk) every chunk that lies
// wholly inside the bytes, in file order; a chunk that runs past the end is passed over. The walk stops at the first
// visit that returns false, and then returns false.
template <class Visit> Bool ForEachChunk(IffStream& stream, Visit visit)
{
    for (stream.NextChunk(); !stream.IsAtEnd(); stream.NextChunk())
    {
        const UInt32 tag = stream.GetChunkTag();
        const IffChunk chunk = stream.GetChunkView(tag);
        if (chunk.IsValid() && !visit(tag, chunk))
        {
            return false;
        }
    }
    return true;
}
} // namespace Vesk::Util
