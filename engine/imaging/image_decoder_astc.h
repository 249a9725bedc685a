// Vesk::Util::ImageDecoderAstc: ASTC container files: one 2D image of LDR RGBA blocks of one of the fourteen block
// sizes behind a 16-byte header. Decode hands the blocks out as a surface, shared or copied.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderAstc final : public ImageCodecClass<IImageDecoder, ImageDecoderAstc>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderAstc";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
