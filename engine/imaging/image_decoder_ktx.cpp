#include "engine/imaging/image_decoder_ktx.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/video_surface.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr UInt8 kIdentifier[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr UInt32 kKtxHeaderSize = 64;
constexpr UInt32 kNativeEndianness = 0x04030201;

// OpenGL codes of the header.
constexpr UInt32 kGlUnsignedByte = 0x1401;
constexpr UInt32 kGlFloat = 0x1406;
constexpr UInt32 kGlHalfFloat = 0x140B;
constexpr UInt32 kGlUnsignedShort565 = 0x8363;
constexpr UInt32 kGlUnsignedShort4444 = 0x8033;
constexpr UInt32 kGlUnsignedShort5551 = 0x8034;
constexpr UInt32 kGlUnsignedInt8888 = 0x8035;
constexpr UInt32 kGlRed = 0x1903;
constexpr UInt32 kGlAlpha = 0x1906;
constexpr UInt32 kGlRgb = 0x1907;
constexpr UInt32 kGlRgba = 0x1908;
constexpr UInt32 kGlLuminance = 0x1909;
constexpr UInt32 kGlLuminanceAlpha = 0x190A;
constexpr UInt32 kGlBgra = 0x80E1;
constexpr UInt32 kGlRg = 0x8227;
constexpr UInt32 kGlSrgb = 0x8C40;
constexpr UInt32 kGlSrgbAlpha = 0x8C42;

struct UncompressedRow
{
    UInt32 glFormat;
    PF byteFormat;
    PF floatFormat;
    PF halfFormat;
};

// clang-format off
constexpr UncompressedRow kUncompressedFormats[] = {
    {kGlRed, PF::R8, PF::RF32, PF::RF16},
    {kGlAlpha, PF::A8, PF::AF32, PF::AF16},
    {kGlRgb, PF::R8_G8_B8, PF::RF32_GF32_BF32, PF::RF16_GF16_BF16},
    {kGlRgba, PF::R8_G8_B8_A8, PF::RF32_GF32_BF32_AF32, PF::RF16_GF16_BF16_AF16},
    {kGlLuminance, PF::L8, PF::LF32, PF::LF16},
    {kGlLuminanceAlpha, PF::L8_A8, PF::LF32_AF32, PF::LF16_AF16},
    {kGlBgra, PF::B8_G8_R8_A8, PF::UNDEFINED, PF::UNDEFINED},
    {kGlRg, PF::R8_G8, PF::RF32_GF32, PF::RF16_GF16},
};

struct CompressedRow
{
    UInt32 glInternalFormat;
    PF format;
};

constexpr CompressedRow kCompressedFormats[] = {
    {0x83F0, PF::BC1_RGB_4BPP}, {0x83F1, PF::BC1_RGBA_4BPP}, {0x83F2, PF::BC2_RGBA_8BPP}, {0x83F3, PF::BC3_RGBA_8BPP},
    {0x8C4C, PF::BC1_SRGB_4BPP}, {0x8C4D, PF::BC1_SRGBA_4BPP}, {0x8C4E, PF::BC2_SRGBA_8BPP},
    {0x8C4F, PF::BC3_SRGBA_8BPP},
    {0x8C00, PF::PVRTC_RGB_4BPPV1}, {0x8C01, PF::PVRTC_RGB_2BPPV1}, {0x8C02, PF::PVRTC_RGBA_4BPPV1},
    {0x8C03, PF::PVRTC_RGBA_2BPPV1}, {0x8A54, PF::PVRTC_SRGB_2BPPV1}, {0x8A55, PF::PVRTC_SRGB_4BPPV1},
    {0x8A56, PF::PVRTC_SRGBA_2BPPV1}, {0x8A57, PF::PVRTC_SRGBA_4BPPV1},
    {0x8D64, PF::ETC1_RGB_4BPP},
    {0x9270, PF::ETC2_R11_4BPP}, {0x9271, PF::ETC2_SIGNED_R11_4BPP}, {0x9272, PF::ETC2_RG11_8BPP},
    {0x9273, PF::ETC2_SIGNED_RG11_8BPP}, {0x9274, PF::ETC2_RGB8_4BPP}, {0x9275, PF::ETC2_SRGB8_4BPP},
    {0x9276, PF::ETC2_RGB8_PUNCHTHROUGH_ALPHA1_4BPP}, {0x9277, PF::ETC2_SRGB8_PUNCHTHROUGH_ALPHA1_4BPP},
    {0x9278, PF::ETC2_RGBA8_8BPP}, {0x9279, PF::ETC2_SRGB8_ALPHA8_8BPP},
    {0x8DBB, PF::RGTC_R_U_4BPP}, {0x8DBD, PF::RGTC_RG_U_8BPP},
    {0x8E8C, PF::BC7_RGBA_8BPP}, {0x8E8D, PF::BC7_SRGBA_8BPP}, {0x8E8E, PF::BC6_RGB_SF_8BPP},
    {0x8E8F, PF::BC6_RGB_UF_8BPP},
};
// clang-format on

