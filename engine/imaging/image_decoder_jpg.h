// Vesk::Util::ImageDecoderJpg: JPEG files through libjpeg, read from memory: one-component files give L8,
// three-component files R8_G8_B8; other component counts (CMYK) are refused. Failures are silent.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderJpg final : public ImageCodecClass<IImageDecoder, ImageDecoderJpg>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderJpg";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
