// Vesk::Util::ImageDecoderTga: Truevision TGA files of three kinds: uncompressed true-colour (24 or 32 bits),
// run-length true-colour and uncompressed colour-mapped with a 256-entry 24-bit palette. Decode gives R8_G8_B8 or
// R8_G8_B8_A8 with the top row first.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderTga final : public ImageCodecClass<IImageDecoder, ImageDecoderTga>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderTga";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
