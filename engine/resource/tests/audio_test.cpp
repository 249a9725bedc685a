// Sounds in the native form and their raw streams: the sample conversions between the four formats (closed forms
// of each table entry), the float conversion of decoded Vorbis samples, reading an "SNDS" file and its failures,
// and what a raw stream delivers at the end of the sound and into a short buffer.
#include "engine/resource/audio.h"
#include "engine/resource/i_audio_stream.h"
#include "engine/resource/sample_conversion.h"
#include "engine/resource/tests/kind_reader.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
using Format = IEnums::SampleFormat;
constexpr UInt32 kRaw = static_cast<UInt32>(IEnums::AudioStreamFormat::RAW);

std::vector<UInt8> Pcm16(std::initializer_list<SInt32> samples)
{
    std::vector<UInt8> bytes;
    for (SInt32 sample : samples)
    {
        bytes.push_back(static_cast<UInt8>(sample & 0xFF));
        bytes.push_back(static_cast<UInt8>((sample >> 8) & 0xFF));
    }
    return bytes;
}

std::vector<UInt8> Convert(const std::vector<UInt8>& source, Format from, Format to)
{
    const UInt32 frames = static_cast<UInt32>(source.size() / GetSampleFrameSize(from));
    std::vector<UInt8> target(frames * GetSampleFrameSize(to), 0xEE);
    EXPECT_TRUE(ConvertSampleFrames(source.data(), from, target.data(), to, frames));
    return target;
}

// An "SNDS" file: HEAD with the four values, then DATA chunks holding the given payload words after the payload size
// and offset (8).
Data SoundFile(UInt32 frames, UInt32 rate, Format format, UInt32 streamFormat, const std::vector<UInt32>& payload,
               UInt32 payloadBytes, UInt32 dataChunks = 1)
{
    std::vector<UInt32> data = {payloadBytes, 8};
    data.insert(data.end(), payload.begin(), payload.end());
    const WordChunk head{"HEAD", Head("1.00", {frames, rate, static_cast<UInt32>(format), streamFormat})};
    if (dataChunks == 0)
    {
        return WordFile("SNDS", {head});
    }
    if (dataChunks == 2)
    {
        return WordFile("SNDS", {head, {"DATA", data}, {"DATA", data}});
    }
    return WordFile("SNDS", {head, {"DATA", data}});
}

// One second of mono 16-bit sound at 22050 Hz whose frame i holds the sample value i - 11025.
Data RampFile()
{
    std::vector<UInt32> words(22050 / 2);
    for (UInt32 i = 0; i < words.size(); ++i)
    {
        const UInt32 low = static_cast<UInt16>(static_cast<SInt32>(2 * i) - 11025);
        const UInt32 high = static_cast<UInt16>(static_cast<SInt32>(2 * i + 1) - 11025);
        words[i] = low | (high << 16);
    }
    return SoundFile(22050, 22050, Format::MONO_16_BIT, kRaw, words, 44100);
}

struct AudioObject
{
    AudioObject(KindReader& reader, const Data& file) : reader(reader)
    {
        object = reader.Create(IEnums::ResourceType::DEFAULT, file, result);
        audio = dynamic_cast<NativeAudio*>(object);
    }
    ~AudioObject()
    {
        if (object != nullptr)
        {
            reader.Destroy(object);
        }
    }
    KindReader& reader;
    Result result;
    IObject* object = nullptr;
    NativeAudio* audio = nullptr;
};
} // namespace

