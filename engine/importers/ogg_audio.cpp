#include "engine/importers/ogg_audio.h"

#include "engine/resource/iff_tag.h"
#include "engine/resource/memory_stream.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"
#include "engine/resource/sound_layout.h"

#include <vorbis/codec.h>

#include <cstring>
#include <vector>

namespace Vesk::Resource
{
namespace
{
using Record = SoundLayout::PacketRecord;
constexpr UInt32 kReadSize = 4096;

// The libogg and libvorbis state of one walk, released on every way out.
class OggVorbisWalk
{
public:
    OggVorbisWalk() { ogg_sync_init(&sync); }
    ~OggVorbisWalk()
    {
        if (blockReady)
        {
            vorbis_block_clear(&block);
        }
        if (dspReady)
        {
            vorbis_dsp_clear(&dsp);
        }
        if (streamReady)
        {
            ogg_stream_clear(&stream);
            vorbis_comment_clear(&comment);
            vorbis_info_clear(&info);
        }
        ogg_sync_clear(&sync);
    }
    OggVorbisWalk(const OggVorbisWalk&) = delete;
    OggVorbisWalk& operator=(const OggVorbisWalk&) = delete;

    // Hands the next block of the file to the sync state; the number of bytes read.
    UInt64 Feed(Util::MemoryStream& file)
    {
        char* buffer = ogg_sync_buffer(&sync, kReadSize);
        const UInt64 bytes = buffer == nullptr ? 0 : file.Read(buffer, kReadSize);
        ogg_sync_wrote(&sync, static_cast<long>(bytes));
        return bytes;
    }

    void StartStream(SInt32 serial)
    {
        ogg_stream_init(&stream, serial);
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        streamReady = true;
    }

    // Appends a record unless the walk only counts.
    void AddRecord(const ogg_packet& packet, UInt32 kind, UInt32 frames, UInt32 firstFrame)
    {
        if (checkOnly)
        {
            return;
        }
        const UInt32 flags =
            kind | (packet.b_o_s != 0 ? Record::kBeginOfStream : 0) | (packet.e_o_s != 0 ? Record::kEndOfStream : 0);
        const UInt32 size = static_cast<UInt32>(packet.bytes);
        const size_t start = records.size();
        records.resize(start + Record::kHeaderSize + size);
        UInt8* record = records.data() + start;
        Util::StoreLittleEndian32(record + Record::kPacketNumber, static_cast<UInt32>(packet.packetno));
        Util::StoreLittleEndian32(record + Record::kFrames, frames);
        Util::StoreLittleEndian32(record + Record::kFirstFrame, firstFrame);
        Util::StoreLittleEndian32(record + Record::kSize, size);
        Util::StoreLittleEndian32(record + Record::kGranule, static_cast<UInt32>(packet.granulepos));
        Util::StoreLittleEndian32(record + Record::kFlags, flags);
        if (size != 0)
        {
            std::memcpy(record + Record::kHeaderSize, packet.packet, size);
        }
    }

    // Decodes one audio packet; the frames it yields.
    UInt64 CountFrames(ogg_packet& packet)
    {
        if (vorbis_synthesis(&block, &packet) == 0)
        {
            vorbis_synthesis_blockin(&dsp, &block);
        }
        UInt64 frames = 0;
        for (int ready = vorbis_synthesis_pcmout(&dsp, nullptr); ready > 0;
             ready = vorbis_synthesis_pcmout(&dsp, nullptr))
        {
            vorbis_synthesis_read(&dsp, ready);
            frames += static_cast<UInt64>(ready);
        }
        return frames;
    }

