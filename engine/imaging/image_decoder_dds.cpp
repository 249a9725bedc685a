#include "engine/imaging/image_decoder_dds.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/imaging/dds_layout.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/video_surface.h"

#include <cstring>
#include <memory>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

using namespace DdsLayout;

struct FormatRow
{
    UInt32 number;
    PF format;
    UInt32 bitsPerPixel;
};

// clang-format off
constexpr FormatRow kDx10Formats[] = {
    {2, PF::RF32_GF32_BF32_AF32, 128}, {10, PF::RF16_GF16_BF16_AF16, 64}, {16, PF::RF32_GF32, 64},
    {28, PF::R8_G8_B8_A8, 32}, {34, PF::RF16_GF16, 32}, {41, PF::RF32, 32}, {54, PF::RF16, 16},
    {70, PF::BC1_RGB_4BPP, 0}, {71, PF::BC1_RGB_4BPP, 0}, {72, PF::BC1_RGB_4BPP, 0},
    {73, PF::BC2_RGBA_8BPP, 0}, {74, PF::BC2_RGBA_8BPP, 0}, {75, PF::BC2_RGBA_8BPP, 0},
    {76, PF::BC3_RGBA_8BPP, 0}, {77, PF::BC3_RGBA_8BPP, 0}, {78, PF::BC3_RGBA_8BPP, 0},
    {79, PF::BC4_R_4BPP, 0}, {80, PF::BC4_R_4BPP, 0}, {81, PF::BC4_R_4BPP, 0},
    {82, PF::BC5_RG_8BPP, 0}, {83, PF::BC5_RG_8BPP, 0}, {84, PF::BC5_RG_8BPP, 0},
    {94, PF::BC6_RGB_UF_8BPP, 0}, {95, PF::BC6_RGB_UF_8BPP, 0}, {96, PF::BC6_RGB_SF_8BPP, 0},
    {97, PF::BC7_RGBA_8BPP, 0}, {98, PF::BC7_RGBA_8BPP, 0}, {99, PF::BC7_SRGBA_8BPP, 0},
};
constexpr FormatRow kFourCcFormats[] = {
    {111, PF::RF16, 16}, {112, PF::RF16_GF16, 32}, {113, PF::RF16_GF16_BF16_AF16, 64},
    {114, PF::RF32, 32}, {115, PF::RF32_GF32, 64}, {116, PF::RF32_GF32_BF32_AF32, 128},
};
// clang-format on

template <size_t N> const FormatRow* FindFormat(const FormatRow (&rows)[N], UInt32 number)
{
    for (const FormatRow& row : rows)
    {
        if (row.number == number)
        {
            return &row;
        }
    }
    return nullptr;
}

UInt32 Field(const ConstData& data, UInt32 offset)
{
    return ReadLittle32(data.GetData() + offset);
}

UInt32 LowestBit(UInt32 mask)
{
    UInt32 shift = 0;
    while (shift < 32 && (mask & (1u << shift)) == 0)
    {
        ++shift;
    }
    return shift;
}

// The format of a file without a four-character code: 24-bit RGB or 32-bit RGBA with masks; UNDEFINED otherwise.
PF GetPlainDdsPixelFormat(const ConstData& data, ImageInfo& info)
{
    const UInt32 flags = Field(data, kPixelFormatFlagsOffset);
    const UInt32 bitCount = Field(data, kBitCountOffset);
    if (bitCount != 24 && bitCount != 32)
    {
        VESK_PRINT_ERROR("Only 24bit RGB and 32bit RGBA surfaces supported");
        return PF::UNDEFINED;
    }
    if ((flags & kPixelYuv) != 0)
    {
        VESK_PRINT_ERROR("YUV formats not supported");
        return PF::UNDEFINED;
    }
    if ((flags & kPixelAlphaOnly) != 0)
    {
        VESK_PRINT_ERROR("Alpha-only formats currently not supported");
        return PF::UNDEFINED;
    }
    if ((flags & kPixelLuminance) != 0)
    {
        VESK_PRINT_ERROR("Luminance-only formats currently not supported");
        return PF::UNDEFINED;
    }
    if ((flags & kPixelRgb) == 0)
    {
        VESK_PRINT_ERROR("No RGB data found");
        return PF::UNDEFINED;
    }
    info.redShift = LowestBit(Field(data, kRedMaskOffset));
    info.greenShift = LowestBit(Field(data, kGreenMaskOffset));
    info.blueShift = LowestBit(Field(data, kBlueMaskOffset));
    info.alphaShift = LowestBit(Field(data, kAlphaMaskOffset));
    info.bitsPerPixel = bitCount;
    return (flags & kPixelAlpha) != 0 ? PF::R8_G8_B8_A8 : PF::R8_G8_B8;
}

