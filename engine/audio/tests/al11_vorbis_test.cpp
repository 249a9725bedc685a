// A streamed Ogg Vorbis sound, read by the importer and decoded by its resource stream, comes out of OpenAL Soft's
// mix at unit gain as the samples libvorbisfile decodes from the same file, taken to the 16 bits the stream hands
// OpenAL (the resource module's closed form trunc(x * 32767 + 0.5)) and back by OpenAL's v / 32768.
#include "engine/audio/tests/al11_world.h"
#include "engine/importers/ogg_audio.h"
#include "engine/importers/tests/sox_sounds.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Audio;
using namespace Vesk::Audio::Testing;

namespace
{
float Through16Bits(float x)
{
    const double sample = std::clamp(std::trunc(static_cast<double>(x) * 32767.0 + 0.5), -32768.0, 32767.0);
    return static_cast<float>(sample / 32768.0);
}

// The first channel of the file as libvorbisfile decodes it.
std::vector<float> DecodeWithVorbisfile(const std::string& path)
{
    std::vector<float> samples;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
    {
        return samples;
    }
    float** pcm = nullptr;
    int section = 0;
    for (long frames = ov_read_float(&file, &pcm, 4096, &section); frames > 0;
         frames = ov_read_float(&file, &pcm, 4096, &section))
    {
        samples.insert(samples.end(), pcm[0], pcm[0] + frames);
    }
    ov_clear(&file);
    return samples;
}
} // namespace

TEST(Al11Vorbis, AStreamedOggVorbisSoundMixesToVorbisfilesSamples)
{
    Resource::Testing::SoxSounds sox;
    const std::vector<UInt8> file = sox.Tone("tone.ogg", LoopbackDevice::kRate, 1, 0, "0.6");
    ASSERT_FALSE(file.empty()) << "sox made no Ogg Vorbis file";
    const std::vector<float> reference = DecodeWithVorbisfile(sox.Path("tone.ogg"));
    ASSERT_FALSE(reference.empty());

    Bool releaseData = false;
    Result result;
    std::unique_ptr<Resource::IObject> object(Resource::OggAudio::Create(
        nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr, String("tone"), String("tone.ogg"),
        IEnums::FileCategory::ROOT, ConstData(file.data(), file.size()), releaseData, result));
    auto* audio = dynamic_cast<Resource::OggAudio*>(object.get());
    ASSERT_NE(audio, nullptr);
    std::unique_ptr<IAudioStream> stream(audio->CreateAudioStream(0, IEnums::SampleFormat::MONO_16_BIT));
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(stream->GetNumberOfSamples(), reference.size());

    Al11World world(false, ALC_MONO_SOFT);
    auto* buffer = world.Create<Al11::Buffer>("Buffer");
    buffer->SetBufferType(IEnums::BufferType::STREAM);
    buffer->SetSampleFormat(IEnums::SampleFormat::MONO_16_BIT);
    buffer->SetSampleRate(audio->GetSampleRate(0));
    buffer->SetNumberOfSamples(audio->GetNumberOfSamples(0));
    buffer->SetStream(stream.get());
    ASSERT_TRUE(buffer->Init());
    Al11::Playable* playable = world.MakePlayable({buffer});

    std::vector<float> mix;
    for (size_t frame = 0; frame < reference.size() + 4096; frame += 2048)
    {
        world.Frame(static_cast<Double>(frame) / LoopbackDevice::kRate, playable);
        const std::vector<float> part = world.device.Render(2048);
        mix.insert(mix.end(), part.begin(), part.end());
    }
    size_t differences = 0;
    for (size_t i = 0; i < mix.size(); ++i)
    {
        const float expected = i < reference.size() ? Through16Bits(reference[i]) : 0.0f;
        differences += std::fabs(mix[i] - expected) > 1e-6f ? 1 : 0;
    }
    EXPECT_EQ(differences, 0u) << "of " << mix.size() << " samples";
}