    ogg_sync_state sync{};
    ogg_stream_state stream{};
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    Bool streamReady = false;
    Bool dspReady = false;
    Bool blockReady = false;
    Bool checkOnly = false;
    std::vector<UInt8> records;
};

// Reads the comment and setup headers; false after setting the result.
Bool ReadSecondaryHeaders(OggVorbisWalk& walk, Util::MemoryStream& file, Result& result)
{
    static const UInt32 kKinds[2] = {Record::kCommentHeader, Record::kSetupHeader};
    UInt32 read = 0;
    while (read < 2)
    {
        ogg_page page;
        int found = 0;
        while (read < 2 && (found = ogg_sync_pageout(&walk.sync, &page)) != 0)
        {
            if (found < 0)
            {
                continue; // a gap in the page sequence
            }
            ogg_stream_pagein(&walk.stream, &page);
            while (read < 2)
            {
                ogg_packet packet;
                const int taken = ogg_stream_packetout(&walk.stream, &packet);
                if (taken == 0)
                {
                    break;
                }
                if (taken < 0)
                {
                    result.Set(ResultCodes::kParsingError, "Corrupt secondary header from ogg_stream_packetout()");
                    return false;
                }
                if (vorbis_synthesis_headerin(&walk.info, &walk.comment, &packet) < 0)
                {
                    result.Set(ResultCodes::kParsingError, "Corrupt secondary header from vorbis_synthesis_headerin()");
                    return false;
                }
                walk.AddRecord(packet, kKinds[read], 0, 0);
                ++read;
            }
        }
        if (walk.Feed(file) == 0 && read < 2)
        {
            result.Set(ResultCodes::kParsingError, "End of file before finding all vorbis headers");
            return false;
        }
    }
    return true;
}

// Decodes every audio packet to the end of the stream; false after setting the result.
Bool ReadAudioPackets(OggVorbisWalk& walk, Util::MemoryStream& file, UInt64& total, Result& result)
{
    Bool end = false;
    while (!end)
    {
        ogg_page page;
        int found = 0;
        while (!end && (found = ogg_sync_pageout(&walk.sync, &page)) != 0)
        {
            if (found < 0)
            {
                result.Set(ResultCodes::kParsingError, "Corrupt or missing data in bitstream");
                return false;
            }
            ogg_stream_pagein(&walk.stream, &page);
            for (;;)
            {
                ogg_packet packet;
                const int taken = ogg_stream_packetout(&walk.stream, &packet);
                if (taken == 0)
                {
                    break;
                }
                if (taken < 0)
                {
                    continue; // a hole in the data
                }
                const UInt64 frames = walk.CountFrames(packet);
                // Frame counts and positions are 32-bit in the packet list.
                if (total + frames > 0xFFFFFFFFull)
                {
                    result.Set(ResultCodes::kParsingError, "Corrupt or missing data in bitstream");
                    return false;
                }
                walk.AddRecord(packet, Record::kAudioPacket, static_cast<UInt32>(frames), static_cast<UInt32>(total));
                total += frames;
            }
            end = ogg_page_eos(&page) != 0;
        }
        if (!end && walk.Feed(file) == 0)
        {
            end = true;
        }
    }
    return true;
}
} // namespace

UInt32 ReadOggVorbisPackets(const ConstData& data, Data& packets, IEnums::SampleFormat& sampleFormat,
                            UInt32& sampleRate, Bool checkOnly, Result& result)
{
    Util::MemoryStream file;
    if (data.GetByteSize() >= (1ull << 32) || !file.Open(data))
    {
        return 0;
    }
    OggVorbisWalk walk;
    walk.checkOnly = checkOnly;
    walk.Feed(file);
    ogg_page page;
    if (ogg_sync_pageout(&walk.sync, &page) != 1)
    {
        return 0;
    }
    walk.StartStream(ogg_page_serialno(&page));
    if (ogg_stream_pagein(&walk.stream, &page) < 0)
    {
        result.Set(ResultCodes::kParsingError, "Error reading first page of ogg bitstream data");
        return 0;
    }
    ogg_packet packet;
    if (ogg_stream_packetout(&walk.stream, &packet) != 1)
    {
        result.Set(ResultCodes::kParsingError, "Error reading initial header packet");
        return 0;
    }
    if (vorbis_synthesis_headerin(&walk.info, &walk.comment, &packet) < 0)
    {
        return 0;
    }
    walk.AddRecord(packet, Record::kIdentificationHeader, 0, 0);
    if (!ReadSecondaryHeaders(walk, file, result))
    {
        return 0;
    }
    if (walk.info.channels != 1 && walk.info.channels != 2)
    {
        result.Set(ResultCodes::kParsingError, "Invalid number of channels (%d)", walk.info.channels);
        return 0;
    }
    const IEnums::SampleFormat format =
        walk.info.channels == 1 ? IEnums::SampleFormat::MONO_16_BIT : IEnums::SampleFormat::STEREO_16_BIT;
    if (vorbis_synthesis_init(&walk.dsp, &walk.info) != 0)
    {
        result.Set(ResultCodes::kParsingError, "Corrupt header during playback initialization");
        return 0;
    }
    walk.dspReady = true;
    vorbis_block_init(&walk.dsp, &walk.block);
    walk.blockReady = true;
    UInt64 total = 0;
    if (!ReadAudioPackets(walk, file, total, result))
    {
        return 0;
    }
    if (!checkOnly)
    {
        packets.Assign(walk.records.data(), walk.records.size());
        sampleFormat = format;
        sampleRate = static_cast<UInt32>(walk.info.rate);
    }
    return static_cast<UInt32>(total);
}

OggAudio::OggAudio(const IObjectFactory* factory, const String& id, IEnums::FileCategory category,
                   const String& fileName)
    // The file bytes are released after creation, so the object keeps no view of them.
    : Audio(factory, id, ConstData(), IEnums::FileType::OGG, category, fileName)
{
    mStreamFormat = IEnums::AudioStreamFormat::VORBIS;
    mCheckDecoderOnCreate = true;
}

VESK_RESOURCE_READ_KIND_RECORD(OggAudio, Audio, Identify)

IObject* OggAudio::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                          const String& id, const String& fileName, IEnums::FileCategory category,
                          const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!IsTypeCompatible(type))
    {
        return nullptr;
    }
    Data packets;
    IEnums::SampleFormat format = IEnums::SampleFormat::MONO_8_BIT;
    UInt32 rate = 0;
    const UInt32 frames = ReadOggVorbisPackets(data, packets, format, rate, false, result);
    if (frames == 0)
    {
        return nullptr;
    }
    OggAudio* audio = new OggAudio(factory, id, category, fileName);
    audio->mPackets = static_cast<Data&&>(packets);
    audio->mPayload = audio->mPackets;
    audio->mSampleFormat = format;
    audio->mSampleRate = rate;
    audio->mNumberOfSamples = frames;
    return audio;
}

Bool OggAudio::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    if (!IsTypeCompatible(type))
    {
        return false;
    }
    Data unused;
    IEnums::SampleFormat format = IEnums::SampleFormat::DEFAULT;
    UInt32 rate = 0;
    Result check;
    const UInt32 frames = ReadOggVorbisPackets(data, unused, format, rate, true, check);
    const Bool failed = check.HasErrors();
    if (frames == 0 && !failed)
    {
        return false;
    }
    SetProbeKind(resourceType, IEnums::ResourceType::AUDIO, fileType, IEnums::FileType::OGG);
    SetProbeFlag(isValid, true);
    SetProbeFlag(isSupported, true);
    return !failed;
}
} // namespace Vesk::Resource
