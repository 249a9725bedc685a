#include "engine/imaging/video_surface.h"

#include "engine/base/enum.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/core/util_factory.h"
#include "engine/imaging/i_font.h"
#include "engine/imaging/i_image_decompressor.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/pixel_format_converter.h"
#include "engine/imaging/video_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

const String& FormatName(PF format)
{
    return IEnums::GetEnum<PF>().GetName(format);
}

void ReportMissingConversion(PF source, PF target)
{
    VESK_PRINT_ERROR("Pixel format conversion not available (%s -> %s)", FormatName(source).Begin(),
                     FormatName(target).Begin());
}

constexpr Double kMaximumBlurReach = 65536.0;

// The 16.16 weights of the blur kernel for sigma: 2 * ceil(1.5 sigma + 1) + 1 taps.
std::vector<UInt32> BlurWeights(Float sigma)
{
    const Float reach = 1.5f * sigma + 1.0f;
    const SInt32 half = static_cast<SInt32>(std::ceil(reach));
    std::vector<Float> weights;
    Float sum = 0.0f;
    for (SInt32 t = -half; t <= half; ++t)
    {
        Double weight = 0.0;
        if (std::fabs(static_cast<Double>(t)) <= reach)
        {
            const Double s = sigma;
            weight = std::exp(-(static_cast<Double>(t) * t) / (2.0 * s * s)) / (std::sqrt(2.0 * std::numbers::pi) * s);
        }
        weights.push_back(static_cast<Float>(weight));
        sum += static_cast<Float>(weight);
    }
    const Float scale = 1.0f / sum;
    std::vector<UInt32> fixed;
    for (Float weight : weights)
    {
        fixed.push_back(static_cast<UInt32>(static_cast<SInt32>(weight * scale * 65536.0f)));
    }
    return fixed;
}

// One blur line: `count` pixels `step` bytes apart starting at `first`, through the scratch line.
void BlurLine(UInt8* first, UInt64 step, UInt32 count, UInt32 pixelSize, const std::vector<UInt32>& weights,
              std::vector<UInt8>& scratch)
{
    const UInt32 half = static_cast<UInt32>(weights.size() / 2);
    UInt8* line = scratch.data();
    for (UInt32 i = 0; i < half; ++i)
    {
        std::memcpy(line + static_cast<UInt64>(i) * pixelSize, first, pixelSize);
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        std::memcpy(line + static_cast<UInt64>(half + i) * pixelSize, first + i * step, pixelSize);
    }
    const UInt8* last = first + static_cast<UInt64>(count - 1) * step;
    for (UInt32 i = 0; i < half; ++i)
    {
        std::memcpy(line + static_cast<UInt64>(half + count + i) * pixelSize, last, pixelSize);
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        UInt8* out = first + i * step;
        for (UInt32 c = 0; c < pixelSize; ++c)
        {
            UInt32 acc = 0;
            for (UInt32 k = 0; k < weights.size(); ++k)
            {
                acc += weights[k] * line[static_cast<UInt64>(i + k) * pixelSize + c];
            }
            out[c] = static_cast<UInt8>(acc >> 16);
        }
    }
}

// threshold * 255 truncated, kept to a byte.
UInt32 ThresholdByte(Float threshold)
{
    const Float value = threshold * 255.0f;
    if (!(value > 0.0f))
    {
        return 0;
    }
    return value >= 255.0f ? 255u : static_cast<UInt32>(value);
}

inline UInt32 Load32(const UInt8* p)
{
    UInt32 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
} // namespace

VideoSurface::VideoSurface() = default;

VideoSurface::VideoSurface(const VideoSurface& other)
    : IVideoSurface(), mSizeX(other.mSizeX), mSizeY(other.mSizeY), mPixelFormat(other.mPixelFormat),
      mBytesPerRow(other.mBytesPerRow)
{
    if (!other.mReadView.IsEmpty())
    {
        mOwnedPixels.Assign(other.mReadView.GetData(), other.mReadView.GetByteSize());
        mReadView.Assign(mOwnedPixels.GetData(), mOwnedPixels.GetByteSize());
        mWriteView.Assign(mOwnedPixels.GetData(), mOwnedPixels.GetByteSize());
    }
}

