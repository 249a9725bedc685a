#include "engine/imaging/outline_rasterizer.h"

#include "engine/base/error_output.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/resource/i_outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <limits>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

class OutlineRasterizerHandle : public OutlineRasterizer::Handle
{
};

constexpr UInt32 kEvenOddFlag = 0x2;
constexpr UInt32 kClockwiseFlag = 0x10000;

// Span writers: c is the coverage (never 0 here), every result kept to 8 bits.
void WriteOpaqueWhite(const OutlineRasterizer::Target& t, UInt8* row, SInt32 x, UInt32 length, UInt32 c)
{
    UInt8* p = row + static_cast<UInt64>(x) * t.bytesPerPixel;
    const UInt64 count = static_cast<UInt64>(length) * t.bytesPerPixel;
    for (UInt64 i = 0; i < count; ++i)
    {
        p[i] = static_cast<UInt8>(c + ((p[i] * (255u - c)) >> 8));
    }
}

void WriteL8(const OutlineRasterizer::Target& t, UInt8* row, SInt32 x, UInt32 length, UInt32 c)
{
    UInt8* p = row + x;
    for (UInt32 i = 0; i < length; ++i)
    {
        p[i] = static_cast<UInt8>(((t.luminance * c) >> 8) + ((p[i] * (255u - c)) >> 8));
    }
}

void WriteA8(const OutlineRasterizer::Target& t, UInt8* row, SInt32 x, UInt32 length, UInt32 c)
{
    UInt8* p = row + x;
    const UInt32 a = (t.alpha * c) >> 8;
    for (UInt32 i = 0; i < length; ++i)
    {
        p[i] = static_cast<UInt8>(a + p[i] * (255u - a) / 256u);
    }
}

void WriteL8A8(const OutlineRasterizer::Target& t, UInt8* row, SInt32 x, UInt32 length, UInt32 c)
{
    UInt8* p = row + static_cast<UInt64>(x) * 2;
    const UInt32 a = (c * t.alpha) >> 8;
    for (UInt32 i = 0; i < length; ++i, p += 2)
    {
        p[0] = static_cast<UInt8>(a * t.luminance / 256u + p[0] * (255u - a) / 256u);
        p[1] = static_cast<UInt8>(a + p[1] * (255u - a) / 256u);
    }
}

void WriteRgb(const OutlineRasterizer::Target& t, UInt8* row, SInt32 x, UInt32 length, UInt32 c)
{
    UInt8* p = row + static_cast<UInt64>(x) * 3;
    const UInt32 colour[3] = {t.color & 0xFFu, (t.color >> 8) & 0xFFu, (t.color >> 16) & 0xFFu};
    for (UInt32 i = 0; i < length; ++i, p += 3)
    {
        for (UInt32 k = 0; k < 3; ++k)
        {
            p[k] = static_cast<UInt8>(c * colour[k] / 256u + ((p[k] * (255u - c)) >> 8));
        }
    }
}

void WriteRgba(const OutlineRasterizer::Target& t, UInt8* row, SInt32 x, UInt32 length, UInt32 c)
{
    UInt8* p = row + static_cast<UInt64>(x) * 4;
    const UInt32 colour[3] = {t.color & 0xFFu, (t.color >> 8) & 0xFFu, (t.color >> 16) & 0xFFu};
    const UInt32 a = (c * (t.color >> 24)) >> 8;
    for (UInt32 i = 0; i < length; ++i, p += 4)
    {
        for (UInt32 k = 0; k < 3; ++k)
        {
            p[k] = static_cast<UInt8>(a * colour[k] / 256u + p[k] * (255u - a) / 256u);
        }
        p[3] = static_cast<UInt8>(a + p[3] * (255u - a) / 256u);
    }
}

// Chooses the writer for the surface's format and the colour; false for formats without one.
Bool ChooseWriter(OutlineRasterizer::Target& t, PF format)
{
    const UInt32 r = t.color & 0xFFu;
    const UInt32 g = (t.color >> 8) & 0xFFu;
    const UInt32 b = (t.color >> 16) & 0xFFu;
    const UInt32 a = t.color >> 24;
    switch (format)
    {
    case PF::L8:
        t.bytesPerPixel = 1;
        t.writer = t.luminance == 255 ? &WriteOpaqueWhite : &WriteL8;
        return true;
    case PF::A8:
        t.bytesPerPixel = 1;
        t.writer = t.alpha == 255 ? &WriteOpaqueWhite : &WriteA8;
        return true;
    case PF::L8_A8:
        t.bytesPerPixel = 2;
        t.writer = t.luminance == 255 && t.alpha == 255 ? &WriteOpaqueWhite : &WriteL8A8;
        return true;
    case PF::R8_G8_B8:
        t.bytesPerPixel = 3;
        t.writer = r == 255 && g == 255 && b == 255 ? &WriteOpaqueWhite : &WriteRgb;
        return true;
    case PF::R8_G8_B8_A8:
        t.bytesPerPixel = 4;
        t.writer = r == 255 && g == 255 && b == 255 && a == 255 ? &WriteOpaqueWhite : &WriteRgba;
        return true;
    default:
        return false;
    }
}

