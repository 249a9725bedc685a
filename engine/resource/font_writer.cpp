#include "engine/resource/font_writer.h"

#include "engine/resource/iff_tag.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
void WriteFloat(UInt8* chunk, UInt32 dataOffset, Float value)
{
    UInt32 bits;
    std::memcpy(&bits, &value, sizeof(bits));
    Util::IffData::WriteUInt32(chunk, dataOffset, bits);
}

// Records behind an 8-byte header of count and offset, the layout that GLPH and KERN share.
UInt8* CreateRecordChunk(Util::IffData& file, UInt32 tag, UInt32 count, UInt32 recordSize)
{
    const UInt64 size = static_cast<UInt64>(count) * recordSize;
    UInt8* chunk = size > 0xFFFFFF00u ? nullptr : file.CreateChunk(tag, 16, static_cast<UInt32>(size));
    if (chunk != nullptr)
    {
        Util::IffData::WriteUInt32(chunk, 0, count);
        Util::IffData::WriteUInt32(chunk, 4, 8);
    }
    return chunk;
}
} // namespace

FontWriter::FontWriter(const Float (&values)[11]) : mFile(Util::IffTag("FONT"))
{
    UInt8* head = mFile.CreateChunk(Util::IffTag("HEAD"), 8 + 48, 0);
    std::memcpy(Util::IffData::GetChunkData(head), "1.00", 4);
    for (UInt32 i = 0; i < 11; ++i)
    {
        WriteFloat(head, 4 + i * 4, values[i]);
    }
    mFile.AddChunk(head);
}

Bool FontWriter::AddGlyphs(const Glyph* glyphs, UInt32 count)
{
    UInt8* chunk = CreateRecordChunk(mFile, Util::IffTag("GLPH"), count, 44);
    if (chunk == nullptr)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        const Glyph& glyph = glyphs[i];
        const UInt32 at = 8 + i * 44;
        Util::IffData::WriteUInt32(chunk, at, glyph.code);
        for (UInt32 k = 0; k < 4; ++k)
        {
            WriteFloat(chunk, at + 4 + k * 4, glyph.texCoords[k]);
            WriteFloat(chunk, at + 20 + k * 4, glyph.coords[k]);
        }
        WriteFloat(chunk, at + 36, glyph.size[0]);
        WriteFloat(chunk, at + 40, glyph.size[1]);
    }
    mFile.AddChunk(chunk);
    return true;
}

Bool FontWriter::AddOutline(const Outline& outline)
{
    const UInt64 pointsAt = 36;
    const UInt64 endsAt = pointsAt + static_cast<UInt64>(outline.numberOfPoints) * 8;
    const UInt64 tagsAt = endsAt + Util::AlignUp4(static_cast<UInt64>(outline.numberOfContours) * 2);
    const UInt64 size = tagsAt + outline.numberOfPoints;
    if (size > 0xFFFFFF00u)
    {
        return false;
    }
    UInt8* chunk = mFile.CreateChunk(Util::IffTag("OUTL"), 8, static_cast<UInt32>(size));
    Util::IffData::WriteUInt32(chunk, 0, outline.code);
    WriteFloat(chunk, 4, outline.advance);
    WriteFloat(chunk, 8, outline.value2);
    Util::IffData::WriteUInt32(chunk, 12, outline.numberOfPoints);
    Util::IffData::WriteUInt32(chunk, 16, outline.numberOfContours);
    Util::IffData::WriteUInt32(chunk, 20, outline.flags);
    Util::IffData::WriteUInt32(chunk, 24, static_cast<UInt32>(pointsAt));
    Util::IffData::WriteUInt32(chunk, 28, static_cast<UInt32>(endsAt));
    Util::IffData::WriteUInt32(chunk, 32, static_cast<UInt32>(tagsAt));
    UInt8* data = Util::IffData::GetChunkData(chunk);
    for (UInt32 i = 0; i < outline.numberOfPoints * 2; ++i)
    {
        WriteFloat(chunk, static_cast<UInt32>(pointsAt) + i * 4, outline.points[i]);
    }
    for (UInt32 i = 0; i < outline.numberOfContours; ++i)
    {
        data[endsAt + i * 2] = static_cast<UInt8>(outline.contourEnds[i]);
        data[endsAt + i * 2 + 1] = static_cast<UInt8>(outline.contourEnds[i] >> 8);
    }
    if (outline.numberOfPoints > 0)
    {
        std::memcpy(data + tagsAt, outline.tags, outline.numberOfPoints);
    }
    mFile.AddChunk(chunk);
    return true;
}

Bool FontWriter::AddKerning(const KerningPair* pairs, UInt32 count)
{
    UInt8* chunk = CreateRecordChunk(mFile, Util::IffTag("KERN"), count, 12);
    if (chunk == nullptr)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        const UInt32 at = 8 + i * 12;
        Util::IffData::WriteUInt32(chunk, at, pairs[i].first);
        Util::IffData::WriteUInt32(chunk, at + 4, pairs[i].second);
        WriteFloat(chunk, at + 8, pairs[i].amount);
    }
    mFile.AddChunk(chunk);
    return true;
}

Bool FontWriter::Write(Data& out) const
{
    return mFile.Create(out);
}
} // namespace Vesk::Resource