PF GetDdsPixelFormat(const ConstData& data, Bool hasDx10, ImageInfo& info)
{
    if ((Field(data, kPixelFormatFlagsOffset) & kPixelFourCc) == 0)
    {
        const PF format = GetPlainDdsPixelFormat(data, info);
        if (format == PF::UNDEFINED)
        {
            VESK_PRINT_ERROR("Unsupported DDS pixel format");
        }
        return format;
    }
    const UInt32 number = hasDx10 ? Field(data, kDxgiFormatOffset) : Field(data, kFourCcOffset);
    const FormatRow* row = hasDx10 ? FindFormat(kDx10Formats, number) : FindFormat(kFourCcFormats, number);
    if (row == nullptr)
    {
        if (hasDx10)
        {
            VESK_PRINT_ERROR("Unsupported DX10 pixel format %d", static_cast<SInt32>(number));
        }
        else
        {
            VESK_PRINT_ERROR("Unsupported 4CC pixel format %d", static_cast<SInt32>(number));
        }
        return PF::UNDEFINED;
    }
    info.bitsPerPixel = row->bitsPerPixel;
    if (row->format == PF::R8_G8_B8_A8)
    {
        info.redShift = 0;
        info.greenShift = 8;
        info.blueShift = 16;
        info.alphaShift = 24;
    }
    return row->format;
}

// Whether a stored level can be handed out as it is: block formats, the float RGBA formats and 8-bit RGB(A) whose
// masks already give the memory order.
Bool IsShareable(const ImageInfo& info)
{
    switch (info.pixelFormat)
    {
    case PF::RF16_GF16_BF16_AF16:
    case PF::RF32_GF32_BF32_AF32:
        return true;
    case PF::R8_G8_B8:
        return info.bitsPerPixel == 24 && info.redShift == 0 && info.greenShift == 8 && info.blueShift == 16;
    case PF::R8_G8_B8_A8:
        return info.bitsPerPixel == 32 && info.redShift == 0 && info.greenShift == 8 && info.blueShift == 16 &&
               info.alphaShift == 24;
    default:
        return IEnums::IsPixelFormatCompressed(info.pixelFormat);
    }
}

// The formats of files described by bit masks (and DX10's R8G8B8A8, which stores what it decodes to).
Bool IsPlainFormat(PF format)
{
    return format == PF::R8_G8_B8 || format == PF::R8_G8_B8_A8;
}

UInt32 Shifted(UInt32 value, UInt32 shift)
{
    return shift < 32 ? (value >> shift) & 0xFF : 0;
}
} // namespace

Bool ImageDecoderDds::IsValid(const ConstData& data) const
{
    return data.GetByteSize() >= kFileHeaderSize && std::memcmp(data.GetData(), "DDS ", 4) == 0;
}

