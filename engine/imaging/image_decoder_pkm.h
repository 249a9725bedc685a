// Vesk::Util::ImageDecoderPkm: PKM files holding one ETC1 image behind a 16-byte big-endian header. It only describes
// them: Decode returns null and the resource classes take the blocks from the record.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderPkm final : public ImageCodecClass<IImageDecoder, ImageDecoderPkm>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderPkm";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
