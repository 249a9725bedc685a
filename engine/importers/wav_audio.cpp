#include "engine/importers/wav_audio.h"

#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"

namespace Vesk::Resource
{
namespace
{

// The RIFF header is 12 bytes; every chunk has an 8-byte header (tag, little-endian data size).
constexpr UInt64 kFirstChunk = 12;
constexpr UInt64 kChunkHeader = 8;

// The fields of the format chunk, at offsets from its data.
struct Format
{
    static constexpr UInt32 kAudioFormat = 0;
    static constexpr UInt32 kChannels = 2;
    static constexpr UInt32 kSampleRate = 4;
    static constexpr UInt32 kBlockAlign = 12;
    static constexpr UInt32 kBitsPerSample = 14;
    static constexpr UInt32 kSize = 16;
    static constexpr UInt16 kPcm = 1;
};

UInt16 Load16(const UInt8* p)
{
    return static_cast<UInt16>(p[0] | (p[1] << 8));
}

Bool OpensAsWave(const ConstData& data)
{
    Util::IffStream stream(data, Util::IffTag("RIFF"), Util::IffTag("WAVE"));
    return stream.Open();
}

struct ChunkView
{
    UInt32 tag = 0;
    const UInt8* data = nullptr;
    UInt32 size = 0;
};

// The chunk at position when its header and data lie wholly inside the bytes.
Bool ChunkAt(const ConstData& bytes, UInt64 position, ChunkView& chunk)
{
    const UInt64 total = bytes.GetByteSize();
    if (position > total || total - position < kChunkHeader)
    {
        return false;
    }
    const UInt8* header = bytes.GetData() + position;
    chunk.tag = Util::LoadBigEndian32(header);
    chunk.size = Util::LoadLittleEndian32(header + 4);
    chunk.data = header + kChunkHeader;
    return total - position - kChunkHeader >= chunk.size;
}

// Where the chunk after the one at position starts: past its data and the pad byte of an odd size.
UInt64 NextChunk(const ConstData& bytes, UInt64 position)
{
    const UInt32 size = Util::LoadLittleEndian32(bytes.GetData() + position + 4);
    return position + kChunkHeader + size + (size & 1u);
}

struct SampleLayout
{
    UInt16 channels;
    UInt16 bits;
    IEnums::SampleFormat format;
};

constexpr SampleLayout kLayouts[] = {
    {1, 8, IEnums::SampleFormat::MONO_8_BIT},
    {1, 16, IEnums::SampleFormat::MONO_16_BIT},
    {2, 8, IEnums::SampleFormat::STEREO_8_BIT},
    {2, 16, IEnums::SampleFormat::STEREO_16_BIT},
};

enum class FormatError
{
    NONE,
    AUDIO_FORMAT,
    CHANNELS,
    BITS,
    SAMPLE_RATE,
    BLOCK_ALIGN,
    DATA_SIZE,
};

// The checks of the format against the data, in their order.
FormatError CheckFormat(const UInt8* format, UInt32 dataSize)
{
    const UInt32 channels = Load16(format + Format::kChannels);
    const UInt32 bits = Load16(format + Format::kBitsPerSample);
    const UInt32 blockAlign = Load16(format + Format::kBlockAlign);
    if (Load16(format + Format::kAudioFormat) != Format::kPcm)
    {
        return FormatError::AUDIO_FORMAT;
    }
    if (channels != 1 && channels != 2)
    {
        return FormatError::CHANNELS;
    }
    if (bits != 8 && bits != 16)
    {
        return FormatError::BITS;
    }
    if (Util::LoadLittleEndian32(format + Format::kSampleRate) == 0)
    {
        return FormatError::SAMPLE_RATE;
    }
    if (blockAlign != bits * channels / 8)
    {
        return FormatError::BLOCK_ALIGN;
    }
    return dataSize % blockAlign != 0 ? FormatError::DATA_SIZE : FormatError::NONE;
}

void ReportFormatError(FormatError error, const UInt8* format, const String& id, Result& result)
{
    const Char* name = id.Begin();
    switch (error)
    {
    case FormatError::AUDIO_FORMAT:
        result.Set(ResultCodes::kParsingError, "Unsupported audio format %d for object '%s'",
                   static_cast<SInt32>(Load16(format + Format::kAudioFormat)), name);
        return;
    case FormatError::CHANNELS:
        result.Set(ResultCodes::kParsingError,
                   "Number of channels must be either 1 (mono) or 2 (stereo) for object '%s'", name);
        return;
    case FormatError::BITS:
        result.Set(ResultCodes::kParsingError, "Bits per sample must be either 8 or 16 for object '%s'", name);
        return;
    case FormatError::SAMPLE_RATE:
        result.Set(ResultCodes::kParsingError, "Sample rate cannot be zero for object '%s'", name);
        return;
    case FormatError::BLOCK_ALIGN:
        result.Set(ResultCodes::kParsingError, "Block align mismatch for object '%s'", name);
        return;
    case FormatError::DATA_SIZE:
        result.Set(ResultCodes::kParsingError, "Sample data size mismatch for object '%s'", name);
        return;
    case FormatError::NONE:
        return;
    }
}
} // namespace

VESK_RESOURCE_READ_KIND_RECORD(WavAudio, Audio, Identify)

IObject* WavAudio::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                          const String& id, const String& fileName, IEnums::FileCategory category,
                          const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!IsTypeCompatible(type) || !OpensAsWave(data))
    {
        return nullptr;
    }
    ChunkView format;
    if (!ChunkAt(data, kFirstChunk, format) || format.tag != Util::IffTag("fmt ") || format.size < Format::kSize)
    {
        result.Set(ResultCodes::kParsingError, "Invalid format chunk for object '%s'", id.Begin());
        return nullptr;
    }
    ChunkView samples;
    for (UInt64 position = NextChunk(data, kFirstChunk);
         position < data.GetByteSize() && data.GetByteSize() - position > kChunkHeader;
         position = NextChunk(data, position))
    {
        ChunkView chunk;
        if (!ChunkAt(data, position, chunk) || chunk.tag != Util::IffTag("data"))
        {
            continue;
        }
        if (samples.data != nullptr)
        {
            result.Set(ResultCodes::kParsingError, "Duplicate data chunk for object '%s'", id.Begin());
            return nullptr;
        }
        samples = chunk;
    }
    if (samples.data == nullptr)
    {
        result.Set(ResultCodes::kParsingError, "No data chunk for object '%s'", id.Begin());
        return nullptr;
    }
    const FormatError error = CheckFormat(format.data, samples.size);
    if (error != FormatError::NONE)
    {
        ReportFormatError(error, format.data, id, result);
        return nullptr;
    }
    const UInt16 channels = Load16(format.data + Format::kChannels);
    const UInt16 bits = Load16(format.data + Format::kBitsPerSample);
    WavAudio* audio = new WavAudio(factory, id, data, IEnums::FileType::WAV, category, fileName);
    for (const SampleLayout& layout : kLayouts)
    {
        if (layout.channels == channels && layout.bits == bits)
        {
            audio->mSampleFormat = layout.format;
        }
    }
    const UInt32 blockAlign = Load16(format.data + Format::kBlockAlign);
    audio->mSampleRate = Util::LoadLittleEndian32(format.data + Format::kSampleRate);
    audio->mNumberOfSamples = samples.size / blockAlign;
    audio->mPayload.Assign(samples.data, static_cast<UInt64>(audio->mNumberOfSamples) * blockAlign);
    releaseData = false;
    return audio;
}

Bool WavAudio::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    return IsTypeCompatible(type) && OpensAsWave(data) &&
           AcceptProbe(resourceType, IEnums::ResourceType::AUDIO, fileType, IEnums::FileType::WAV, isValid,
                       isSupported);
}
} // namespace Vesk::Resource
