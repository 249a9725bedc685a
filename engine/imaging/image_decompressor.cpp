#include "engine/imaging/image_decompressor.h"

#include "engine/imaging/bc_blocks.h"
#include "engine/imaging/bptc_blocks.h"
#include "engine/imaging/etc_blocks.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/video_surface.h"

#include <astcenc.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;
using BlockDecoder = Bool (*)(const UInt8* block, UInt8* pixels);

UInt32 Clamp32(UInt64 value)
{
    return value <= UINT32_MAX ? static_cast<UInt32>(value) : UINT32_MAX;
}

// Decodes the 4 x 4 blocks in row order into the destination rows; border pixels beyond the size are dropped,
// blocks the source does not hold and rows the destination does not hold are left alone, and a block the decoder
// refuses comes out zero.
template <BlockDecoder Decode, UInt32 BlockBytes, UInt32 PixelBytes>
UInt32 DecompressTiles(UInt8* destination, const UInt8* source, UInt32 destinationSize, UInt32 sourceSize, UInt32 sizeX,
                       UInt32 sizeY, UInt32 bytesPerRow)
{
    const UInt64 blocksX = (static_cast<UInt64>(sizeX) + 3) / 4;
    const UInt64 blocksY = (static_cast<UInt64>(sizeY) + 3) / 4;
    UInt8 pixels[16 * PixelBytes];
    for (UInt64 by = 0; by < blocksY; ++by)
    {
        for (UInt64 bx = 0; bx < blocksX; ++bx)
        {
            const UInt64 offset = (by * blocksX + bx) * BlockBytes;
            if (offset + BlockBytes > sourceSize)
            {
                return static_cast<UInt32>(offset);
            }
            if (!Decode(source + offset, pixels))
            {
                std::memset(pixels, 0, sizeof(pixels));
            }
            const UInt64 columns = std::min<UInt64>(4, sizeX - bx * 4);
            const UInt64 rows = std::min<UInt64>(4, sizeY - by * 4);
            for (UInt64 k = 0; k < rows; ++k)
            {
                const UInt64 at = (by * 4 + k) * bytesPerRow + bx * 4 * PixelBytes;
                if (at + columns * PixelBytes > destinationSize)
                {
                    break;
                }
                std::memcpy(destination + at, pixels + k * 4 * PixelBytes, columns * PixelBytes);
            }
        }
    }
    return static_cast<UInt32>(blocksX * blocksY * BlockBytes);
}

// EAC R11 and RG11: the blocks decode to 16-bit values, which become floats (unsigned / 65535, signed / 32767).
template <BlockDecoder Decode, UInt32 BlockBytes, UInt32 Channels, Bool Signed>
UInt32 DecompressEac(UInt8* destination, const UInt8* source, UInt32 destinationSize, UInt32 sourceSize, UInt32 sizeX,
                     UInt32 sizeY, UInt32 bytesPerRow)
{
    const UInt32 wideRow = sizeX * 2 * Channels;
    std::vector<UInt8> wide(static_cast<size_t>(wideRow) * sizeY);
    const UInt32 result = DecompressTiles<Decode, BlockBytes, 2 * Channels>(wide.data(), source, Clamp32(wide.size()),
                                                                            sourceSize, sizeX, sizeY, wideRow);
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        const UInt64 at = static_cast<UInt64>(y) * bytesPerRow;
        if (at + static_cast<UInt64>(sizeX) * Channels * sizeof(Float) > destinationSize)
        {
            break;
        }
        for (UInt32 i = 0; i < sizeX * Channels; ++i)
        {
            Float value;
            if constexpr (Signed)
            {
                SInt16 sample;
                std::memcpy(&sample, wide.data() + static_cast<size_t>(y) * wideRow + 2 * i, 2);
                value = static_cast<Float>(sample / 32767.0);
            }
            else
            {
                UInt16 sample;
                std::memcpy(&sample, wide.data() + static_cast<size_t>(y) * wideRow + 2 * i, 2);
                value = static_cast<Float>(sample / 65535.0);
            }
            std::memcpy(destination + at + i * sizeof(Float), &value, sizeof(Float));
        }
    }
    return result;
}

