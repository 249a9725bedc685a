// Vesk::Util::ImageEncoderJpg: writes grey and RGB surfaces as baseline JPEG files through libjpeg at a given quality.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageEncoderJpg final : public ImageCodecClass<IImageEncoder, ImageEncoderJpg>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageEncoderJpg";
    using ImageCodecClass::ImageCodecClass;

    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality,
                IEnums::PixelFormat fileFormat, const SInt32 componentMap[4]) const override;
    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality) const override;
};
} // namespace Vesk::Util
