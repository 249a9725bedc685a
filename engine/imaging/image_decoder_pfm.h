// Vesk::Util::ImageDecoderPfm: Portable Float Map images (three text lines, then 32-bit floats bottom row first),
// decoded to LF32 or RF32_GF32_BF32 with the top row first.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderPfm final : public ImageCodecClass<IImageDecoder, ImageDecoderPfm>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderPfm";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