Bool ImageDecoderDds::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    info.imageFormat = IEnums::ImageFormat::UNKNOWN;
    if (!IsValid(data))
    {
        return false;
    }
    if (Field(data, kHeaderSizeOffset) != kHeaderStructureSize)
    {
        VESK_PRINT_ERROR("Header size mismatch");
        return false;
    }
    const Bool hasDx10 =
        (Field(data, kPixelFormatFlagsOffset) & kPixelFourCc) != 0 && Field(data, kFourCcOffset) == kFourCcDx10;
    if (hasDx10 && data.GetByteSize() < kDx10FileHeaderSize)
    {
        VESK_PRINT_ERROR("Broken Dxt10 header");
        return false;
    }
    const UInt64 dataStart = hasDx10 ? kDx10FileHeaderSize : kFileHeaderSize;
    const UInt32 flags = Field(data, kFlagsOffset);
    if ((flags & kRequiredFlags) != kRequiredFlags)
    {
        VESK_PRINT_ERROR("Missing texture flags in header");
        return false;
    }
    const UInt32 mipLevels = (flags & kFlagMipCount) != 0 ? Field(data, kMipCountOffset) : 1;
    if (mipLevels == 0)
    {
        VESK_PRINT_ERROR("No MIP levels present");
        return false;
    }
    const UInt32 caps2 = Field(data, kCaps2Offset);
    if ((flags & kFlagDepth) != 0)
    {
        VESK_PRINT_ERROR("Depth textures currently not supported");
        return false;
    }
    if ((caps2 & kCaps2Volume) != 0)
    {
        VESK_PRINT_ERROR("Volume textures currently not supported");
        return false;
    }
    const UInt32 arraySize = hasDx10 ? Field(data, kArraySizeOffset) : 1;
    UInt32 faces = 1;
    IEnums::TextureType textureType = IEnums::TextureType::FLAT;
    if ((caps2 & kCaps2Cubemap) != 0)
    {
        if ((caps2 & kCaps2AllFaces) != kCaps2AllFaces)
        {
            VESK_PRINT_ERROR("Not all cubemap faces present");
            return false;
        }
        faces = 6;
        textureType = arraySize <= 1 ? IEnums::TextureType::CUBE : IEnums::TextureType::CUBE_ARRAY;
    }
    else if (hasDx10 && arraySize > 1)
    {
        textureType = IEnums::TextureType::FLAT_ARRAY;
    }
    if (mipLevels > 1 && (Field(data, kCapsOffset) & kCapsMipmap) == 0)
    {
        return false;
    }
    if (Field(data, kPixelFormatSizeOffset) != kPixelFormatSize)
    {
        VESK_PRINT_ERROR("Pixel format size mismatch");
        return false;
    }
    info.redShift = info.greenShift = info.blueShift = info.alphaShift = 0;
    const PF format = GetDdsPixelFormat(data, hasDx10, info);
    if (format == PF::UNDEFINED)
    {
        return false;
    }
    info.sizeX = Field(data, kWidthOffset);
    info.sizeY = Field(data, kHeightOffset);
    info.pixelFormat = format;
    info.textureType = textureType;
    info.numberOfLayers = arraySize;
    info.numberOfFaces = faces;
    info.numberOfSurfaces = faces * arraySize;
    info.numberOfMipLevels = mipLevels;
    info.flags = 0;
    if (static_cast<UInt64>(faces) * arraySize > UINT32_MAX || !ResizeLevelViews(info))
    {
        VESK_PRINT_ERROR("Data beyond end of file");
        return false;
    }
    // Files with bit masks store bitCount / 8 bytes per pixel whatever they decode to: a 32-bit file without the
    // alpha flag (X8R8G8B8) decodes to R8_G8_B8 but keeps four bytes per stored pixel.
    const PF stored = !IsPlainFormat(format) ? format : info.bitsPerPixel == 24 ? PF::R8_G8_B8 : PF::R8_G8_B8_A8;
    UInt64 surfaceSize = 0;
    for (UInt32 m = 0; m < mipLevels && surfaceSize <= data.GetByteSize(); ++m)
    {
        const UInt64 level = GetImageByteSize(stored, GetLevelSize(info.sizeX, m), GetLevelSize(info.sizeY, m));
        surfaceSize = level <= data.GetByteSize() ? surfaceSize + level : level;
    }
    // The header alone lays the views out; a file too short for all of them is refused rather than viewed past
    // its end.
    if (surfaceSize > data.GetByteSize() ||
        static_cast<UInt64>(info.numberOfSurfaces) * surfaceSize > data.GetByteSize() - dataStart)
    {
        VESK_PRINT_ERROR("Data beyond end of file");
        info.data.Clear();
        return false;
    }
    for (UInt32 s = 0; s < info.numberOfSurfaces; ++s)
    {
        UInt64 offset = dataStart + s * surfaceSize;
        for (UInt32 m = 0; m < mipLevels; ++m)
        {
            const UInt64 size = GetImageByteSize(stored, GetLevelSize(info.sizeX, m), GetLevelSize(info.sizeY, m));
            info.data[static_cast<SInt32>(m + s * mipLevels)] = ConstData(data.GetData() + offset, size);
            offset += size;
        }
    }
    info.imageFormat = IEnums::ImageFormat::DDS;
    return true;
}

