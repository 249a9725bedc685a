// The native image form of an image: the writer behind recoding, and the recoding step every image creator ends with.
#include "engine/base/result.h"
#include "engine/imaging/compatible_pixel_formats.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/raw_image_file.h"
#include "engine/resource/decodable_image_video_stream.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/image.h"
#include "engine/resource/native_image_layout.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Vesk::Resource
{
namespace
{
using StreamFormat = IEnums::VideoStreamFormat;

// How the levels of a stream are written: the format they are held in once decoded, the format handed to the
// encoder and the component map between the two.
struct LevelCodec
{
    StreamFormat streamFormat;
    IEnums::PixelFormat streamPixelFormat;
    IEnums::PixelFormat encodingPixelFormat;
    SInt32 componentMap[4];
    IEnums::CompressionType compressionType;
    Float quality;

    Bool Encode(Data& out, const IVideoSurface* surface) const
    {
        switch (streamFormat)
        {
        case StreamFormat::RAW:
            return Util::EncodeRawFile(out, surface);
        case StreamFormat::JPG:
            return Util::EncodeJpgFile(out, surface, encodingPixelFormat, componentMap, quality);
        case StreamFormat::PNG:
            return Util::EncodePngFile(out, surface, encodingPixelFormat, componentMap, compressionType);
        case StreamFormat::WEBP:
            return Util::EncodeWebpFile(out, surface, encodingPixelFormat, componentMap, compressionType, quality);
        default:
            return false;
        }
    }
};

// False for a stream format without a level codec and for a pixel format the codec cannot carry.
Bool ChooseLevelCodec(StreamFormat streamFormat, IEnums::PixelFormat pixelFormat, LevelCodec& codec)
{
    codec.streamFormat = streamFormat;
    switch (streamFormat)
    {
    case StreamFormat::RAW:
        codec.streamPixelFormat = pixelFormat;
        codec.encodingPixelFormat = pixelFormat;
        for (SInt32 i = 0; i < 4; ++i)
        {
            codec.componentMap[i] = i;
        }
        return pixelFormat != IEnums::PixelFormat::UNDEFINED;
    case StreamFormat::JPG:
        return Util::GetJpgCompatiblePixelFormat(pixelFormat, codec.streamPixelFormat, codec.encodingPixelFormat,
                                                 codec.componentMap);
    case StreamFormat::PNG:
        return Util::GetPngCompatiblePixelFormat(pixelFormat, codec.streamPixelFormat, codec.encodingPixelFormat,
                                                 codec.componentMap);
    case StreamFormat::WEBP:
        return Util::GetWebpCompatiblePixelFormat(pixelFormat, codec.streamPixelFormat, codec.encodingPixelFormat,
                                                  codec.componentMap);
    default:
        return false;
    }
}

// Decodes one stream, encodes each of its levels into an MLEV chunk and returns the bare level list.
Bool WriteLevelList(IVideoStream& stream, UInt32 levels, const LevelCodec& codec, Data& list)
{
    Util::IffData chunks;
    for (UInt32 level = 0; level < levels; ++level)
    {
        const IVideoSurface* surface = stream.GetSurface(level, 0);
        Data encoded;
        if (surface == nullptr || !codec.Encode(encoded, surface) || encoded.GetByteSize() > 0xFFFFFF00u)
        {
            return false;
        }
        const UInt32 byteSize = static_cast<UInt32>(encoded.GetByteSize());
        UInt8* chunk =
            chunks.CreateChunk(Util::IffTag("MLEV"), 8 + NativeImageLayout::LevelChunk::kHeaderSize, byteSize);
        if (chunk == nullptr)
        {
            return false;
        }
        using NativeImageLayout::LevelChunk;
        Util::IffData::WriteUInt32(chunk, LevelChunk::kIndex, level);
        Util::IffData::WriteUInt32(chunk, LevelChunk::kSizeX, surface->GetSizeX());
        Util::IffData::WriteUInt32(chunk, LevelChunk::kSizeY, surface->GetSizeY());
        Util::IffData::WriteUInt32(chunk, LevelChunk::kBytesPerRow, surface->GetBytesPerRow());
        Util::IffData::WriteUInt32(chunk, LevelChunk::kBytesOffset, LevelChunk::kHeaderSize);
        Util::IffData::WriteUInt32(chunk, LevelChunk::kBytesSize, byteSize);
        if (byteSize != 0)
        {
            std::memcpy(Util::IffData::GetChunkData(chunk) + LevelChunk::kHeaderSize, encoded.GetData(), byteSize);
        }
        chunks.AddChunk(chunk);
    }
    return chunks.Create(list);
}
} // namespace

Bool Image::CreateBinary(Data& out, IEnums::VideoStreamFormat streamFormat, IEnums::PixelFormat pixelFormat,
                         UInt32 sizeX, UInt32 sizeY) const
{
    using Mode = IEnums::MipMapGenerationMode;
    const UInt32 streams = GetNumberOfStreams();
    if (streams == 0)
    {
        return false;
    }
    sizeX = sizeX != 0 ? sizeX : GetPixelSizeX(0);
    sizeY = sizeY != 0 ? sizeY : GetPixelSizeY(0);
    UInt32 levels = CalculateNumberOfMipLevels(sizeX, sizeY);
    if (levels == 0)
    {
        return false;
    }
    streamFormat = streamFormat != StreamFormat::DEFAULT ? streamFormat : GetStreamFormat(0);
    pixelFormat = pixelFormat != IEnums::PixelFormat::UNDEFINED ? pixelFormat : GetPixelFormat(0);
    Mode mode = GetMipMapGenerationMode();
    if (mode == Mode::DEFAULT)
    {
        mode = GetNumberOfMipLevels(0) > 1 ? Mode::PRESERVE_GAMMA_CORRECT : Mode::NONE;
    }
    if (mode == Mode::NONE)
    {
        levels = 1;
    }
    LevelCodec codec{};
    codec.compressionType = GetOutputCompressionType();
    codec.quality = GetOutputCompressionQuality();
    if (!ChooseLevelCodec(streamFormat, pixelFormat, codec))
    {
        return false;
    }

    using NativeImageLayout::HeadChunk;
    Util::IffData file(Util::IffTag("IMGS"));
    UInt8* head = file.CreateChunk(Util::IffTag("HEAD"), 8 + HeadChunk::kSize, 0);
    std::memcpy(Util::IffData::GetChunkData(head), NativeImageLayout::kVersion, sizeof(NativeImageLayout::kVersion));
    Util::IffData::WriteUInt32(head, HeadChunk::kSizeX, sizeX);
    Util::IffData::WriteUInt32(head, HeadChunk::kSizeY, sizeY);
    Util::IffData::WriteUInt32(head, HeadChunk::kNumberOfStreams, streams);
    Util::IffData::WriteUInt32(head, HeadChunk::kNumberOfMipLevels, levels);
    Util::IffData::WriteUInt32(head, HeadChunk::kTextureType, static_cast<UInt32>(GetTextureType()));
    Util::IffData::WriteUInt32(head, HeadChunk::kPixelFormat, static_cast<UInt32>(codec.streamPixelFormat));
    file.AddChunk(head);

    // One decoded stream at a time: each is released and destroyed before the next is made.
    for (UInt32 index = 0; index < streams; ++index)
    {
        const std::unique_ptr<IVideoStream> stream(
            CreateVideoStream(index, codec.streamPixelFormat, sizeX, sizeY, 1, mode));
        if (stream == nullptr)
        {
            return false;
        }
        const Bool acquired = stream->CreateDecodedData();
        Data list;
        const Bool written = acquired && WriteLevelList(*stream, levels, codec, list);
        stream->DestroyDecodedData();
        if (!written || list.GetByteSize() > 0xFFFFFF00u)
        {
            return false;
        }
        using NativeImageLayout::StreamChunk;
        const UInt32 listSize = static_cast<UInt32>(list.GetByteSize());
        UInt8* chunk = file.CreateChunk(Util::IffTag("STRM"), 8 + StreamChunk::kHeaderSize, listSize);
        if (chunk == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(chunk, StreamChunk::kIndex, index);
        Util::IffData::WriteUInt32(chunk, StreamChunk::kSizeX, sizeX);
        Util::IffData::WriteUInt32(chunk, StreamChunk::kSizeY, sizeY);
        Util::IffData::WriteUInt32(chunk, StreamChunk::kStreamPixelFormat,
                                   static_cast<UInt32>(codec.streamPixelFormat));
        Util::IffData::WriteUInt32(chunk, StreamChunk::kEncodingPixelFormat,
                                   static_cast<UInt32>(codec.encodingPixelFormat));
        Util::IffData::WriteUInt32(chunk, StreamChunk::kStreamFormat, static_cast<UInt32>(streamFormat));
        Util::IffData::WriteUInt32(chunk, StreamChunk::kLevelsOffset, StreamChunk::kHeaderSize);
        Util::IffData::WriteUInt32(chunk, StreamChunk::kLevelsSize, listSize);
        if (listSize != 0)
        {
            std::memcpy(Util::IffData::GetChunkData(chunk) + StreamChunk::kHeaderSize, list.GetData(), listSize);
        }
        file.AddChunk(chunk);
    }
    Data written;
    if (!file.Create(written))
    {
        return false;
    }
    out = std::move(written);
    return true;
}

void Image::ApplyParameters(DecodableImageVideoStream* stream) const
{
    if (mBaseFilterType != IEnums::FilterType::DEFAULT)
    {
        stream->SetBaseScaler(CreateScaler(mBaseFilterType, mBaseFilterWidth, mBaseFilterSigma));
    }
    if (mMipFilterType != IEnums::FilterType::DEFAULT)
    {
        stream->SetMipScaler(CreateScaler(mMipFilterType, mMipFilterWidth, mMipFilterSigma));
    }
    if (mMatteColor.alpha > 0.0f)
    {
        stream->SetMatte(mMatteColor, mMatteThreshold);
    }
    stream->SetFlipX(mFlipX);
    stream->SetFlipY(mFlipY);
}

IObject* Image::RecodeIfNeeded(Image* image, Bool& dataReleasable, Result& result)
{
    if (!image->CanRecode() || (!image->NeedsRecoding() && !image->GetForceRecoding()))
    {
        dataReleasable = false;
        return image;
    }
    constexpr SInt32 kError = static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_ERROR);
    Data binary;
    IObjectFactory* factory = const_cast<IObjectFactory*>(image->GetFactory());
    if (factory == nullptr ||
        !image->CreateBinary(binary, image->GetOutputStreamFormat(), image->GetOutputPixelFormat(),
                             image->GetOutputSizeX(), image->GetOutputSizeY()))
    {
        result.Set(kError, "Failed to create binary");
        delete image;
        return nullptr;
    }
    // The object frees the bytes it owns with free(), so they move into a block from malloc().
    const UInt64 size = binary.GetByteSize();
    UInt8* block = static_cast<UInt8*>(std::malloc(size));
    if (block == nullptr)
    {
        result.Set(kError, "Failed to create binary");
        delete image;
        return nullptr;
    }
    std::memcpy(block, binary.GetData(), size);
    binary.Release();
    IObject* recoded =
        factory->CreateObject(IEnums::ResourceType::IMAGE, nullptr, image->GetId(), String(),
                              IEnums::FileCategory::DEFAULT, ConstData(block, size), dataReleasable, result);
    if (recoded == nullptr)
    {
        // The bytes were written by the line above; a reader that refuses them leaves nothing to hand over.
        std::free(block);
        if (result.GetNumberOfErrors() == 0)
        {
            result.Set(kError, "Failed to create binary");
        }
        delete image;
        return nullptr;
    }
    recoded->TakeDataOwnership();
    delete image;
    dataReleasable = true;
    return recoded;
}
} // namespace Vesk::Resource
