// Reads arbitrary bytes as a WAV sound; a sound that is accepted is read whole through a stream in every sample
// format, written in native form and read back from it. Seeds: tones made with sox (mono8, stereo16) and mono8
// re-assembled with an odd-sized LIST chunk before its data (list_odd).
#include "engine/importers/wav_audio.h"
#include "engine/resource/i_audio_stream.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
void ReadEverything(const IAudio& audio)
{
    const IEnums::SampleFormat formats[] = {IEnums::SampleFormat::MONO_8_BIT, IEnums::SampleFormat::MONO_16_BIT,
                                            IEnums::SampleFormat::STEREO_8_BIT, IEnums::SampleFormat::STEREO_16_BIT};
    std::unique_ptr<IAudioStream> stream(audio.CreateAudioStream(0));
    if (stream == nullptr)
    {
        __builtin_trap();
    }
    Data out;
    out.Resize(4096);
    for (IEnums::SampleFormat format : formats)
    {
        for (UInt32 first = 0; first < audio.GetNumberOfSamples(0); first += 1024)
        {
            stream->Decode(out, format, first, 1024);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::unique_ptr<IObject> sound = Fuzzing::CreateResource<WavAudio>(
        ConstData(bytes, size), "s", "s.wav", IEnums::ResourceType::DEFAULT, IEnums::FileCategory::DEFAULT);
    if (sound == nullptr)
    {
        return 0;
    }
    ReadEverything(*dynamic_cast<const IAudio*>(sound.get()));
    Data native;
    if (!sound->CreateBinary(native))
    {
        __builtin_trap();
    }
    const std::unique_ptr<IObject> back = Fuzzing::CreateResource<NativeAudio>(
        native, "s", "s", IEnums::ResourceType::DEFAULT, IEnums::FileCategory::DEFAULT);
    if (back == nullptr)
    {
        __builtin_trap();
    }
    ReadEverything(*dynamic_cast<const IAudio*>(back.get()));
    return 0;
}
