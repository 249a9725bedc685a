// Vesk::Util::ImageEncoderPng: writes grey, grey-alpha, RGB and RGBA surfaces as PNG files through libpng: 8-bit
// formats as 8-bit samples, float formats as 16-bit samples. Mode BEST uses zlib level 9.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageEncoderPng final : public ImageCodecClass<IImageEncoder, ImageEncoderPng>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageEncoderPng";
    using ImageCodecClass::ImageCodecClass;

    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality,
                IEnums::PixelFormat fileFormat, const SInt32 componentMap[4]) const override;
    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality) const override;
};
} // namespace Vesk::Util
