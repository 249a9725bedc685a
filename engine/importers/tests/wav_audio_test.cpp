// WAV sounds: what sox writes in 8 and 16 bits, mono and stereo (the samples against sox's own raw output), then
// files re-assembled from hand-made chunks for the layouts and damaged fields that the reader must refuse.
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/tests/sox_sounds.h"
#include "engine/importers/wav_audio.h"
#include "engine/resource/i_audio_stream.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using Vesk::Resource::Testing::SoxSounds;

namespace
{
using Format = IEnums::SampleFormat;
using WavBytes = std::vector<UInt8>;

void Put16(WavBytes& bytes, UInt32 value)
{
    bytes.push_back(static_cast<UInt8>(value));
    bytes.push_back(static_cast<UInt8>(value >> 8));
}

void Put32(WavBytes& bytes, UInt32 value)
{
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

struct Chunk
{
    std::string tag;
    WavBytes data;
    UInt32 statedSize = ~0u; // the size field when it is not the data's
};

// A format chunk's data: audio format, channels, rate, byte rate, block align, bits, then any extra bytes.
WavBytes Fmt(UInt32 format, UInt32 channels, UInt32 rate, UInt32 blockAlign, UInt32 bits, UInt32 size = 16)
{
    WavBytes data;
    Put16(data, format);
    Put16(data, channels);
    Put32(data, rate);
    Put32(data, rate * blockAlign);
    Put16(data, blockAlign);
    Put16(data, bits);
    data.resize(size, 0);
    return data;
}

// A RIFF WAVE file of the chunks, each followed by its pad byte when its size is odd; the RIFF size field is off by
// sizeError.
WavBytes Riff(const std::vector<Chunk>& chunks, int sizeError = 0)
{
    WavBytes body = {'W', 'A', 'V', 'E'};
    for (const Chunk& chunk : chunks)
    {
        body.insert(body.end(), chunk.tag.begin(), chunk.tag.end());
        Put32(body, chunk.statedSize != ~0u ? chunk.statedSize : static_cast<UInt32>(chunk.data.size()));
        body.insert(body.end(), chunk.data.begin(), chunk.data.end());
        if (chunk.data.size() % 2 != 0)
        {
            body.push_back(0);
        }
    }
    WavBytes file = {'R', 'I', 'F', 'F'};
    Put32(file, static_cast<UInt32>(static_cast<int>(body.size()) + sizeError));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

struct WavSound
{
    explicit WavSound(const WavBytes& bytes) : file(bytes)
    {
        object.reset(WavAudio::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr, String("sound"),
                                      String("sound.wav"), IEnums::FileCategory::ROOT,
                                      ConstData(file.data(), file.size()), releaseData, result));
        audio = dynamic_cast<WavAudio*>(object.get());
    }
    WavBytes file;
    Bool releaseData = false;
    Result result;
    std::unique_ptr<IObject> object;
    WavAudio* audio = nullptr;
};

WavBytes PayloadOf(const WavAudio& audio)
{
    const ConstData& payload = audio.GetPayload();
    return WavBytes(payload.GetData(), payload.GetData() + payload.GetByteSize());
}
} // namespace

TEST(WavAudio, ReadsWhatSoxWrites)
{
    struct Case
    {
        const char* what;
        int rate;
        int channels;
        int bits;
        Format format;
    };
    const Case cases[] = {
        {"8-bit mono", 8000, 1, 8, Format::MONO_8_BIT},
        {"16-bit mono", 22050, 1, 16, Format::MONO_16_BIT},
        {"8-bit stereo", 11025, 2, 8, Format::STEREO_8_BIT},
        {"16-bit stereo", 44100, 2, 16, Format::STEREO_16_BIT},
    };
    SoxSounds sox;
    TestSupport::ForEachCase(cases,
                             [&sox](const Case& c)
                             {
                                 const WavBytes file = sox.Tone("tone.wav", c.rate, c.channels, c.bits, "0.05");
                                 ASSERT_FALSE(file.empty()) << "sox did not run";
                                 const WavBytes raw = sox.Make("tone.raw", {sox.Path("tone.wav"), "-t", "raw"}, {});
                                 WavSound sound(file);
                                 ASSERT_NE(sound.audio, nullptr) << sound.result.GetErrorsString().Begin();
                                 EXPECT_FALSE(sound.releaseData);
                                 EXPECT_EQ(sound.object->GetFileType(), IEnums::FileType::WAV);
                                 EXPECT_EQ(sound.audio->GetSampleFormat(0), c.format);
                                 EXPECT_EQ(sound.audio->GetSampleRate(0), static_cast<UInt32>(c.rate));
                                 EXPECT_EQ(sound.audio->GetStreamFormat(0), IEnums::AudioStreamFormat::RAW);
                                 EXPECT_EQ(sound.audio->GetNumberOfSamples(0), raw.size() / (c.channels * c.bits / 8));
                                 EXPECT_EQ(PayloadOf(*sound.audio), raw);

                                 std::unique_ptr<IAudioStream> stream(sound.audio->CreateAudioStream(0));
                                 Data out;
                                 out.Resize(raw.size());
                                 EXPECT_EQ(stream->Decode(out, c.format, 0, ~0u), sound.audio->GetNumberOfSamples(0));
                                 EXPECT_EQ(WavBytes(out.GetData(), out.GetData() + out.GetByteSize()), raw);
                             });
}

TEST(WavAudio, ChecksEveryChunkAndField)
{
    const WavBytes stereo16 = Fmt(1, 2, 44100, 4, 16);
    const WavBytes samples(400, 0x11);
    struct Case
    {
        const char* what;
        WavBytes file;
        const char* message; // null: read; empty: not claimed, no message
        UInt32 frames;
    };
    const Case cases[] = {
        {"400 data bytes of 16-bit stereo", Riff({{"fmt ", stereo16}, {"data", samples}}), nullptr, 100},
        {"a LIST chunk before the data", Riff({{"fmt ", stereo16}, {"LIST", WavBytes(12, 'x')}, {"data", samples}}),
         nullptr, 100},
        {"an odd-sized chunk and its pad byte before the data",
         Riff({{"fmt ", stereo16}, {"LIST", WavBytes(13, 'x')}, {"data", samples}}), nullptr, 100},
        {"a format chunk with extra bytes", Riff({{"fmt ", Fmt(1, 2, 44100, 4, 16, 18)}, {"data", samples}}), nullptr,
         100},
        {"an empty data chunk", Riff({{"fmt ", stereo16}, {"data", {}}, {"junk", WavBytes(4, 0)}}), nullptr, 0},
        {"RIFF size one too small", Riff({{"fmt ", stereo16}, {"data", samples}}, -1), "", 0},
        {"RIFF size one too large", Riff({{"fmt ", stereo16}, {"data", samples}}, 1), "", 0},
        {"data before the format", Riff({{"data", samples}, {"fmt ", stereo16}}),
         "Invalid format chunk for object 'sound'", 0},
        {"format chunk of 14 bytes", Riff({{"fmt ", Fmt(1, 2, 44100, 4, 16, 14)}, {"data", samples}}),
         "Invalid format chunk for object 'sound'", 0},
        {"format chunk longer than the file", Riff({{"fmt ", stereo16, 1000}}),
         "Invalid format chunk for object 'sound'", 0},
        {"no data chunk", Riff({{"fmt ", stereo16}, {"LIST", WavBytes(12, 'x')}}), "No data chunk for object 'sound'",
         0},
        {"a data chunk longer than the file", Riff({{"fmt ", stereo16}, {"data", samples, 0xFFFFFFF0u}}),
         "No data chunk for object 'sound'", 0},
        {"two data chunks", Riff({{"fmt ", stereo16}, {"data", samples}, {"data", samples}}),
         "Duplicate data chunk for object 'sound'", 0},
        {"float samples", Riff({{"fmt ", Fmt(3, 2, 44100, 8, 32)}, {"data", samples}}),
         "Unsupported audio format 3 for object 'sound'", 0},
        {"24-bit with three channels: channels are tested first",
         Riff({{"fmt ", Fmt(1, 3, 44100, 9, 24)}, {"data", samples}}),
         "Number of channels must be either 1 (mono) or 2 (stereo) for object 'sound'", 0},
        {"65535 channels", Riff({{"fmt ", Fmt(1, 65535, 44100, 0, 16)}, {"data", samples}}),
         "Number of channels must be either 1 (mono) or 2 (stereo) for object 'sound'", 0},
        {"no channels", Riff({{"fmt ", Fmt(1, 0, 44100, 0, 16)}, {"data", samples}}),
         "Number of channels must be either 1 (mono) or 2 (stereo) for object 'sound'", 0},
        {"24-bit mono", Riff({{"fmt ", Fmt(1, 1, 44100, 3, 24)}, {"data", samples}}),
         "Bits per sample must be either 8 or 16 for object 'sound'", 0},
        {"sample rate 0", Riff({{"fmt ", Fmt(1, 2, 0, 4, 16)}, {"data", samples}}),
         "Sample rate cannot be zero for object 'sound'", 0},
        {"block align 3 for 16-bit stereo", Riff({{"fmt ", Fmt(1, 2, 44100, 3, 16)}, {"data", samples}}),
         "Block align mismatch for object 'sound'", 0},
        {"block align 0", Riff({{"fmt ", Fmt(1, 2, 44100, 0, 16)}, {"data", samples}}),
         "Block align mismatch for object 'sound'", 0},
        {"402 data bytes for 16-bit stereo", Riff({{"fmt ", stereo16}, {"data", WavBytes(402, 0)}}),
         "Sample data size mismatch for object 'sound'", 0},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 WavSound sound(c.file);
                                 if (c.message == nullptr)
                                 {
                                     ASSERT_NE(sound.audio, nullptr) << sound.result.GetErrorsString().Begin();
                                     EXPECT_EQ(sound.audio->GetNumberOfSamples(0), c.frames);
                                     EXPECT_EQ(sound.audio->GetPayload().GetByteSize(), c.frames * 4);
                                     return;
                                 }
                                 EXPECT_EQ(sound.object, nullptr);
                                 EXPECT_TRUE(sound.releaseData);
                                 if (*c.message == '\0')
                                 {
                                     EXPECT_TRUE(sound.result.IsClean());
                                     return;
                                 }
                                 ASSERT_EQ(sound.result.GetNumberOfErrors(), 1u);
                                 EXPECT_EQ(sound.result.GetErrorCode(0),
                                           static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR));
                                 EXPECT_STREQ(sound.result.GetErrorText(0).Begin(), c.message);
                             });
}

