// Vesk::Resource::RawImage: an image of one stream and one mip level whose pixels live in a buffer the image owns.
// The resource factory creates and destroys it. Its video stream shares that buffer: what a user writes into the
// stream's level is the image's pixels. The buffer is sized when the first stream is created and keeps its block
// afterwards, so every stream created stays valid until the image is destroyed.
#pragma once

#include "engine/resource/image.h"

namespace Vesk::Resource
{
class RawImage : public Image
{
public:
    // Made without a factory, with an empty ID, file name and data, file type UNKNOWN and category DEFAULT.
    RawImage(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY);

    UInt32 GetPixelSizeX(UInt32 stream) const override { return stream == 0 ? mPixelSizeX : 0; }
    UInt32 GetPixelSizeY(UInt32 stream) const override { return stream == 0 ? mPixelSizeY : 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return mPixelFormat; }
    IEnums::PixelFormat GetTargetPixelFormat(UInt32) const override { return mPixelFormat; }
    IEnums::PixelFormat GetRawPixelFormat() const override { return mPixelFormat; }
    IEnums::VideoStreamFormat GetStreamFormat(UInt32) const override { return IEnums::VideoStreamFormat::RAW; }
    // Null unless the stream is 0, the pixel format is the image's, the divisor 1 and each size 0 or the image's.
    // The mode is not used and the recoding parameters are not applied: the stream has exactly one level.
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const override;
    // Always false: the native form encodes level surfaces, and a raw stream has none.
    Bool CreateBinary(Data& out, IEnums::VideoStreamFormat streamFormat, IEnums::PixelFormat pixelFormat, UInt32 sizeX,
                      UInt32 sizeY) const override;
    using Image::CreateBinary;

    UInt32 GetBytesPerRow() const { return mBytesPerRow; }

private:
    IEnums::PixelFormat mPixelFormat;
    UInt32 mBytesPerRow;
    // Sized by CreateVideoStream, which a const image also serves.
    mutable Data mPixels;
};
} // namespace Vesk::Resource