// ASTC through the ARM ASTC codec: the blocks decode into a packed image (8-bit RGBA for the LDR profiles, half
// floats for HDR) whose rows are then copied to the destination.
UInt32 DecompressAstc(UInt8* destination, const UInt8* source, UInt32 destinationSize, UInt32 sourceSize, UInt32 sizeX,
                      UInt32 sizeY, UInt32 bytesPerRow, UInt32 blockX, UInt32 blockY, astcenc_profile profile)
{
    const UInt64 blocks = ((static_cast<UInt64>(sizeX) + blockX - 1) / blockX) * ((sizeY + blockY - 1) / blockY);
    if (blocks * 16 > sourceSize)
    {
        return 0;
    }
    astcenc_config config;
    astcenc_context* context = nullptr;
    if (astcenc_config_init(profile, blockX, blockY, 1, ASTCENC_PRE_FASTEST, ASTCENC_FLG_DECOMPRESS_ONLY, &config) !=
            ASTCENC_SUCCESS ||
        astcenc_context_alloc(&config, 1, &context) != ASTCENC_SUCCESS)
    {
        return 0;
    }
    const Bool hdr = profile == ASTCENC_PRF_HDR;
    const UInt32 pixelBytes = hdr ? 8 : 4;
    std::vector<UInt8> image(static_cast<size_t>(sizeX) * sizeY * pixelBytes);
    void* slice = image.data();
    astcenc_image out = {sizeX, sizeY, 1, hdr ? ASTCENC_TYPE_F16 : ASTCENC_TYPE_U8, &slice};
    const astcenc_swizzle identity = {ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    const astcenc_error error = astcenc_decompress_image(context, source, blocks * 16, &out, &identity, 0);
    astcenc_context_free(context);
    if (error != ASTCENC_SUCCESS)
    {
        return 0;
    }
    const UInt64 row = static_cast<UInt64>(sizeX) * pixelBytes;
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        const UInt64 at = static_cast<UInt64>(y) * bytesPerRow;
        if (at + row > destinationSize)
        {
            break;
        }
        std::memcpy(destination + at, image.data() + y * row, row);
    }
    return static_cast<UInt32>(blocks * 16);
}

template <UInt32 BlockX, UInt32 BlockY, astcenc_profile Profile>
UInt32 DecompressAstcBlocks(UInt8* destination, const UInt8* source, UInt32 destinationSize, UInt32 sourceSize,
                            UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow)
{
    return DecompressAstc(destination, source, destinationSize, sourceSize, sizeX, sizeY, bytesPerRow, BlockX, BlockY,
                          Profile);
}

namespace Bc = BcBlocks;
namespace Etc = EtcBlocks;

constexpr DecompressFunction kBc1Rgb = &DecompressTiles<&Bc::DecodeBc1Rgb, 8, 3>;
constexpr DecompressFunction kBc1Rgba = &DecompressTiles<&Bc::DecodeBc1Rgba, 8, 4>;
constexpr DecompressFunction kBc2 = &DecompressTiles<&Bc::DecodeBc2, 16, 4>;
constexpr DecompressFunction kBc3 = &DecompressTiles<&Bc::DecodeBc3, 16, 4>;
constexpr DecompressFunction kBc4 = &DecompressTiles<&Bc::DecodeBc4, 8, 1>;
constexpr DecompressFunction kBc5 = &DecompressTiles<&Bc::DecodeBc5, 16, 2>;

#define VESK_RGB_TARGETS                                                                                               \
    {                                                                                                                  \
        PF::R8_G8_B8, PF::SR8_SG8_SB8                                                                                  \
    }
#define VESK_RGBA_TARGETS                                                                                              \
    {                                                                                                                  \
        PF::R8_G8_B8_A8, PF::SR8_SG8_SB8_A8                                                                            \
    }
#define VESK_ONE_CHANNEL_TARGETS                                                                                       \
    {                                                                                                                  \
        PF::L8, PF::A8, PF::R8, PF::SL8, PF::SR8, PF::Y8, PF::U8, PF::V8                                               \
    }
#define VESK_TWO_CHANNEL_TARGETS                                                                                       \
    {                                                                                                                  \
        PF::L8_A8, PF::R8_G8, PF::SL8_A8, PF::SR8_SG8, PF::U8_V8, PF::V8_U8                                            \
    }