TEST(SampleConversion, EveryPairFollowsItsClosedForm)
{
    struct Case
    {
        const char* what;
        Format from;
        std::vector<UInt8> source;
        Format to;
        std::vector<UInt8> expected;
    };
    const Case cases[] = {
        {"mono 8 to 16: b x 256 - 32768",
         Format::MONO_8_BIT,
         {0x00, 0x80, 0xFF},
         Format::MONO_16_BIT,
         Pcm16({-32768, 0, 32512})},
        {"mono 8 to stereo 8: the byte twice", Format::MONO_8_BIT, {0x10}, Format::STEREO_8_BIT, {0x10, 0x10}},
        {"mono 8 to stereo 16: the widened value twice",
         Format::MONO_8_BIT,
         {0xFF},
         Format::STEREO_16_BIT,
         Pcm16({32512, 32512})},
        {"mono 16 to 8: (s >> 8) - 128 as a byte",
         Format::MONO_16_BIT,
         Pcm16({-32768, 0, 32767, -1}),
         Format::MONO_8_BIT,
         {0x00, 0x80, 0xFF, 0x7F}},
        {"mono 16 to stereo 8", Format::MONO_16_BIT, Pcm16({16384}), Format::STEREO_8_BIT, {0xC0, 0xC0}},
        {"mono 16 to stereo 16", Format::MONO_16_BIT, Pcm16({0x1234}), Format::STEREO_16_BIT, Pcm16({0x1234, 0x1234})},
        {"stereo 8 to mono 8: (l + r) >> 1", Format::STEREO_8_BIT, {0x10, 0x21}, Format::MONO_8_BIT, {0x18}},
        {"stereo 8 to mono 16", Format::STEREO_8_BIT, {0xFF, 0x01}, Format::MONO_16_BIT, Pcm16({0})},
        {"stereo 8 to 16: each byte widened",
         Format::STEREO_8_BIT,
         {0x00, 0xFF},
         Format::STEREO_16_BIT,
         Pcm16({-32768, 32512})},
        {"stereo 16 to mono 8: ((l + r) >> 9) - 128",
         Format::STEREO_16_BIT,
         Pcm16({32767, 32767, -32768, -32768}),
         Format::MONO_8_BIT,
         {0xFF, 0x00}},
        {"stereo 16 to mono 16: arithmetic shift of the sum", Format::STEREO_16_BIT, Pcm16({-3, 0}),
         Format::MONO_16_BIT, Pcm16({-2})},
        {"stereo 16 to 8: high byte - 128",
         Format::STEREO_16_BIT,
         Pcm16({-32768, 32767}),
         Format::STEREO_8_BIT,
         {0x00, 0xFF}},
        {"same format copies", Format::STEREO_16_BIT, Pcm16({1, -2, 3, -4}), Format::STEREO_16_BIT,
         Pcm16({1, -2, 3, -4})},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(Convert(c.source, c.from, c.to), c.expected); });

    UInt8 byte = 0x55;
    EXPECT_FALSE(ConvertSampleFrames(&byte, Format::DEFAULT, &byte, Format::MONO_8_BIT, 1));
    EXPECT_FALSE(ConvertSampleFrames(&byte, Format::MONO_8_BIT, &byte, Format::DEFAULT, 1));
    EXPECT_EQ(byte, 0x55);
}