void WriteSpans(int y, int count, const FT_Span* spans, void* user)
{
    const OutlineRasterizer::Target& t = *static_cast<const OutlineRasterizer::Target*>(user);
    // The rasteriser counts rows up from the bottom of the surface; the clip box keeps y and the spans inside it.
    if (y < 0 || static_cast<UInt32>(y) >= t.sizeY)
    {
        return;
    }
    UInt8* row = t.pixels + static_cast<UInt64>(t.sizeY - 1 - static_cast<UInt32>(y)) * t.bytesPerRow;
    for (int i = 0; i < count; ++i)
    {
        const FT_Span& span = spans[i];
        if (span.coverage == 0 || span.x < 0 || static_cast<UInt32>(span.x) + span.len > t.sizeX)
        {
            continue;
        }
        t.writer(t, row, span.x, span.len, span.coverage);
    }
}

// The 26.6 form of a pixel position, truncated toward zero; positions beyond what 26.6 holds are refused.
Bool ToFixed(Float value, long& fixed)
{
    const Double scaled = static_cast<Double>(value) * 64.0;
    if (!(std::fabs(scaled) < 1073741824.0))
    {
        return false;
    }
    fixed = static_cast<long>(static_cast<SInt32>(scaled));
    return true;
}

OutlineRasterizer* gSharedRasterizer = nullptr;
UInt32 gSharedCount = 0;
} // namespace

struct OutlineRasterizer::Library
{
    FT_Library library = nullptr;
};

OutlineRasterizer::OutlineRasterizer() : mLibrary(std::make_unique<Library>())
{
    if (FT_Init_FreeType(&mLibrary->library) != 0)
    {
        mLibrary->library = nullptr;
    }
}

OutlineRasterizer::~OutlineRasterizer()
{
    if (mLibrary->library != nullptr)
    {
        FT_Done_FreeType(mLibrary->library);
    }
    delete mSection;
}

const OutlineRasterizer::Handle* OutlineRasterizer::BeginRasterizing()
{
    if (!mLock.Lock())
    {
        VESK_PRINT_ERROR("Failed to lock mutex.");
        return nullptr;
    }
    if (mSection != nullptr)
    {
        VESK_PRINT_ERROR("Already within a BeginRasterizing()/EndRasterizing() section.");
        mLock.Unlock();
        return nullptr;
    }
    mSection = new OutlineRasterizerHandle();
    return mSection;
}

Bool OutlineRasterizer::EndRasterizing(const Handle* handle)
{
    if (mSection == nullptr)
    {
        VESK_PRINT_ERROR("Not within a BeginRasterizing()/EndRasterizing() section.");
        return false;
    }
    if (handle != mSection)
    {
        VESK_PRINT_ERROR("Wrong handle.");
        return false;
    }
    delete mSection;
    mSection = nullptr;
    if (!mLock.Unlock())
    {
        VESK_PRINT_ERROR("Failed to unlock mutex.");
        return false;
    }
    return true;
}

