// Vesk::Util::ImageDecoderKtx: KTX version 1 files in the reader's byte order: uncompressed OpenGL formats and the
// S3TC, PVRTC, ETC1, ETC2/EAC, RGTC, BPTC and ASTC block formats, as plain images, cube maps and arrays of either,
// with mip chains. Uncompressed rows are stored padded to 4 bytes; decoded levels come out packed.
#pragma once

#include "engine/imaging/image_codec_class.h"

namespace Vesk::Util
{
class ImageDecoderKtx final : public ImageCodecClass<IImageDecoder, ImageDecoderKtx>
{
public:
    static constexpr const char* kClassName = "Vesk::Util::ImageDecoderKtx";
    using ImageCodecClass::ImageCodecClass;

    Bool IsValid(const ConstData& data) const override;
    Bool GetImageInfo(const ConstData& data, ImageInfo& info) const override;
    IVideoSurface* Decode(const ImageInfo& info, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
    IVideoSurface* Decode(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                          IEnums::PixelFormat pixelFormat) const override;
};
} // namespace Vesk::Util