// clang-format off
const DecompressFormatRow kBcRows[] = {
    {PF::BC1_RGB_4BPP, kBc1Rgb, PF::R8_G8_B8, VESK_RGB_TARGETS},
    {PF::BC1_SRGB_4BPP, kBc1Rgb, PF::SR8_SG8_SB8, VESK_RGB_TARGETS},
    {PF::BC1_RGBA_4BPP, kBc1Rgba, PF::R8_G8_B8_A8, VESK_RGBA_TARGETS},
    {PF::BC1_SRGBA_4BPP, kBc1Rgba, PF::SR8_SG8_SB8_A8, VESK_RGBA_TARGETS},
    {PF::BC2_RGBA_8BPP, kBc2, PF::R8_G8_B8_A8, VESK_RGBA_TARGETS},
    {PF::BC2_SRGBA_8BPP, kBc2, PF::SR8_SG8_SB8_A8, VESK_RGBA_TARGETS},
    {PF::BC3_RGBA_8BPP, kBc3, PF::R8_G8_B8_A8, VESK_RGBA_TARGETS},
    {PF::BC3_SRGBA_8BPP, kBc3, PF::SR8_SG8_SB8_A8, VESK_RGBA_TARGETS},
    {PF::BC4_R_4BPP, kBc4, PF::R8, VESK_ONE_CHANNEL_TARGETS},
    {PF::BC5_RG_8BPP, kBc5, PF::R8_G8, VESK_TWO_CHANNEL_TARGETS},
    {PF::BC6_RGB_SF_8BPP, &DecompressTiles<&BptcBlocks::DecodeBc6Signed, 16, 6>, PF::RF16_GF16_BF16,
     {PF::RF16_GF16_BF16}},
    {PF::BC6_RGB_UF_8BPP, &DecompressTiles<&BptcBlocks::DecodeBc6Unsigned, 16, 6>, PF::RF16_GF16_BF16,
     {PF::RF16_GF16_BF16}},
    {PF::BC7_RGBA_8BPP, &DecompressTiles<&BptcBlocks::DecodeBc7, 16, 4>, PF::R8_G8_B8_A8, VESK_RGBA_TARGETS},
    {PF::BC7_SRGBA_8BPP, &DecompressTiles<&BptcBlocks::DecodeBc7, 16, 4>, PF::SR8_SG8_SB8_A8, VESK_RGBA_TARGETS},
};

const DecompressFormatRow kRgtcRows[] = {
    {PF::RGTC_R_U_4BPP, kBc4, PF::R8, VESK_ONE_CHANNEL_TARGETS},
    {PF::RGTC_RG_U_8BPP, kBc5, PF::R8_G8, VESK_TWO_CHANNEL_TARGETS},
};

const DecompressFormatRow kEtc1Rows[] = {
    {PF::ETC1_RGB_4BPP, &DecompressTiles<&Etc::DecodeEtc1, 8, 3>, PF::R8_G8_B8, {PF::R8_G8_B8}},
};

const DecompressFormatRow kEtc2Rows[] = {
    {PF::ETC2_RGB8_4BPP, &DecompressTiles<&Etc::DecodeEtc2Rgb, 8, 3>, PF::R8_G8_B8, VESK_RGB_TARGETS},
    {PF::ETC2_SRGB8_4BPP, &DecompressTiles<&Etc::DecodeEtc2Rgb, 8, 3>, PF::SR8_SG8_SB8, VESK_RGB_TARGETS},
    {PF::ETC2_RGB8_PUNCHTHROUGH_ALPHA1_4BPP, &DecompressTiles<&Etc::DecodeEtc2PunchThrough, 8, 4>, PF::R8_G8_B8_A8,
     VESK_RGBA_TARGETS},
    {PF::ETC2_SRGB8_PUNCHTHROUGH_ALPHA1_4BPP, &DecompressTiles<&Etc::DecodeEtc2PunchThrough, 8, 4>,
     PF::SR8_SG8_SB8_A8, VESK_RGBA_TARGETS},
    {PF::ETC2_RGBA8_8BPP, &DecompressTiles<&Etc::DecodeEtc2Rgba, 16, 4>, PF::R8_G8_B8_A8, VESK_RGBA_TARGETS},
    {PF::ETC2_SRGB8_ALPHA8_8BPP, &DecompressTiles<&Etc::DecodeEtc2Rgba, 16, 4>, PF::SR8_SG8_SB8_A8, VESK_RGBA_TARGETS},
    {PF::ETC2_R11_4BPP, &DecompressEac<&Etc::DecodeEacR11, 8, 1, false>, PF::RF32, {PF::RF32}},
    {PF::ETC2_SIGNED_R11_4BPP, &DecompressEac<&Etc::DecodeEacSignedR11, 8, 1, true>, PF::RF32, {PF::RF32}},
    {PF::ETC2_RG11_8BPP, &DecompressEac<&Etc::DecodeEacRg11, 16, 2, false>, PF::RF32_GF32, {PF::RF32_GF32}},
    {PF::ETC2_SIGNED_RG11_8BPP, &DecompressEac<&Etc::DecodeEacSignedRg11, 16, 2, true>, PF::RF32_GF32,
     {PF::RF32_GF32}},
};

