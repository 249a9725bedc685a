#include "engine/resource/video.h"

#include "engine/input/i_device_objects.h"
#include "engine/resource/hex_conversion.h"
#include "engine/resource/i_factories.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"
#include "engine/resource/video_layout.h"

#include <cstdio>
#include <cstring>

namespace Vesk::Resource
{
namespace
{
const UInt8 kNoDigest[VideoLayout::DataChunk::kDigestSize] = {};
} // namespace

Bool Video::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::VIDEO);
}

String Video::MakeStreamName(const UInt8 digest[16], UInt64 byteCount)
{
    Char size[9];
    std::snprintf(size, sizeof(size), "%08x", byteCount >= 0x100000000ull ? 0u : static_cast<unsigned>(byteCount));
    return Util::DataToHexString(digest, VideoLayout::DataChunk::kDigestSize) + String(size);
}

Bool Video::WriteNativeVideo(const ConstData& bytes, const UInt8 digest[16], Data& out)
{
    using VideoLayout::DataChunk;
    const UInt64 size = bytes.GetByteSize();
    if (size > 0xFFFFFFFFull - DataChunk::kPayload - 3)
    {
        return false;
    }
    Util::IffData file(Util::IffTag("VDEO"));
    UInt8* head = file.CreateChunk(Util::IffTag("HEAD"), 8, sizeof(VideoLayout::kVersion));
    UInt8* data = file.CreateChunk(Util::IffTag("DATA"), 8 + DataChunk::kPayload, static_cast<UInt32>(size));
    if (head == nullptr || data == nullptr)
    {
        Util::IffData::FreeChunk(head);
        Util::IffData::FreeChunk(data);
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), VideoLayout::kVersion, sizeof(VideoLayout::kVersion));
    file.AddChunk(head);
    Util::IffData::WriteUInt32(data, DataChunk::kPayloadSize, static_cast<UInt32>(size));
    Util::IffData::WriteUInt32(data, DataChunk::kPayloadOffset, DataChunk::kPayload);
    std::memcpy(Util::IffData::GetChunkData(data) + DataChunk::kDigest, digest, DataChunk::kDigestSize);
    if (size != 0)
    {
        std::memcpy(Util::IffData::GetChunkData(data) + DataChunk::kPayload, bytes.GetData(), size);
    }
    file.AddChunk(data);
    return file.Create(out);
}

IVideoStream* Video::CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode)
{
    return CreateVideoStream(stream, IEnums::PixelFormat::UNDEFINED, 0, 0, 1, mode);
}

IVideoStream* Video::CreateDeviceVideoStream(const String& name, const ConstData& bytes,
                                             IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY, UInt32,
                                             IEnums::MipMapGenerationMode mode) const
{
    if (mode != IEnums::MipMapGenerationMode::NONE)
    {
        return nullptr;
    }
    const Output::IDeviceHandler* handler = GetOutputDeviceHandler();
    if (handler == nullptr)
    {
        return nullptr;
    }
    for (UInt32 index = 0;; ++index)
    {
        Output::IVideoStreamDevice* device = handler->GetVideoStreamDevice(index);
        if (device == nullptr)
        {
            return nullptr;
        }
        IVideoStream* stream = sizeX != 0 && sizeY != 0
                                   ? device->CreateVideoStream(name, bytes, 0, pixelFormat, sizeX, sizeY)
                                   : device->CreateVideoStream(name, bytes, 0);
        if (stream != nullptr)
        {
            return stream;
        }
    }
}

Output::IDeviceHandler* Video::GetOutputDeviceHandler() const
{
    const IObjectFactory* objects = GetFactory();
    const IFactory* resources = objects == nullptr ? nullptr : objects->GetFactory();
    return resources == nullptr ? nullptr : resources->GetOutputDeviceHandler();
}

VESK_RESOURCE_READ_KIND_RECORD(NativeVideo, Video, GetObjectInfo)

IObject* NativeVideo::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                             const IAttributes*, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result)
{
    dataReleasable = true;
    if (!Video::IsTypeCompatible(type))
    {
        return nullptr;
    }
    Util::IffStream stream(data, Util::IffTag("VDEO"));
    Util::IffChunk head;
    const NativeHeader header = OpenNativeHeader(stream, "1.00", head);
    if (header == NativeHeader::NOT_MINE)
    {
        return nullptr;
    }
    if (header == NativeHeader::MISSING_HEAD)
    {
        result.Set(ResultCodes::kParsingError, "Missing header chunk.");
        return nullptr;
    }
    if (header == NativeHeader::UNSUPPORTED_VERSION)
    {
        result.Set(ResultCodes::kParsingError, "Version mismatch for resource file '%s'", fileName.Begin());
        return nullptr;
    }
    Util::IffChunk dataChunk;
    if (!FindOnlyChunk(stream, Util::IffTag("DATA"), dataChunk))
    {
        result.Set(ResultCodes::kParsingError, "File cannot contain more than one data chunk");
        return nullptr;
    }
    using VideoLayout::DataChunk;
    const UInt8* digest = kNoDigest;
    ConstData payload;
    if (dataChunk.IsValid())
    {
        // The payload must lie inside its chunk: a size or offset that reaches past it fails the read.
        const UInt32 size = dataChunk.GetUInt32(DataChunk::kPayloadSize);
        const UInt32 offset = dataChunk.GetUInt32(DataChunk::kPayloadOffset);
        const Bool hasBytes = offset < dataChunk.GetSize() || size != 0;
        if (dataChunk.GetSize() < DataChunk::kPayload || (hasBytes && !dataChunk.GetBytes(offset, size, payload)))
        {
            result.Set(ResultCodes::kParsingError, "Corrupt data chunk in file '%s'", fileName.Begin());
            return nullptr;
        }
        digest = dataChunk.GetData() + DataChunk::kDigest;
    }
    NativeVideo* video = new NativeVideo(factory, id, data, IEnums::FileType::VESK, category, fileName);
    video->mPayload = payload;
    video->mStreamName = MakeStreamName(digest, payload.GetByteSize());
    dataReleasable = false;
    return video;
}

VESK_RESOURCE_NATIVE_PROBE(NativeVideo, Video, "VDEO", "1.00", VIDEO)

Bool NativeVideo::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}

IVideoStream* NativeVideo::CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                             UInt32 divisor, IEnums::MipMapGenerationMode mode)
{
    if (stream != 0)
    {
        return nullptr;
    }
    return CreateDeviceVideoStream(mStreamName, mPayload, pixelFormat, sizeX, sizeY, divisor, mode);
}
} // namespace Vesk::Resource
