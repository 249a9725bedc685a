#include "engine/resource/font_writer.h"

#include "engine/resource/font_layout.h"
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

// Records behind the header of count and offset that GLPH and KERN share.
UInt8* CreateRecordChunk(Util::IffData& file, UInt32 tag, UInt32 count, UInt32 recordSize)
{
    const UInt64 size = static_cast<UInt64>(count) * recordSize;
    UInt8* chunk = size > 0xFFFFFF00u
                       ? nullptr
                       : file.CreateChunk(tag, 8 + FontLayout::RecordChunk::kHeaderSize, static_cast<UInt32>(size));
    if (chunk != nullptr)
    {
        Util::IffData::WriteUInt32(chunk, FontLayout::RecordChunk::kCount, count);
        Util::IffData::WriteUInt32(chunk, FontLayout::RecordChunk::kOffset, FontLayout::RecordChunk::kHeaderSize);
    }
    return chunk;
}
} // namespace

FontWriter::FontWriter(const Float (&values)[11]) : mFile(Util::IffTag("FONT"))
{
    UInt8* head = mFile.CreateChunk(Util::IffTag("HEAD"), 8 + FontLayout::HeadChunk::kSize, 0);
    std::memcpy(Util::IffData::GetChunkData(head), FontLayout::kVersion, sizeof(FontLayout::kVersion));
    for (UInt32 i = 0; i < FontLayout::kFontValues; ++i)
    {
        WriteFloat(head, FontLayout::HeadChunk::kValues + i * 4, values[i]);
    }
    mFile.AddChunk(head);
}

Bool FontWriter::AddGlyphs(const Glyph* glyphs, UInt32 count)
{
    using FontLayout::GlyphRecord;
    UInt8* chunk = CreateRecordChunk(mFile, Util::IffTag("GLPH"), count, GlyphRecord::kSize);
    if (chunk == nullptr)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        const Glyph& glyph = glyphs[i];
        const UInt32 at = FontLayout::RecordChunk::kHeaderSize + i * GlyphRecord::kSize;
        Util::IffData::WriteUInt32(chunk, at + GlyphRecord::kCode, glyph.code);
        for (UInt32 k = 0; k < 4; ++k)
        {
            WriteFloat(chunk, at + GlyphRecord::kTexCoords + k * 4, glyph.texCoords[k]);
            WriteFloat(chunk, at + GlyphRecord::kCoords + k * 4, glyph.coords[k]);
        }
        WriteFloat(chunk, at + GlyphRecord::kCoordSize, glyph.size[0]);
        WriteFloat(chunk, at + GlyphRecord::kCoordSize + 4, glyph.size[1]);
    }
    mFile.AddChunk(chunk);
    return true;
}

Bool FontWriter::AddOutline(const Outline& outline)
{
    using FontLayout::OutlineChunk;
    const UInt64 pointsAt = OutlineChunk::kHeaderSize;
    const UInt64 endsAt = pointsAt + static_cast<UInt64>(outline.numberOfPoints) * 8;
    const UInt64 tagsAt = endsAt + Util::AlignUp4(static_cast<UInt64>(outline.numberOfContours) * 2);
    const UInt64 size = tagsAt + outline.numberOfPoints;
    if (size > 0xFFFFFF00u)
    {
        return false;
    }
    UInt8* chunk = mFile.CreateChunk(Util::IffTag("OUTL"), 8, static_cast<UInt32>(size));
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kCode, outline.code);
    WriteFloat(chunk, OutlineChunk::kAdvance, outline.advance);
    WriteFloat(chunk, OutlineChunk::kValue2, outline.value2);
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kPointCount, outline.numberOfPoints);
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kContourCount, outline.numberOfContours);
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kFlags, outline.flags);
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kPointsOffset, static_cast<UInt32>(pointsAt));
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kContourEndsOffset, static_cast<UInt32>(endsAt));
    Util::IffData::WriteUInt32(chunk, OutlineChunk::kTagsOffset, static_cast<UInt32>(tagsAt));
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
    using FontLayout::KerningRecord;
    UInt8* chunk = CreateRecordChunk(mFile, Util::IffTag("KERN"), count, KerningRecord::kSize);
    if (chunk == nullptr)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        const UInt32 at = FontLayout::RecordChunk::kHeaderSize + i * KerningRecord::kSize;
        Util::IffData::WriteUInt32(chunk, at + KerningRecord::kFirst, pairs[i].first);
        Util::IffData::WriteUInt32(chunk, at + KerningRecord::kSecond, pairs[i].second);
        WriteFloat(chunk, at + KerningRecord::kAmount, pairs[i].amount);
    }
    mFile.AddChunk(chunk);
    return true;
}

Bool FontWriter::Write(Data& out) const
{
    return mFile.Create(out);
}
} // namespace Vesk::Resource
