#include "engine/imaging/image_decoder_png.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/video_surface.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
constexpr UInt32 kSignatureSize = 8;

Bool HasSignature(const ConstData& data)
{
    return data.GetByteSize() >= kSignatureSize && png_sig_cmp(data.GetData(), 0, kSignatureSize) == 0;
}

// libpng reports errors by calling these; the error handler jumps back to the reader's recovery point, so a bad or
// truncated file ends the decode instead of the program. Nothing is printed: the decoder fails silently.
[[noreturn]] void OnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

struct PngSource
{
    const ConstData* data;
    UInt64 position;
};

// Reading past the end is an error rather than a short copy: libpng would otherwise go on with stale bytes.
void ReadPngBytes(png_structp png, png_bytep out, png_size_t length)
{
    PngSource* source = static_cast<PngSource*>(png_get_io_ptr(png));
    const UInt64 left = source->data->GetByteSize() - source->position;
    if (length > left)
    {
        png_error(png, "unexpected end of data");
    }
    std::memcpy(out, source->data->GetData() + source->position, length);
    source->position += length;
}

Bool HasFourByteChannels(PF format)
{
    return GetPixelFormatChannelSize(format) == 4;
}

// One decode of one PNG: the libpng structures, the header and the transforms. Every member function that calls
// libpng sets its own recovery point; the members alone carry state across a jump, and the destructor releases
// whatever was made.
class PngReader
{
public:
    explicit PngReader(const ConstData& data) : mSource{&data, 0} {}
    ~PngReader()
    {
        if (mPng != nullptr)
        {
            png_destroy_read_struct(&mPng, mInfo != nullptr ? &mInfo : nullptr, nullptr);
        }
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    Bool Open()
    {
        if (!HasSignature(*mSource.data))
        {
            return false;
        }
        mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
        if (mPng == nullptr)
        {
            return false;
        }
        mInfo = png_create_info_struct(mPng);
        if (mInfo == nullptr)
        {
            return false;
        }
        if (setjmp(png_jmpbuf(mPng)) != 0)
        {
            return false;
        }
        png_set_read_fn(mPng, &mSource, &ReadPngBytes);
        png_set_sig_bytes(mPng, 0);
        png_read_info(mPng, mInfo);
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int interlace = 0;
        png_get_IHDR(mPng, mInfo, &width, &height, &mBitDepth, &mColorType, &interlace, nullptr, nullptr);
        mSizeX = width;
        mSizeY = height;
        mHasTransparency = png_get_valid(mPng, mInfo, PNG_INFO_tRNS) != 0;
        return true;
    }

    UInt32 GetSizeX() const { return mSizeX; }
    UInt32 GetSizeY() const { return mSizeY; }
    int GetColorType() const { return mColorType; }
    int GetBitDepth() const { return mBitDepth; }
    Bool HasTransparency() const { return mHasTransparency; }

    // Sets the transforms that deliver `requested` where the file allows it and returns the format delivered.
    PF SetUp(PF requested)
    {
        if (setjmp(png_jmpbuf(mPng)) != 0)
        {
            return PF::UNDEFINED;
        }
        if (mBitDepth < 8)
        {
            png_set_packing(mPng);
        }
        const Bool wide = mBitDepth == 16;
        PF produced = PF::UNDEFINED;
        switch (mColorType)
        {
        case PNG_COLOR_TYPE_GRAY:
            if (wide)
            {
                produced = PF::LF32;
                if (requested == PF::LF32_AF32)
                {
                    produced = requested;
                }
                else if (requested == PF::RF32_GF32_BF32 || requested == PF::RF32_GF32_BF32_AF32)
                {
                    png_set_gray_to_rgb(mPng);
                    produced = requested;
                }
            }
            else
            {
                if (mBitDepth < 8)
                {
                    png_set_expand_gray_1_2_4_to_8(mPng);
                }
                produced = PF::L8;
                if (requested == PF::L8_A8)
                {
                    produced = requested;
                }
                else if (requested == PF::R8_G8_B8 || requested == PF::R8_G8_B8_A8)
                {
                    png_set_gray_to_rgb(mPng);
                    produced = requested;
                }
            }
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            produced = wide ? PF::LF32_AF32 : PF::L8_A8;
            if (requested == (wide ? PF::RF32_GF32_BF32_AF32 : PF::R8_G8_B8_A8))
            {
                png_set_gray_to_rgb(mPng);
                produced = requested;
            }
            break;
        case PNG_COLOR_TYPE_RGB:
            produced = wide ? PF::RF32_GF32_BF32 : PF::R8_G8_B8;
            if (requested == (wide ? PF::RF32_GF32_BF32_AF32 : PF::R8_G8_B8_A8))
            {
                produced = requested;
            }
            break;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            produced = wide ? PF::RF32_GF32_BF32_AF32 : PF::R8_G8_B8_A8;
            break;
        case PNG_COLOR_TYPE_PALETTE:
            png_set_palette_to_rgb(mPng);
            produced = mHasTransparency || requested == PF::R8_G8_B8_A8 ? PF::R8_G8_B8_A8 : PF::R8_G8_B8;
            break;
        default:
            return PF::UNDEFINED;
        }
        if (produced == PF::L8_A8 || produced == PF::R8_G8_B8_A8 || produced == PF::LF32_AF32 ||
            produced == PF::RF32_GF32_BF32_AF32)
        {
            if (mHasTransparency)
            {
                png_set_tRNS_to_alpha(mPng);
            }
            // An opaque filler: all ones at the file's sample depth (0xFF alone would be nearly transparent in a
            // 16-bit image).
            png_set_filler(mPng, wide ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
        }
        mPasses = png_set_interlace_handling(mPng);
        png_read_update_info(mPng, mInfo);
        mRowBytes = png_get_rowbytes(mPng, mInfo);
        return produced;
    }

    // Reads every row of `produced` into the surface: straight when `inverse` is null and the channels are bytes,
    // otherwise through a scratch row that is widened to floats and, with `inverse`, mapped component by component.
    Bool ReadInto(VideoSurface& surface, PF produced, const SInt32* inverse)
    {
        const Bool wide = HasFourByteChannels(produced);
        const Bool direct = !wide && inverse == nullptr;
        const UInt32 fileComponents = IEnums::GetPixelFormatComponentCount(produced);
        const UInt64 surfaceRow = static_cast<UInt64>(surface.GetBytesPerRow());
        const MutableData& pixels = surface.GetMutablePixels();
        const UInt64 neededRow =
            direct ? mRowBytes : IEnums::GetPixelFormatRowByteSize(surface.GetPixelFormat(), mSizeX);
        if (mSizeY == 0 || pixels.GetByteSize() < (mSizeY - 1) * surfaceRow + neededRow || mRowBytes == 0)
        {
            return false;
        }
        // Interlaced images fill every row over several passes, so the whole image is kept until the last pass.
        const UInt64 scratchRows = mPasses > 1 ? mSizeY : 1;
        if (!direct)
        {
            mScratch.assign(mRowBytes * scratchRows, 0);
            mWideRow.assign(static_cast<size_t>(mSizeX) * fileComponents, 0.0f);
        }
        if (setjmp(png_jmpbuf(mPng)) != 0)
        {
            return false;
        }
        for (int pass = 0; pass < mPasses; ++pass)
        {
            for (UInt32 y = 0; y < mSizeY; ++y)
            {
                UInt8* row = direct ? pixels.GetData() + y * surfaceRow
                                    : mScratch.data() + (scratchRows > 1 ? y * mRowBytes : 0);
                png_read_row(mPng, row, nullptr);
                if (!direct && (pass + 1 == mPasses))
                {
                    StoreRow(row, pixels.GetData() + y * surfaceRow, surface, wide, fileComponents, inverse);
                }
            }
        }
        png_read_end(mPng, nullptr);
        return true;
    }

private:
    void StoreRow(const UInt8* row, UInt8* target, const VideoSurface& surface, Bool wide, UInt32 fileComponents,
                  const SInt32* inverse)
    {
        const UInt32 surfaceComponents = IEnums::GetPixelFormatComponentCount(surface.GetPixelFormat());
        if (!wide)
        {
            MapFileRow<UInt8>(row, fileComponents, target, surfaceComponents, inverse, mSizeX, 255);
            return;
        }
        const size_t samples = static_cast<size_t>(mSizeX) * fileComponents;
        for (size_t i = 0; i < samples; ++i)
        {
            mWideRow[i] = static_cast<Float>(row[2 * i] * 256.0 + row[2 * i + 1]) / 65535.0f;
        }
        if (inverse == nullptr)
        {
            std::memcpy(target, mWideRow.data(), samples * sizeof(Float));
            return;
        }
        Float mapped[4];
        for (UInt32 x = 0; x < mSizeX; ++x)
        {
            MapFileRow<Float>(mWideRow.data() + static_cast<size_t>(x) * fileComponents, fileComponents, mapped,
                              surfaceComponents, inverse, 1, 1.0f);
            std::memcpy(target + static_cast<size_t>(x) * surfaceComponents * sizeof(Float), mapped,
                        surfaceComponents * sizeof(Float));
        }
    }

    PngSource mSource;
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    UInt32 mSizeX = 0;
    UInt32 mSizeY = 0;
    int mBitDepth = 0;
    int mColorType = -1;
    Bool mHasTransparency = false;
    int mPasses = 1;
    UInt64 mRowBytes = 0;
    std::vector<UInt8> mScratch;
    std::vector<Float> mWideRow;
};

// The stored pixel format and bits per pixel of a PNG header.
PF FilePixelFormat(const PngReader& reader, UInt32& bitsPerPixel)
{
    const Bool wide = reader.GetBitDepth() == 16;
    switch (reader.GetColorType())
    {
    case PNG_COLOR_TYPE_GRAY:
        bitsPerPixel = wide ? 16 : 8;
        return wide ? PF::LF32 : PF::L8;
    case PNG_COLOR_TYPE_RGB:
        bitsPerPixel = wide ? 48 : 24;
        return wide ? PF::RF32_GF32_BF32 : PF::R8_G8_B8;
    case PNG_COLOR_TYPE_PALETTE:
        bitsPerPixel = 8;
        return reader.HasTransparency() ? PF::R8_G8_B8_A8 : PF::R8_G8_B8;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        bitsPerPixel = wide ? 32 : 16;
        return wide ? PF::LF32_AF32 : PF::L8_A8;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        bitsPerPixel = wide ? 64 : 32;
        return wide ? PF::RF32_GF32_BF32_AF32 : PF::R8_G8_B8_A8;
    default:
        bitsPerPixel = 0;
        return PF::UNDEFINED;
    }
}

Bool IsPlausible(const PngReader& reader, PF format, const ConstData& data)
{
    const UInt64 bytes = static_cast<UInt64>(reader.GetSizeX()) * reader.GetSizeY() * 16;
    return format != PF::UNDEFINED && reader.GetSizeX() > 0 && reader.GetSizeY() > 0 &&
           IsPlausibleDecodeSize(bytes, data.GetByteSize());
}
} // namespace

Bool ImageDecoderPng::IsValid(const ConstData& data) const
{
    return HasSignature(data);
}

Bool ImageDecoderPng::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    PngReader reader(data);
    if (!reader.Open())
    {
        return false;
    }
    UInt32 bitsPerPixel = 0;
    const PF format = FilePixelFormat(reader, bitsPerPixel);
    const UInt32 flags =
        IMAGE_INFO_COMPRESSED | (reader.GetColorType() == PNG_COLOR_TYPE_PALETTE ? IMAGE_INFO_INDEXED : 0);
    FillSingleImageInfo(info, IEnums::ImageFormat::PNG, format, reader.GetSizeX(), reader.GetSizeY(), bitsPerPixel,
                        flags, data);
    return true;
}

