// Vesk::Resource::Font: the resource class of every font. Vesk::Resource::NativeFont reads the "FONT" chunk file
// (version "1.00") and serves its values, glyphs, outlines and kerning in place from the file bytes, which the
// object keeps; it writes those bytes back unchanged as its native form.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/map.h"
#include "engine/resource/font_layout.h"
#include "engine/resource/i_font.h"
#include "engine/resource/iff_chunk.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
class Font : public Object, public IFont
{
public:
    using Object::Object;
    VESK_RESOURCE_ABSTRACT_RECORD(Font)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::FONT; }
};

class NativeFont : public Font
{
public:
    // A glyph: its 44-byte record in the file (code, texture coordinates, drawing coordinates, drawing size).
    class NativeRectangle : public IRectangle
    {
    public:
        explicit NativeRectangle(const UInt8* record) : mRecord(record) {}
        UInt32 GetIndex() const override;
        Float GetTexCoordX1() const override { return Field(Glyph::kTexCoords); }
        Float GetTexCoordY1() const override { return Field(Glyph::kTexCoords + 4); }
        Float GetTexCoordX2() const override { return Field(Glyph::kTexCoords + 8); }
        Float GetTexCoordY2() const override { return Field(Glyph::kTexCoords + 12); }
        Float GetCoordX1() const override { return Field(Glyph::kCoords); }
        Float GetCoordY1() const override { return Field(Glyph::kCoords + 4); }
        Float GetCoordX2() const override { return Field(Glyph::kCoords + 8); }
        Float GetCoordY2() const override { return Field(Glyph::kCoords + 12); }
        Float GetCoordSizeX() const override { return Field(Glyph::kCoordSize); }
        Float GetCoordSizeY() const override { return Field(Glyph::kCoordSize + 4); }

    private:
        using Glyph = FontLayout::GlyphRecord;
        Float Field(UInt32 offset) const;

        const UInt8* mRecord;
    };

    // An outline: its OUTL chunk, whose arrays the reader has checked against their counts.
    class NativeOutline : public IOutline
    {
    public:
        explicit NativeOutline(const Util::IffChunk& chunk) : mChunk(chunk) {}
        UInt32 GetCode() const override { return mChunk.GetUInt32(FontLayout::OutlineChunk::kCode); }
        Float GetAdvance() const override;
        Float GetOutlineValue2() const override;
        UInt32 GetNumberOfPoints() const override { return mChunk.GetUInt32(FontLayout::OutlineChunk::kPointCount); }
        UInt32 GetNumberOfContours() const override
        {
            return mChunk.GetUInt32(FontLayout::OutlineChunk::kContourCount);
        }
        const Float* GetPoints() const override;
        const UInt16* GetContourEnds() const override;
        const UInt8* GetPointTags() const override;
        UInt32 GetOutlineFlags() const override { return mChunk.GetUInt32(FontLayout::OutlineChunk::kFlags); }

    private:
        // Null when the offset stored at field is not below the chunk's data size.
        const UInt8* Array(UInt32 field) const;

        Util::IffChunk mChunk;
    };

    NativeFont(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileCategory category,
               const String& fileName, const Util::IffChunk& head);
    ~NativeFont() override;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;

    Float GetFontValue1() const override { return GetFontValue(0); }
    Float GetFontValue2() const override { return GetFontValue(1); }
    Float GetFontValue3() const override { return GetFontValue(2); }
    Float GetFontValue4() const override { return GetFontValue(3); }
    Float GetFontValue5() const override { return GetFontValue(4); }
    Float GetFontValue6() const override { return GetFontValue(5); }
    Float GetFontValue7() const override { return GetFontValue(6); }
    Float GetFontValue8() const override { return GetFontValue(7); }
    Float GetFontValue9() const override { return GetFontValue(8); }
    Float GetFontValue10() const override { return GetFontValue(9); }
    Float GetFontValue11() const override { return GetFontValue(10); }

    Bool HasGlyphs() const override { return mGlyphs.GetCount() > 0; }
    UInt32 GetNumberOfGlyphs() const override { return static_cast<UInt32>(mGlyphs.GetCount()); }
    const IRectangle* GetGlyph(UInt32 index) const override;
    const IRectangle* FindGlyph(UInt32 code) const override;
    Bool HasOutlines() const override { return mOutlines.GetCount() > 0; }
    UInt32 GetNumberOfOutlines() const override { return static_cast<UInt32>(mOutlines.GetCount()); }
    const IOutline* GetOutline(UInt32 index) const override;
    const IOutline* FindOutline(UInt32 code) const override;
    Bool HasKerning() const override { return mKerning.GetCount() > 0; }
    Float GetKerning(UInt32 firstCode, UInt32 secondCode) const override;

private:
    // The value at position (0 to 10) after the version in HEAD.
    Float GetFontValue(UInt32 position) const;
    // Enters the chunk's records or outline; an error text when its counts or offsets do not fit its data.
    const Char* ReadGlyphs(const Util::IffChunk& chunk);
    const Char* ReadOutline(const Util::IffChunk& chunk);
    const Char* ReadKerning(const Util::IffChunk& chunk);

    Util::IffChunk mHead;
    Map<UInt32, NativeRectangle*> mGlyphs;
    Map<UInt32, NativeOutline*> mOutlines;
    Map<UInt64, Float> mKerning;
};
} // namespace Vesk::Resource
