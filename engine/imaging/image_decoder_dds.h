// Vesk::Util::ImageDecoderDds: DirectDraw Surface files: uncompressed 24-bit RGB and 32-bit RGBA with bit masks, half
// and single floats (legacy format numbers or DX10 header) and BC1 to BC7 (DX10 header only), as plain images, cube
// maps and arrays of either, each with a mip chain. Every level of every surface gets a view in the record.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderDds final : public ImageCodecClass<IImageDecoder, ImageDecoderDds>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderDds";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
