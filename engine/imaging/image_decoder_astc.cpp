#include "engine/imaging/image_decoder_astc.h"

#include "engine/base/error_output.h"
#include "engine/imaging/image_decoder_support.h"

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr UInt32 kAstcHeaderSize = 16;
constexpr UInt32 kMagic = 0x5CA1AB13;
constexpr UInt32 kBlockBytes = 16;

struct BlockSize
{
    UInt32 x;
    UInt32 y;
    PF format;
};

constexpr BlockSize kBlockSizes[] = {
    {4, 4, PF::ASTC_RGBA_4X4},     {5, 4, PF::ASTC_RGBA_5X4},     {5, 5, PF::ASTC_RGBA_5X5},
    {6, 5, PF::ASTC_RGBA_6X5},     {6, 6, PF::ASTC_RGBA_6X6},     {8, 5, PF::ASTC_RGBA_8X5},
    {8, 6, PF::ASTC_RGBA_8X6},     {8, 8, PF::ASTC_RGBA_8X8},     {10, 5, PF::ASTC_RGBA_10X5},
    {10, 6, PF::ASTC_RGBA_10X6},   {10, 8, PF::ASTC_RGBA_10X8},   {10, 10, PF::ASTC_RGBA_10X10},
    {12, 10, PF::ASTC_RGBA_12X10}, {12, 12, PF::ASTC_RGBA_12X12},
};

UInt32 Read24(const UInt8* bytes)
{
    return static_cast<UInt32>(bytes[0]) | static_cast<UInt32>(bytes[1]) << 8 | static_cast<UInt32>(bytes[2]) << 16;
}
} // namespace

Bool ImageDecoderAstc::IsValid(const ConstData& data) const
{
    return data.GetByteSize() >= kAstcHeaderSize && ReadLittle32(data.GetData()) == kMagic;
}

Bool ImageDecoderAstc::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    if (!IsValid(data))
    {
        return false;
    }
    const UInt8* header = data.GetData();
    const UInt32 blockX = header[4];
    const UInt32 blockY = header[5];
    const UInt32 blockZ = header[6];
    if (blockX < 3 || blockX > 12)
    {
        VESK_PRINT_ERROR("Invalid X block size %d", static_cast<SInt32>(blockX));
        return false;
    }
    if (blockY < 3 || blockY > 12)
    {
        VESK_PRINT_ERROR("Invalid Y block size %d", static_cast<SInt32>(blockY));
        return false;
    }
    if (blockZ != 1)
    {
        if (blockZ >= 3 && blockZ <= 12)
        {
            VESK_PRINT_ERROR("Z block size other than 1 currently not supported");
        }
        else
        {
            VESK_PRINT_ERROR("Invalid Z block size %d", static_cast<SInt32>(blockZ));
        }
        return false;
    }
    const UInt32 sizeX = Read24(header + 7);
    const UInt32 sizeY = Read24(header + 10);
    const UInt32 sizeZ = Read24(header + 13);
    if (sizeX == 0 || sizeY == 0 || sizeZ == 0)
    {
        VESK_PRINT_ERROR(sizeX == 0 ? "X size is zero" : sizeY == 0 ? "Y size is zero" : "Z size is zero");
        return false;
    }
    // Three 24-bit sizes can need more than 2^64 bytes of blocks: the count is compared with what the file holds
    // before it is multiplied out.
    const UInt64 sliceBlocks = static_cast<UInt64>((sizeY + blockY - 1) / blockY) * ((sizeX + blockX - 1) / blockX);
    if (sliceBlocks > (data.GetByteSize() - kAstcHeaderSize) / kBlockBytes / sizeZ)
    {
        VESK_PRINT_ERROR("Data beyond end of file");
        return false;
    }
    const BlockSize* size = nullptr;
    for (const BlockSize& candidate : kBlockSizes)
    {
        if (candidate.x == blockX && candidate.y == blockY)
        {
            size = &candidate;
        }
    }
    if (size == nullptr)
    {
        VESK_PRINT_ERROR("Invalid X/Y block size combination (%d/%d)", static_cast<SInt32>(blockX),
                         static_cast<SInt32>(blockY));
        return false;
    }
    const UInt64 dataSize = sliceBlocks * sizeZ * kBlockBytes;
    FillSingleImageInfo(info, IEnums::ImageFormat::ASTC, size->format, sizeX, sizeY, 0, IMAGE_INFO_COMPRESSED,
                        ConstData(header + kAstcHeaderSize, dataSize));
    return true;
}

IVideoSurface* ImageDecoderAstc::Decode(const ImageInfo& info, UInt32, UInt32, UInt32 flags, PF) const
{
    if (info.imageFormat != IEnums::ImageFormat::ASTC)
    {
        return nullptr;
    }
    return MakeLevelSurface(info, 0, 0, flags, true);
}

IVideoSurface* ImageDecoderAstc::Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                        PF pixelFormat) const
{
    return DecodeThroughInfo(*this, data, surface, mipLevel, flags, pixelFormat);
}
} // namespace Vesk::Util
