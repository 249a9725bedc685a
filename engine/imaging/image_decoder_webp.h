// Vesk::Util::ImageDecoderWebp: still WebP files (lossy or lossless) through libwebp's simple decoding calls,
// giving R8_G8_B8 or R8_G8_B8_A8; libwebp adds or drops alpha when asked for the other one. Failures are silent.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderWebp final : public ImageCodecClass<IImageDecoder, ImageDecoderWebp>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderWebp";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