VideoSurface::VideoSurface(UInt32 sizeX, UInt32 sizeY) : VideoSurface(PF::R8_G8_B8_A8, sizeX, sizeY, 0u) {}

VideoSurface::VideoSurface(UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow)
    : VideoSurface(PF::R8_G8_B8_A8, sizeX, sizeY, bytesPerRow)
{
}

VideoSurface::VideoSurface(PF format, UInt32 sizeX, UInt32 sizeY) : VideoSurface(format, sizeX, sizeY, 0u) {}

VideoSurface::VideoSurface(PF format, UInt32 sizeX, UInt32 sizeY, const MutableData& pixels)
    : VideoSurface(format, sizeX, sizeY, 0u, pixels)
{
}

VideoSurface::VideoSurface(PF format, UInt32 sizeX, UInt32 sizeY, const ConstData& pixels)
    : VideoSurface(format, sizeX, sizeY, 0u, pixels)
{
}

VideoSurface::VideoSurface(PF format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow)
{
    Init(format, sizeX, sizeY, bytesPerRow);
    AllocatePixels(GetImageByteSize());
}

VideoSurface::VideoSurface(PF format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow, const MutableData& pixels)
{
    Init(format, sizeX, sizeY, bytesPerRow);
    mReadView.Assign(pixels.GetData(), pixels.GetByteSize());
    mWriteView.Assign(pixels.GetData(), pixels.GetByteSize());
}

VideoSurface::VideoSurface(PF format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow, const ConstData& pixels)
{
    Init(format, sizeX, sizeY, bytesPerRow);
    mReadView.Assign(pixels.GetData(), pixels.GetByteSize());
}

VideoSurface::~VideoSurface() = default;

VideoSurface* VideoSurface::CreateUninitialized(PF format, UInt32 sizeX, UInt32 sizeY)
{
    auto* surface = new VideoSurface;
    surface->Init(format, sizeX, sizeY, 0);
    surface->AllocatePixels(surface->GetImageByteSize(), false);
    return surface;
}

void VideoSurface::Init(PF format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow)
{
    mPixelFormat = format;
    mSizeX = sizeX;
    mSizeY = sizeY;
    if (bytesPerRow == 0 || IEnums::IsPixelFormatCompressed(format))
    {
        const UInt64 computed = GetImageRowByteSize(format, sizeX);
        // A row that does not fit 32 bits cannot be addressed: such a surface stays without pixels.
        mBytesPerRow = computed <= std::numeric_limits<UInt32>::max() ? static_cast<UInt32>(computed) : 0;
    }
    else
    {
        mBytesPerRow = bytesPerRow;
    }
}

UInt64 VideoSurface::GetImageByteSize() const
{
    if (mBytesPerRow == 0)
    {
        return 0;
    }
    return static_cast<UInt64>(mBytesPerRow) * GetImageRowCount(mPixelFormat, mSizeY);
}

void VideoSurface::AllocatePixels(UInt64 byteSize, Bool zeroFill)
{
    mOwnedPixels.Release();
    mReadView.Release();
    mWriteView.Release();
    if (byteSize == 0 || byteSize > static_cast<UInt64>(std::numeric_limits<std::ptrdiff_t>::max()))
    {
        return;
    }
    if (zeroFill)
    {
        mOwnedPixels.Resize(byteSize);
    }
    else
    {
        mOwnedPixels.ResizeUninitialized(byteSize);
    }
    mReadView.Assign(mOwnedPixels.GetData(), mOwnedPixels.GetByteSize());
    mWriteView.Assign(mOwnedPixels.GetData(), mOwnedPixels.GetByteSize());
}

void VideoSurface::ReleasePixels()
{
    mOwnedPixels.Release();
    mReadView.Release();
    mWriteView.Release();
}

UInt32 VideoSurface::GetBytesPerPixel() const
{
    return IEnums::GetPixelFormatByteSize(mPixelFormat);
}

const UInt8* VideoSurface::ReadAt(SInt32 x, SInt32 y) const
{
    const UInt64 offset = static_cast<UInt64>(y) * mBytesPerRow + static_cast<UInt64>(x) * GetBytesPerPixel();
    return offset < mReadView.GetByteSize() ? mReadView.GetData() + offset : nullptr;
}

