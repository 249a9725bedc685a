// Vesk::Util::IffChunk: the checked view of one chunk's data that every native reader uses. Each field, offset,
// count and string is checked against the chunk before it is read, so a damaged file fails the read instead of
// reading outside its bytes.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class IffChunk
{
public:
    IffChunk() = default;
    // chunk points at the chunk's tag; the data follow 8 bytes further.
    IffChunk(const UInt8* chunk, UInt32 dataSize) : mData(chunk + 8), mSize(dataSize) {}

    const UInt8* GetData() const { return mData; }
    UInt32 GetSize() const { return mSize; }
    Bool IsValid() const { return mData != nullptr; }

    // False when the four bytes at offset do not lie inside the data.
    [[nodiscard]] Bool ReadUInt32(UInt32 offset, UInt32& value) const;
    // The field, or fallback when it lies outside the data.
    UInt32 GetUInt32(UInt32 offset, UInt32 fallback = 0) const;
    // True when [offset, offset + size) lies inside the data.
    Bool Contains(UInt64 offset, UInt64 size) const { return offset <= mSize && size <= mSize - offset; }
    // A view of size bytes at offset; false (view untouched) when they do not lie inside the data.
    [[nodiscard]] Bool GetBytes(UInt32 offset, UInt32 size, ConstData& view) const;
    // A string stored with its length including the terminating zero. False when it does not lie inside the data or
    // its last byte is not the zero; a length of 0 gives the empty string.
    [[nodiscard]] Bool GetString(UInt32 offset, UInt32 lengthWithZero, String& text) const;
    // Pointer to count little-endian UInt32 values at offset, null when they do not lie inside the data (or count 0).
    [[nodiscard]] const UInt8* GetUInt32Array(UInt32 offset, UInt32 count) const;

private:
    const UInt8* mData = nullptr;
    UInt32 mSize = 0;
};
} // namespace Vesk::Util