constexpr UInt32 kAstcBlockSizes = 14;

PF UncompressedFormat(UInt32 glType, UInt32 glFormat, UInt32 glInternalFormat)
{
    switch (glType)
    {
    case kGlUnsignedShort565:
        return glFormat == kGlRgb ? PF::R5_G6_B5 : PF::UNDEFINED;
    case kGlUnsignedShort4444:
        return glFormat == kGlRgba ? PF::R4_G4_B4_A4 : PF::UNDEFINED;
    case kGlUnsignedShort5551:
        return glFormat == kGlRgba ? PF::R5_G5_B5_A1 : PF::UNDEFINED;
    case kGlUnsignedInt8888:
        return glFormat == kGlRgba ? PF::A8_B8_G8_R8 : glFormat == kGlBgra ? PF::A8_R8_G8_B8 : PF::UNDEFINED;
    default:
        break;
    }
    for (const UncompressedRow& row : kUncompressedFormats)
    {
        if (row.glFormat != glFormat)
        {
            continue;
        }
        if (glType == kGlUnsignedByte)
        {
            if (glFormat == kGlRgb && glInternalFormat == kGlSrgb)
            {
                return PF::SR8_SG8_SB8;
            }
            if (glFormat == kGlRgba && glInternalFormat == kGlSrgbAlpha)
            {
                return PF::SR8_SG8_SB8_A8;
            }
            return row.byteFormat;
        }
        return glType == kGlFloat ? row.floatFormat : glType == kGlHalfFloat ? row.halfFormat : PF::UNDEFINED;
    }
    return PF::UNDEFINED;
}

PF CompressedFormat(UInt32 glInternalFormat)
{
    for (const CompressedRow& row : kCompressedFormats)
    {
        if (row.glInternalFormat == glInternalFormat)
        {
            return row.format;
        }
    }
    if (glInternalFormat >= 0x93B0 && glInternalFormat < 0x93B0 + kAstcBlockSizes)
    {
        return static_cast<PF>(static_cast<UInt32>(PF::ASTC_RGBA_4X4) + glInternalFormat - 0x93B0);
    }
    if (glInternalFormat >= 0x93D0 && glInternalFormat < 0x93D0 + kAstcBlockSizes)
    {
        return static_cast<PF>(static_cast<UInt32>(PF::ASTC_SRGB8_ALPHA8_4X4) + glInternalFormat - 0x93D0);
    }
    return PF::UNDEFINED;
}

UInt64 RoundUp4(UInt64 value)
{
    return (value + 3) & ~UInt64(3);
}

// KTX stores uncompressed pixels with an unpack alignment of 4: every row, the last one included, is padded to a
// multiple of 4 bytes. Rows of blocks are whole blocks and keep their size.
UInt64 FileRowPitch(PF format, UInt32 sizeX)
{
    const UInt64 row = GetImageRowByteSize(format, sizeX);
    return IEnums::IsPixelFormatCompressed(format) ? row : RoundUp4(row);
}

// The bytes of one image as stored: whole padded rows. Saturates like GetImageByteSize.
UInt64 StoredImageSize(PF format, UInt32 sizeX, UInt32 sizeY)
{
    return SaturatingProduct(FileRowPitch(format, sizeX), GetImageRowCount(format, sizeY));
}