UInt8* VideoSurface::WriteAt(SInt32 x, SInt32 y) const
{
    const UInt64 offset = static_cast<UInt64>(y) * mBytesPerRow + static_cast<UInt64>(x) * GetBytesPerPixel();
    return offset < mWriteView.GetByteSize() ? mWriteView.GetData() + offset : nullptr;
}

IVideoSurface* VideoSurface::Clone(PF format, UInt32 sizeX, UInt32 sizeY, const IVideoScaler* scaler, Float gamma) const
{
    if (format == PF::UNDEFINED)
    {
        return nullptr;
    }
    if (format == mPixelFormat)
    {
        return CloneResized(sizeX, sizeY, scaler, gamma);
    }
    if (sizeX == mSizeX && sizeY == mSizeY)
    {
        return Clone(format);
    }
    std::unique_ptr<IVideoSurface> converted(Clone(format));
    if (!converted)
    {
        return nullptr;
    }
    return converted->CloneResized(sizeX, sizeY, scaler, gamma);
}

IVideoSurface* VideoSurface::CloneResized(UInt32 sizeX, UInt32 sizeY, const IVideoScaler* scaler, Float gamma) const
{
    if (sizeX == mSizeX && sizeY == mSizeY)
    {
        return new VideoSurface(*this);
    }
    std::unique_ptr<VideoSurface> result(new VideoSurface(mPixelFormat, sizeX, sizeY));
    std::unique_ptr<BoxVideoScaler> temporary;
    if (scaler == nullptr)
    {
        temporary = std::make_unique<BoxVideoScaler>();
        scaler = temporary.get();
    }
    if (!scaler->Scale(mReadView, result->mWriteView, mSizeX, mSizeY, mBytesPerRow, sizeX, sizeY, result->mBytesPerRow,
                       mPixelFormat, gamma))
    {
        return nullptr;
    }
    return result.release();
}

IVideoSurface* VideoSurface::Clone(PF format) const
{
    if (format == PF::UNDEFINED)
    {
        return nullptr;
    }
    if (format == mPixelFormat)
    {
        return new VideoSurface(*this);
    }
    const PixelFormatConverter converter = GetPixelFormatConverter(format, mPixelFormat);
    if (converter == nullptr)
    {
        return CloneDecompressed(format);
    }
    std::unique_ptr<VideoSurface> result(new VideoSurface(format, mSizeX, mSizeY));
    for (UInt32 y = 0; y < mSizeY; ++y)
    {
        const UInt8* from = ReadAt(0, static_cast<SInt32>(y));
        UInt8* to = result->WriteAt(0, static_cast<SInt32>(y));
        // A view too short for the stated size (or a copy that got no pixels) gives no surface rather than a
        // partly converted one.
        if (from == nullptr || to == nullptr ||
            static_cast<UInt64>(y) * mBytesPerRow + static_cast<UInt64>(mSizeX) * GetBytesPerPixel() >
                mReadView.GetByteSize())
        {
            return nullptr;
        }
        converter(to, from, mSizeX);
    }
    return result.release();
}

IVideoSurface* VideoSurface::CloneDecompressed(PF format) const
{
    // The util factory directly rather than the codec lookups: a surface must not pull the codec classes into
    // every program that uses surfaces.
    const IImageDecompressor* decompressor = GetUtilFactory()->GetImageDecompressor(mPixelFormat);
    if (decompressor == nullptr)
    {
        ReportMissingConversion(mPixelFormat, format);
        return nullptr;
    }
    PF output = decompressor->GetDecompressedPixelFormat(mPixelFormat, format);
    PixelFormatConverter converter = nullptr;
    if (output == PF::UNDEFINED)
    {
        output = decompressor->GetDefaultDecompressedPixelFormat(mPixelFormat);
        converter = output == PF::UNDEFINED ? nullptr : GetPixelFormatConverter(format, output);
        if (converter == nullptr)
        {
            // Without a converter from the decompressed format the wanted format cannot be reached: no surface in
            // some other format is handed out in its place.
            ReportMissingConversion(mPixelFormat, format);
            return nullptr;
        }
    }
    std::unique_ptr<IVideoSurface> decompressed(
        decompressor->Decompress(mReadView, mSizeX, mSizeY, mPixelFormat, output));
    if (decompressed == nullptr || converter == nullptr)
    {
        return decompressed.release();
    }
    std::unique_ptr<VideoSurface> result(new VideoSurface(format, mSizeX, mSizeY));
    const ConstData& from = decompressed->GetPixels();
    const MutableData& to = result->GetMutablePixels();
    const UInt64 fromRow = static_cast<UInt64>(mSizeX) * IEnums::GetPixelFormatByteSize(output);
    const UInt64 toRow = static_cast<UInt64>(mSizeX) * IEnums::GetPixelFormatByteSize(format);
    for (UInt32 y = 0; y < mSizeY; ++y)
    {
        const UInt64 fromAt = static_cast<UInt64>(y) * decompressed->GetBytesPerRow();
        const UInt64 toAt = static_cast<UInt64>(y) * result->GetBytesPerRow();
        if (fromAt + fromRow > from.GetByteSize() || toAt + toRow > to.GetByteSize())
        {
            return nullptr;
        }
        converter(to.GetData() + toAt, from.GetData() + fromAt, mSizeX);
    }
    return result.release();
}

