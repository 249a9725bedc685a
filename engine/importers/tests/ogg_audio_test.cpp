// Ogg Vorbis sounds made with sox, checked against libvorbisfile: the frame count against ov_pcm_total and every
// decoded sample against ov_read_float's, converted by the closed form trunc(x * 32767 + 0.5). Also the packet list
// the importer keeps, its native form read back, the stream's piecewise and backward reads, and the files it refuses.
#include "engine/importers/ogg_audio.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/tests/sox_sounds.h"
#include "engine/resource/i_audio_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/sound_layout.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using Vesk::Resource::Testing::SoxSounds;

namespace
{
using Format = IEnums::SampleFormat;
using Record = SoundLayout::PacketRecord;

struct Reference
{
    long long total = -1;
    int channels = 0;
    long rate = 0;
    std::vector<UInt8> pcm16; // interleaved little-endian
};

SInt32 To16(float x)
{
    return static_cast<SInt32>(std::clamp(std::trunc(static_cast<double>(x) * 32767.0 + 0.5), -32768.0, 32767.0));
}

// libvorbisfile's reading of the file.
Reference DecodeWithVorbisfile(const std::string& path)
{
    Reference reference;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
    {
        return reference;
    }
    reference.total = ov_pcm_total(&file, -1);
    reference.channels = ov_info(&file, -1)->channels;
    reference.rate = ov_info(&file, -1)->rate;
    float** pcm = nullptr;
    int section = 0;
    for (long frames = ov_read_float(&file, &pcm, 4096, &section); frames > 0;
         frames = ov_read_float(&file, &pcm, 4096, &section))
    {
        for (long i = 0; i < frames; ++i)
        {
            for (int c = 0; c < reference.channels; ++c)
            {
                const UInt16 sample = static_cast<UInt16>(To16(pcm[c][i]));
                reference.pcm16.push_back(static_cast<UInt8>(sample));
                reference.pcm16.push_back(static_cast<UInt8>(sample >> 8));
            }
        }
    }
    ov_clear(&file);
    return reference;
}

struct OggSound
{
    explicit OggSound(const std::vector<UInt8>& bytes) : file(bytes)
    {
        object.reset(OggAudio::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr, String("sound"),
                                      String("sound.ogg"), IEnums::FileCategory::ROOT,
                                      ConstData(file.data(), file.size()), releaseData, result));
        audio = dynamic_cast<OggAudio*>(object.get());
    }
    std::vector<UInt8> file;
    Bool releaseData = false;
    Result result;
    std::unique_ptr<IObject> object;
    OggAudio* audio = nullptr;
};

std::vector<UInt8> DecodeAll(IAudioStream& stream, Format format)
{
    Data out;
    out.Resize(static_cast<UInt64>(stream.GetNumberOfSamples()) * (format == Format::STEREO_16_BIT ? 4 : 2));
    const UInt32 frames = stream.Decode(out, format, 0, stream.GetNumberOfSamples());
    EXPECT_EQ(frames, stream.GetNumberOfSamples());
    return std::vector<UInt8>(out.GetData(), out.GetData() + out.GetByteSize());
}

struct PacketRecordView
{
    UInt32 frames;
    UInt32 firstFrame;
    UInt32 flags;
};

// The records of a packet list; fails the test when they do not fill it exactly.
std::vector<PacketRecordView> Records(const ConstData& packets)
{
    std::vector<PacketRecordView> records;
    UInt64 offset = 0;
    while (offset + Record::kHeaderSize <= packets.GetByteSize())
    {
        const UInt8* record = packets.GetData() + offset;
        records.push_back({Util::LoadLittleEndian32(record + Record::kFrames),
                           Util::LoadLittleEndian32(record + Record::kFirstFrame),
                           Util::LoadLittleEndian32(record + Record::kFlags)});
        offset += Record::kHeaderSize + Util::LoadLittleEndian32(record + Record::kSize);
    }
    EXPECT_EQ(offset, packets.GetByteSize());
    return records;
}
} // namespace