// The view of one image: its rows at the file's pitch up to the last pixel of the last row, so the view of a
// packed image (rows already a multiple of 4) is exactly its pixel data.
UInt64 ImageViewSize(PF format, UInt32 sizeX, UInt32 sizeY)
{
    const UInt64 rows = GetImageRowCount(format, sizeY);
    const UInt64 padded = SaturatingProduct(FileRowPitch(format, sizeX), rows - 1);
    const UInt64 last = GetImageRowByteSize(format, sizeX);
    return padded > UINT64_MAX - last ? UINT64_MAX : padded + last;
}

// A level whose rows carry padding: the rows are copied into a packed surface, sharing or not, so that decoded
// levels keep the packed rows every other decoder delivers.
IVideoSurface* CopyPaddedLevel(const ImageInfo& info, UInt32 index, UInt32 mipLevel)
{
    if (index >= static_cast<UInt32>(info.data.GetCount()))
    {
        return nullptr;
    }
    const ConstData& view = info.data[static_cast<SInt32>(index)];
    const UInt32 sizeX = GetLevelSize(info.sizeX, mipLevel);
    const UInt32 sizeY = GetLevelSize(info.sizeY, mipLevel);
    if (view.GetByteSize() != ImageViewSize(info.pixelFormat, sizeX, sizeY))
    {
        VESK_PRINT_ERROR("Destination surface has wrong size");
        return nullptr;
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(info.pixelFormat, sizeX, sizeY));
    const MutableData& pixels = surface->GetMutablePixels();
    const UInt64 row = GetImageRowByteSize(info.pixelFormat, sizeX);
    const UInt64 filePitch = FileRowPitch(info.pixelFormat, sizeX);
    const UInt64 pitch = surface->GetBytesPerRow();
    if (pixels.GetByteSize() == 0 || pixels.GetByteSize() < pitch * (sizeY - 1) + row)
    {
        return nullptr;
    }
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        std::memcpy(pixels.GetData() + y * pitch, view.GetData() + y * filePitch, row);
    }
    return surface.release();
}
} // namespace

Bool ImageDecoderKtx::IsValid(const ConstData& data) const
{
    return CanReadImageInfo(*this, data);
}

