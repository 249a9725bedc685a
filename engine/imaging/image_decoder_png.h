// Vesk::Util::ImageDecoderPng: PNG files through libpng, read from memory. 8-bit images decode to 8-bit formats,
// 16-bit images to 32-bit float formats (sample / 65535), palette images to RGB or RGBA. Failures are silent.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderPng final : public ImageCodecClass<IImageDecoder, ImageDecoderPng>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderPng";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