TEST(OggAudio, FrameCountsAndSamplesEqualVorbisfiles)
{
    struct Case
    {
        const char* what;
        int rate;
        int channels;
        const char* seconds;
        Format format;
    };
    const Case cases[] = {
        {"mono", 22050, 1, "0.5", Format::MONO_16_BIT},
        {"stereo", 44100, 2, "0.3", Format::STEREO_16_BIT},
        {"shorter than one packet", 8000, 1, "0.01", Format::MONO_16_BIT},
    };
    SoxSounds sox;
    TestSupport::ForEachCase(cases,
                             [&sox](const Case& c)
                             {
                                 const std::vector<UInt8> bytes =
                                     sox.Tone("tone.ogg", c.rate, c.channels, 0, c.seconds);
                                 ASSERT_FALSE(bytes.empty()) << "sox did not run";
                                 const Reference reference = DecodeWithVorbisfile(sox.Path("tone.ogg"));
                                 ASSERT_GT(reference.total, 0);

                                 OggSound sound(bytes);
                                 ASSERT_NE(sound.audio, nullptr) << sound.result.GetErrorsString().Begin();
                                 EXPECT_TRUE(sound.releaseData);
                                 EXPECT_EQ(sound.audio->GetNumberOfSamples(0), static_cast<UInt32>(reference.total));
                                 EXPECT_EQ(sound.audio->GetSampleRate(0), static_cast<UInt32>(reference.rate));
                                 EXPECT_EQ(sound.audio->GetSampleFormat(0), c.format);
                                 EXPECT_EQ(sound.audio->GetStreamFormat(0), IEnums::AudioStreamFormat::VORBIS);
                                 EXPECT_EQ(sound.object->GetFileType(), IEnums::FileType::OGG);

                                 std::unique_ptr<IAudioStream> stream(sound.audio->CreateAudioStream(0));
                                 ASSERT_NE(stream, nullptr);
                                 EXPECT_EQ(DecodeAll(*stream, c.format), reference.pcm16);
                             });
}

TEST(OggAudio, KeepsHeadersThenAudioPacketsWithRunningFramePositions)
{
    SoxSounds sox;
    OggSound sound(sox.Tone("stereo.ogg", 44100, 2, 0, "0.3"));
    ASSERT_NE(sound.audio, nullptr);
    const std::vector<PacketRecordView> records = Records(sound.audio->GetPayload());
    ASSERT_GT(records.size(), 4u);
    const UInt32 headerFlags[3] = {Record::kIdentificationHeader | Record::kBeginOfStream, Record::kCommentHeader,
                                   Record::kSetupHeader};
    UInt64 running = 0;
    for (size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE(i);
        if (i < 3)
        {
            EXPECT_EQ(records[i].flags, headerFlags[i]);
            EXPECT_EQ(records[i].frames, 0u);
            EXPECT_EQ(records[i].firstFrame, 0u);
            continue;
        }
        EXPECT_EQ(records[i].flags & ~Record::kEndOfStream, Record::kAudioPacket);
        EXPECT_EQ(records[i].firstFrame, running);
        running += records[i].frames;
    }
    EXPECT_EQ(records.back().flags, Record::kAudioPacket | Record::kEndOfStream);
    EXPECT_EQ(running, sound.audio->GetNumberOfSamples(0));
}

