#include "engine/imaging/image_decoder_pkm.h"

#include "engine/base/error_output.h"
#include "engine/imaging/image_decoder_support.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Util
{
namespace
{
constexpr UInt32 kPkmHeaderSize = 16;
constexpr UInt32 kEtc1BlockBytes = 8;
} // namespace

Bool ImageDecoderPkm::IsValid(const ConstData& data) const
{
    return data.GetByteSize() >= kPkmHeaderSize && std::memcmp(data.GetData(), "PKM 10", 6) == 0 &&
           ReadBig16(data.GetData() + 6) == 0;
}

Bool ImageDecoderPkm::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    if (!IsValid(data))
    {
        return false;
    }
    const UInt32 sizeX = ReadBig16(data.GetData() + 8);
    const UInt32 sizeY = ReadBig16(data.GetData() + 10);
    if (const Char* problem = FindZeroSize(sizeX, sizeY))
    {
        VESK_PRINT_ERROR("%s", problem);
        return false;
    }
    FillSingleImageInfo(info, IEnums::ImageFormat::PKM, IEnums::PixelFormat::ETC1_RGB_4BPP, sizeX, sizeY, 0,
                        IMAGE_INFO_COMPRESSED, ConstData());
    const UInt64 dataSize = static_cast<UInt64>(std::max(sizeY / 4, 1u)) * std::max(sizeX / 4, 1u) * kEtc1BlockBytes;
    if (dataSize > data.GetByteSize() - kPkmHeaderSize)
    {
        VESK_PRINT_ERROR("Data beyond end of file");
        return false;
    }
    info.data[0] = ConstData(data.GetData() + kPkmHeaderSize, dataSize);
    return true;
}

IVideoSurface* ImageDecoderPkm::Decode(const ImageInfo&, UInt32, UInt32, UInt32, IEnums::PixelFormat) const
{
    return nullptr;
}

IVideoSurface* ImageDecoderPkm::Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                       IEnums::PixelFormat pixelFormat) const
{
    return DecodeThroughInfo(*this, data, surface, mipLevel, flags, pixelFormat);
}
} // namespace Vesk::Util
