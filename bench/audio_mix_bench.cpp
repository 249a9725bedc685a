// Audio speed goal: the OpenAL back end streaming 64 sources costs little more than OpenAL Soft alone mixing the
// same sounds (the floor). Both mix one second of stereo sound at 44.1 kHz through OpenAL Soft's loopback device in
// frames of 1024 samples; the engine decodes each source's one-second tone into stream buffers as it plays, the
// floor loops the same tones from static OpenAL buffers. The reported time is the CPU time per second of audio.
// Run from a release build: build/release/bench/audio_mix.
#include "engine/audio/tests/al11_world.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Audio;
using namespace Vesk::Audio::Testing;

constexpr int kSources = 64;
constexpr int kFrameLength = 1024;
constexpr int kRate = LoopbackDevice::kRate;

Matrix Around(int index)
{
    const Float angle = static_cast<Float>(2 * M_PI * index / kSources);
    return Al11World::At(std::cos(angle), 0, std::sin(angle));
}

void EngineStreaming(benchmark::State& state)
{
    Al11World world;
    std::vector<Al11World::Placed> placed;
    for (int i = 0; i < kSources; ++i)
    {
        Al11::Buffer* tone = world.MakeTone(1.0, 220 + 10 * i, 0.01, IEnums::BufferType::STREAM);
        Al11::Playable* playable = world.MakePlayable({tone});
        playable->SetEndlessLoopEnabled(true);
        placed.push_back({playable, Around(i)});
    }
    size_t frame = 0;
    for (auto _ : state)
    {
        for (int mixed = 0; mixed < kRate; mixed += kFrameLength, frame += kFrameLength)
        {
            world.Frame(static_cast<Double>(frame) / kRate, placed);
            benchmark::DoNotOptimize(world.device.Render(kFrameLength).data());
        }
    }
}

void OpenAlAlone(benchmark::State& state)
{
    LoopbackDevice device;
    std::vector<ALuint> buffers(kSources);
    std::vector<ALuint> sources(kSources);
    alGenBuffers(kSources, buffers.data());
    alGenSources(kSources, sources.data());
    for (int i = 0; i < kSources; ++i)
    {
        const auto bytes = PcmStream::Sine(kRate, kRate, 220 + 10 * i, 0.01);
        alBufferData(buffers[i], AL_FORMAT_MONO16, bytes->data(), static_cast<ALsizei>(bytes->size()), kRate);
        const Matrix at = Around(i);
        alSource3f(sources[i], AL_POSITION, at.Get(0, 3), at.Get(1, 3), at.Get(2, 3));
        alSourcei(sources[i], AL_BUFFER, static_cast<ALint>(buffers[i]));
        alSourcei(sources[i], AL_LOOPING, AL_TRUE);
        alSourcePlay(sources[i]);
    }
    for (auto _ : state)
    {
        for (int mixed = 0; mixed < kRate; mixed += kFrameLength)
        {
            benchmark::DoNotOptimize(device.Render(kFrameLength).data());
        }
    }
    alDeleteSources(kSources, sources.data());
    alDeleteBuffers(kSources, buffers.data());
}
} // namespace

BENCHMARK(EngineStreaming)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAlAlone)->Unit(benchmark::kMillisecond);