TEST(OggAudio, StreamReadsOnInPiecesGoesBackAndAcquiresTheWholeSound)
{
    SoxSounds sox;
    OggSound sound(sox.Tone("mono.ogg", 22050, 1, 0, "0.5"));
    ASSERT_NE(sound.audio, nullptr);
    std::unique_ptr<IAudioStream> whole(sound.audio->CreateAudioStream(0));
    const std::vector<UInt8> expected = DecodeAll(*whole, Format::MONO_16_BIT);
    const UInt32 frames = sound.audio->GetNumberOfSamples(0);

    // Pieces of up to 3000 frames continue where the last one ended.
    std::unique_ptr<IAudioStream> stream(sound.audio->CreateAudioStream(0));
    Data piece;
    piece.Resize(3000 * 2);
    std::vector<UInt8> joined;
    for (UInt32 position = 0; position < frames;)
    {
        const UInt32 got = stream->Decode(piece, Format::MONO_16_BIT, position, 3000);
        ASSERT_GT(got, 0u) << "at frame " << position;
        joined.insert(joined.end(), piece.GetData(), piece.GetData() + got * 2);
        position += got;
    }
    EXPECT_EQ(joined, expected);

    // Reading from frame 0 again starts the decoder over.
    const UInt32 again = stream->Decode(piece, Format::MONO_16_BIT, 0, 3000);
    ASSERT_GT(again, 0u);
    EXPECT_TRUE(std::equal(piece.GetData(), piece.GetData() + again * 2, expected.begin()));
    EXPECT_EQ(stream->Decode(piece, Format::MONO_16_BIT, frames, 10), 0u);
    // So does reading the whole sound again from frame 0, as a sound played twice does.
    EXPECT_EQ(DecodeAll(*whole, Format::MONO_16_BIT), expected);

    // A fresh stream, and one jumping ahead, start at a packet boundary with exactly the frames from there.
    const std::vector<PacketRecordView> records = Records(sound.audio->GetPayload());
    const UInt32 boundary = records[records.size() / 2].firstFrame;
    ASSERT_GT(boundary, 0u);
    std::unique_ptr<IAudioStream> fresh(sound.audio->CreateAudioStream(0));
    for (IAudioStream* reader : {fresh.get(), stream.get()})
    {
        const UInt32 got = reader->Decode(piece, Format::MONO_16_BIT, boundary, 3000);
        ASSERT_GT(got, 0u);
        EXPECT_TRUE(std::equal(piece.GetData(), piece.GetData() + got * 2, expected.begin() + boundary * 2));
    }

    // After a read that stops before a packet, a read from anywhere but the start of that packet starts at the
    // packet it asked for.
    struct Jump
    {
        const char* what;
        size_t to; // the record whose first frame the second read asks for
    };
    const size_t stop = records.size() / 2;
    const Jump jumps[] = {
        {"skipping exactly the packet it stopped before", stop + 1},
        {"back to a packet the first read gave", stop - 2},
    };
    TestSupport::ForEachCase(jumps,
                             [&](const Jump& jump)
                             {
                                 std::unique_ptr<IAudioStream> reader(sound.audio->CreateAudioStream(0));
                                 Data before;
                                 before.Resize(static_cast<UInt64>(records[stop].firstFrame) * 2);
                                 ASSERT_EQ(reader->Decode(before, Format::MONO_16_BIT, 0, records[stop].firstFrame),
                                           records[stop].firstFrame);
                                 const UInt32 at = records[jump.to].firstFrame;
                                 ASSERT_GT(at, 0u);
                                 const UInt32 got = reader->Decode(piece, Format::MONO_16_BIT, at, 3000);
                                 ASSERT_GT(got, 0u);
                                 EXPECT_TRUE(
                                     std::equal(piece.GetData(), piece.GetData() + got * 2, expected.begin() + at * 2));
                             });

    // Acquired, the stream serves every read from one decoded block in the sound's format.
    std::unique_ptr<IAudioStream> stereo(sound.audio->CreateAudioStream(0, Format::STEREO_8_BIT));
    ASSERT_NE(stereo, nullptr);
    EXPECT_TRUE(stereo->GetData().IsEmpty());
    EXPECT_FALSE(stereo->ReleaseData());
    ASSERT_TRUE(stereo->AcquireData());
    ASSERT_TRUE(stereo->AcquireData());
    const ConstData block = stereo->GetData();
    EXPECT_EQ(std::vector<UInt8>(block.GetData(), block.GetData() + block.GetByteSize()), expected);
    Data out;
    out.Resize(4);
    ASSERT_EQ(stereo->Decode(out, Format::STEREO_8_BIT, 100, 2), 2u);
    const SInt32 sample = static_cast<SInt16>(expected[200] | (expected[201] << 8));
    EXPECT_EQ(out.GetData()[0], static_cast<UInt8>((sample >> 8) - 128));
    EXPECT_EQ(out.GetData()[1], out.GetData()[0]);
    EXPECT_TRUE(stereo->ReleaseData());
    EXPECT_TRUE(stereo->ReleaseData());
    EXPECT_TRUE(stereo->GetData().IsEmpty());
    EXPECT_FALSE(stereo->ReleaseData());
}

