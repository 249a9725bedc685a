#include "engine/imaging/image_decoder_pvr.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/image_sizes.h"

#include <algorithm>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr UInt32 kPvrHeaderSize = 52;
constexpr UInt32 kV2Magic = 0x21525650; // "PVR!"
constexpr UInt32 kV3Version = 0x03525650;
constexpr UInt32 kV2FlagCubemap = 0x1000;
constexpr UInt32 kV2FlagVolume = 0x4000;
constexpr UInt32 kV2FlagAlpha = 0x8000;
// No level chain is longer than the halvings of a 32-bit width; more stored levels mean a corrupt header.
constexpr UInt32 kMaximumStoredLevels = 64;

PF V2PixelFormat(UInt32 type, Bool alpha)
{
    switch (type)
    {
    case 0:
    case 16:
        return PF::R4_G4_B4_A4;
    case 1:
    case 17:
        return PF::R5_G5_B5_A1;
    case 2:
    case 19:
        return PF::R5_G6_B5;
    case 4:
    case 21:
        return PF::R8_G8_B8;
    case 5:
    case 18:
        return PF::R8_G8_B8_A8;
    case 7:
    case 22:
    case 67:
        return PF::L8;
    case 8:
    case 23:
    case 68:
        return PF::L8_A8;
    case 12:
    case 24:
        return alpha ? PF::PVRTC_RGBA_2BPPV1 : PF::PVRTC_RGB_2BPPV1;
    case 13:
    case 25:
        return alpha ? PF::PVRTC_RGBA_4BPPV1 : PF::PVRTC_RGB_4BPPV1;
    case 26:
        return PF::A8_R8_G8_B8;
    case 32:
        return PF::BC1_RGB_4BPP;
    case 34:
        return PF::BC2_RGBA_8BPP;
    case 36:
        return PF::BC3_RGBA_8BPP;
    case 48:
        return PF::RF16;
    case 49:
        return PF::RF16_GF16;
    case 50:
        return PF::RF16_GF16_BF16_AF16;
    case 51:
        return PF::RF32;
    case 52:
        return PF::RF32_GF32;
    case 53:
        return PF::RF32_GF32_BF32_AF32;
    case 54:
        return PF::ETC1_RGB_4BPP;
    case 64:
        return PF::A8;
    default:
        return PF::UNDEFINED;
    }
}

PF V3PixelFormat(UInt64 number, Bool srgb)
{
    switch (number)
    {
    case 0:
        return srgb ? PF::PVRTC_SRGB_2BPPV1 : PF::PVRTC_RGB_2BPPV1;
    case 1:
        return srgb ? PF::PVRTC_SRGBA_2BPPV1 : PF::PVRTC_RGBA_2BPPV1;
    case 2:
        return srgb ? PF::PVRTC_SRGB_4BPPV1 : PF::PVRTC_RGB_4BPPV1;
    case 3:
        return srgb ? PF::PVRTC_SRGBA_4BPPV1 : PF::PVRTC_RGBA_4BPPV1;
    case 6:
        return PF::ETC1_RGB_4BPP;
    case 7:
        return srgb ? PF::BC1_SRGB_4BPP : PF::BC1_RGB_4BPP;
    case 9:
        return srgb ? PF::BC2_SRGBA_8BPP : PF::BC2_RGBA_8BPP;
    case 11:
        return srgb ? PF::BC3_SRGBA_8BPP : PF::BC3_RGBA_8BPP;
    case 12:
        return PF::BC4_R_4BPP;
    case 13:
        return PF::BC5_RG_8BPP;
    case 14:
        return PF::BC6_RGB_UF_8BPP;
    case 15:
        return srgb ? PF::BC7_SRGBA_8BPP : PF::BC7_RGBA_8BPP;
    default:
        if (number >= 27 && number <= 40)
        {
            const UInt32 base = static_cast<UInt32>(srgb ? PF::ASTC_SRGB8_ALPHA8_4X4 : PF::ASTC_RGBA_4X4);
            return static_cast<PF>(base + static_cast<UInt32>(number - 27));
        }
        return PF::UNDEFINED;
    }
}

