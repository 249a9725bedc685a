// Vesk::Util::ImageEncoderDds: writes a surface as an uncompressed DDS file (RGB or RGBA with bit masks, or half and
// single floats under the DX10 header), appended to what the output already holds. It has no converting form.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageEncoderDds final : public ImageCodecClass<IImageEncoder, ImageEncoderDds>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageEncoderDds";
    using ImageCodecClass::ImageCodecClass;

    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality,
                IEnums::PixelFormat fileFormat, const SInt32 componentMap[4]) const override;
    Bool Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality) const override;
};
} // namespace Vesk::Util
