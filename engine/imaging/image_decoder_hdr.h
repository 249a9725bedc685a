// Vesk::Util::ImageDecoderHdr: Radiance RGBE pictures (text header, resolution line, run-length scanlines of
// mantissas and a shared exponent), decoded to RF32_GF32_BF32 in the file's row order.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderHdr final : public ImageCodecClass<IImageDecoder, ImageDecoderHdr>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderHdr";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
