#include "engine/resource/native_image.h"

#include "engine/base/result.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/native_image_layout.h"
#include "engine/resource/native_video_stream.h"
#include "engine/resource/result_codes.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Resource
{
namespace
{

SInt32 AsSigned(UInt32 value)
{
    return static_cast<SInt32>(value);
}
} // namespace

NativeImage::NativeImage(const IObjectFactory* factory, const String& id, const ConstData& data,
                         IEnums::FileCategory category, const String& fileName)
    : Image(factory, id, data, IEnums::FileType::VESK, category, fileName)
{
    mNumberOfStreams = 0;
    mNumberOfMipLevels = 0;
}

VESK_RESOURCE_READ_KIND_RECORD(NativeImage, Image, GetObjectInfo)

VESK_RESOURCE_NATIVE_PROBE(NativeImage, Image, "IMGS", "1.00", IMAGE)

IObject* NativeImage::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                             const IAttributes* attributes, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    if (!Image::IsTypeCompatible(type))
    {
        return nullptr;
    }
    Util::IffStream stream(data, Util::IffTag("IMGS"));
    if (!stream.Open())
    {
        return nullptr;
    }
    NativeImage* image = new NativeImage(factory, id, data, category, fileName);
    if (!image->ParseStream(stream, result))
    {
        result.Add(ResultCodes::kParsingError, "Failed to parse data stream for native image '%s'.", fileName.Begin());
        delete image;
        return nullptr;
    }
    if (!image->ProcessParameters(attributes, result))
    {
        result.Add(ResultCodes::kParsingError, "Failed to process parameters for native image '%s'.", fileName.Begin());
        delete image;
        return nullptr;
    }
    return RecodeIfNeeded(image, dataReleasable, result);
}

Bool NativeImage::PostProcessParameters()
{
    if (!Image::PostProcessParameters())
    {
        return false;
    }
    if (GetOutputStreamFormat() == IEnums::VideoStreamFormat::DEFAULT)
    {
        SetOutputStreamFormat(mStreamFormat);
    }
    if (GetOutputPixelFormat() == IEnums::PixelFormat::UNDEFINED)
    {
        SetOutputPixelFormat(mPixelFormat);
    }
    return AdjustOutputFormat();
}

Bool NativeImage::ParseStream(Util::IffStream& stream, Result& result)
{
    using NativeImageLayout::HeadChunk;
    const Util::IffChunk head = stream.GetChunkView(Util::IffTag("HEAD"));
    if (!head.IsValid())
    {
        result.Add(ResultCodes::kParsingError, "Missing header");
        return false;
    }
    if (head.GetSize() < 4 ||
        std::memcmp(head.GetData(), NativeImageLayout::kVersion, sizeof(NativeImageLayout::kVersion)) != 0)
    {
        result.Add(ResultCodes::kParsingError, "Version mismatch");
        return false;
    }
    if (head.GetSize() < HeadChunk::kSize)
    {
        result.Add(ResultCodes::kParsingError, "Header chunk is shorter than its %d bytes", AsSigned(HeadChunk::kSize));
        return false;
    }
    stream.NextChunk();
    const UInt32 numberOfStreams = head.GetUInt32(HeadChunk::kNumberOfStreams);
    const UInt32 numberOfMipLevels = head.GetUInt32(HeadChunk::kNumberOfMipLevels);
    if (numberOfStreams == 0)
    {
        result.Add(ResultCodes::kParsingError, "No streams in data");
        return false;
    }
    if (numberOfMipLevels == 0)
    {
        result.Add(ResultCodes::kParsingError, "No MIP levels in data");
        return false;
    }
    // Indices at or beyond the stated counts can only end in a count mismatch; they are refused as soon as they are
    // seen, before anything is allocated for them.
    const UInt32 streamLimit = std::min(numberOfStreams, NativeImageLayout::kMaxStreams);
    mLevelLimit = std::min(numberOfMipLevels, NativeImageLayout::kMaxMipLevels);
    mStreams.Clear();
    Bool parsed = true;
    for (; parsed && !stream.IsAtEnd(); stream.NextChunk())
    {
        const Util::IffChunk chunk = stream.GetChunkView(Util::IffTag("STRM"));
        if (!chunk.IsValid())
        {
            continue;
        }
        if (chunk.GetSize() < NativeImageLayout::StreamChunk::kHeaderSize)
        {
            result.Add(ResultCodes::kParsingError, "Stream chunk is shorter than its %d bytes",
                       AsSigned(NativeImageLayout::StreamChunk::kHeaderSize));
            parsed = false;
            break;
        }
        const UInt32 index = chunk.GetUInt32(NativeImageLayout::StreamChunk::kIndex);
        if (index >= streamLimit)
        {
            result.Add(ResultCodes::kParsingError, "Mismatching number of streams");
            parsed = false;
            break;
        }
        if (index >= static_cast<UInt32>(mStreams.GetCount()))
        {
            mStreams.SetCount(AsSigned(index + 1));
        }
        StreamRecord& record = mStreams[AsSigned(index)];
        if (record.streamChunk.IsValid())
        {
            result.Add(ResultCodes::kParsingError, "Duplicate stream chunk for index %d", AsSigned(index));
            parsed = false;
            break;
        }
        record.streamChunk = chunk;
        parsed = OpenStreamLevels(index, record, result);
    }
    stream.Close();
    if (!parsed)
    {
        return false;
    }
    if (numberOfStreams != static_cast<UInt32>(mStreams.GetCount()))
    {
        result.Add(ResultCodes::kParsingError, "Mismatching number of streams");
        return false;
    }
    if (!CheckStreams(head, result))
    {
        return false;
    }
    mPixelSizeX = head.GetUInt32(HeadChunk::kSizeX);
    mPixelSizeY = head.GetUInt32(HeadChunk::kSizeY);
    mNumberOfStreams = numberOfStreams;
    mNumberOfMipLevels = numberOfMipLevels;
    mTextureType = static_cast<IEnums::TextureType>(head.GetUInt32(HeadChunk::kTextureType));
    mPixelFormat = static_cast<IEnums::PixelFormat>(head.GetUInt32(HeadChunk::kPixelFormat));
    mStreamFormat = GetStreamFormat(0);
    return true;
}

