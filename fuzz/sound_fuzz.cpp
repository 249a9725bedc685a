// Reads arbitrary bytes as an Ogg Vorbis sound and as a native sound file. A sound that is accepted is read through
// its streams (on in pieces, back to the start, jumping ahead, and acquired whole); an Ogg sound is also written in
// native form and read back from it, so that packet lists reach the Vorbis stream both from the importer and from
// outside bytes. Seeds: a tone made with sox (tone.ogg) and a hand-made raw sound file (raw.snds).
#include "engine/base/standard_error_output.h"
#include "engine/importers/ogg_audio.h"
#include "engine/resource/i_audio_stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
void ReadStreams(const IObject* object)
{
    const IAudio* audio = dynamic_cast<const IAudio*>(object);
    if (audio == nullptr)
    {
        return;
    }
    std::unique_ptr<IAudioStream> stream(audio->CreateAudioStream(0, IEnums::SampleFormat::STEREO_8_BIT));
    if (stream == nullptr)
    {
        return;
    }
    const UInt32 frames = audio->GetNumberOfSamples(0);
    Data out;
    out.Resize(8192);
    for (UInt32 first = 0; first < frames && first < (1u << 16);)
    {
        const UInt32 got = stream->Decode(out, IEnums::SampleFormat::MONO_16_BIT, first, 2048);
        first += got != 0 ? got : 2048;
    }
    stream->Decode(out, IEnums::SampleFormat::STEREO_16_BIT, 0, 1024);
    stream->Decode(out, IEnums::SampleFormat::MONO_8_BIT, frames / 2, 1024);
    if (stream->AcquireData())
    {
        stream->Decode(out, IEnums::SampleFormat::STEREO_8_BIT, 0, 1024);
        stream->ReleaseData();
    }
}

std::unique_ptr<IObject> Create(ObjectCreateFunction create, const ConstData& data)
{
    Result result;
    Bool releaseData = true;
    return std::unique_ptr<IObject>(create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr, String("s"),
                                           String("s"), IEnums::FileCategory::DEFAULT, data, releaseData, result));
}
} // namespace

// Bad input is what the target feeds on: the engine's error line for each would fill the run's output.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Vesk::System::SetStandardErrorOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const ConstData data(bytes, size);
    const std::unique_ptr<IObject> ogg = Create(&OggAudio::Create, data);
    ReadStreams(ogg.get());
    if (ogg != nullptr)
    {
        Data native;
        if (!ogg->CreateBinary(native))
        {
            __builtin_trap();
        }
        const std::unique_ptr<IObject> back = Create(&NativeAudio::Create, native);
        if (back == nullptr)
        {
            __builtin_trap();
        }
        ReadStreams(back.get());
    }
    ReadStreams(Create(&NativeAudio::Create, data).get());
    return 0;
}