// Stored bytes of a level: whole blocks counted by rounding down, at least the minimum block counts.
// A level of 2^30 x 2^30 16-byte pixels is 2^64 bytes: sizes beyond 64 bits answer the largest value, which no
// file holds.
UInt64 LevelSize(PF format, UInt32 width, UInt32 height)
{
    if (IEnums::IsPixelFormatCompressed(format))
    {
        const UInt64 across = std::max<UInt64>(width / IEnums::GetPixelFormatBlockWidth(format),
                                               IEnums::GetPixelFormatMinBlockCountX(format));
        const UInt64 down = std::max<UInt64>(height / IEnums::GetPixelFormatBlockHeight(format),
                                             IEnums::GetPixelFormatMinBlockCountY(format));
        return SaturatingProduct(across * down, IEnums::GetPixelFormatBlockByteSize(format));
    }
    return SaturatingProduct(static_cast<UInt64>(width) * height, IEnums::GetPixelFormatByteSize(format));
}

UInt32 FullChainLength(UInt32 width)
{
    UInt32 levels = 0;
    while (width > 0)
    {
        width >>= 1;
        ++levels;
    }
    return levels;
}

void Describe(ImageInfo& info, PF format, UInt32 sizeX, UInt32 sizeY, IEnums::TextureType type, UInt32 layers,
              UInt32 faces, UInt32 surfaces, UInt32 mipLevels)
{
    info.imageFormat = IEnums::ImageFormat::PVR;
    info.pixelFormat = format;
    info.textureType = type;
    info.sizeX = sizeX;
    info.sizeY = sizeY;
    info.bitsPerPixel = 0;
    info.redShift = info.greenShift = info.blueShift = info.alphaShift = 0;
    info.numberOfLayers = layers;
    info.numberOfFaces = faces;
    info.numberOfSurfaces = surfaces;
    info.numberOfMipLevels = mipLevels;
    info.flags = IImageDecoder::IMAGE_INFO_COMPRESSED;
}