IVideoSurface* ImageDecoderDds::Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags, PF) const
{
    if (info.imageFormat != IEnums::ImageFormat::DDS || surface >= info.numberOfSurfaces ||
        mipLevel >= info.numberOfMipLevels)
    {
        return nullptr;
    }
    const UInt32 index = mipLevel + surface * info.numberOfMipLevels;
    if ((flags & DECODE_FLAG_SHARE_DATA) != 0 && IsShareable(info))
    {
        return MakeLevelSurface(info, index, mipLevel, DECODE_FLAG_SHARE_DATA, false);
    }
    const PF format = info.pixelFormat;
    if (IEnums::IsPixelFormatCompressed(format) || format == PF::RF16_GF16_BF16_AF16 ||
        format == PF::RF32_GF32_BF32_AF32)
    {
        return MakeLevelSurface(info, index, mipLevel, 0, false);
    }
    if (format != PF::R8_G8_B8 && format != PF::R8_G8_B8_A8)
    {
        VESK_PRINT_ERROR("Source image has unsupported pixel format");
        return nullptr;
    }
    if (index >= static_cast<UInt32>(info.data.GetCount()))
    {
        return nullptr;
    }
    const ConstData& view = info.data[static_cast<SInt32>(index)];
    const UInt32 sizeX = GetLevelSize(info.sizeX, mipLevel);
    const UInt32 sizeY = GetLevelSize(info.sizeY, mipLevel);
    // Bytes per pixel in the file and in the surface, which differ for X8R8G8B8.
    const UInt32 stored = info.bitsPerPixel == 24 ? 3 : 4;
    const UInt32 written = format == PF::R8_G8_B8 ? 3 : 4;
    const UInt64 sourceRow = static_cast<UInt64>(stored) * sizeX;
    std::unique_ptr<VideoSurface> result(new VideoSurface(format, sizeX, sizeY));
    const MutableData& pixels = result->GetMutablePixels();
    if (view.GetByteSize() < sourceRow * sizeY || pixels.GetByteSize() == 0 ||
        pixels.GetByteSize() < static_cast<UInt64>(result->GetBytesPerRow()) * (sizeY - 1) + UInt64(written) * sizeX)
    {
        return nullptr;
    }
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        const UInt8* from = view.GetData() + y * sourceRow;
        UInt8* to = pixels.GetData() + static_cast<UInt64>(y) * result->GetBytesPerRow();
        for (UInt32 x = 0; x < sizeX; ++x, from += stored, to += written)
        {
            const UInt32 value = stored == 3 ? (from[0] | from[1] << 8 | from[2] << 16) : ReadLittle32(from);
            to[0] = static_cast<UInt8>(Shifted(value, info.redShift));
            to[1] = static_cast<UInt8>(Shifted(value, info.greenShift));
            to[2] = static_cast<UInt8>(Shifted(value, info.blueShift));
            if (written == 4)
            {
                to[3] = static_cast<UInt8>(Shifted(value, info.alphaShift));
            }
        }
    }
    return result.release();
}

IVideoSurface* ImageDecoderDds::Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                       PF pixelFormat) const
{
    return DecodeThroughInfo(*this, data, surface, mipLevel, flags, pixelFormat);
}
} // namespace Vesk::Util
