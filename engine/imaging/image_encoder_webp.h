// Vesk::Util::ImageEncoderWebp: writes RGB and RGBA surfaces as WebP files through libwebp: lossy at the given quality
// with mode LOSSY, lossless with every other mode.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageEncoderWebp final : public ImageCodecClass<IImageEncoder, ImageEncoderWebp>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageEncoderWebp";
    using ImageCodecClass::ImageCodecClass;

    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality,
                IEnums::PixelFormat fileFormat, const SInt32 componentMap[4]) const override;
    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality) const override;
};
} // namespace Vesk::Util