Bool NativeImage::CheckStreams(const Util::IffChunk& head, Result& result) const
{
    using Type = IEnums::TextureType;
    const UInt32 numberOfStreams = head.GetUInt32(NativeImageLayout::HeadChunk::kNumberOfStreams);
    const UInt32 numberOfMipLevels = head.GetUInt32(NativeImageLayout::HeadChunk::kNumberOfMipLevels);
    const UInt32 typeValue = head.GetUInt32(NativeImageLayout::HeadChunk::kTextureType);
    const SInt32 typeNumber = AsSigned(typeValue);
    const SInt32 count = AsSigned(numberOfStreams);
    switch (static_cast<Type>(typeValue))
    {
    case Type::FLAT:
        if (numberOfStreams != 1)
        {
            result.Add(ResultCodes::kParsingError, "Texture type %d requires exactly 1 stream (%d present)", typeNumber,
                       count);
            return false;
        }
        break;
    case Type::CUBE:
        if (numberOfStreams != 6)
        {
            result.Add(ResultCodes::kParsingError, "Texture type %d requires exactly 6 streams (%d present)",
                       typeNumber, count);
            return false;
        }
        break;
    case Type::CUBE_ARRAY:
        if (numberOfStreams % 6 != 0)
        {
            result.Add(ResultCodes::kParsingError,
                       "Stream count must be dividable by 6 for texture type %d (%d present)", typeNumber, count);
            return false;
        }
        break;
    case Type::FLAT_ARRAY:
        break;
    default:
        result.Add(ResultCodes::kParsingError, "Unsupported texture type %d", typeNumber);
        return false;
    }
    for (SInt32 i = 0; i < mStreams.GetCount(); ++i)
    {
        const StreamRecord& record = mStreams[i];
        if (!record.streamChunk.IsValid())
        {
            result.Add(ResultCodes::kParsingError, "Missing stream %d", i);
            return false;
        }
        if (record.streamChunk.GetUInt32(NativeImageLayout::StreamChunk::kSizeX) !=
            head.GetUInt32(NativeImageLayout::HeadChunk::kSizeX))
        {
            result.Add(ResultCodes::kParsingError, "Mismatching pixel width in stream %d", i);
            return false;
        }
        if (record.streamChunk.GetUInt32(NativeImageLayout::StreamChunk::kSizeY) !=
            head.GetUInt32(NativeImageLayout::HeadChunk::kSizeY))
        {
            result.Add(ResultCodes::kParsingError, "Mismatching pixel height in stream %d", i);
            return false;
        }
        if (static_cast<UInt32>(record.levelChunks.GetCount()) != numberOfMipLevels)
        {
            result.Add(ResultCodes::kParsingError, "Mismatching number of MIP levels in stream %d", i);
            return false;
        }
        for (SInt32 level = 0; level < record.levelChunks.GetCount(); ++level)
        {
            if (!record.levelChunks[level].IsValid())
            {
                result.Add(ResultCodes::kParsingError, "Missing MIP level %d in stream %d", level, i);
                return false;
            }
        }
    }
    return true;
}

