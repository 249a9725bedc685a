// Vesk::Resource::NativeVideoStream: the decoding video stream over one stream of a native image. Its stored levels
// are the level bytes of the stream's MLEV chunks, each with the level size recorded beside it; RAW levels are
// wrapped as they are, PNG, JPEG and WebP levels decoded into the stream pixel format.
#pragma once

#include "engine/resource/decodable_image_video_stream.h"

namespace Vesk::Resource
{
class NativeVideoStream final : public DecodableImageVideoStream
{
public:
    // What the stream's STRM and MLEV chunks say about its stored levels; the views borrow the image's bytes.
    struct StoredLevels
    {
        Array<ConstData> data;
        Array<UInt32> sizeX;
        Array<UInt32> sizeY;
        IEnums::VideoStreamFormat streamFormat;
        IEnums::PixelFormat encodingPixelFormat;
        IEnums::PixelFormat streamPixelFormat;
    };

    NativeVideoStream(const IImage* owner, UInt32 streamIndex, const StoredLevels& stored,
                      IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);

protected:
    // Null beyond the stored levels, for a stream format other than RAW, JPG, PNG and WEBP, and for RAW bytes too
    // few for the recorded level size.
    IVideoSurface* DecodeMipLevel(UInt32 level, const Descriptor& source, const Descriptor& destination) const override;
    DecodableImageVideoStream* CreateStream(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                            IEnums::MipMapGenerationMode mode) const override;

private:
    Array<UInt32> mLevelSizeX;
    Array<UInt32> mLevelSizeY;
    IEnums::VideoStreamFormat mStreamFormat;
    IEnums::PixelFormat mEncodingPixelFormat;
    IEnums::PixelFormat mStreamPixelFormat;
};
} // namespace Vesk::Resource