IVideoSurface* VideoSurface::CloneRotated(IEnums::Orientation orientation, PF format) const
{
    using O = IEnums::Orientation;
    if (format == PF::UNDEFINED)
    {
        return nullptr;
    }
    if (orientation == O::DEFAULT || orientation == O::ROTATE_0)
    {
        return Clone(format);
    }
    const PixelFormatConverter converter = GetPixelFormatConverter(format, mPixelFormat);
    if (converter == nullptr)
    {
        ReportMissingConversion(mPixelFormat, format);
        return nullptr;
    }
    const Bool quarter = orientation == O::ROTATE_90_CW || orientation == O::ROTATE_90_CCW;
    if (!quarter && orientation != O::ROTATE_180)
    {
        return nullptr;
    }
    const UInt32 newX = quarter ? mSizeY : mSizeX;
    const UInt32 newY = quarter ? mSizeX : mSizeY;
    std::unique_ptr<VideoSurface> result(new VideoSurface(format, newX, newY));
    const SInt32 w = static_cast<SInt32>(mSizeX);
    const SInt32 h = static_cast<SInt32>(mSizeY);
    for (SInt32 j = 0; j < static_cast<SInt32>(newY); ++j)
    {
        for (SInt32 i = 0; i < static_cast<SInt32>(newX); ++i)
        {
            SInt32 sx;
            SInt32 sy;
            if (orientation == O::ROTATE_90_CW)
            {
                sx = j;
                sy = h - 1 - i;
            }
            else if (orientation == O::ROTATE_180)
            {
                sx = w - 1 - i;
                sy = h - 1 - j;
            }
            else
            {
                sx = w - 1 - j;
                sy = i;
            }
            const UInt8* from = ReadAt(sx, sy);
            UInt8* to = result->WriteAt(i, j);
            if (from == nullptr || to == nullptr ||
                static_cast<UInt64>(from - mReadView.GetData()) + GetBytesPerPixel() > mReadView.GetByteSize())
            {
                return nullptr;
            }
            converter(to, from, 1);
        }
    }
    return result.release();
}

IVideoSurface* VideoSurface::CloneRotated(IEnums::Orientation orientation) const
{
    return CloneRotated(orientation, mPixelFormat);
}

IVideoSurface* VideoSurface::CloneRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY) const
{
    VideoSurface* result = new VideoSurface(mPixelFormat, sizeX, sizeY);
    result->CopyRegion(this, x, y, 0, 0, sizeX, sizeY);
    return result;
}

