#include "engine/imaging/image_decoder_tga.h"

#include "engine/base/error_output.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/video_surface.h"

#include <cstring>
#include <memory>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr UInt32 kTgaHeaderSize = 18;
constexpr UInt32 kPaletteSize = 256 * 3;
constexpr UInt32 kIndexStart = kTgaHeaderSize + kPaletteSize;
constexpr UInt8 kTopFirst = 0x20;

constexpr UInt8 kTrueColourTemplate[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr UInt8 kRunLengthTemplate[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr UInt8 kColourMappedTemplate[12] = {0, 1, 1, 0, 0, 0, 1, 24, 0, 0, 0, 0};

// Writes one stored pixel (blue, green, red[, alpha]) as red, green, blue[, alpha] in a target pixel of 3 or 4
// bytes; a target with alpha gets 255 where the file has none.
void StorePixel(UInt8* target, UInt32 targetSize, const UInt8* stored, UInt32 storedSize)
{
    target[0] = stored[2];
    target[1] = stored[1];
    target[2] = stored[0];
    if (targetSize == 4)
    {
        target[3] = storedSize == 4 ? stored[3] : 255;
    }
}

// Pixel n of the surface in row order (no padding assumed: rows are addressed through the pitch).
UInt8* PixelAt(VideoSurface& surface, UInt64 n, UInt32 pixelSize)
{
    const UInt64 y = n / surface.GetSizeX();
    const UInt64 x = n % surface.GetSizeX();
    return surface.GetMutablePixels().GetData() + y * surface.GetBytesPerRow() + x * pixelSize;
}

Bool DecodeRunLength(const ConstData& data, VideoSurface& surface, UInt32 stored, UInt32 pixelSize)
{
    const UInt64 total = static_cast<UInt64>(surface.GetSizeX()) * surface.GetSizeY();
    const UInt8* bytes = data.GetData();
    const UInt64 size = data.GetByteSize();
    UInt64 position = kTgaHeaderSize;
    UInt64 written = 0;
    while (written < total)
    {
        if (position >= size)
        {
            VESK_PRINT_ERROR("Failed to get RLE chunk header.");
            return false;
        }
        const UInt8 header = bytes[position++];
        const Bool run = header >= 128;
        const UInt64 count = run ? header - 127u : header + 1u;
        if (count > total - written)
        {
            VESK_PRINT_ERROR("Too many pixels read.");
            return false;
        }
        for (UInt64 i = 0; i < count; ++i)
        {
            if (!run || i == 0)
            {
                if (size - position < stored)
                {
                    VESK_PRINT_ERROR("Failed to get image data.");
                    return false;
                }
            }
            StorePixel(PixelAt(surface, written++, pixelSize), pixelSize, bytes + position, stored);
            if (!run)
            {
                position += stored;
            }
        }
        if (run)
        {
            position += stored;
        }
    }
    return true;
}

// The length checks of the palette and copy paths.
Bool HasAllPixels(const ConstData& data, UInt64 pixels, Bool paletted, UInt32 stored)
{
    if (paletted)
    {
        if (data.GetByteSize() < kIndexStart)
        {
            VESK_PRINT_ERROR("Failed to get palette.");
            return false;
        }
        if (data.GetByteSize() < kIndexStart + pixels)
        {
            VESK_PRINT_ERROR("Failed to get indices.");
            return false;
        }
        return true;
    }
    if (data.GetByteSize() < kTgaHeaderSize + pixels * stored)
    {
        VESK_PRINT_ERROR("Failed to get pixels.");
        return false;
    }
    return true;
}

void DecodeColourMapped(const ConstData& data, VideoSurface& surface, UInt32 pixelSize)
{
    const UInt64 pixels = static_cast<UInt64>(surface.GetSizeX()) * surface.GetSizeY();
    const UInt8* palette = data.GetData() + kTgaHeaderSize;
    const UInt8* indices = data.GetData() + kIndexStart;
    for (UInt64 n = 0; n < pixels; ++n)
    {
        StorePixel(PixelAt(surface, n, pixelSize), pixelSize, palette + 3 * indices[n], 3);
    }
}

void DecodeUncompressed(const ConstData& data, VideoSurface& surface, UInt32 stored, UInt32 pixelSize)
{
    const UInt64 pixels = static_cast<UInt64>(surface.GetSizeX()) * surface.GetSizeY();
    const UInt8* source = data.GetData() + kTgaHeaderSize;
    for (UInt64 n = 0; n < pixels; ++n)
    {
        StorePixel(PixelAt(surface, n, pixelSize), pixelSize, source + n * stored, stored);
    }
}

void FlipRows(VideoSurface& surface)
{
    const UInt32 pitch = surface.GetBytesPerRow();
    std::vector<UInt8> row(pitch);
    UInt8* pixels = surface.GetMutablePixels().GetData();
    for (UInt32 y = 0; y < surface.GetSizeY() / 2; ++y)
    {
        UInt8* top = pixels + static_cast<UInt64>(y) * pitch;
        UInt8* bottom = pixels + static_cast<UInt64>(surface.GetSizeY() - 1 - y) * pitch;
        std::memcpy(row.data(), top, pitch);
        std::memcpy(top, bottom, pitch);
        std::memcpy(bottom, row.data(), pitch);
    }
}

// A new surface of the requested format (R8_G8_B8 or R8_G8_B8_A8; other formats give null when required, else the
// file's format), filled top row first. A 24-bit file read into RGBA gets opaque alpha; a 32-bit file read into
// RGB drops its alpha.
IVideoSurface* DecodeTgaImage(const IImageDecoder& decoder, const ConstData& data, PF requested, Bool required)
{
    ImageInfo info;
    if (!decoder.GetImageInfo(data, info))
    {
        return nullptr;
    }
    PF format = info.pixelFormat;
    if (requested == PF::R8_G8_B8 || requested == PF::R8_G8_B8_A8)
    {
        format = requested;
    }
    else if (required)
    {
        return nullptr;
    }
    const UInt32 stored = info.bitsPerPixel / 8;
    const Bool indexed = (info.flags & IImageDecoder::IMAGE_INFO_INDEXED) != 0;
    if (stored == 1 && !indexed)
    {
        VESK_PRINT_ERROR("Source image has unsupported bit depth");
        return nullptr;
    }
    const Bool runLength = (info.flags & IImageDecoder::IMAGE_INFO_COMPRESSED) != 0;
    const Bool paletted = indexed && stored == 1;
    // A run packet of one header byte and one pixel gives at most 128 pixels, so a file too short for its size
    // is refused before the surface is allocated.
    const UInt64 pixels = static_cast<UInt64>(info.sizeX) * info.sizeY;
    if (runLength && pixels > (data.GetByteSize() - kTgaHeaderSize) * 128)
    {
        VESK_PRINT_ERROR("Failed to get RLE chunk header.");
        return nullptr;
    }
    if (!runLength && !HasAllPixels(data, pixels, paletted, stored))
    {
        return nullptr;
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(format, info.sizeX, info.sizeY));
    const UInt32 pixelSize = format == PF::R8_G8_B8 ? 3 : 4;
    if (surface->GetMutablePixels().GetByteSize() < static_cast<UInt64>(surface->GetBytesPerRow()) * info.sizeY)
    {
        return nullptr;
    }
    if (runLength)
    {
        if (!DecodeRunLength(data, *surface, stored, pixelSize))
        {
            return nullptr;
        }
    }
    else if (paletted)
    {
        DecodeColourMapped(data, *surface, pixelSize);
    }
    else
    {
        DecodeUncompressed(data, *surface, stored, pixelSize);
    }
    if ((info.flags & IImageDecoder::IMAGE_INFO_FLIP_Y) != 0)
    {
        FlipRows(*surface);
    }
    return surface.release();
}
} // namespace

Bool ImageDecoderTga::IsValid(const ConstData& data) const
{
    return CanReadImageInfo(*this, data);
}

Bool ImageDecoderTga::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    info.imageFormat = IEnums::ImageFormat::UNKNOWN;
    if (data.GetByteSize() < kTgaHeaderSize)
    {
        return false;
    }
    const UInt8* header = data.GetData();
    const Bool trueColour = std::memcmp(header, kTrueColourTemplate, 12) == 0;
    const Bool runLength = std::memcmp(header, kRunLengthTemplate, 12) == 0;
    const Bool colourMapped = std::memcmp(header, kColourMappedTemplate, 12) == 0;
    if (!trueColour && !runLength && !colourMapped)
    {
        return false;
    }
    const UInt32 sizeX = header[12] | header[13] << 8;
    const UInt32 sizeY = header[14] | header[15] << 8;
    const UInt32 bits = header[16];
    if (sizeX == 0 || sizeY == 0)
    {
        VESK_PRINT_ERROR("Source image has invalid dimensions.");
        return false;
    }
    if (bits != 8 && bits != 24 && bits != 32)
    {
        VESK_PRINT_ERROR("Source image has unsupported bit depth");
        return false;
    }
    const PF format = colourMapped || bits == 24 ? PF::R8_G8_B8 : PF::R8_G8_B8_A8;
    const UInt32 flags = ((header[17] & kTopFirst) == 0 ? IMAGE_INFO_FLIP_Y : 0) |
                         (runLength ? IMAGE_INFO_COMPRESSED : 0) | (colourMapped ? IMAGE_INFO_INDEXED : 0);
    FillSingleImageInfo(info, IEnums::ImageFormat::TGA, format, sizeX, sizeY, bits, flags, data);
    return true;
}

IVideoSurface* ImageDecoderTga::Decode(const ImageInfo& info, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    return DecodeWholeFileInfo(*this, IEnums::ImageFormat::TGA, info, flags, pixelFormat);
}

IVideoSurface* ImageDecoderTga::Decode(const ConstData& data, UInt32, UInt32, UInt32 flags, PF pixelFormat) const
{
    if ((flags & (DECODE_FLAG_USE_PIXEL_FORMAT | DECODE_FLAG_CONVERT_PIXEL_FORMAT)) != 0)
    {
        return pixelFormat == PF::UNDEFINED ? nullptr : DecodeTgaImage(*this, data, pixelFormat, true);
    }
    return DecodeTgaImage(*this, data, PF::UNDEFINED, false);
}
} // namespace Vesk::Util