TEST(OggAudio, NativeFormHoldsThePacketListAndReadsBack)
{
    SoxSounds sox;
    OggSound sound(sox.Tone("mono.ogg", 22050, 1, 0, "0.2"));
    ASSERT_NE(sound.audio, nullptr);
    EXPECT_EQ(sound.audio->GetSampleRate(1), 0u);
    EXPECT_EQ(sound.audio->CreateAudioStream(1), nullptr);
    Data native;
    ASSERT_TRUE(sound.object->CreateBinary(native));
    const UInt8* bytes = native.GetData();
    const UInt32 blockSize = static_cast<UInt32>(sound.audio->GetPayload().GetByteSize());
    ASSERT_GE(native.GetByteSize(), 12u + 28u + 16u + blockSize);
    EXPECT_EQ(Util::LoadBigEndian32(bytes + 8), Util::IffTag("SNDS"));
    EXPECT_EQ(Util::LoadBigEndian32(bytes + 12), Util::IffTag("HEAD"));
    EXPECT_EQ(Util::LoadLittleEndian32(bytes + 16), 20u);
    const UInt8* data = bytes + 12 + 28;
    EXPECT_EQ(Util::LoadBigEndian32(data), Util::IffTag("DATA"));
    EXPECT_EQ(Util::LoadLittleEndian32(data + 4), 8 + ((blockSize + 3) & ~3u));
    EXPECT_EQ(Util::LoadLittleEndian32(data + 8), blockSize);
    EXPECT_EQ(Util::LoadLittleEndian32(data + 12), 8u);
    for (UInt32 pad = blockSize; pad % 4 != 0; ++pad)
    {
        EXPECT_EQ(data[16 + pad], 0);
    }

    Resource::Testing::ImporterEngine engine;
    Result result;
    Bool releasable = true;
    IObject* read = engine.factory->GetNativeObjectFactory()->CreateObject(
        IEnums::ResourceType::DEFAULT, nullptr, String("back"), String("back.bin"), IEnums::FileCategory::ROOT, native,
        releasable, result);
    ASSERT_NE(read, nullptr) << result.GetErrorsString().Begin();
    EXPECT_EQ(read->GetClassInfo().GetClassName(), String("Vesk::Resource::NativeAudio"));
    const IAudio* audio = dynamic_cast<const IAudio*>(read);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetStreamFormat(0), IEnums::AudioStreamFormat::VORBIS);
    EXPECT_EQ(audio->GetNumberOfSamples(0), sound.audio->GetNumberOfSamples(0));
    std::unique_ptr<IAudioStream> original(sound.audio->CreateAudioStream(0));
    std::unique_ptr<IAudioStream> copy(audio->CreateAudioStream(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(DecodeAll(*copy, Format::MONO_16_BIT), DecodeAll(*original, Format::MONO_16_BIT));
    copy.reset();
    engine.factory->GetNativeObjectFactory()->DestroyObject(read);
}

TEST(OggAudio, RefusesWhatItCannotPlay)
{
    SoxSounds sox;
    const std::vector<UInt8> six = sox.Make(
        "six.ogg", {"-n", "-R", "-r", "22050", "-c", "6"},
        {"synth", "0.1", "sine", "440", "sine", "550", "sine", "660", "sine", "770", "sine", "880", "sine", "990"});
    const std::vector<UInt8> mono = sox.Tone("mono.ogg", 22050, 1, 0, "0.1");
    ASSERT_FALSE(six.empty());
    ASSERT_GT(mono.size(), 200u);
    struct Case
    {
        const char* what;
        std::vector<UInt8> bytes;
        const char* message; // null: not claimed, no message
    };
    const Case cases[] = {
        {"six channels", six, "Invalid number of channels (6)"},
        {"only the first page", std::vector<UInt8>(mono.begin(), mono.begin() + 100),
         "End of file before finding all vorbis headers"},
        {"no Ogg page in the first 4096 bytes", std::vector<UInt8>(5000, 0), nullptr},
        {"a WAV file", sox.Tone("tone.wav", 8000, 1, 16, "0.01"), nullptr},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            OggSound sound(c.bytes);
            EXPECT_EQ(sound.object, nullptr);
            EXPECT_TRUE(sound.releaseData);
            if (c.message == nullptr)
            {
                EXPECT_TRUE(sound.result.IsClean());
            }
            else
            {
                ASSERT_EQ(sound.result.GetNumberOfErrors(), 1u);
                EXPECT_EQ(sound.result.GetErrorCode(0), static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
                EXPECT_STREQ(sound.result.GetErrorText(0).Begin(), c.message);
            }
            IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
            Bool valid = false;
            EXPECT_FALSE(OggAudio::Identify(ConstData(c.bytes.data(), c.bytes.size()), IEnums::ResourceType::DEFAULT,
                                            String(), &kind, nullptr, &valid, nullptr));
            // A stream that is Ogg Vorbis but cannot be loaded is still named as one.
            EXPECT_EQ(kind, c.message == nullptr ? IEnums::ResourceType::DEFAULT : IEnums::ResourceType::AUDIO);
        });

    IEnums::FileType type = IEnums::FileType::DEFAULT;
    Bool valid = false;
    Bool supported = false;
    EXPECT_TRUE(OggAudio::Identify(ConstData(mono.data(), mono.size()), IEnums::ResourceType::DEFAULT, String(),
                                   nullptr, &type, &valid, &supported));
    EXPECT_EQ(type, IEnums::FileType::OGG);
    EXPECT_TRUE(valid && supported);
    EXPECT_FALSE(OggAudio::Identify(ConstData(mono.data(), mono.size()), IEnums::ResourceType::IMAGE, String(), nullptr,
                                    nullptr, nullptr, nullptr));
}