IVideoSurface* ImageDecoderPng::Decode(const ImageInfo& info, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    return DecodeWholeFileInfo(*this, IEnums::ImageFormat::PNG, info, flags, pixelFormat);
}

IVideoSurface* ImageDecoderPng::Decode(const ConstData& data, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    const Bool convert = (flags & DECODE_FLAG_CONVERT_PIXEL_FORMAT) != 0;
    const Bool usePixelFormat = (flags & DECODE_FLAG_USE_PIXEL_FORMAT) != 0;
    if ((convert || usePixelFormat) && pixelFormat == PF::UNDEFINED)
    {
        return nullptr;
    }
    PngReader reader(data);
    if (!reader.Open())
    {
        return nullptr;
    }
    PF produced = reader.SetUp(convert || !usePixelFormat ? PF::UNDEFINED : pixelFormat);
    if (!IsPlausible(reader, produced, data))
    {
        return nullptr;
    }
    if (!convert)
    {
        std::unique_ptr<IVideoSurface> surface(CreateDecoderSurface(
            reader.GetSizeX(), reader.GetSizeY(), usePixelFormat ? pixelFormat : PF::UNDEFINED, produced));
        VideoSurface* target = static_cast<VideoSurface*>(surface.get());
        return reader.ReadInto(*target, produced, nullptr) ? surface.release() : nullptr;
    }
    PF fileFormat = PF::UNDEFINED;
    SInt32 inverse[4];
    Bool identity = false;
    if (!GetDecodeComponentMap(&GetPngCompatiblePixelFormat, pixelFormat, fileFormat, inverse, identity) ||
        fileFormat != produced)
    {
        return nullptr;
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(pixelFormat, reader.GetSizeX(), reader.GetSizeY()));
    return reader.ReadInto(*surface, produced, identity ? nullptr : inverse) ? surface.release() : nullptr;
}
} // namespace Vesk::Util