Color VideoSurface::GetPixel(SInt32 x, SInt32 y) const
{
    if (x < 0 || y < 0 || static_cast<UInt32>(x) >= mSizeX || static_cast<UInt32>(y) >= mSizeY)
    {
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    const PixelFormatConverter converter = GetPixelFormatConverter(PF::RF32_GF32_BF32_AF32, mPixelFormat);
    const UInt8* from = ReadAt(x, y);
    if (converter == nullptr || from == nullptr ||
        static_cast<UInt64>(from - mReadView.GetData()) + GetBytesPerPixel() > mReadView.GetByteSize())
    {
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    Float rgba[4];
    converter(rgba, from, 1);
    return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

Bool VideoSurface::SetPixel(SInt32 x, SInt32 y, const Color& color)
{
    if (mWriteView.IsEmpty() || x < 0 || y < 0 || static_cast<UInt32>(x) >= mSizeX || static_cast<UInt32>(y) >= mSizeY)
    {
        return false;
    }
    const PixelFormatConverter converter = GetPixelFormatConverter(mPixelFormat, PF::RF32_GF32_BF32_AF32);
    UInt8* to = WriteAt(x, y);
    if (converter == nullptr || to == nullptr ||
        static_cast<UInt64>(to - mWriteView.GetData()) + GetBytesPerPixel() > mWriteView.GetByteSize())
    {
        return false;
    }
    const Float rgba[4] = {color.red, color.green, color.blue, color.alpha};
    converter(to, rgba, 1);
    return true;
}

// Whether the first rowBytes bytes of every row lie inside the write view; the last row needs no padding after it.
Bool VideoSurface::WriteViewHoldsRows(UInt64 rowBytes) const
{
    return mSizeY == 0 ||
           static_cast<UInt64>(mSizeY - 1) * mBytesPerRow + rowBytes <= static_cast<UInt64>(mWriteView.GetByteSize());
}

Bool VideoSurface::FlipX()
{
    if (mWriteView.IsEmpty())
    {
        return false;
    }
    const UInt32 pixelSize = GetBytesPerPixel();
    if (pixelSize == 0)
    {
        return true;
    }
    if (!WriteViewHoldsRows(static_cast<UInt64>(pixelSize) * mSizeX))
    {
        return false;
    }
    for (UInt32 y = 0; y < mSizeY; ++y)
    {
        UInt8* row = mWriteView.GetData() + static_cast<UInt64>(y) * mBytesPerRow;
        for (UInt32 i = 0; i < mSizeX / 2; ++i)
        {
            std::swap_ranges(row + static_cast<UInt64>(i) * pixelSize, row + static_cast<UInt64>(i + 1) * pixelSize,
                             row + static_cast<UInt64>(mSizeX - 1 - i) * pixelSize);
        }
    }
    return true;
}

Bool VideoSurface::FlipY()
{
    if (mWriteView.IsEmpty())
    {
        return false;
    }
    const UInt64 rowBytes = static_cast<UInt64>(GetBytesPerPixel()) * mSizeX;
    if (rowBytes == 0)
    {
        return true;
    }
    if (!WriteViewHoldsRows(rowBytes))
    {
        return false;
    }
    for (UInt32 j = 0; j < mSizeY / 2; ++j)
    {
        UInt8* top = mWriteView.GetData() + static_cast<UInt64>(j) * mBytesPerRow;
        UInt8* bottom = mWriteView.GetData() + static_cast<UInt64>(mSizeY - 1 - j) * mBytesPerRow;
        std::swap_ranges(top, top + rowBytes, bottom);
    }
    return true;
}

SInt32 VideoSurface::ClampSizeX(SInt32 x, UInt32 size) const
{
    if (static_cast<UInt32>(x) + size <= mSizeX)
    {
        return static_cast<SInt32>(size);
    }
    return static_cast<SInt32>(mSizeX) - x;
}

SInt32 VideoSurface::ClampSizeY(SInt32 y, UInt32 size) const
{
    if (static_cast<UInt32>(y) + size <= mSizeY)
    {
        return static_cast<SInt32>(size);
    }
    return static_cast<SInt32>(mSizeY) - y;
}

Bool VideoSurface::ClampRegion(SInt32& x, SInt32& y, UInt32 sizeX, UInt32 sizeY, UInt32& width, UInt32& height) const
{
    SInt64 w = sizeX;
    SInt64 h = sizeY;
    if (x < 0)
    {
        w += x;
        x = 0;
    }
    if (y < 0)
    {
        h += y;
        y = 0;
    }
    if (w <= 0 || h <= 0 || static_cast<UInt32>(x) >= mSizeX || static_cast<UInt32>(y) >= mSizeY)
    {
        return false;
    }
    const SInt32 clampedX = ClampSizeX(x, static_cast<UInt32>(w));
    const SInt32 clampedY = ClampSizeY(y, static_cast<UInt32>(h));
    if (clampedX <= 0 || clampedY <= 0)
    {
        return false;
    }
    width = static_cast<UInt32>(clampedX);
    height = static_cast<UInt32>(clampedY);
    return true;
}

Bool VideoSurface::CopyRegion(const IVideoSurface* source, SInt32 sourceX, SInt32 sourceY, SInt32 destinationX,
                              SInt32 destinationY, UInt32 sizeX, UInt32 sizeY)
{
    if (mWriteView.IsEmpty() || source == nullptr)
    {
        return false;
    }
    const PixelFormatConverter converter = GetPixelFormatConverter(mPixelFormat, source->GetPixelFormat());
    if (converter == nullptr)
    {
        return false;
    }
    SInt64 sx = sourceX;
    SInt64 sy = sourceY;
    SInt64 dx = destinationX;
    SInt64 dy = destinationY;
    SInt64 w = sizeX;
    SInt64 h = sizeY;
    // Start each axis inside the source, then inside this surface.
    auto clip = [](SInt64& from, SInt64& to, SInt64& extent)
    {
        if (from < 0)
        {
            to -= from;
            extent += from;
            from = 0;
        }
        if (to < 0)
        {
            from -= to;
            extent += to;
            to = 0;
        }
    };
    clip(sx, dx, w);
    clip(sy, dy, h);
    // Then the extent to what both surfaces hold.
    w = std::min({w, static_cast<SInt64>(source->GetSizeX()) - sx, static_cast<SInt64>(mSizeX) - dx});
    h = std::min({h, static_cast<SInt64>(source->GetSizeY()) - sy, static_cast<SInt64>(mSizeY) - dy});
    if (w <= 0 || h <= 0)
    {
        return true;
    }
    const ConstData& from = source->GetPixels();
    const UInt64 sourceRow = source->GetBytesPerRow();
    const UInt64 sourcePixel = source->GetBytesPerPixel();
    const UInt64 ownPixel = GetBytesPerPixel();
    for (SInt64 row = 0; row < h; ++row)
    {
        const UInt64 readOffset = static_cast<UInt64>(sy + row) * sourceRow + static_cast<UInt64>(sx) * sourcePixel;
        const UInt64 writeOffset = static_cast<UInt64>(dy + row) * mBytesPerRow + static_cast<UInt64>(dx) * ownPixel;
        // Views shorter than their stated sizes end the copy instead of being overrun.
        if (readOffset + static_cast<UInt64>(w) * sourcePixel > from.GetByteSize() ||
            writeOffset + static_cast<UInt64>(w) * ownPixel > mWriteView.GetByteSize())
        {
            return false;
        }
        converter(mWriteView.GetData() + writeOffset, from.GetData() + readOffset, static_cast<UInt32>(w));
    }
    return true;
}

Bool VideoSurface::Copy(const IVideoSurface* source, SInt32 destinationX, SInt32 destinationY)
{
    if (source == nullptr)
    {
        return false;
    }
    return CopyRegion(source, 0, 0, destinationX, destinationY, source->GetSizeX(), source->GetSizeY());
}

Bool VideoSurface::ScaleFrom(const IVideoSurface* source, const IVideoScaler* scaler, Float gamma)
{
    if (mWriteView.IsEmpty() || source == nullptr || source->GetPixelFormat() != mPixelFormat)
    {
        return false;
    }
    if (source->GetSizeX() == mSizeX && source->GetSizeY() == mSizeY)
    {
        const UInt64 rowBytes = static_cast<UInt64>(GetBytesPerPixel()) * mSizeX;
        const ConstData& from = source->GetPixels();
        for (UInt32 y = 0; y < mSizeY; ++y)
        {
            const UInt64 readOffset = static_cast<UInt64>(y) * source->GetBytesPerRow();
            const UInt64 writeOffset = static_cast<UInt64>(y) * mBytesPerRow;
            if (readOffset + rowBytes > from.GetByteSize() || writeOffset + rowBytes > mWriteView.GetByteSize())
            {
                return false;
            }
            std::memcpy(mWriteView.GetData() + writeOffset, from.GetData() + readOffset, rowBytes);
        }
        return true;
    }
    std::unique_ptr<BoxVideoScaler> temporary;
    if (scaler == nullptr)
    {
        temporary = std::make_unique<BoxVideoScaler>();
        scaler = temporary.get();
    }
    return scaler->Scale(source->GetPixels(), mWriteView, source->GetSizeX(), source->GetSizeY(),
                         source->GetBytesPerRow(), mSizeX, mSizeY, mBytesPerRow, mPixelFormat, gamma);
}

Bool VideoSurface::FillRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color)
{
    if (mWriteView.IsEmpty())
    {
        return false;
    }
    Array<UInt8> pixel;
    if (!ColorToPixel(pixel, mPixelFormat, color))
    {
        return false;
    }
    UInt32 width;
    UInt32 height;
    if (!ClampRegion(x, y, sizeX, sizeY, width, height))
    {
        return true;
    }
    const UInt64 pixelSize = static_cast<UInt64>(pixel.GetCount());
    for (UInt32 row = 0; row < height; ++row)
    {
        const UInt64 offset = static_cast<UInt64>(y + row) * mBytesPerRow + static_cast<UInt64>(x) * pixelSize;
        if (offset + width * pixelSize > mWriteView.GetByteSize())
        {
            return false;
        }
        UInt8* to = mWriteView.GetData() + offset;
        for (UInt32 i = 0; i < width; ++i, to += pixelSize)
        {
            std::memcpy(to, pixel.GetItems(), pixelSize);
        }
    }
    return true;
}

Bool VideoSurface::Fill(const Color& color)
{
    return FillRegion(0, 0, mSizeX, mSizeY, color);
}

Bool VideoSurface::BlurRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, Float sigma)
{
    if (mWriteView.IsEmpty())
    {
        return false;
    }
    if (!(sigma > 0.0f))
    {
        return true;
    }
    // Sigma may come from a scene file: a kernel reaching beyond 65536 pixels, the bound on values from outside
    // data, is refused before its tap count overflows or its weights outgrow memory.
    if (!(1.5 * static_cast<Double>(sigma) + 1.0 <= kMaximumBlurReach))
    {
        return false;
    }
    switch (mPixelFormat)
    {
    case PF::L8:
    case PF::A8:
    case PF::L8_A8:
    case PF::R8_G8_B8:
    case PF::R8_G8_B8_A8:
        break;
    default:
        return false;
    }
    UInt32 width;
    UInt32 height;
    if (!ClampRegion(x, y, sizeX, sizeY, width, height))
    {
        return true;
    }
    const UInt32 pixelSize = GetBytesPerPixel();
    if (static_cast<UInt64>(y + height - 1) * mBytesPerRow + static_cast<UInt64>(x + width) * pixelSize >
        mWriteView.GetByteSize())
    {
        return false;
    }
    const std::vector<UInt32> weights = BlurWeights(sigma);
    std::vector<UInt8> scratch(static_cast<std::size_t>(pixelSize) * (std::max(width, height) + weights.size()));
    UInt8* origin = mWriteView.GetData() + static_cast<UInt64>(y) * mBytesPerRow + static_cast<UInt64>(x) * pixelSize;
    for (UInt32 row = 0; row < height; ++row)
    {
        BlurLine(origin + static_cast<UInt64>(row) * mBytesPerRow, pixelSize, width, pixelSize, weights, scratch);
    }
    for (UInt32 column = 0; column < width; ++column)
    {
        BlurLine(origin + static_cast<UInt64>(column) * pixelSize, mBytesPerRow, height, pixelSize, weights, scratch);
    }
    return true;
}

Bool VideoSurface::Blur(Float sigma)
{
    return BlurRegion(0, 0, mSizeX, mSizeY, sigma);
}

Bool VideoSurface::SetTransparentColorRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color,
                                             Float threshold)
{
    if (mWriteView.IsEmpty())
    {
        return false;
    }
    if (mPixelFormat != PF::R8_G8_B8_A8 && mPixelFormat != PF::L8_A8 && mPixelFormat != PF::R5_G5_B5_A1)
    {
        return false;
    }
    UInt32 width;
    UInt32 height;
    if (!ClampRegion(x, y, sizeX, sizeY, width, height))
    {
        return true;
    }
    const UInt32 pixelSize = GetBytesPerPixel();
    if (static_cast<UInt64>(y + height - 1) * mBytesPerRow + static_cast<UInt64>(x + width) * pixelSize >
        mWriteView.GetByteSize())
    {
        return false;
    }
    const UInt32 packed = color.ToRgbaUInt32();
    const UInt32 thresholdByte = ThresholdByte(threshold);
    UInt8 replacement[2] = {0, 0};
    if (mPixelFormat == PF::R5_G5_B5_A1)
    {
        const UInt32 opaqueless = packed & 0x00FFFFFFu;
        UInt8 rgba[4];
        std::memcpy(rgba, &opaqueless, sizeof(rgba));
        GetPixelFormatConverter(PF::R5_G5_B5_A1, PF::R8_G8_B8_A8)(replacement, rgba, 1);
    }
    const Float luminance = (color.green * 0.5864f + color.red * 0.299f + color.blue * 0.1146f) * 255.0f;
    const UInt32 luminanceByte =
        static_cast<UInt32>(luminance < 0.0f ? std::ceil(luminance - 0.5f) : std::floor(luminance + 0.5f)) & 0xFFu;
    for (UInt32 row = 0; row < height; ++row)
    {
        UInt8* p =
            mWriteView.GetData() + static_cast<UInt64>(y + row) * mBytesPerRow + static_cast<UInt64>(x) * pixelSize;
        for (UInt32 i = 0; i < width; ++i, p += pixelSize)
        {
            if (mPixelFormat == PF::R8_G8_B8_A8)
            {
                const UInt32 pixel = Load32(p);
                if ((pixel & 0xFF000000u) <= (thresholdByte << 24))
                {
                    const UInt32 result = (pixel & 0xFF000000u) | (packed & 0x00FFFFFFu);
                    std::memcpy(p, &result, sizeof(result));
                }
            }
            else if (mPixelFormat == PF::L8_A8)
            {
                if (static_cast<UInt32>(p[1]) << 8 <= ((thresholdByte << 8) & 0xFFFFu))
                {
                    p[0] = static_cast<UInt8>(luminanceByte);
                }
            }
            else if ((p[0] & 1u) == 0)
            {
                p[0] = replacement[0];
                p[1] = replacement[1];
            }
        }
    }
    return true;
}

