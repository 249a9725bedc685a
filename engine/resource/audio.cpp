#include "engine/resource/audio.h"

#include "engine/resource/audio_stream.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/result_codes.h"
#include "engine/resource/sound_layout.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Resource
{
Bool Audio::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::AUDIO);
}

IEnums::SampleFormat Audio::GetSampleFormat(UInt32 stream) const
{
    return stream == 0 ? mSampleFormat : IEnums::SampleFormat::DEFAULT;
}

IEnums::AudioStreamFormat Audio::GetStreamFormat(UInt32 stream) const
{
    return stream == 0 ? mStreamFormat : IEnums::AudioStreamFormat::DEFAULT;
}

IAudioStream* Audio::CreateAudioStream(UInt32 stream, IEnums::SampleFormat sampleFormat) const
{
    if (stream != 0)
    {
        return nullptr;
    }
    if (mStreamFormat == IEnums::AudioStreamFormat::RAW)
    {
        return new RawAudioStream(this, 0, mPayload, sampleFormat);
    }
    if (mStreamFormat != IEnums::AudioStreamFormat::VORBIS)
    {
        return nullptr;
    }
    VorbisAudioStream* vorbis = new VorbisAudioStream(this, 0, mPayload, sampleFormat);
    if (!vorbis->Open() || (mCheckDecoderOnCreate && !vorbis->InitDecoder()))
    {
        delete vorbis;
        return nullptr;
    }
    return vorbis;
}

IAudioStream* Audio::CreateAudioStream(UInt32 stream) const
{
    return CreateAudioStream(stream, mSampleFormat);
}

Bool Audio::WriteSoundBinary(Data& out) const
{
    using SoundLayout::DataChunk;
    using SoundLayout::HeadChunk;
    if (mPayload.GetByteSize() > 0xFFFFFFFFull - 16)
    {
        return false;
    }
    const UInt32 payloadSize = static_cast<UInt32>(mPayload.GetByteSize());
    Util::IffData writer(Util::IffTag("SNDS"));
    UInt8* head = writer.CreateChunk(Util::IffTag("HEAD"), 8 + HeadChunk::kSize, 0);
    UInt8* data = writer.CreateChunk(Util::IffTag("DATA"), 8 + DataChunk::kHeaderSize, payloadSize);
    if (head == nullptr || data == nullptr)
    {
        Util::IffData::FreeChunk(head);
        Util::IffData::FreeChunk(data);
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), SoundLayout::kVersion, 4);
    Util::IffData::WriteUInt32(head, HeadChunk::kFrames, mNumberOfSamples);
    Util::IffData::WriteUInt32(head, HeadChunk::kSampleRate, mSampleRate);
    Util::IffData::WriteUInt32(head, HeadChunk::kSampleFormat, static_cast<UInt32>(mSampleFormat));
    Util::IffData::WriteUInt32(head, HeadChunk::kStreamFormat, static_cast<UInt32>(mStreamFormat));
    Util::IffData::WriteUInt32(data, DataChunk::kPayloadSize, payloadSize);
    Util::IffData::WriteUInt32(data, DataChunk::kPayloadOffset, DataChunk::kHeaderSize);
    if (payloadSize != 0)
    {
        std::memcpy(Util::IffData::GetChunkData(data) + DataChunk::kHeaderSize, mPayload.GetData(), payloadSize);
    }
    writer.AddChunk(head);
    writer.AddChunk(data);
    return writer.Create(out);
}

VESK_RESOURCE_READ_KIND_RECORD(NativeAudio, Audio, GetObjectInfo)

IObject* NativeAudio::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                             const IAttributes*, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result)
{
    using SoundLayout::DataChunk;
    using SoundLayout::HeadChunk;
    Util::IffStream stream(data, Util::IffTag("SNDS"));
    Util::IffChunk head;
    if (!OpenNativeFile(IsTypeCompatible(type), stream, SoundLayout::kVersion, head, dataReleasable, result))
    {
        return nullptr;
    }
    if (head.GetSize() < HeadChunk::kSize)
    {
        result.Add(ResultCodes::kParsingError, "Sound header chunk is shorter than 20 bytes");
        return nullptr;
    }
    // Every time of a stream divides by the rate; the writers never store 0.
    if (head.GetUInt32(HeadChunk::kSampleRate) == 0)
    {
        result.Add(ResultCodes::kParsingError, "Sound header chunk gives a sample rate of zero");
        return nullptr;
    }
    Util::IffChunk payloadChunk;
    if (!FindOnlyChunk(stream, Util::IffTag("DATA"), payloadChunk))
    {
        result.Add(ResultCodes::kParsingError, "Audio cannot contain more than one data chunk");
        return nullptr;
    }
    stream.Close();
    NativeAudio* audio = new NativeAudio(factory, id, data, IEnums::FileType::VESK, category, fileName);
    audio->mNumberOfSamples = head.GetUInt32(HeadChunk::kFrames);
    audio->mSampleRate = head.GetUInt32(HeadChunk::kSampleRate);
    audio->mSampleFormat = static_cast<IEnums::SampleFormat>(head.GetUInt32(HeadChunk::kSampleFormat));
    audio->mStreamFormat = static_cast<IEnums::AudioStreamFormat>(head.GetUInt32(HeadChunk::kStreamFormat));
    // A payload that reaches past its chunk keeps only the bytes inside it; the streams read no further.
    const UInt32 offset = payloadChunk.GetUInt32(DataChunk::kPayloadOffset);
    if (payloadChunk.IsValid() && offset < payloadChunk.GetSize())
    {
        const UInt32 size = std::min(payloadChunk.GetUInt32(DataChunk::kPayloadSize), payloadChunk.GetSize() - offset);
        audio->mPayload.Assign(payloadChunk.GetData() + offset, size);
    }
    dataReleasable = false;
    return audio;
}

VESK_RESOURCE_NATIVE_PROBE(NativeAudio, Audio, "SNDS", "1.00", AUDIO)
} // namespace Vesk::Resource
