#include "engine/resource/iff_chunk.h"

#include "engine/resource/iff_tag.h"

namespace Vesk::Util
{
Bool IffChunk::ReadUInt32(UInt32 offset, UInt32& value) const
{
    if (mData == nullptr || !Contains(offset, 4))
    {
        return false;
    }
    value = LoadLittleEndian32(mData + offset);
    return true;
}

UInt32 IffChunk::GetUInt32(UInt32 offset, UInt32 fallback) const
{
    UInt32 value = 0;
    return ReadUInt32(offset, value) ? value : fallback;
}

Bool IffChunk::GetBytes(UInt32 offset, UInt32 size, ConstData& view) const
{
    if (mData == nullptr || !Contains(offset, size))
    {
        return false;
    }
    view.Assign(size == 0 ? nullptr : mData + offset, size);
    return true;
}

Bool IffChunk::GetString(UInt32 offset, UInt32 lengthWithZero, String& text) const
{
    if (lengthWithZero == 0)
    {
        text.Clear();
        return mData != nullptr;
    }
    if (mData == nullptr || lengthWithZero > 0x7FFFFFFF || !Contains(offset, lengthWithZero) ||
        mData[offset + lengthWithZero - 1] != 0)
    {
        return false;
    }
    // Stops at the first zero: a length that counts extra zero bytes still gives the stored text.
    text = String(reinterpret_cast<const Char*>(mData + offset));
    return true;
}

const UInt8* IffChunk::GetUInt32Array(UInt32 offset, UInt32 count) const
{
    if (mData == nullptr || count == 0 || !Contains(offset, static_cast<UInt64>(count) * 4))
    {
        return nullptr;
    }
    return mData + offset;
}
} // namespace Vesk::Util
