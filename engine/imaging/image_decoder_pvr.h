// Vesk::Util::ImageDecoderPvr: PowerVR texture files of container versions 2 and 3. It only describes them: the record
// holds one view per stored level of every surface, and both Decode operations return null (the resource classes
// use the stored levels as they are).
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderPvr final : public ImageCodecClass<IImageDecoder, ImageDecoderPvr>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderPvr";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