Bool NativeImage::OpenStreamLevels(UInt32 index, StreamRecord& record, Result& result)
{
    using NativeImageLayout::LevelChunk;
    using NativeImageLayout::StreamChunk;
    const Util::IffChunk& chunk = record.streamChunk;
    const UInt32 listSize = chunk.GetUInt32(StreamChunk::kLevelsSize);
    if (listSize == 0)
    {
        result.Add(ResultCodes::kParsingError, "Stream chunk for index %d is empty", AsSigned(index));
        return false;
    }
    // A list that reaches past its chunk opens as none.
    const UInt32 listOffset = chunk.GetUInt32(StreamChunk::kLevelsOffset);
    ConstData list;
    if (listOffset < chunk.GetSize() && !chunk.GetBytes(listOffset, listSize, list))
    {
        list = ConstData();
    }
    Util::IffStream levels(list);
    if (!levels.Open())
    {
        result.Add(ResultCodes::kParsingError, "Failed to open sub-stream for stream index %d.", AsSigned(index));
        return false;
    }
    Bool opened = true;
    for (; !levels.IsAtEnd(); levels.NextChunk())
    {
        const Util::IffChunk level = levels.GetChunkView(Util::IffTag("MLEV"));
        if (!level.IsValid())
        {
            continue;
        }
        const UInt32 levelIndex = level.GetUInt32(LevelChunk::kIndex);
        const UInt32 bytesOffset = level.GetUInt32(LevelChunk::kBytesOffset);
        const UInt32 bytesSize = level.GetUInt32(LevelChunk::kBytesSize);
        ConstData bytes;
        if (level.GetSize() < LevelChunk::kHeaderSize ||
            (bytesOffset < level.GetSize() && !level.GetBytes(bytesOffset, bytesSize, bytes)))
        {
            result.Add(ResultCodes::kParsingError, "MIP level chunk does not hold its bytes in stream %d",
                       AsSigned(index));
            opened = false;
            break;
        }
        if (levelIndex >= mLevelLimit)
        {
            result.Add(ResultCodes::kParsingError, "Mismatching number of MIP levels in stream %d", AsSigned(index));
            opened = false;
            break;
        }
        if (levelIndex >= static_cast<UInt32>(record.levelChunks.GetCount()))
        {
            record.levelChunks.SetCount(AsSigned(levelIndex + 1));
            record.levelData.SetCount(AsSigned(levelIndex + 1));
        }
        if (record.levelChunks[AsSigned(levelIndex)].IsValid())
        {
            result.Add(ResultCodes::kParsingError, "Duplicate MIP level chunk for index %d in stream %d",
                       AsSigned(levelIndex), AsSigned(index));
            opened = false;
            break;
        }
        record.levelChunks[AsSigned(levelIndex)] = level;
        record.levelData[AsSigned(levelIndex)] = bytes;
    }
    levels.Close();
    return opened;
}

IEnums::PixelFormat NativeImage::GetPixelFormat(UInt32 stream) const
{
    return stream < mNumberOfStreams
               ? static_cast<IEnums::PixelFormat>(mStreams[AsSigned(stream)].streamChunk.GetUInt32(
                     NativeImageLayout::StreamChunk::kStreamPixelFormat))
               : IEnums::PixelFormat::UNDEFINED;
}

IEnums::PixelFormat NativeImage::GetTargetPixelFormat(UInt32 stream) const
{
    return stream < mNumberOfStreams ? mPixelFormat : IEnums::PixelFormat::UNDEFINED;
}

IEnums::VideoStreamFormat NativeImage::GetStreamFormat(UInt32 stream) const
{
    return stream < static_cast<UInt32>(mStreams.GetCount())
               ? static_cast<IEnums::VideoStreamFormat>(
                     mStreams[AsSigned(stream)].streamChunk.GetUInt32(NativeImageLayout::StreamChunk::kStreamFormat))
               : IEnums::VideoStreamFormat::DEFAULT;
}

IVideoStream* NativeImage::CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                             UInt32 divisor, IEnums::MipMapGenerationMode mode) const
{
    if (stream >= mNumberOfStreams)
    {
        return nullptr;
    }
    pixelFormat = pixelFormat != IEnums::PixelFormat::UNDEFINED ? pixelFormat : mPixelFormat;
    sizeX = sizeX != 0 ? sizeX : mPixelSizeX;
    sizeY = sizeY != 0 ? sizeY : mPixelSizeY;
    if (divisor > 1)
    {
        sizeX = std::max(sizeX / divisor, 1u);
        sizeY = std::max(sizeY / divisor, 1u);
    }
    const StreamRecord& record = mStreams[AsSigned(stream)];
    NativeVideoStream::StoredLevels stored;
    stored.data = record.levelData;
    for (const Util::IffChunk& level : record.levelChunks)
    {
        stored.sizeX.Add(level.GetUInt32(NativeImageLayout::LevelChunk::kSizeX));
        stored.sizeY.Add(level.GetUInt32(NativeImageLayout::LevelChunk::kSizeY));
    }
    using NativeImageLayout::StreamChunk;
    stored.streamFormat = GetStreamFormat(stream);
    stored.encodingPixelFormat =
        static_cast<IEnums::PixelFormat>(record.streamChunk.GetUInt32(StreamChunk::kEncodingPixelFormat));
    stored.streamPixelFormat = GetPixelFormat(stream);
    NativeVideoStream* videoStream = new NativeVideoStream(this, stream, stored, pixelFormat, sizeX, sizeY, mode);
    ApplyParameters(videoStream);
    return videoStream;
}

IVideoStream* NativeImage::CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const
{
    return CreateVideoStream(stream, IEnums::PixelFormat::UNDEFINED, 0, 0, 1, mode);
}
} // namespace Vesk::Resource
