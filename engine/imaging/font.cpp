#include "engine/imaging/font.h"

#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/base/utf8.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/outline_rasterizer.h"
#include "engine/resource/i_font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vesk::Util
{
namespace
{
constexpr UInt32 kSpace = 32;
constexpr UInt32 kNoBreakSpace = 160;
constexpr UInt32 kNewline = 10;
constexpr Float kMaximumTextSize = 2048.0f;

Float Round(Float value)
{
    return value < 0.0f ? std::ceil(value - 0.5f) : std::floor(value + 0.5f);
}

Bool IsDigit(UInt32 code)
{
    return code >= '0' && code <= '9';
}

// The code whose outline draws a character: the no-break space looks like the space.
UInt32 GlyphCode(UInt32 code)
{
    return code == kNoBreakSpace ? kSpace : code;
}

Bool Decode(const char* text, UInt32 position, UInt32& code, UInt32& consumed)
{
    if (DecodeUTF8(text + position, code, consumed))
    {
        return true;
    }
    VESK_PRINT_ERROR("Failed to convert string \"%s\" to UTF32 at position %d", text, static_cast<int>(position));
    return false;
}
} // namespace

struct Font::Metrics
{
    Float lineHeight;
    Float baseline;
    Float letterSpacing;
    Float lineGap;
    Float spaceAdvance;
    Float digitAdvance;
    Float offsetX;
    Float offsetY;
};

Font::Font(const Resource::IFont* fontResource, Float fontSize)
    : mFontResource(fontResource), mFontSize(fontSize), mRasterizer(AcquireOutlineRasterizer())
{
}

Font::~Font()
{
    ReleaseOutlineRasterizer(mRasterizer);
}

Bool Font::SetFontSize(Float size)
{
    mFontSize = size;
    return true;
}

Bool Font::SetSpacing(Float spacing)
{
    mSpacing = spacing;
    return true;
}

Bool Font::SetLeading(Float leading)
{
    mLeading = leading;
    return true;
}

Bool Font::SetEmbolding(Float embolding)
{
    mEmbolding = embolding;
    return true;
}

Bool Font::SetBlur(Float blur)
{
    mBlur = blur;
    return true;
}

Bool Font::SetSpaceWidth(Float width)
{
    mSpaceWidth = width;
    return true;
}

Bool Font::SetDigitWidth(Float width)
{
    mDigitWidth = width;
    return true;
}

Bool Font::SetUseSameDigitWidth(Bool use)
{
    mUseSameDigitWidth = use;
    return true;
}

void Font::SetFontResource(const Resource::IFont* fontResource)
{
    mFontResource = fontResource;
}

// The resource's values 1 to 8 are line height, baseline, spacing, leading, space width, digit width, offset X and
// offset Y, in font units.
Font::Metrics Font::GetMetrics() const
{
    const Resource::IFont& r = *mFontResource;
    Metrics m;
    m.lineHeight = Round(r.GetFontValue1() * mFontSize);
    m.baseline = Round(r.GetFontValue2() * mFontSize);
    m.letterSpacing = Round((r.GetFontValue3() + mSpacing) * mFontSize);
    m.lineGap = Round((r.GetFontValue4() + mLeading) * mFontSize);
    m.spaceAdvance = Round(r.GetFontValue5() * mSpaceWidth * mFontSize);
    m.digitAdvance = Round(r.GetFontValue6() * mDigitWidth * mFontSize);
    m.offsetX = Round(r.GetFontValue7() * mFontSize);
    m.offsetY = Round(r.GetFontValue8() * mFontSize);
    return m;
}

Float Font::Advance(const Metrics& metrics, UInt32 previous, UInt32 code, Float* ownAdvance) const
{
    Float advance;
    Float kerning = 0.0f;
    if (mUseSameDigitWidth && IsDigit(code))
    {
        advance = metrics.digitAdvance;
    }
    else
    {
        if (code == kSpace || code == kNoBreakSpace)
        {
            advance = metrics.spaceAdvance;
        }
        else
        {
            const Resource::IOutline* outline = mFontResource->FindOutline(code);
            advance = outline != nullptr ? Round(outline->GetAdvance() * mFontSize) : 0.0f;
        }
        if (previous != 0)
        {
            kerning = Round(mFontResource->GetKerning(previous, code) * mFontSize);
        }
    }
    if (ownAdvance != nullptr)
    {
        *ownAdvance = advance + metrics.letterSpacing;
    }
    return kerning + advance + metrics.letterSpacing;
}

Bool Font::GetLine(const char* text, UInt32 start, UInt32 end, Float widthLimit, UInt32& lineEnd, UInt32& nextStart,
                   Float& lineWidth, Bool& lineBroken) const
{
    const Metrics metrics = GetMetrics();
    Float x = 0.0f;
    UInt32 previous = 0;
    UInt32 position = start;
    // The last place the line may break: the end and width of the word before a run of spaces.
    Bool haveBreak = false;
    UInt32 breakEnd = start;
    Float breakWidth = 0.0f;
    UInt32 wordStart = start;
    lineBroken = false;
    lineEnd = end;
    nextStart = end;
    lineWidth = 0.0f;
    Bool done = false;
    while (!done && position < end)
    {
        UInt32 code;
        UInt32 consumed;
        if (!Decode(text, position, code, consumed))
        {
            return false;
        }
        if (code == 0)
        {
            lineEnd = nextStart = position;
            lineWidth = x;
            done = true;
            break;
        }
        if (code == kNewline)
        {
            lineEnd = nextStart = position + consumed;
            lineWidth = x;
            lineBroken = true;
            done = true;
            break;
        }
        if (mFontResource->FindOutline(GlyphCode(code)) == nullptr)
        {
            position += consumed;
            continue;
        }
        if (code == kSpace)
        {
            const UInt32 wordEnd = position;
            const Float wordWidth = x;
            Float ownAdvance;
            x += Advance(metrics, previous, kSpace, &ownAdvance);
            previous = kSpace;
            position += consumed;
            while (position < end && text[position] == ' ')
            {
                x += Advance(metrics, kSpace, kSpace);
                ++position;
            }
            if (x > widthLimit)
            {
                lineBroken = true;
                if (ownAdvance < widthLimit)
                {
                    lineEnd = wordEnd;
                    lineWidth = wordWidth;
                }
                else
                {
                    lineEnd = position;
                    lineWidth = x;
                }
                nextStart = position;
                done = true;
                break;
            }
            haveBreak = wordEnd > start;
            breakEnd = wordEnd;
            breakWidth = wordWidth;
            wordStart = position;
            continue;
        }
        Float ownAdvance;
        const Float advanced = x + Advance(metrics, previous, code, &ownAdvance);
        if (advanced > widthLimit)
        {
            lineBroken = true;
            if (haveBreak)
            {
                lineEnd = breakEnd;
                lineWidth = breakWidth;
                nextStart = wordStart;
            }
            else if (ownAdvance < widthLimit && position > start)
            {
                lineEnd = nextStart = position;
                lineWidth = x;
            }
            else
            {
                // A character at least as wide as the limit stays on its line alone.
                lineEnd = nextStart = position + consumed;
                lineWidth = advanced;
            }
            done = true;
            break;
        }
        x = advanced;
        previous = code;
        position += consumed;
    }
    if (!done)
    {
        lineEnd = nextStart = end;
        lineWidth = x;
        lineBroken = false;
    }
    if (lineEnd > start)
    {
        lineWidth -= metrics.letterSpacing;
    }
    return true;
}

Bool Font::GetTextSize(const String& text, Bool wordWrap, Float, Float, Float sizeX, Float, Float& outSizeX,
                       Float& outSizeY) const
{
    if (mFontResource == nullptr || !mFontResource->HasOutlines())
    {
        return false;
    }
    outSizeX = 0.0f;
    outSizeY = 0.0f;
    const Metrics metrics = GetMetrics();
    const Float limit = wordWrap && sizeX > 0.0f ? sizeX : std::numeric_limits<Float>::infinity();
    const UInt32 length = static_cast<UInt32>(text.GetLength());
    Float widest = 0.0f;
    Float height = 0.0f;
    UInt32 position = 0;
    while (true)
    {
        UInt32 lineEnd;
        UInt32 nextStart;
        Float width;
        Bool broken;
        if (!GetLine(text.Begin(), position, length, limit, lineEnd, nextStart, width, broken))
        {
            return false;
        }
        widest = std::max(widest, width);
        if (broken)
        {
            height += metrics.lineGap + metrics.lineHeight;
        }
        if (!broken || nextStart >= length)
        {
            break;
        }
        position = nextStart;
    }
    outSizeX = std::min(kMaximumTextSize, widest);
    outSizeY = std::min(kMaximumTextSize, height + metrics.lineHeight);
    return true;
}

Bool Font::RenderText(const String& text, const Color& textColor, const Color& backgroundColor, Bool clear,
                      Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY, IEnums::TextAlignmentX alignmentX,
                      IEnums::TextAlignmentY alignmentY, IVideoSurface* surface) const
{
    if (mFontResource == nullptr || !mFontResource->HasOutlines() || surface == nullptr)
    {
        return false;
    }
    if (clear)
    {
        surface->Fill(backgroundColor);
    }
    Float textWidth;
    Float textHeight;
    if (!GetTextSize(text, wordWrap, x, y, sizeX, sizeY, textWidth, textHeight))
    {
        return false;
    }
    // A box without a width takes the text's own, measured without a limit: wrapping in it would break the widest
    // line again, whose measure leaves out the letter spacing after its last character.
    const Float limit = wordWrap && sizeX > 0.0f ? sizeX : std::numeric_limits<Float>::infinity();
    if (sizeX <= 0.0f)
    {
        sizeX = textWidth;
    }
    if (sizeY <= 0.0f)
    {
        sizeY = textHeight;
    }
    const Metrics metrics = GetMetrics();
    Float top = y + metrics.offsetY;
    if (alignmentY == IEnums::TextAlignmentY::CENTER)
    {
        top += (sizeY - textHeight) * 0.5f;
    }
    else if (alignmentY == IEnums::TextAlignmentY::BOTTOM)
    {
        top += sizeY - textHeight;
    }
    Float baseline = static_cast<Float>(surface->GetSizeY()) - (top + metrics.baseline);
    const UInt32 length = static_cast<UInt32>(text.GetLength());
    const char* chars = text.Begin();
    if (length > 0)
    {
        const OutlineRasterizer::Handle* handle = mRasterizer->BeginRasterizing();
        if (handle == nullptr)
        {
            VESK_PRINT_ERROR("Failed to begin rasterizing.");
            return false;
        }
        UInt32 position = 0;
        while (true)
        {
            UInt32 lineEnd;
            UInt32 nextStart;
            Float lineWidth;
            Bool broken;
            if (!GetLine(chars, position, length, limit, lineEnd, nextStart, lineWidth, broken))
            {
                mRasterizer->EndRasterizing(handle);
                return false;
            }
            Float pen = x + metrics.offsetX;
            if (alignmentX == IEnums::TextAlignmentX::CENTER)
            {
                pen += (sizeX - lineWidth) * 0.5f;
            }
            else if (alignmentX == IEnums::TextAlignmentX::RIGHT)
            {
                pen += sizeX - lineWidth;
            }
            UInt32 previous = 0;
            UInt32 at = position;
            while (at < lineEnd)
            {
                UInt32 code;
                UInt32 consumed;
                if (!Decode(chars, at, code, consumed))
                {
                    mRasterizer->EndRasterizing(handle);
                    return false;
                }
                at += consumed;
                if (code == 0 || code == kNewline)
                {
                    break;
                }
                const Resource::IOutline* outline = mFontResource->FindOutline(GlyphCode(code));
                if (outline == nullptr)
                {
                    continue;
                }
                const Bool sameDigit = mUseSameDigitWidth && IsDigit(code);
                const Float kerning =
                    !sameDigit && previous != 0 ? Round(mFontResource->GetKerning(previous, code) * mFontSize) : 0.0f;
                const Float centring =
                    sameDigit ? (metrics.digitAdvance - Round(outline->GetAdvance() * mFontSize)) * 0.5f : 0.0f;
                if (!mRasterizer->Rasterize(handle, outline, textColor, backgroundColor, surface,
                                            pen + kerning + centring, baseline, mFontSize, mFontSize,
                                            mEmbolding * 0.01f))
                {
                    VESK_PRINT_ERROR("Failed to rasterize outline %d.", static_cast<int>(at));
                    mRasterizer->EndRasterizing(handle);
                    return false;
                }
                pen += Advance(metrics, previous, code);
                previous = code;
            }
            if (!broken || nextStart >= length)
            {
                break;
            }
            baseline -= metrics.lineGap + metrics.lineHeight;
            position = nextStart;
        }
        if (!mRasterizer->EndRasterizing(handle))
        {
            VESK_PRINT_ERROR("Failed to end rasterizing.");
            return false;
        }
    }
    if (mBlur > 0.0f)
    {
        surface->Blur(mBlur * mFontSize / 100.0f);
    }
    return true;
}
} // namespace Vesk::Util