TEST(SampleConversion, FloatSamplesRoundAndClamp)
{
    const Float kNaN = std::numeric_limits<Float>::quiet_NaN();
    const Float kInfinity = std::numeric_limits<Float>::infinity();
    struct Case
    {
        const char* what;
        std::vector<Float> left;
        std::vector<Float> right; // empty: a mono source
        Format to;
        std::vector<UInt8> expected;
    };
    const Case cases[] = {
        {"full scale to 8 bit", {1.0f, -1.0f, 0.0f}, {}, Format::MONO_8_BIT, {255, 1, 128}},
        {"full scale to 16 bit", {1.0f, -1.0f, 0.0f}, {}, Format::MONO_16_BIT, Pcm16({32767, -32766, 0})},
        {"beyond full scale clamps", {1.5f, -1.5f}, {}, Format::MONO_8_BIT, {255, 0}},
        {"beyond full scale clamps, 16 bit", {1.5f, -1.5f}, {}, Format::MONO_16_BIT, Pcm16({32767, -32768})},
        {"mono to stereo: the value twice", {1.0f}, {}, Format::STEREO_16_BIT, Pcm16({32767, 32767})},
        {"stereo to mono: the mean", {1.0f}, {-0.5f}, Format::MONO_16_BIT, Pcm16({8192})},
        {"stereo to stereo: interleaved", {1.0f}, {-1.0f}, Format::STEREO_8_BIT, {255, 1}},
        // A damaged packet can decode to values that are no numbers; they play as silence.
        {"not a number is silence", {kNaN, kNaN}, {}, Format::MONO_8_BIT, {128, 128}},
        {"not a number is silence, 16 bit", {kNaN}, {kInfinity}, Format::STEREO_16_BIT, Pcm16({0, 32767})},
        {"opposite infinities mix to no number", {kInfinity}, {-kInfinity}, Format::MONO_16_BIT, Pcm16({0})},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 const Float* channels[2] = {c.left.data(), c.right.empty() ? nullptr : c.right.data()};
                                 const UInt32 count = static_cast<UInt32>(c.left.size());
                                 std::vector<UInt8> out(count * GetSampleFrameSize(c.to));
                                 ASSERT_TRUE(
                                     ConvertFloatFrames(channels, c.right.empty() ? 1 : 2, 0, out.data(), c.to, count));
                                 EXPECT_EQ(out, c.expected);
                             });
    const Float silence[1] = {0.0f};
    const Float* three[3] = {silence, silence, silence};
    UInt8 out[4] = {};
    EXPECT_FALSE(ConvertFloatFrames(three, 3, 0, out, Format::MONO_8_BIT, 1));
    EXPECT_FALSE(ConvertFloatFrames(three, 1, 0, out, Format::DEFAULT, 1));
}

TEST(NativeAudio, ReadsTheHeaderAndServesRawStreams)
{
    KindReader reader;
    const Data file = RampFile();
    AudioObject sound(reader, file);
    ASSERT_NE(sound.audio, nullptr) << sound.result.GetErrorsString().Begin();
    const IAudio& audio = *sound.audio;
    EXPECT_EQ(sound.object->GetType(), IEnums::ResourceType::AUDIO);
    EXPECT_EQ(sound.object->GetFileType(), IEnums::FileType::VESK);
    EXPECT_EQ(audio.GetNumberOfStreams(), 1u);
    EXPECT_EQ(audio.GetSampleRate(0), 22050u);
    EXPECT_EQ(audio.GetNumberOfSamples(0), 22050u);
    EXPECT_EQ(audio.GetSampleFormat(0), Format::MONO_16_BIT);
    EXPECT_EQ(audio.GetStreamFormat(0), IEnums::AudioStreamFormat::RAW);
    EXPECT_EQ(audio.GetSampleRate(1), 0u);
    EXPECT_EQ(audio.GetStreamFormat(1), IEnums::AudioStreamFormat::DEFAULT);
    EXPECT_EQ(audio.CreateAudioStream(1), nullptr);

    std::unique_ptr<IAudioStream> stream(audio.CreateAudioStream(0));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSampleIndex(0.5), 11025);
    EXPECT_DOUBLE_EQ(stream->GetSampleTime(11025), 0.5);
    EXPECT_DOUBLE_EQ(stream->GetDuration(), 1.0);
    EXPECT_DOUBLE_EQ(stream->GetSampleDuration(), 1.0 / 22050);
    EXPECT_EQ(stream->GetBytesPerSample(), 2u);
    EXPECT_EQ(stream->GetTotalByteSize(), 44100u);
    EXPECT_TRUE(stream->AcquireData());
    EXPECT_EQ(stream->GetData().GetData(), sound.audio->GetPayload().GetData());
    EXPECT_TRUE(stream->ReleaseData());

    // 50 frames are left from frame 22000; each becomes two bytes of (s >> 8) - 128.
    Data out;
    out.Resize(1000);
    ASSERT_EQ(stream->Decode(out, Format::STEREO_8_BIT, 22000, 100), 50u);
    const SInt32 first = 22000 - 11025;
    EXPECT_EQ(out.GetData()[0], static_cast<UInt8>((first >> 8) - 128));
    EXPECT_EQ(out.GetData()[1], out.GetData()[0]);
    EXPECT_EQ(stream->Decode(out, Format::STEREO_8_BIT, 22050, 1), 0u);
    EXPECT_EQ(stream->Decode(out, Format::DEFAULT, 0, 1), 0u);

    // A 10-byte buffer holds two stereo 16-bit frames.
    Data small;
    small.Resize(10);
    EXPECT_EQ(stream->Decode(small, Format::STEREO_16_BIT, 0, 100), 2u);
    EXPECT_EQ(Bytes(small), (std::vector<UInt8>{0xEF, 0xD4, 0xEF, 0xD4, 0xF0, 0xD4, 0xF0, 0xD4, 0, 0}));

    std::unique_ptr<IAudioStream> stereo(stream->Clone(Format::STEREO_8_BIT));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->GetSampleFormat(), Format::MONO_16_BIT);
    std::unique_ptr<IAudioStream> copy(stream->Clone());
    EXPECT_EQ(copy->Decode(small, Format::MONO_16_BIT, 1, 1), 1u);
    EXPECT_EQ(small.GetData()[0], 0xF0);

    Data written;
    ASSERT_TRUE(sound.object->CreateBinary(written));
    EXPECT_EQ(Bytes(written), Bytes(file));
}