Bool GetPvrV2ImageInfo(const ConstData& data, ImageInfo& info, UInt32& version)
{
    version = 0;
    const UInt8* header = data.GetData();
    if (data.GetByteSize() < kPvrHeaderSize || ReadLittle32(header + 44) != kV2Magic ||
        ReadLittle32(header) != kPvrHeaderSize ||
        data.GetByteSize() != kPvrHeaderSize + UInt64(ReadLittle32(header + 20)))
    {
        return false;
    }
    const UInt32 flags = ReadLittle32(header + 16);
    const PF format = V2PixelFormat(flags & 0xFF, (flags & kV2FlagAlpha) != 0);
    if (format == PF::UNDEFINED)
    {
        VESK_PRINT_ERROR("Unsupported pixel format %d", static_cast<SInt32>(flags & 0xFF));
        return false;
    }
    const UInt32 sizeY = ReadLittle32(header + 4);
    const UInt32 sizeX = ReadLittle32(header + 8);
    if (const Char* problem = FindZeroSize(sizeX, sizeY))
    {
        VESK_PRINT_ERROR("%s", problem);
        return false;
    }
    const UInt64 stored = UInt64(ReadLittle32(header + 12)) + 1;
    const UInt32 mipLevels = stored == 1 ? 1 : FullChainLength(sizeX);
    const Bool cube = (flags & kV2FlagCubemap) != 0;
    const Bool volume = (flags & kV2FlagVolume) != 0;
    if (cube && volume)
    {
        VESK_PRINT_ERROR("Invalid combination of cube map and volume flag");
        return false;
    }
    const UInt64 dataLength = ReadLittle32(header + 20);
    if (stored > kMaximumStoredLevels)
    {
        VESK_PRINT_ERROR("Data offset beyond end of file");
        return false;
    }
    UInt64 surfaceSize = 0;
    for (UInt32 m = 0; m < stored && surfaceSize <= dataLength; ++m)
    {
        const UInt64 level = LevelSize(format, GetLevelSize(sizeX, m), GetLevelSize(sizeY, m));
        surfaceSize = level <= dataLength ? surfaceSize + level : level;
    }
    UInt64 surfaces = ReadLittle32(header + 48);
    if (surfaces == 0)
    {
        if (surfaceSize == 0 || dataLength % surfaceSize != 0)
        {
            VESK_PRINT_ERROR("Cannot restore surface count for corrupted image");
            return false;
        }
        surfaces = dataLength / surfaceSize;
    }
    if (cube && surfaces > 6)
    {
        if (surfaces % 6 != 0)
        {
            return false;
        }
        Describe(info, format, sizeX, sizeY, IEnums::TextureType::CUBE_ARRAY, static_cast<UInt32>(surfaces / 6), 6,
                 static_cast<UInt32>(surfaces), mipLevels);
    }
    else if (!cube && !volume && surfaces > 1)
    {
        Describe(info, format, sizeX, sizeY, IEnums::TextureType::FLAT_ARRAY, static_cast<UInt32>(surfaces), 1,
                 static_cast<UInt32>(surfaces), mipLevels);
    }
    else if (cube)
    {
        if (surfaces != 6)
        {
            return false;
        }
        Describe(info, format, sizeX, sizeY, IEnums::TextureType::CUBE, 1, 6, 6, mipLevels);
    }
    else if (!volume)
    {
        if (surfaces != 1)
        {
            return false;
        }
        Describe(info, format, sizeX, sizeY, IEnums::TextureType::FLAT, 1, 1, 1, mipLevels);
    }
    else
    {
        VESK_PRINT_ERROR("Volume textures not currently cupported");
        return false;
    }
    if (!ResizeLevelViews(info))
    {
        VESK_PRINT_ERROR("Data offset beyond end of file");
        return false;
    }
    UInt64 offset = 0;
    for (UInt32 s = 0; s < info.numberOfSurfaces; ++s)
    {
        if (offset >= dataLength)
        {
            VESK_PRINT_ERROR("Data offset beyond end of file");
            return false;
        }
        for (UInt32 m = 0; m < std::max<UInt64>(stored, mipLevels); ++m)
        {
            const UInt32 index = m + s * mipLevels;
            if (m < stored)
            {
                const UInt64 size = LevelSize(format, GetLevelSize(sizeX, m), GetLevelSize(sizeY, m));
                if (size > dataLength - offset)
                {
                    VESK_PRINT_ERROR("Data offset beyond end of file");
                    return false;
                }
                // A file taller than wide stores levels the width-derived chain has no room for: they are skipped.
                if (m < mipLevels)
                {
                    info.data[static_cast<SInt32>(index)] = ConstData(header + kPvrHeaderSize + offset, size);
                }
                offset += size;
            }
            else
            {
                info.data[static_cast<SInt32>(index)] = info.data[static_cast<SInt32>(index - 1)];
            }
        }
    }
    version = 2;
    return true;
}

