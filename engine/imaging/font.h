// Vesk::Util::Font: draws UTF-8 text with an outline font resource. It measures a text, breaks it into lines (at
// newlines and, when asked, by word wrapping to a width), aligns the lines in a box and draws each glyph through
// the shared outline rasterizer, which it holds from construction to destruction.
//
// Metrics of the resource are in font units; the font size is pixels per font unit. Every derived metric (line
// height, baseline, spacing, line gap, space and digit advances, offsets, glyph advances, kerning) is rounded
// half away from zero to whole pixels.
#pragma once

#include "engine/imaging/i_font.h"

namespace Vesk::Resource
{
class IFont;
}

namespace Vesk::Util
{
class OutlineRasterizer;

class Font : public IFont
{
public:
    Font(const Resource::IFont* fontResource, Float fontSize);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() override;

    Bool SetFontSize(Float size) override;
    Float GetFontSize() const override { return mFontSize; }
    Bool SetSpacing(Float spacing) override;
    Float GetSpacing() const override { return mSpacing; }
    Bool SetLeading(Float leading) override;
    Float GetLeading() const override { return mLeading; }
    Bool SetEmbolding(Float embolding) override;
    Float GetEmbolding() const override { return mEmbolding; }
    Bool SetBlur(Float blur) override;
    Float GetBlur() const override { return mBlur; }
    Bool SetSpaceWidth(Float width) override;
    Float GetSpaceWidth() const override { return mSpaceWidth; }
    Bool SetDigitWidth(Float width) override;
    Float GetDigitWidth() const override { return mDigitWidth; }
    Bool SetUseSameDigitWidth(Bool use) override;
    Bool GetUseSameDigitWidth() const override { return mUseSameDigitWidth; }

    Bool RenderText(const String& text, const Color& textColor, const Color& backgroundColor, Bool clear, Bool wordWrap,
                    Float x, Float y, Float sizeX, Float sizeY, IEnums::TextAlignmentX alignmentX,
                    IEnums::TextAlignmentY alignmentY, IVideoSurface* surface) const override;
    // Width of the widest line and the height of all lines, each at most 2048 pixels.
    Bool GetTextSize(const String& text, Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY, Float& outSizeX,
                     Float& outSizeY) const override;

    virtual void SetFontResource(const Resource::IFont* fontResource);
    virtual const Resource::IFont* GetFontResource() const { return mFontResource; }

    // Lays out one line of text bytes [start, end) within the width limit: where it ends, where the next begins,
    // its width and whether it was broken (by a newline or the limit). False when the text is not valid UTF-8.
    Bool GetLine(const char* text, UInt32 start, UInt32 end, Float widthLimit, UInt32& lineEnd, UInt32& nextStart,
                 Float& lineWidth, Bool& lineBroken) const;

private:
    struct Metrics;
    Metrics GetMetrics() const;
    // The advance of a character after `previous` (0: none), kerning and letter spacing included.
    Float Advance(const Metrics& metrics, UInt32 previous, UInt32 code, Float* ownAdvance = nullptr) const;

    const Resource::IFont* mFontResource;
    Float mFontSize;
    Float mSpacing = 0.0f;
    Float mLeading = 0.0f;
    Float mEmbolding = 0.0f;
    Float mBlur = 0.0f;
    Float mSpaceWidth = 1.0f;
    Float mDigitWidth = 1.0f;
    Bool mUseSameDigitWidth = false;
    OutlineRasterizer* mRasterizer;
};
} // namespace Vesk::Util