TEST(NativeAudio, StreamsKeepTheirOwnAuxValuesAndHoldNoFurtherData)
{
    KindReader reader;
    const Data file = RampFile();
    AudioObject sound(reader, file);
    ASSERT_NE(sound.audio, nullptr) << sound.result.GetErrorsString().Begin();
    std::unique_ptr<IAudioStream> stream(sound.audio->CreateAudioStream(0));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetAuxCount(), 1);
    EXPECT_EQ(stream->GetAuxValue(), 0.0);
    EXPECT_TRUE(stream->SetAuxCount(-7));
    EXPECT_TRUE(stream->SetAuxValue(2.5));
    EXPECT_EQ(stream->GetAuxCount(), -7);
    EXPECT_EQ(stream->GetAuxValue(), 2.5);
    std::unique_ptr<IAudioStream> clone(stream->Clone());
    EXPECT_EQ(clone->GetAuxCount(), 1) << "a clone starts from the defaults";
    EXPECT_EQ(clone->GetAuxValue(), 0.0);

    EXPECT_TRUE(stream->IsAuxEnabled());
    EXPECT_TRUE(stream->Evict());
    EXPECT_EQ(stream->GetData().GetData(), sound.audio->GetPayload().GetData()) << "evicting keeps the payload";
    EXPECT_EQ(stream->GetAuxT(), 0.0);
    EXPECT_EQ(stream->GetAuxHandle(), nullptr);
    EXPECT_EQ(stream->GetAuxData().GetByteSize(), 0u);
    EXPECT_FALSE(stream->HasAuxData());
}

TEST(NativeAudio, ReadsNoFurtherThanThePayloadHolds)
{
    struct Case
    {
        const char* what;
        Data file;
        UInt32 frames; // what a read of everything delivers
    };
    const Case cases[] = {
        {"payload shorter than the frame count", SoundFile(100, 8000, Format::MONO_16_BIT, kRaw, {1, 2}, 8), 4},
        {"payload size beyond its chunk", SoundFile(100, 8000, Format::MONO_8_BIT, kRaw, {1, 2}, 1000), 8},
        {"no data chunk", SoundFile(100, 8000, Format::MONO_8_BIT, kRaw, {}, 0, 0), 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 KindReader reader;
                                 AudioObject sound(reader, c.file);
                                 ASSERT_NE(sound.audio, nullptr);
                                 EXPECT_EQ(sound.audio->GetNumberOfSamples(0), 100u);
                                 std::unique_ptr<IAudioStream> stream(sound.audio->CreateAudioStream(0));
                                 Data out;
                                 out.Resize(400);
                                 EXPECT_EQ(stream->Decode(out, Format::MONO_8_BIT, 0, 100), c.frames);
                             });
}

