#include "engine/resource/native_video_stream.h"

#include "engine/imaging/i_image_decoder.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/image_sizes.h"
#include "engine/imaging/raw_image_file.h"

#include <limits>

namespace Vesk::Resource
{
NativeVideoStream::NativeVideoStream(const IImage* owner, UInt32 streamIndex, const StoredLevels& stored,
                                     IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                     IEnums::MipMapGenerationMode mode)
    : DecodableImageVideoStream(owner, streamIndex, stored.data, pixelFormat, sizeX, sizeY, mode),
      mLevelSizeX(stored.sizeX), mLevelSizeY(stored.sizeY), mStreamFormat(stored.streamFormat),
      mEncodingPixelFormat(stored.encodingPixelFormat), mStreamPixelFormat(stored.streamPixelFormat)
{
}

DecodableImageVideoStream* NativeVideoStream::CreateStream(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                                           IEnums::MipMapGenerationMode mode) const
{
    const StoredLevels stored{mLevelData,    mLevelSizeX,          mLevelSizeY,
                              mStreamFormat, mEncodingPixelFormat, mStreamPixelFormat};
    return new NativeVideoStream(mOwner, mStreamIndex, stored, pixelFormat, sizeX, sizeY, mode);
}

IVideoSurface* NativeVideoStream::DecodeMipLevel(UInt32 level, const Descriptor&, const Descriptor&) const
{
    const SInt32 index = static_cast<SInt32>(level);
    if (level >= static_cast<UInt32>(mLevelData.GetCount()) || level >= static_cast<UInt32>(mLevelSizeX.GetCount()) ||
        level >= static_cast<UInt32>(mLevelSizeY.GetCount()))
    {
        return nullptr;
    }
    const ConstData& bytes = mLevelData[index];
    constexpr UInt32 kIntoFormat = Util::IImageDecoder::DECODE_FLAG_CONVERT_PIXEL_FORMAT;
    switch (mStreamFormat)
    {
    case IEnums::VideoStreamFormat::RAW:
    {
        // Rows back to back; the surface refers to the image's bytes.
        const UInt64 rowSize = Util::GetImageRowByteSize(mStreamPixelFormat, mLevelSizeX[index]);
        if (rowSize == 0 || rowSize > std::numeric_limits<UInt32>::max())
        {
            return nullptr;
        }
        return Util::DecodeRawFile(bytes, Util::IImageDecoder::DECODE_FLAG_SHARE_DATA, mStreamPixelFormat,
                                   mLevelSizeX[index], mLevelSizeY[index], static_cast<UInt32>(rowSize));
    }
    case IEnums::VideoStreamFormat::JPG:
        return Util::DecodeJpgFile(bytes, kIntoFormat, mStreamPixelFormat);
    case IEnums::VideoStreamFormat::PNG:
        return Util::DecodePngFile(bytes, kIntoFormat, mStreamPixelFormat);
    case IEnums::VideoStreamFormat::WEBP:
        return Util::DecodeWebpFile(bytes, kIntoFormat, mStreamPixelFormat);
    default:
        return nullptr;
    }
}
} // namespace Vesk::Resource