Bool OutlineRasterizer::Rasterize(const Handle* handle, const Resource::IOutline* outline, const Color& color,
                                  const Color& backgroundColor, IVideoSurface* surface, Float x, Float y, Float scaleX,
                                  Float scaleY, Float strength)
{
    if (mLibrary->library == nullptr || outline == nullptr || surface == nullptr)
    {
        return false;
    }
    if (handle == nullptr || handle != mSection)
    {
        VESK_PRINT_ERROR("Wrong handle.");
        return false;
    }
    Target target;
    target.color = color.ToRgbaUInt32();
    target.luminance = static_cast<UInt32>(color.GetLuminanceByte()) & 0xFFu;
    target.alpha = static_cast<UInt32>(color.GetAlphaByte()) & 0xFFu;
    mBackgroundColor = backgroundColor.ToRgbaUInt32();
    if (!ChooseWriter(target, surface->GetPixelFormat()))
    {
        return false;
    }
    const UInt32 pointCount = outline->GetNumberOfPoints();
    const UInt32 contourCount = outline->GetNumberOfContours();
    const UInt32 flags = outline->GetOutlineFlags();
    if (pointCount == 0 || contourCount == 0)
    {
        return true;
    }
    // FreeType counts points and contours in 16 bits.
    if (pointCount > 32767 || contourCount > 32767)
    {
        return false;
    }
    const UInt16* ends = outline->GetContourEnds();
    const UInt8* tags = outline->GetPointTags();
    const Float* points = outline->GetPoints();
    if (ends == nullptr || tags == nullptr || points == nullptr || pointCount != ends[contourCount - 1] + 1u)
    {
        return false;
    }
    // Every contour must end after the previous one, or the walks below would leave the arrays.
    for (UInt32 c = 0; c < contourCount; ++c)
    {
        if (ends[c] >= pointCount || (c > 0 && ends[c] <= ends[c - 1]))
        {
            return false;
        }
    }

    const Float* source = points;
    if (strength != 0.0f)
    {
        mEmboldened.assign(points, points + 2 * static_cast<std::size_t>(pointCount));
        const Bool clockwise = (flags & kClockwiseFlag) != 0;
        UInt32 first = 0;
        for (UInt32 c = 0; c < contourCount; ++c)
        {
            const UInt32 last = ends[c];
            for (UInt32 i = first; i <= last; ++i)
            {
                const UInt32 previous = i == first ? last : i - 1;
                const UInt32 next = i == last ? first : i + 1;
                const Double ux = static_cast<Double>(points[2 * i]) - points[2 * previous];
                const Double uy = static_cast<Double>(points[2 * i + 1]) - points[2 * previous + 1];
                const Double vx = static_cast<Double>(points[2 * next]) - points[2 * i];
                const Double vy = static_cast<Double>(points[2 * next + 1]) - points[2 * i + 1];
                const Double lu = std::sqrt(ux * ux + uy * uy);
                const Double lv = std::sqrt(vx * vx + vy * vy);
                const Double d = ux * vx + uy * vy + lu * lv;
                if (!(16.0 * d > lu * lv))
                {
                    continue;
                }
                Double sx = uy * lv + vy * lu;
                Double sy = ux * lv + vx * lu;
                if (clockwise)
                {
                    sx = -sx;
                }
                else
                {
                    sy = -sy;
                }
                Double q = vx * uy - vy * ux;
                if (clockwise)
                {
                    q = -q;
                }
                const Double m = std::min(lu, lv);
                Double dx;
                Double dy;
                if (d > q * strength / m)
                {
                    dx = sx * strength / d;
                    dy = sy * strength / d;
                }
                else
                {
                    dx = sx * m / q;
                    dy = sy * m / q;
                }
                mEmboldened[2 * i] = static_cast<Float>(points[2 * i] + dx);
                mEmboldened[2 * i + 1] = static_cast<Float>(points[2 * i + 1] + dy);
            }
            first = last + 1;
        }
        source = mEmboldened.data();
    }

    mPoints.resize(2 * static_cast<std::size_t>(pointCount));
    for (UInt32 i = 0; i < pointCount; ++i)
    {
        if (!ToFixed(scaleX * source[2 * i] + x, mPoints[2 * i]) ||
            !ToFixed(source[2 * i + 1] * scaleY + y, mPoints[2 * i + 1]))
        {
            return false;
        }
    }
    mTags.resize(pointCount);
    for (UInt32 i = 0; i < pointCount; ++i)
    {
        mTags[i] = static_cast<char>(tags[i] & 3u);
    }
    mContours.assign(ends, ends + contourCount);

    FT_Outline ftOutline{};
    ftOutline.n_points = static_cast<short>(pointCount);
    ftOutline.n_contours = static_cast<short>(contourCount);
    static_assert(sizeof(FT_Vector) == 2 * sizeof(long), "FT_Vector is two FT_Pos values");
    ftOutline.points = reinterpret_cast<FT_Vector*>(mPoints.data());
    ftOutline.tags = mTags.data();
    ftOutline.contours = mContours.data();
    ftOutline.flags = (flags & kEvenOddFlag) != 0 ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE;
    if (FT_Outline_Check(&ftOutline) != 0)
    {
        return false;
    }

    target.sizeX = surface->GetSizeX();
    target.sizeY = surface->GetSizeY();
    target.bytesPerRow = surface->GetBytesPerRow();
    const MutableData& pixels = surface->GetMutablePixels();
    target.pixels = pixels.GetData();
    if (target.pixels == nullptr || target.sizeX == 0 || target.sizeY == 0 ||
        static_cast<UInt64>(target.bytesPerRow) * (target.sizeY - 1) +
                static_cast<UInt64>(target.sizeX) * target.bytesPerPixel >
            pixels.GetByteSize() ||
        target.sizeX > static_cast<UInt32>(std::numeric_limits<int>::max()) ||
        target.sizeY > static_cast<UInt32>(std::numeric_limits<int>::max()))
    {
        return false;
    }

    FT_Raster_Params params{};
    params.source = &ftOutline;
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = &WriteSpans;
    params.user = &target;
    params.clip_box.xMin = 0;
    params.clip_box.yMin = 0;
    params.clip_box.xMax = static_cast<FT_Pos>(target.sizeX);
    params.clip_box.yMax = static_cast<FT_Pos>(target.sizeY);
    return FT_Outline_Render(mLibrary->library, &ftOutline, &params) == 0;
}

OutlineRasterizer* AcquireOutlineRasterizer()
{
    if (gSharedCount == 0)
    {
        gSharedRasterizer = new OutlineRasterizer();
    }
    ++gSharedCount;
    return gSharedRasterizer;
}

Bool ReleaseOutlineRasterizer(OutlineRasterizer*& rasterizer)
{
    if (rasterizer != gSharedRasterizer || gSharedCount == 0)
    {
        return false;
    }
    --gSharedCount;
    if (gSharedCount == 0)
    {
        delete gSharedRasterizer;
        gSharedRasterizer = nullptr;
    }
    rasterizer = nullptr;
    return true;
}
} // namespace Vesk::Util
