#include "engine/imaging/image_decoder_pfm.h"

#include "engine/base/error_output.h"
#include "engine/base/image_codec_names.h"
#include "engine/base/number_parsing.h"
#include "engine/base/string.h"
#include "engine/base/text_scan.h"
#include "engine/imaging/image_decoder_support.h"
#include "engine/imaging/video_surface.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

std::string Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// A whole text as a decimal unsigned 32-bit number.
Bool ReadUInt32(std::string_view text, UInt32& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    {
        return false;
    }
    UInt32 consumed = 0;
    return System::ParseUInt32(String(std::string(text).c_str()), value, consumed, 10) && consumed == text.size();
}
} // namespace

Bool ImageDecoderPfm::IsValid(const ConstData& data) const
{
    return CanReadImageInfo(*this, data);
}

Bool ImageDecoderPfm::GetImageInfo(const ConstData& data, ImageInfo& info) const
{
    info.imageFormat = IEnums::ImageFormat::UNKNOWN;
    const std::string_view text(reinterpret_cast<const char*>(data.GetData()), static_cast<size_t>(data.GetByteSize()));
    if (text.size() < 3 || text[2] != '\n')
    {
        return false;
    }
    const std::string_view magic = text.substr(0, 2);
    const Bool colour = magic == ImageCodecNames::GetPfmColorMagic().Begin();
    if (!colour && magic != ImageCodecNames::GetPfmGreyscaleMagic().Begin())
    {
        return false;
    }
    const size_t sizeEnd = text.find('\n', 3);
    if (sizeEnd == std::string_view::npos)
    {
        return false;
    }
    const std::string sizes = Trimmed(text.substr(3, sizeEnd - 3));
    const size_t split = sizes.find_first_of(" \t");
    if (split == std::string::npos)
    {
        return false;
    }
    UInt32 sizeX = 0;
    UInt32 sizeY = 0;
    if (!ReadUInt32(std::string_view(sizes).substr(0, split), sizeX) ||
        !ReadUInt32(Trimmed(std::string_view(sizes).substr(split)), sizeY))
    {
        return false;
    }
    // A map without pixels is no image.
    if (sizeX == 0 || sizeY == 0)
    {
        return false;
    }
    const size_t scaleEnd = text.find('\n', sizeEnd + 1);
    if (scaleEnd == std::string_view::npos)
    {
        return false;
    }
    const std::string scaleText = Trimmed(text.substr(sizeEnd + 1, scaleEnd - sizeEnd - 1));
    Double scale = 0.0;
    UInt32 consumed = 0;
    if (!System::ParseDouble(String(scaleText.c_str()), scale, consumed) || consumed != scaleText.size())
    {
        return false;
    }
    const UInt64 bytesPerPixel = colour ? 12 : 4;
    const UInt64 start = scaleEnd + 1;
    // Compared in pixels: 2^31 x 2^31 samples of 4 bytes are 2^64 bytes, which would wrap to an empty data part.
    const UInt64 sampleBytes = data.GetByteSize() - start;
    if (sampleBytes % bytesPerPixel != 0 || sampleBytes / bytesPerPixel != static_cast<UInt64>(sizeX) * sizeY)
    {
        return false;
    }
    FillSingleImageInfo(info, IEnums::ImageFormat::PFM, colour ? PF::RF32_GF32_BF32 : PF::LF32, sizeX, sizeY,
                        colour ? 96 : 32, scale > 0.0 ? IMAGE_INFO_BIG_ENDIAN : 0,
                        ConstData(data.GetData() + start, data.GetByteSize() - start));
    return true;
}

IVideoSurface* ImageDecoderPfm::Decode(const ImageInfo& info, UInt32, UInt32, UInt32, PF) const
{
    if (info.imageFormat != IEnums::ImageFormat::PFM || info.data.GetCount() == 0)
    {
        return nullptr;
    }
    const ConstData& view = info.data[0];
    std::unique_ptr<VideoSurface> surface(new VideoSurface(info.pixelFormat, info.sizeX, info.sizeY));
    const UInt64 rowBytes = static_cast<UInt64>(info.sizeX) * (info.pixelFormat == PF::LF32 ? 4 : 12);
    if (surface->GetMutablePixels().GetByteSize() != view.GetByteSize() || view.GetByteSize() != rowBytes * info.sizeY)
    {
        VESK_PRINT_ERROR("Destination surface has wrong size");
        return nullptr;
    }
    const Bool swap = (info.flags & IMAGE_INFO_BIG_ENDIAN) != 0;
    for (UInt32 y = 0; y < info.sizeY; ++y)
    {
        const UInt8* from = view.GetData() + (info.sizeY - 1 - y) * rowBytes;
        UInt8* to = surface->GetMutablePixels().GetData() + static_cast<UInt64>(y) * surface->GetBytesPerRow();
        if (!swap)
        {
            std::memcpy(to, from, rowBytes);
            continue;
        }
        for (UInt64 i = 0; i < rowBytes; i += 4)
        {
            to[i] = from[i + 3];
            to[i + 1] = from[i + 2];
            to[i + 2] = from[i + 1];
            to[i + 3] = from[i];
        }
    }
    return surface.release();
}

IVideoSurface* ImageDecoderPfm::Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                       PF pixelFormat) const
{
    return DecodeThroughInfo(*this, data, surface, mipLevel, flags, pixelFormat);
}
} // namespace Vesk::Util
