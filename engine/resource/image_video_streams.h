// The decoding video streams of the file-based image kinds, one per stored format. They differ only in what their
// stored bytes are and which decoder reads a level from them:
//   DdsVideoStream, KtxVideoStream   one file holding every surface and level: the level of the surface whose index
//                                    is the stream index, sharing the file's bytes where they are already pixels
//   HdrVideoStream, PfmVideoStream   one file holding one picture, decoded for every level (and scaled to it)
//   JpgVideoStream, PngVideoStream,  one file per stored level; levels beyond them are derived from the level above
//   TgaVideoStream, WebpVideoStream
// Decoded levels keep the file's own pixel format; the base converts them to the stream's.
#pragma once

#include "engine/imaging/i_image_decoder.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/resource/decodable_image_video_stream.h"

namespace Vesk::Resource
{
namespace ImageVideoStreams
{
using FileDecode = IVideoSurface* (*)(const ConstData& data, UInt32 flags, IEnums::PixelFormat format);
using SurfaceFileDecode = IVideoSurface* (*)(const ConstData& data, UInt32 surface, UInt32 mipLevel, UInt32 flags,
                                             IEnums::PixelFormat format);

// The stream kind `Self` with its way of decoding a level; CreateStream makes another `Self` over the same bytes.
template <typename Self> class Kind : public DecodableImageVideoStream
{
public:
    using DecodableImageVideoStream::DecodableImageVideoStream;

protected:
    DecodableImageVideoStream* CreateStream(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                            IEnums::MipMapGenerationMode mode) const override
    {
        return new Self(mOwner, mStreamIndex, mLevelData, pixelFormat, sizeX, sizeY, mode);
    }
};

template <typename Self, FileDecode Decode> class PerLevelFile : public Kind<Self>
{
public:
    using Kind<Self>::Kind;

protected:
    IVideoSurface* DecodeMipLevel(UInt32 level, const VideoStream::Descriptor&,
                                  const VideoStream::Descriptor&) const override
    {
        return level < static_cast<UInt32>(this->mLevelData.GetCount())
                   ? Decode(this->mLevelData[static_cast<SInt32>(level)], 0, IEnums::PixelFormat::UNDEFINED)
                   : nullptr;
    }
};

template <typename Self, FileDecode Decode> class WholeFile : public Kind<Self>
{
public:
    using Kind<Self>::Kind;

protected:
    IVideoSurface* DecodeMipLevel(UInt32, const VideoStream::Descriptor&, const VideoStream::Descriptor&) const override
    {
        return this->mLevelData.GetCount() > 0 ? Decode(this->mLevelData[0], 0, IEnums::PixelFormat::UNDEFINED)
                                               : nullptr;
    }
};

template <typename Self, SurfaceFileDecode Decode> class SurfaceFile : public Kind<Self>
{
public:
    using Kind<Self>::Kind;

protected:
    IVideoSurface* DecodeMipLevel(UInt32 level, const VideoStream::Descriptor&,
                                  const VideoStream::Descriptor&) const override
    {
        return this->mLevelData.GetCount() > 0
                   ? Decode(this->mLevelData[0], this->mStreamIndex, level, Util::IImageDecoder::DECODE_FLAG_SHARE_DATA,
                            IEnums::PixelFormat::UNDEFINED)
                   : nullptr;
    }
};
} // namespace ImageVideoStreams

class DdsVideoStream final : public ImageVideoStreams::SurfaceFile<DdsVideoStream, &Util::DecodeDdsFile>
{
public:
    using SurfaceFile::SurfaceFile;
};

class KtxVideoStream final : public ImageVideoStreams::SurfaceFile<KtxVideoStream, &Util::DecodeKtxFile>
{
public:
    using SurfaceFile::SurfaceFile;
};

class HdrVideoStream final : public ImageVideoStreams::WholeFile<HdrVideoStream, &Util::DecodeHdrFile>
{
public:
    using WholeFile::WholeFile;
};

class PfmVideoStream final : public ImageVideoStreams::WholeFile<PfmVideoStream, &Util::DecodePfmFile>
{
public:
    using WholeFile::WholeFile;
};

class JpgVideoStream final : public ImageVideoStreams::PerLevelFile<JpgVideoStream, &Util::DecodeJpgFile>
{
public:
    using PerLevelFile::PerLevelFile;
};

class PngVideoStream final : public ImageVideoStreams::PerLevelFile<PngVideoStream, &Util::DecodePngFile>
{
public:
    using PerLevelFile::PerLevelFile;
};

class TgaVideoStream final : public ImageVideoStreams::PerLevelFile<TgaVideoStream, &Util::DecodeTgaFile>
{
public:
    using PerLevelFile::PerLevelFile;
};

class WebpVideoStream final : public ImageVideoStreams::PerLevelFile<WebpVideoStream, &Util::DecodeWebpFile>
{
public:
    using PerLevelFile::PerLevelFile;
};
} // namespace Vesk::Resource