#define VESK_ASTC_ROWS(First, Profile, Target)                                                                      \
    {PF(UInt32(First) + 0), &DecompressAstcBlocks<4, 4, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 1), &DecompressAstcBlocks<5, 4, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 2), &DecompressAstcBlocks<5, 5, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 3), &DecompressAstcBlocks<6, 5, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 4), &DecompressAstcBlocks<6, 6, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 5), &DecompressAstcBlocks<8, 5, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 6), &DecompressAstcBlocks<8, 6, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 7), &DecompressAstcBlocks<8, 8, Profile>, Target, {Target}},                                \
    {PF(UInt32(First) + 8), &DecompressAstcBlocks<10, 5, Profile>, Target, {Target}},                               \
    {PF(UInt32(First) + 9), &DecompressAstcBlocks<10, 6, Profile>, Target, {Target}},                               \
    {PF(UInt32(First) + 10), &DecompressAstcBlocks<10, 8, Profile>, Target, {Target}},                              \
    {PF(UInt32(First) + 11), &DecompressAstcBlocks<10, 10, Profile>, Target, {Target}},                             \
    {PF(UInt32(First) + 12), &DecompressAstcBlocks<12, 10, Profile>, Target, {Target}},                             \
    {PF(UInt32(First) + 13), &DecompressAstcBlocks<12, 12, Profile>, Target, {Target}},

const DecompressFormatRow kAstcRows[] = {
    VESK_ASTC_ROWS(PF::ASTC_RGBA_4X4, ASTCENC_PRF_LDR, PF::R8_G8_B8_A8)
    VESK_ASTC_ROWS(PF::ASTC_SRGB8_ALPHA8_4X4, ASTCENC_PRF_LDR_SRGB, PF::SR8_SG8_SB8_A8)
    VESK_ASTC_ROWS(PF::ASTC_HDR_RGBA_4X4, ASTCENC_PRF_HDR, PF::RF16_GF16_BF16_AF16)
};
// clang-format on

#undef VESK_ASTC_ROWS
#undef VESK_RGB_TARGETS
#undef VESK_RGBA_TARGETS
#undef VESK_ONE_CHANNEL_TARGETS
#undef VESK_TWO_CHANNEL_TARGETS
} // namespace

const ImageDecompressor::ClassInfo& ImageDecompressor::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Util::ImageDecompressor", nullptr, nullptr, nullptr, nullptr);
    return record;
}

Bool ImageDecompressor::IsSupported(PF source) const
{
    PF target = PF::UNDEFINED;
    return GetDecompressFunction(target, source) != nullptr && target != PF::UNDEFINED;
}

PF ImageDecompressor::GetDecompressedPixelFormat(PF source, PF requested) const
{
    PF target = requested;
    return GetDecompressFunction(target, source) != nullptr ? target : PF::UNDEFINED;
}

PF ImageDecompressor::GetDefaultDecompressedPixelFormat(PF source) const
{
    return GetDecompressedPixelFormat(source, PF::UNDEFINED);
}

IVideoSurface* ImageDecompressor::Decompress(const ConstData& data, UInt32 sizeX, UInt32 sizeY, PF source,
                                             PF target) const
{
    if (data.IsEmpty() || sizeX == 0 || sizeY == 0)
    {
        return nullptr;
    }
    PF format = target;
    const DecompressFunction function = GetDecompressFunction(format, source);
    if (function == nullptr || (target != PF::UNDEFINED && format != target))
    {
        return nullptr;
    }
    // Too few blocks for the size: nothing is decoded rather than a surface of mostly nothing.
    if (data.GetByteSize() < GetImageByteSize(source, sizeX, sizeY))
    {
        return nullptr;
    }
    std::unique_ptr<VideoSurface> surface(new VideoSurface(format, sizeX, sizeY));
    const MutableData& pixels = surface->GetMutablePixels();
    if (pixels.GetByteSize() == 0)
    {
        return nullptr;
    }
    function(pixels.GetData(), data.GetData(), Clamp32(pixels.GetByteSize()), Clamp32(data.GetByteSize()), sizeX, sizeY,
             surface->GetBytesPerRow());
    return surface.release();
}

const ImageDecompressor::ClassInfo& ImageDecompressorDetex::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Util::ImageDecompressorDetex", nullptr,
                                  &ImageDecompressor::GetStaticClassInfo(), nullptr, nullptr);
    return record;
}

DecompressFunction ImageDecompressorBc::GetDecompressFunction(PF& target, PF source) const
{
    return FindDecompressFunction(kBcRows, target, source);
}

DecompressFunction ImageDecompressorRgtc::GetDecompressFunction(PF& target, PF source) const
{
    return FindDecompressFunction(kRgtcRows, target, source);
}

DecompressFunction ImageDecompressorEtc1::GetDecompressFunction(PF& target, PF source) const
{
    return FindDecompressFunction(kEtc1Rows, target, source);
}

DecompressFunction ImageDecompressorEtc2::GetDecompressFunction(PF& target, PF source) const
{
    return FindDecompressFunction(kEtc2Rows, target, source);
}

DecompressFunction ImageDecompressorAstc::GetDecompressFunction(PF& target, PF source) const
{
    return FindDecompressFunction(kAstcRows, target, source);
}
} // namespace Vesk::Util
