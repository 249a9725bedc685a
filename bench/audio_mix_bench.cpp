// Audio speed goal: the OpenAL back end streaming 64 sources costs little more than OpenAL Soft alone mixing the
// same sounds (the floor, OpenAlAlone). All mix one second of stereo sound at 44.1 kHz through OpenAL Soft's loopback
// device in frames of 1024 samples; the engine streams each source's one-second tone in stream buffers as it plays,
// the floor loops the same tones from static OpenAL buffers. OpenAlStreaming is no goal: it streams the tones through
// OpenAL directly in the engine's portions (three queued buffers of 4096 frames a source, refilled with alBufferData
// as they are played), which shows what streaming costs in OpenAL itself. The time to compare is the CPU time per
// second of audio; the counters split it into feed_ms (the engine's frames, or the direct refills) and mix_ms (OpenAL's
// rendering of the frames), per second of audio. Run from a release build: build/release/bench/audio_mix.
#include "engine/audio/tests/al11_world.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Audio;
using namespace Vesk::Audio::Testing;

constexpr int kSources = 64;
constexpr int kFrameLength = 1024;
constexpr int kRate = LoopbackDevice::kRate;

// The calling thread's CPU time spent feeding OpenAL and mixing, in milliseconds per second of audio.
class Split
{
public:
    void Feed(double since) { mFeed += Now() - since; }
    void Mix(double since) { mMix += Now() - since; }
    void Report(benchmark::State& state) const
    {
        const auto seconds = static_cast<double>(state.iterations());
        state.counters["feed_ms"] = mFeed / 1e6 / seconds;
        state.counters["mix_ms"] = mMix / 1e6 / seconds;
    }
    static double Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    }

private:
    double mFeed = 0;
    double mMix = 0;
};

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
    Split split;
    for (auto _ : state)
    {
        for (int mixed = 0; mixed < kRate; mixed += kFrameLength, frame += kFrameLength)
        {
            const double fed = Split::Now();
            world.Frame(static_cast<Double>(frame) / kRate, placed);
            split.Feed(fed);
            const double mixing = Split::Now();
            benchmark::DoNotOptimize(world.device.Render(kFrameLength).data());
            split.Mix(mixing);
        }
    }
    split.Report(state);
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
    Split split;
    for (auto _ : state)
    {
        for (int mixed = 0; mixed < kRate; mixed += kFrameLength)
        {
            const double mixing = Split::Now();
            benchmark::DoNotOptimize(device.Render(kFrameLength).data());
            split.Mix(mixing);
        }
    }
    split.Report(state);
    alDeleteSources(kSources, sources.data());
    alDeleteBuffers(kSources, buffers.data());
}

// What any client that streams through OpenAL pays on top of the floor, with the engine's portions: each source plays
// a queue of three buffers of 4096 frames, and every frame the buffers OpenAL has played are unqueued, filled from
// the next samples of the tone and queued again.
void OpenAlStreaming(benchmark::State& state)
{
    constexpr int kPortion = 4096;
    constexpr int kQueued = 3;
    LoopbackDevice device;
    std::vector<std::shared_ptr<const std::vector<UInt8>>> tones(kSources);
    std::vector<ALuint> buffers(kSources * kQueued);
    std::vector<ALuint> sources(kSources);
    std::vector<int> offsets(kSources, 0);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    alGenSources(kSources, sources.data());
    const auto fill = [&](int i, ALuint buffer)
    {
        const int frames = std::min(kPortion, kRate - offsets[i]);
        alBufferData(buffer, AL_FORMAT_MONO16, tones[i]->data() + 2 * offsets[i], 2 * frames, kRate);
        offsets[i] = (offsets[i] + frames) % kRate;
        alSourceQueueBuffers(sources[i], 1, &buffer);
    };
    for (int i = 0; i < kSources; ++i)
    {
        tones[i] = PcmStream::Sine(kRate, kRate, 220 + 10 * i, 0.01);
        const Matrix at = Around(i);
        alSource3f(sources[i], AL_POSITION, at.Get(0, 3), at.Get(1, 3), at.Get(2, 3));
        for (int b = 0; b < kQueued; ++b)
        {
            fill(i, buffers[i * kQueued + b]);
        }
        alSourcePlay(sources[i]);
    }
    Split split;
    for (auto _ : state)
    {
        for (int mixed = 0; mixed < kRate; mixed += kFrameLength)
        {
            const double fed = Split::Now();
            for (int i = 0; i < kSources; ++i)
            {
                ALint processed = 0;
                alGetSourcei(sources[i], AL_BUFFERS_PROCESSED, &processed);
                for (; processed > 0; --processed)
                {
                    ALuint buffer = 0;
                    alSourceUnqueueBuffers(sources[i], 1, &buffer);
                    fill(i, buffer);
                }
            }
            split.Feed(fed);
            const double mixing = Split::Now();
            benchmark::DoNotOptimize(device.Render(kFrameLength).data());
            split.Mix(mixing);
        }
    }
    split.Report(state);
    alDeleteSources(kSources, sources.data());
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}
} // namespace

BENCHMARK(EngineStreaming)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAlAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAlStreaming)->Unit(benchmark::kMillisecond);
