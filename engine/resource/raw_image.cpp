#include "engine/resource/raw_image.h"

#include "engine/base/enum_sizes.h"
#include "engine/resource/raw_video_stream.h"

namespace Vesk::Resource
{
RawImage::RawImage(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY)
    : Image(nullptr, String(), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::DEFAULT, String()),
      mPixelFormat(pixelFormat), mBytesPerRow(sizeX * IEnums::GetPixelFormatByteSize(pixelFormat))
{
    mPixelSizeX = sizeX;
    mPixelSizeY = sizeY;
}

IVideoStream* RawImage::CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                          UInt32 divisor, IEnums::MipMapGenerationMode) const
{
    if (stream != 0 || pixelFormat != mPixelFormat || divisor != 1 || (sizeX != 0 && sizeX != mPixelSizeX) ||
        (sizeY != 0 && sizeY != mPixelSizeY))
    {
        return nullptr;
    }
    // Resizing to the size already held keeps the block, so streams created earlier still refer to it.
    mPixels.Resize(static_cast<UInt64>(mPixelSizeY) * mBytesPerRow);
    RawVideoStream* videoStream =
        new RawVideoStream(this, 0, mPixelFormat, mPixelSizeX, mPixelSizeY, IEnums::MipMapGenerationMode::NONE);
    videoStream->SetMipLevelData(0, mPixels);
    return videoStream;
}

IVideoStream* RawImage::CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const
{
    return CreateVideoStream(stream, mPixelFormat, mPixelSizeX, mPixelSizeY, 1, mode);
}

Bool RawImage::CreateBinary(Data&, IEnums::VideoStreamFormat, IEnums::PixelFormat, UInt32, UInt32) const
{
    return false;
}
} // namespace Vesk::Resource