Bool VideoSurface::SetTransparentColor(const Color& color, Float threshold)
{
    return SetTransparentColorRegion(0, 0, mSizeX, mSizeY, color, threshold);
}

Bool VideoSurface::RenderText(const IFont* font, const String& text, const Color& textColor,
                              const Color& backgroundColor, Bool clear, Bool wordWrap, Float x, Float y, Float sizeX,
                              Float sizeY, IEnums::TextAlignmentX alignmentX, IEnums::TextAlignmentY alignmentY)
{
    if (font == nullptr)
    {
        return false;
    }
    return font->RenderText(text, textColor, backgroundColor, clear, wordWrap, x, y, sizeX, sizeY, alignmentX,
                            alignmentY, this);
}

Bool VideoSurface::IsPixelTransparent(const UInt8* p, UInt32 limit) const
{
    if (p == nullptr)
    {
        return false;
    }
    if (mPixelFormat == PF::R8_G8_B8_A8)
    {
        return p + 4 <= mReadView.GetData() + mReadView.GetByteSize() && (Load32(p) & 0xFF000000u) <= limit;
    }
    return mPixelFormat == PF::R5_G5_B5_A1 && (p[0] & 1u) == 0;
}

Bool VideoSurface::IsColumnTransparent(SInt32 x, Float threshold) const
{
    if (x < 0 || static_cast<UInt32>(x) >= mSizeX)
    {
        return false;
    }
    const UInt32 limit = ThresholdByte(threshold) << 24;
    for (UInt32 y = 0; y < mSizeY; ++y)
    {
        if (!IsPixelTransparent(ReadAt(x, static_cast<SInt32>(y)), limit))
        {
            return false;
        }
    }
    return mPixelFormat == PF::R8_G8_B8_A8 || mPixelFormat == PF::R5_G5_B5_A1;
}

Bool VideoSurface::IsRowTransparent(SInt32 y, Float threshold) const
{
    if (y < 0 || static_cast<UInt32>(y) >= mSizeY)
    {
        return false;
    }
    const UInt32 limit = ThresholdByte(threshold) << 24;
    for (UInt32 x = 0; x < mSizeX; ++x)
    {
        if (!IsPixelTransparent(ReadAt(static_cast<SInt32>(x), y), limit))
        {
            return false;
        }
    }
    return mPixelFormat == PF::R8_G8_B8_A8 || mPixelFormat == PF::R5_G5_B5_A1;
}
} // namespace Vesk::Util
