#include "engine/resource/font.h"

#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"

#include <cstdint>
#include <cstring>

namespace Vesk::Resource
{
namespace
{

Float LoadFloat(const UInt8* p)
{
    const UInt32 bits = Util::LoadLittleEndian32(p);
    Float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// True when count records of recordSize bytes lie at offset inside the chunk; no records need no room, wherever
// their offset points.
Bool RecordsFit(const Util::IffChunk& chunk, UInt32 count, UInt32 offset, UInt32 recordSize)
{
    return count == 0 || chunk.Contains(offset, static_cast<UInt64>(count) * recordSize);
}

// Points and contour ends are handed out as typed pointers, so their arrays must also be aligned for their type.
Bool ArrayFits(const Util::IffChunk& chunk, UInt32 count, UInt32 offset, UInt32 elementSize, UInt32 alignment)
{
    if (count == 0)
    {
        return true;
    }
    return RecordsFit(chunk, count, offset, elementSize) &&
           reinterpret_cast<std::uintptr_t>(chunk.GetData() + offset) % alignment == 0;
}
} // namespace

Bool Font::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::FONT);
}

UInt32 NativeFont::NativeRectangle::GetIndex() const
{
    return Util::LoadLittleEndian32(mRecord + Glyph::kCode);
}

Float NativeFont::NativeRectangle::Field(UInt32 offset) const
{
    return LoadFloat(mRecord + offset);
}

Float NativeFont::NativeOutline::GetAdvance() const
{
    return LoadFloat(mChunk.GetData() + FontLayout::OutlineChunk::kAdvance);
}

Float NativeFont::NativeOutline::GetOutlineValue2() const
{
    return LoadFloat(mChunk.GetData() + FontLayout::OutlineChunk::kValue2);
}

const UInt8* NativeFont::NativeOutline::Array(UInt32 field) const
{
    const UInt32 offset = mChunk.GetUInt32(field);
    return offset < mChunk.GetSize() ? mChunk.GetData() + offset : nullptr;
}

const Float* NativeFont::NativeOutline::GetPoints() const
{
    return reinterpret_cast<const Float*>(Array(24));
}

const UInt16* NativeFont::NativeOutline::GetContourEnds() const
{
    return reinterpret_cast<const UInt16*>(Array(28));
}

const UInt8* NativeFont::NativeOutline::GetPointTags() const
{
    return Array(32);
}

NativeFont::NativeFont(const IObjectFactory* factory, const String& id, const ConstData& data,
                       IEnums::FileCategory category, const String& fileName, const Util::IffChunk& head)
    : Font(factory, id, data, IEnums::FileType::VESK, category, fileName), mHead(head)
{
}

NativeFont::~NativeFont()
{
    for (SInt32 i = 0; i < mGlyphs.GetCount(); ++i)
    {
        delete mGlyphs.GetValue(i);
    }
    for (SInt32 i = 0; i < mOutlines.GetCount(); ++i)
    {
        delete mOutlines.GetValue(i);
    }
}

VESK_RESOURCE_READ_KIND_RECORD(NativeFont, Font, GetObjectInfo)

Float NativeFont::GetFontValue(UInt32 position) const
{
    return LoadFloat(mHead.GetData() + FontLayout::HeadChunk::kValues + position * 4);
}

const IRectangle* NativeFont::GetGlyph(UInt32 index) const
{
    return index < GetNumberOfGlyphs() ? mGlyphs.GetValue(static_cast<SInt32>(index)) : nullptr;
}

const IRectangle* NativeFont::FindGlyph(UInt32 code) const
{
    NativeRectangle* const* glyph = mGlyphs.FindValue(code);
    return glyph == nullptr ? nullptr : *glyph;
}

const IOutline* NativeFont::GetOutline(UInt32 index) const
{
    return index < GetNumberOfOutlines() ? mOutlines.GetValue(static_cast<SInt32>(index)) : nullptr;
}

const IOutline* NativeFont::FindOutline(UInt32 code) const
{
    NativeOutline* const* outline = mOutlines.FindValue(code);
    return outline == nullptr ? nullptr : *outline;
}

Float NativeFont::GetKerning(UInt32 firstCode, UInt32 secondCode) const
{
    const Float* amount = mKerning.FindValue((static_cast<UInt64>(firstCode) << 32) | secondCode);
    return amount == nullptr ? 0.0f : *amount;
}