Bool ImageDecoderKtx::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    info.imageFormat = IEnums::ImageFormat::UNKNOWN;
    if (data.GetByteSize() < kKtxHeaderSize || std::memcmp(data.GetData(), kIdentifier, sizeof(kIdentifier)) != 0)
    {
        return false;
    }
    const UInt8* header = data.GetData();
    if (ReadLittle32(header + 12) != kNativeEndianness)
    {
        VESK_PRINT_ERROR("Converting endianness currently not supported");
        return false;
    }
    if (ReadLittle32(header + 44) > 0)
    {
        VESK_PRINT_ERROR("Volume images currently not supported");
        return false;
    }
    const UInt32 glType = ReadLittle32(header + 16);
    const UInt32 glFormat = ReadLittle32(header + 24);
    const UInt32 glInternalFormat = ReadLittle32(header + 28);
    PF format = PF::UNDEFINED;
    if (glType != 0)
    {
        format = UncompressedFormat(glType, glFormat, glInternalFormat);
    }
    else if (glFormat == 0)
    {
        format = CompressedFormat(glInternalFormat);
    }
    if (format == PF::UNDEFINED)
    {
        VESK_PRINT_ERROR("Unsupported pixel format");
        return false;
    }
    const UInt32 elements = ReadLittle32(header + 48);
    const UInt32 faces = ReadLittle32(header + 52);
    const UInt32 mipLevels = ReadLittle32(header + 56);
    info.pixelFormat = format;
    info.sizeX = ReadLittle32(header + 36);
    info.sizeY = ReadLittle32(header + 40);
    info.numberOfLayers = elements == 0 ? 1 : elements;
    info.numberOfFaces = faces;
    info.numberOfMipLevels = mipLevels == 0 ? 1 : mipLevels;
    if (faces == 1)
    {
        info.textureType = elements == 0 ? IEnums::TextureType::FLAT : IEnums::TextureType::FLAT_ARRAY;
    }
    else if (faces == 6)
    {
        info.textureType = elements == 0 ? IEnums::TextureType::CUBE : IEnums::TextureType::CUBE_ARRAY;
    }
    else
    {
        VESK_PRINT_ERROR("Unsupported number of faces (%d); must either be 1 for 2D textures or 6 for cube maps.",
                         static_cast<SInt32>(faces));
        return false;
    }
    const Bool cube = info.textureType == IEnums::TextureType::CUBE;
    const UInt64 surfaces = static_cast<UInt64>(info.numberOfLayers) * faces;
    info.numberOfSurfaces = surfaces <= UINT32_MAX ? static_cast<UInt32>(surfaces) : 0;
    if (surfaces > UINT32_MAX || !ResizeLevelViews(info))
    {
        VESK_PRINT_ERROR("Unexpected end of source data");
        return false;
    }
    UInt64 position = kKtxHeaderSize + static_cast<UInt64>(ReadLittle32(header + 60));
    const UInt64 size = data.GetByteSize();
    for (UInt32 m = 0; m < info.numberOfMipLevels; ++m)
    {
        if (position > size || size - position < 4)
        {
            VESK_PRINT_ERROR("Unexpected end of source data");
            return false;
        }
        const UInt32 sizeX = GetLevelSize(info.sizeX, m);
        const UInt32 sizeY = GetLevelSize(info.sizeY, m);
        const UInt64 elementSize = ImageViewSize(format, sizeX, sizeY);
        const UInt64 storedSize = StoredImageSize(format, sizeX, sizeY);
        const UInt64 elementStep = cube ? RoundUp4(storedSize) : storedSize;
        // The size word of a non-array cube map counts one face, and every face is padded to 4 bytes: the level
        // holds six padded faces.
        const UInt64 imageSize = ReadLittle32(data.GetData() + position);
        const UInt64 levelSize = cube ? 6 * RoundUp4(imageSize) : imageSize;
        const UInt64 levelStart = position + 4;
        const UInt64 levelEnd = levelStart + levelSize;
        UInt64 element = levelStart;
        for (UInt32 l = 0; l < info.numberOfLayers; ++l)
        {
            for (UInt32 f = 0; f < faces; ++f)
            {
                if (element > levelEnd || element > size || elementSize > levelEnd - element ||
                    elementSize > size - element)
                {
                    VESK_PRINT_ERROR("Unexpected end of source data");
                    return false;
                }
                const UInt64 index =
                    m + static_cast<UInt64>(info.numberOfMipLevels) * (f + static_cast<UInt64>(l) * faces);
                if (index >= static_cast<UInt64>(info.data.GetCount()))
                {
                    VESK_PRINT_ERROR("Unexpected stream index");
                    return false;
                }
                info.data[static_cast<SInt32>(index)] = ConstData(data.GetData() + element, elementSize);
                element += elementStep;
            }
        }
        position = levelStart + RoundUp4(levelSize);
    }
    info.bitsPerPixel = 0;
    info.redShift = info.greenShift = info.blueShift = info.alphaShift = 0;
    info.flags = 0;
    info.imageFormat = IEnums::ImageFormat::KTX;
    return true;
}

IVideoSurface* ImageDecoderKtx::Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags, PF) const
{
    if (info.imageFormat != IEnums::ImageFormat::KTX || surface >= info.numberOfSurfaces ||
        mipLevel >= info.numberOfMipLevels)
    {
        return nullptr;
    }
    const UInt32 index = mipLevel + surface * info.numberOfMipLevels;
    const UInt32 sizeX = GetLevelSize(info.sizeX, mipLevel);
    if (FileRowPitch(info.pixelFormat, sizeX) != GetImageRowByteSize(info.pixelFormat, sizeX))
    {
        return CopyPaddedLevel(info, index, mipLevel);
    }
    return MakeLevelSurface(info, index, mipLevel, flags, true);
}

IVideoSurface* ImageDecoderKtx::Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                       PF pixelFormat) const
{
    return DecodeThroughInfo(*this, data, surface, mipLevel, flags, pixelFormat);
}
} // namespace Vesk::Util
