// A font resource made from a real font file through FreeType, for the text tests: outlines, advances, kerning
// and line metrics in em units (font units divided by units per em), so a font size is pixels per em.
#pragma once

#include "engine/resource/i_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Testing
{
class FreeTypeOutline : public Resource::IOutline
{
public:
    UInt32 GetCode() const override { return code; }
    Float GetAdvance() const override { return advance; }
    Float GetOutlineValue2() const override { return 0.0f; }
    UInt32 GetNumberOfPoints() const override { return static_cast<UInt32>(tags.size()); }
    UInt32 GetNumberOfContours() const override { return static_cast<UInt32>(ends.size()); }
    const Float* GetPoints() const override { return points.empty() ? nullptr : points.data(); }
    const UInt16* GetContourEnds() const override { return ends.empty() ? nullptr : ends.data(); }
    const UInt8* GetPointTags() const override { return tags.empty() ? nullptr : tags.data(); }
    UInt32 GetOutlineFlags() const override { return flags; }

    UInt32 code = 0;
    Float advance = 0.0f;
    std::vector<Float> points;
    std::vector<UInt16> ends;
    std::vector<UInt8> tags;
    UInt32 flags = 0;
};

class FreeTypeFont : public Resource::IFont
{
public:
    explicit FreeTypeFont(const char* path, const std::string& characters)
    {
        FT_Init_FreeType(&mLibrary);
        if (FT_New_Face(mLibrary, path, 0, &mFace) != 0)
        {
            mFace = nullptr;
            return;
        }
        mUnits = static_cast<Float>(mFace->units_per_EM);
        for (unsigned char c : characters)
        {
            AddGlyph(c);
        }
    }
    ~FreeTypeFont() override
    {
        if (mFace)
        {
            FT_Done_Face(mFace);
        }
        FT_Done_FreeType(mLibrary);
    }

    Bool IsLoaded() const { return mFace != nullptr; }
    FT_Face GetFace() const { return mFace; }
    Float GetUnits() const { return mUnits; }

    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    Float GetFontValue1() const override { return mFace->height / mUnits; }
    Float GetFontValue2() const override { return mFace->ascender / mUnits; }
    Float GetFontValue3() const override { return 0.0f; }
    Float GetFontValue4() const override { return 0.0f; }
    Float GetFontValue5() const override { return Advance(' '); }
    Float GetFontValue6() const override { return Advance('0'); }
    Float GetFontValue7() const override { return 0.0f; }
    Float GetFontValue8() const override { return 0.0f; }
    Float GetFontValue9() const override { return 0.0f; }
    Float GetFontValue10() const override { return 0.0f; }
    Float GetFontValue11() const override { return 0.0f; }
    Bool HasGlyphs() const override { return false; }
    UInt32 GetNumberOfGlyphs() const override { return 0; }
    const Resource::IRectangle* GetGlyph(UInt32) const override { return nullptr; }
    const Resource::IRectangle* FindGlyph(UInt32) const override { return nullptr; }
    Bool HasOutlines() const override { return !mOutlines.empty(); }
    UInt32 GetNumberOfOutlines() const override { return static_cast<UInt32>(mOutlines.size()); }
    const Resource::IOutline* GetOutline(UInt32) const override { return nullptr; }
    const Resource::IOutline* FindOutline(UInt32 code) const override
    {
        const auto found = mOutlines.find(code);
        return found == mOutlines.end() ? nullptr : found->second.get();
    }
    Bool HasKerning() const override { return FT_HAS_KERNING(mFace); }
    Float GetKerning(UInt32 first, UInt32 second) const override
    {
        FT_Vector kerning{};
        FT_Get_Kerning(mFace, FT_Get_Char_Index(mFace, first), FT_Get_Char_Index(mFace, second), FT_KERNING_UNSCALED,
                       &kerning);
        return static_cast<Float>(kerning.x) / mUnits;
    }

    // FreeType's own unscaled advance of a character, in em units.
    Float Advance(UInt32 code) const
    {
        FT_Load_Char(mFace, code, FT_LOAD_NO_SCALE);
        return static_cast<Float>(mFace->glyph->advance.x) / mUnits;
    }

private:
    void AddGlyph(UInt32 code)
    {
        if (FT_Load_Char(mFace, code, FT_LOAD_NO_SCALE) != 0)
        {
            return;
        }
        const FT_Outline& outline = mFace->glyph->outline;
        auto glyph = std::make_unique<FreeTypeOutline>();
        glyph->code = code;
        glyph->advance = static_cast<Float>(mFace->glyph->advance.x) / mUnits;
        for (int i = 0; i < outline.n_points; ++i)
        {
            glyph->points.push_back(static_cast<Float>(outline.points[i].x) / mUnits);
            glyph->points.push_back(static_cast<Float>(outline.points[i].y) / mUnits);
            glyph->tags.push_back(static_cast<UInt8>(outline.tags[i] & 3));
        }
        for (int c = 0; c < outline.n_contours; ++c)
        {
            glyph->ends.push_back(static_cast<UInt16>(outline.contours[c]));
        }
        glyph->flags = (outline.flags & FT_OUTLINE_EVEN_ODD_FILL) ? 2u : 0u;
        mOutlines[code] = std::move(glyph);
    }

    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
    Float mUnits = 1.0f;
    std::map<UInt32, std::unique_ptr<FreeTypeOutline>> mOutlines;
};
} // namespace Vesk::Testing