TEST(NativeAudio, RefusesBrokenFiles)
{
    const std::vector<UInt32> payload = {0};
    struct Case
    {
        const char* what;
        Data file;
        IEnums::ResultCode code;
        const char* message;
    };
    const Case cases[] = {
        {"two data chunks", SoundFile(1, 8000, Format::MONO_8_BIT, kRaw, payload, 1, 2),
         IEnums::ResultCode::PARSING_ERROR, "Audio cannot contain more than one data chunk"},
        {"no header chunk", WordFile("SNDS", {{"DATA", {0, 8}}}), IEnums::ResultCode::PARSING_ERROR,
         "Missing header chunk."},
        {"another version", WordFile("SNDS", {{"HEAD", Head("1.01", {1, 8000, 1, 1})}}),
         IEnums::ResultCode::VERSION_ERROR, "Unsupported resource version."},
        {"a header without its values", WordFile("SNDS", {{"HEAD", Head("1.00", {1})}}),
         IEnums::ResultCode::PARSING_ERROR, "Sound header chunk is shorter than 20 bytes"},
        {"a rate of zero", SoundFile(1, 0, Format::MONO_8_BIT, kRaw, payload, 1), IEnums::ResultCode::PARSING_ERROR,
         "Sound header chunk gives a sample rate of zero"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Result result;
                                 Bool releasable = false;
                                 EXPECT_EQ(NativeAudio::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr,
                                                               String("s"), String("s.bin"), IEnums::FileCategory::ROOT,
                                                               c.file, releasable, result),
                                           nullptr);
                                 EXPECT_TRUE(releasable);
                                 ASSERT_EQ(result.GetNumberOfErrors(), 1u);
                                 EXPECT_EQ(result.GetErrorCode(0), static_cast<SInt32>(c.code));
                                 EXPECT_STREQ(result.GetErrorText(0).Begin(), c.message);
                             });

    Result result;
    Bool releasable = false;
    const Data sound = SoundFile(1, 8000, Format::MONO_8_BIT, kRaw, payload, 1);
    EXPECT_EQ(NativeAudio::Create(nullptr, nullptr, IEnums::ResourceType::IMAGE, nullptr, String("s"), String("s"),
                                  IEnums::FileCategory::ROOT, sound, releasable, result),
              nullptr);
    EXPECT_TRUE(result.IsClean());
}

TEST(NativeAudio, ProbeAndUnknownStreamFormat)
{
    const Data sound = SoundFile(4, 8000, Format::STEREO_8_BIT, 7, {0x04030201, 0x08070605}, 8);
    IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
    IEnums::FileType type = IEnums::FileType::DEFAULT;
    Bool header = false;
    Bool version = false;
    EXPECT_TRUE(NativeAudio::GetStaticClassInfo().GetProbeFunction()(sound, IEnums::ResourceType::DEFAULT, String(),
                                                                     &kind, &type, &header, &version));
    EXPECT_EQ(kind, IEnums::ResourceType::AUDIO);
    EXPECT_EQ(type, IEnums::FileType::VESK);
    EXPECT_TRUE(header && version);
    EXPECT_FALSE(
        NativeAudio::GetObjectInfo(sound, IEnums::ResourceType::FONT, String(), nullptr, nullptr, nullptr, nullptr));

    KindReader reader;
    AudioObject audio(reader, sound);
    ASSERT_NE(audio.audio, nullptr);
    EXPECT_EQ(audio.audio->CreateAudioStream(0), nullptr);
}