const Char* NativeFont::ReadGlyphs(const Util::IffChunk& chunk)
{
    const UInt32 count = chunk.GetUInt32(FontLayout::RecordChunk::kCount);
    const UInt32 offset = chunk.GetUInt32(FontLayout::RecordChunk::kOffset);
    if (chunk.GetSize() < FontLayout::RecordChunk::kHeaderSize ||
        !RecordsFit(chunk, count, offset, FontLayout::GlyphRecord::kSize))
    {
        return "Glyph records do not fit in their chunk";
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        NativeRectangle* glyph = new NativeRectangle(chunk.GetData() + offset + i * FontLayout::GlyphRecord::kSize);
        mGlyphs.Add(glyph->GetIndex(), glyph);
    }
    return nullptr;
}

const Char* NativeFont::ReadOutline(const Util::IffChunk& chunk)
{
    using FontLayout::OutlineChunk;
    if (chunk.GetSize() < OutlineChunk::kHeaderSize)
    {
        return "Outline chunk is shorter than its 36-byte header";
    }
    const UInt32 points = chunk.GetUInt32(OutlineChunk::kPointCount);
    const UInt32 contours = chunk.GetUInt32(OutlineChunk::kContourCount);
    if (!ArrayFits(chunk, points, chunk.GetUInt32(OutlineChunk::kPointsOffset), 2 * sizeof(Float), alignof(Float)) ||
        !ArrayFits(chunk, contours, chunk.GetUInt32(OutlineChunk::kContourEndsOffset), sizeof(UInt16),
                   alignof(UInt16)) ||
        !ArrayFits(chunk, points, chunk.GetUInt32(OutlineChunk::kTagsOffset), 1, 1))
    {
        return "Outline arrays do not fit in their chunk";
    }
    mOutlines.Add(chunk.GetUInt32(OutlineChunk::kCode), new NativeOutline(chunk));
    return nullptr;
}

const Char* NativeFont::ReadKerning(const Util::IffChunk& chunk)
{
    const UInt32 count = chunk.GetUInt32(FontLayout::RecordChunk::kCount);
    const UInt32 offset = chunk.GetUInt32(FontLayout::RecordChunk::kOffset);
    if (chunk.GetSize() < FontLayout::RecordChunk::kHeaderSize ||
        !RecordsFit(chunk, count, offset, FontLayout::KerningRecord::kSize))
    {
        return "Kerning records do not fit in their chunk";
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        using FontLayout::KerningRecord;
        const UInt8* record = chunk.GetData() + offset + i * KerningRecord::kSize;
        const UInt64 key = (static_cast<UInt64>(Util::LoadLittleEndian32(record + KerningRecord::kFirst)) << 32) |
                           Util::LoadLittleEndian32(record + KerningRecord::kSecond);
        mKerning.Add(key, LoadFloat(record + KerningRecord::kAmount));
    }
    return nullptr;
}

IObject* NativeFont::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                            const IAttributes*, const String& id, const String& fileName, IEnums::FileCategory category,
                            const ConstData& data, Bool& dataReleasable, Result& result)
{
    Util::IffStream stream(data, Util::IffTag("FONT"));
    Util::IffChunk head;
    if (!OpenNativeFile(Font::IsTypeCompatible(type), stream, "1.00", head, dataReleasable, result))
    {
        return nullptr;
    }
    if (head.GetSize() < FontLayout::HeadChunk::kSize)
    {
        result.Add(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR),
                   "Font header chunk is shorter than 48 bytes");
        return nullptr;
    }
    NativeFont* font = new NativeFont(factory, id, data, category, fileName, head);
    const Char* error = nullptr;
    auto readChunk = [&](UInt32 tag, const Util::IffChunk& chunk)
    {
        if (tag == Util::IffTag("GLPH"))
        {
            error = font->ReadGlyphs(chunk);
        }
        else if (tag == Util::IffTag("OUTL"))
        {
            error = font->ReadOutline(chunk);
        }
        else if (tag == Util::IffTag("KERN"))
        {
            error = font->ReadKerning(chunk);
        }
        return error == nullptr;
    };
    Util::ForEachChunk(stream, readChunk);
    stream.Close();
    if (error != nullptr)
    {
        result.Add(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR), "%s", error);
        delete font;
        return nullptr;
    }
    dataReleasable = false;
    return font;
}

VESK_RESOURCE_NATIVE_PROBE(NativeFont, Font, "FONT", "1.00", FONT)

Bool NativeFont::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}
} // namespace Vesk::Resource