Bool GetPvrV3ImageInfo(const ConstData& data, ImageInfo& info, UInt32& version)
{
    version = 0;
    const UInt8* header = data.GetData();
    if (data.GetByteSize() < kPvrHeaderSize || ReadLittle32(header) != kV3Version)
    {
        return false;
    }
    const UInt64 number = ReadLittle32(header + 8) | static_cast<UInt64>(ReadLittle32(header + 12)) << 32;
    const PF format = V3PixelFormat(number, ReadLittle32(header + 16) == 1);
    if (format == PF::UNDEFINED)
    {
        VESK_PRINT_ERROR("Unsupported pixel format %d", static_cast<SInt32>(number));
        return false;
    }
    const UInt32 sizeY = ReadLittle32(header + 24);
    const UInt32 sizeX = ReadLittle32(header + 28);
    const UInt32 depth = ReadLittle32(header + 32);
    const UInt32 surfaces = ReadLittle32(header + 36);
    const UInt32 faces = ReadLittle32(header + 40);
    const UInt32 stored = ReadLittle32(header + 44);
    const char* problem = sizeX == 0      ? "Width is zero"
                          : sizeY == 0    ? "Height is zero"
                          : depth == 0    ? "Depth is zero"
                          : surfaces == 0 ? "No surfaces present"
                          : faces == 0    ? "No faces present"
                          : faces != 1 && faces != 6
                              ? "Number of faces must either be 1 for 2D textures or 6 for cube maps"
                          : stored == 0 ? "No MIP levels present"
                                        : nullptr;
    if (problem != nullptr)
    {
        VESK_PRINT_ERROR("%s", problem);
        return false;
    }
    const UInt32 mipLevels = stored == 1 ? 1 : FullChainLength(sizeX);
    if (depth > 1)
    {
        VESK_PRINT_ERROR("%s", faces != 1      ? "Volume textures cannot have more than 1 face"
                               : surfaces != 1 ? "Volume texture arrays not supported"
                                               : "Volume textures not currently cupported");
        return false;
    }
    const IEnums::TextureType type = faces == 6
                                         ? (surfaces > 1 ? IEnums::TextureType::CUBE_ARRAY : IEnums::TextureType::CUBE)
                                         : (surfaces > 1 ? IEnums::TextureType::FLAT_ARRAY : IEnums::TextureType::FLAT);
    const UInt64 allSurfaces = static_cast<UInt64>(faces) * surfaces;
    if (allSurfaces > UINT32_MAX || stored > kMaximumStoredLevels)
    {
        VESK_PRINT_ERROR("Data beyond end of file");
        return false;
    }
    Describe(info, format, sizeX, sizeY, type, surfaces, faces, static_cast<UInt32>(allSurfaces), mipLevels);
    if (!ResizeLevelViews(info))
    {
        VESK_PRINT_ERROR("Data beyond end of file");
        return false;
    }
    const UInt64 start = kPvrHeaderSize + static_cast<UInt64>(ReadLittle32(header + 48));
    const UInt64 available = data.GetByteSize() > start ? data.GetByteSize() - start : 0;
    UInt64 offset = 0;
    for (UInt32 m = 0; m < stored; ++m)
    {
        const UInt64 size = LevelSize(format, GetLevelSize(sizeX, m), GetLevelSize(sizeY, m));
        for (UInt32 l = 0; l < surfaces; ++l)
        {
            for (UInt32 f = 0; f < faces; ++f)
            {
                if (offset >= available || size > available - offset)
                {
                    VESK_PRINT_ERROR("Data beyond end of file");
                    return false;
                }
                if (m < mipLevels)
                {
                    info.data[static_cast<SInt32>(m + mipLevels * (f + l * faces))] =
                        ConstData(header + start + offset, size);
                }
                offset += size;
            }
        }
    }
    for (UInt32 m = stored; m < mipLevels; ++m)
    {
        for (UInt32 s = 0; s < info.numberOfSurfaces; ++s)
        {
            info.data[static_cast<SInt32>(m + mipLevels * s)] =
                info.data[static_cast<SInt32>(stored - 1 + mipLevels * s)];
        }
    }
    version = 3;
    return true;
}
} // namespace

Bool ImageDecoderPvr::IsValid(const ConstData& data) const
{
    if (data.GetByteSize() < kPvrHeaderSize)
    {
        return false;
    }
    const UInt8* header = data.GetData();
    const Bool v2 = ReadLittle32(header + 44) == kV2Magic && ReadLittle32(header) == kPvrHeaderSize &&
                    data.GetByteSize() == kPvrHeaderSize + UInt64(ReadLittle32(header + 20));
    return v2 || ReadLittle32(header) == kV3Version;
}

Bool ImageDecoderPvr::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    UInt32 version = 0;
    return GetPvrV2ImageInfo(data, info, version) || GetPvrV3ImageInfo(data, info, version);
}

IVideoSurface* ImageDecoderPvr::Decode(const ImageInfo&, UInt32, UInt32, UInt32, PF) const
{
    return nullptr;
}

IVideoSurface* ImageDecoderPvr::Decode(const ConstData& data, UInt32, UInt32, UInt32, PF) const
{
    ImageInfo info;
    GetImageInfo(data, info);
    return nullptr;
}
} // namespace Vesk::Util