TEST(WavAudio, IdentifiesTheContainerOnly)
{
    const WavBytes broken = Riff({{"fmt ", Fmt(3, 9, 0, 0, 7)}, {"data", WavBytes(4, 0)}});
    IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
    IEnums::FileType type = IEnums::FileType::DEFAULT;
    Bool valid = false;
    Bool supported = false;
    EXPECT_TRUE(WavAudio::Identify(ConstData(broken.data(), broken.size()), IEnums::ResourceType::DEFAULT, String(),
                                   &kind, &type, &valid, &supported));
    EXPECT_EQ(kind, IEnums::ResourceType::AUDIO);
    EXPECT_EQ(type, IEnums::FileType::WAV);
    EXPECT_TRUE(valid && supported);

    const WavBytes shortSize = Riff({{"fmt ", Fmt(1, 1, 8000, 1, 8)}, {"data", WavBytes(4, 0)}}, -1);
    EXPECT_FALSE(WavAudio::Identify(ConstData(shortSize.data(), shortSize.size()), IEnums::ResourceType::DEFAULT,
                                    String(), nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(WavAudio::Identify(ConstData(broken.data(), broken.size()), IEnums::ResourceType::IMAGE, String(),
                                    nullptr, nullptr, nullptr, nullptr));
}

TEST(WavAudio, FactoryBuildsItAndItsNativeFormReadsBack)
{
    SoxSounds sox;
    const WavBytes file = sox.Tone("tone.wav", 8000, 2, 16, "0.02");
    ASSERT_FALSE(file.empty());
    Resource::Testing::ImporterEngine engine;
    IObjectFactory* native = engine.factory->GetNativeObjectFactory();
    Result result;
    Bool releasable = true;
    IObject* wav =
        native->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("tone"), String("tone.wav"),
                             IEnums::FileCategory::ROOT, ConstData(file.data(), file.size()), releasable, result);
    ASSERT_NE(wav, nullptr) << result.GetErrorsString().Begin();
    EXPECT_EQ(wav->GetClassInfo().GetClassName(), String("Vesk::Resource::WavAudio"));
    EXPECT_FALSE(releasable);

    Data binary;
    ASSERT_TRUE(wav->CreateBinary(binary));
    IObject* back = native->CreateObject(IEnums::ResourceType::AUDIO, nullptr, String("back"), String("back.bin"),
                                         IEnums::FileCategory::ROOT, binary, releasable, result);
    ASSERT_NE(back, nullptr) << result.GetErrorsString().Begin();
    const IAudio* original = dynamic_cast<const IAudio*>(wav);
    const IAudio* copy = dynamic_cast<const IAudio*>(back);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetStreamFormat(0), IEnums::AudioStreamFormat::RAW);
    EXPECT_EQ(copy->GetSampleFormat(0), Format::STEREO_16_BIT);
    EXPECT_EQ(copy->GetSampleRate(0), 8000u);
    EXPECT_EQ(copy->GetNumberOfSamples(0), original->GetNumberOfSamples(0));
    std::unique_ptr<IAudioStream> a(original->CreateAudioStream(0, Format::MONO_8_BIT));
    std::unique_ptr<IAudioStream> b(copy->CreateAudioStream(0, Format::MONO_8_BIT));
    Data left;
    Data right;
    left.Resize(original->GetNumberOfSamples(0));
    right.Resize(original->GetNumberOfSamples(0));
    EXPECT_EQ(a->Decode(left, Format::MONO_8_BIT, 0, ~0u), original->GetNumberOfSamples(0));
    EXPECT_EQ(b->Decode(right, Format::MONO_8_BIT, 0, ~0u), original->GetNumberOfSamples(0));
    EXPECT_EQ(WavBytes(left.GetData(), left.GetData() + left.GetByteSize()),
              WavBytes(right.GetData(), right.GetData() + right.GetByteSize()));
    a.reset();
    b.reset();
    native->DestroyObject(back);
    native->DestroyObject(wav);
}
