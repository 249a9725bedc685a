#include "engine/resource/iff_data.h"

#include "engine/base/error_output.h"
#include "engine/resource/iff_tag.h"

#include <cstdlib>
#include <cstring>

namespace Vesk::Util
{
IffData::IffData(UInt32 type) : mForm(IffTag("VESK")), mType(type) {}

IffData::IffData(UInt32 form, UInt32 type) : mForm(form), mType(type) {}

IffData::~IffData()
{
    for (UInt8* chunk : mChunks)
    {
        std::free(chunk);
    }
}

UInt32 IffData::AddChunk(UInt8* chunk)
{
    if (chunk != nullptr)
    {
        mChunks.Add(chunk);
    }
    return static_cast<UInt32>(mChunks.GetCount());
}

UInt8* IffData::CreateChunk(UInt32 tag, UInt32 fixedSize, UInt32 extraSize)
{
    const UInt64 size = AlignUp4(static_cast<UInt64>(fixedSize) + extraSize);
    if (size < 8 || size > 0xFFFFFFFFull)
    {
        return nullptr;
    }
    UInt8* chunk = static_cast<UInt8*>(std::calloc(size, 1));
    if (chunk == nullptr)
    {
        return nullptr;
    }
    StoreBigEndian32(chunk, tag);
    StoreLittleEndian32(chunk + 4, static_cast<UInt32>(size - 8));
    return chunk;
}

void IffData::FreeChunk(UInt8* chunk)
{
    std::free(chunk);
}

void IffData::WriteUInt32(UInt8* chunk, UInt32 dataOffset, UInt32 value)
{
    StoreLittleEndian32(chunk + 8 + dataOffset, value);
}

Bool IffData::Create(Data& out) const
{
    UInt64 sum = 0;
    for (const UInt8* chunk : mChunks)
    {
        sum += 8 + AlignUp4(LoadLittleEndian32(chunk + 4));
    }
    const Bool withHeader = mForm != 0 && mType != 0;
    // The form's length field has 32 bits: a larger form would be written with a wrapped length that no reader
    // could take back.
    if (withHeader && sum + 4 > 0xFFFFFFFFull)
    {
        VESK_PRINT_ERROR("Error: The chunks are too large for one file (more than 4 GiB).");
        return false;
    }
    out.Release();
    out.Resize(sum + (withHeader ? 12 : 0));
    UInt8* p = out.GetData();
    if (withHeader)
    {
        StoreBigEndian32(p, mForm);
        StoreLittleEndian32(p + 4, static_cast<UInt32>(sum + 4));
        StoreBigEndian32(p + 8, mType);
        p += 12;
    }
    for (const UInt8* chunk : mChunks)
    {
        const UInt32 dataSize = LoadLittleEndian32(chunk + 4);
        const UInt64 padded = AlignUp4(dataSize);
        std::memcpy(p, chunk, 8 + static_cast<UInt64>(dataSize));
        if (padded != dataSize)
        {
            VESK_PRINT_ERROR("Warning: Chunk size is not a multiple of 4 bytes, correcting alignment.");
            StoreLittleEndian32(p + 4, static_cast<UInt32>(padded));
        }
        // Resize zero-filled the output, so the padding bytes are already zero.
        p += 8 + padded;
    }
    return true;
}
} // namespace Vesk::Util
