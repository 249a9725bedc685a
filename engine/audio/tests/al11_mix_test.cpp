// What the OpenAL back end makes OpenAL Soft play, measured in the loopback device's mix: where a sound is heard,
// how loud, at which pitch, for how many samples, and that streamed and static sounds arrive sample for sample.
// A sine of amplitude A has the mean square A^2 / 2; OpenAL Soft pans a source on the listener's left or right
// wholly into that channel and, at the reference distance, leaves its gain at the source's gain.
#include "engine/audio/tests/al11_world.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Vesk;
using namespace Vesk::Audio;
using namespace Vesk::Audio::Testing;

namespace
{
constexpr int kRate = LoopbackDevice::kRate;

SInt16 SampleAt(const std::vector<UInt8>& bytes, size_t frame)
{
    SInt16 value = 0;
    std::memcpy(&value, bytes.data() + 2 * frame, 2);
    return value;
}

// Frames of the mono mix that differ from the 16-bit samples from a frame of the sound on (OpenAL's float mix of a
// 16-bit sample at unit gain is that sample over 32768).
int CountDifferences(const std::vector<float>& mix, const std::vector<UInt8>& bytes, size_t firstFrame)
{
    int differences = 0;
    for (size_t i = 0; i < mix.size(); ++i)
    {
        const double expected = firstFrame + i < bytes.size() / 2 ? SampleAt(bytes, firstFrame + i) : 0;
        differences += std::fabs(mix[i] * 32768.0 - expected) > 1e-3 ? 1 : 0;
    }
    return differences;
}
} // namespace

TEST(Al11Mix, TwoTonesLeftAndRightFillTheirOwnChannels)
{
    Al11World world;
    Al11::Playable* left = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    Al11::Playable* right = world.MakePlayable({world.MakeTone(1.0, 1102.5, 0.25)});
    world.Frame(0.0, {{left, Al11World::At(-1, 0, 0)}, {right, Al11World::At(1, 0, 0)}});
    const std::vector<float> mix = world.device.Render(kRate);
    struct Case
    {
        const char* what;
        int channel;
        double low;
        double high;
    };
    const Case cases[] = {{"left channel: the 441 Hz tone alone", 0, 0.5, 0.0},
                          {"right channel: the 1102.5 Hz tone alone", 1, 0.0, 0.25}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 EXPECT_NEAR(ToneAmplitude(mix, 2, c.channel, 0, kRate, 441, kRate), c.low, 0.005);
                                 EXPECT_NEAR(ToneAmplitude(mix, 2, c.channel, 0, kRate, 1102.5, kRate), c.high, 0.005);
                                 EXPECT_NEAR(ChannelEnergy(mix, 2, c.channel, 0, kRate),
                                             (c.low * c.low + c.high * c.high) / 2, 0.001);
                             });
}

TEST(Al11Mix, VolumesScaleTheAmplitude)
{
    struct Case
    {
        const char* what;
        Float playableVolume;
        Float listenerVolume;
        double amplitude;
    };
    const Case cases[] = {{"unit gains", 1.0f, 1.0f, 0.5},
                          {"playable at half", 0.5f, 1.0f, 0.25},
                          {"listener at a quarter", 1.0f, 0.25f, 0.125},
                          {"both", 0.5f, 0.5f, 0.125}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Al11World world(false, ALC_MONO_SOFT);
                                 Al11::Playable* playable = world.MakePlayable({world.MakeTone(0.2, 441, 0.5)});
                                 playable->SetVolume(c.playableVolume);
                                 world.listener->SetVolume(c.listenerVolume);
                                 world.Frame(0.0, playable);
                                 EXPECT_NEAR(ToneAmplitude(world.device.Render(4410), 1, 0, 0, 4410, 441, kRate),
                                             c.amplitude, 0.002);
                             });
}

TEST(Al11Mix, ABufferAtHalfTheRateKeepsItsPitchAndLastsTwiceTheFrames)
{
    Al11World world(false, ALC_MONO_SOFT);
    Al11::Playable* playable = world.MakePlayable({world.MakeTone(0.5, 441, 0.5, IEnums::BufferType::STATIC, 22050)});
    world.Frame(0.0, playable);
    const std::vector<float> mix = world.device.Render(kRate);
    EXPECT_NEAR(ToneAmplitude(mix, 1, 0, 0, kRate / 2, 441, kRate), 0.5, 0.01);
    EXPECT_LT(ToneAmplitude(mix, 1, 0, 0, kRate / 2, 882, kRate), 0.01);
    EXPECT_LT(ChannelEnergy(mix, 1, 0, kRate / 2 + 64, kRate / 2 - 64), 1e-9) << "silent after its half second";
}

TEST(Al11Mix, StaticAndStreamedSoundsPlayTheirSamplesFromTheSubmittedTime)
{
    const auto bytes = PcmStream::Sine(kRate / 2, kRate, 441, 0.7);
    struct Case
    {
        const char* what;
        IEnums::BufferType type;
        Double start;
    };
    const Case cases[] = {{"static from the start", IEnums::BufferType::STATIC, 0.0},
                          {"static from 0.1 s", IEnums::BufferType::STATIC, 0.1},
                          {"streamed from the start", IEnums::BufferType::STREAM, 0.0},
                          {"streamed from 0.1 s", IEnums::BufferType::STREAM, 0.1}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Al11World world(false, ALC_MONO_SOFT);
                                 Al11::Playable* playable = world.MakePlayable(
                                     {world.MakeBuffer(bytes, IEnums::SampleFormat::MONO_16_BIT, kRate, c.type)});
                                 // Frames of 2048 samples, each submitted at the time its first sample plays, to past
                                 // the sound's end.
                                 size_t frame = static_cast<size_t>(c.start * kRate);
                                 const size_t first = frame;
                                 int differences = 0;
                                 for (int step = 0; step < 14; ++step, frame += 2048)
                                 {
                                     world.Frame(static_cast<Double>(frame) / kRate, playable);
                                     differences += CountDifferences(world.device.Render(2048), *bytes, frame);
                                 }
                                 EXPECT_EQ(differences, 0) << "from frame " << first << ", silent past the end";
                             });
}

TEST(Al11Mix, ATimeThatDoesNotMoveOnRestartsAtItsSample)
{
    Al11World world(false, ALC_MONO_SOFT);
    const auto bytes = PcmStream::Sine(kRate / 2, kRate, 441, 0.7);
    Al11::Playable* playable = world.MakePlayable(
        {world.MakeBuffer(bytes, IEnums::SampleFormat::MONO_16_BIT, kRate, IEnums::BufferType::STATIC)});
    world.Frame(0.1, playable);
    EXPECT_EQ(CountDifferences(world.device.Render(2048), *bytes, 4410), 0);
    world.Frame(0.1, playable);
    EXPECT_EQ(CountDifferences(world.device.Render(2048), *bytes, 4410), 0) << "the same time again";
    world.Frame(0.05, playable);
    EXPECT_EQ(CountDifferences(world.device.Render(2048), *bytes, 2205), 0) << "a time back";
}

TEST(Al11Mix, LoopingRepeatsTheSoundWithoutAGap)
{
    Al11World world(false, ALC_MONO_SOFT);
    const auto bytes = PcmStream::Sine(4410, kRate, 441, 0.5);
    Al11::Playable* playable = world.MakePlayable(
        {world.MakeBuffer(bytes, IEnums::SampleFormat::MONO_16_BIT, kRate, IEnums::BufferType::STATIC)});
    playable->SetEndlessLoopEnabled(true);
    int differences = 0;
    for (size_t frame = 0; frame < 5 * 4410; frame += 1470)
    {
        world.Frame(static_cast<Double>(frame) / kRate, playable);
        const std::vector<float> mix = world.device.Render(1470);
        for (size_t i = 0; i < mix.size(); ++i)
        {
            differences += std::fabs(mix[i] * 32768.0 - SampleAt(*bytes, (frame + i) % 4410)) > 1e-3 ? 1 : 0;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Al11Mix, StoppingAndPausingSilenceTheNextSamples)
{
    Al11World world(false, ALC_MONO_SOFT);
    Al11::Playable* playable = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    world.Frame(0.0, playable);
    EXPECT_NEAR(ChannelEnergy(world.device.Render(2205), 1, 0, 0, 2205), 0.125, 0.002);
    world.Frame(0.05, {});
    world.Frame(0.05, {});
    EXPECT_EQ(ChannelEnergy(world.device.Render(2205), 1, 0, 0, 2205), 0.0) << "stopped when no longer submitted";

    world.Frame(0.1, playable);
    EXPECT_NEAR(ChannelEnergy(world.device.Render(2205), 1, 0, 0, 2205), 0.125, 0.002);
    world.renderer.Suspend();
    EXPECT_EQ(ChannelEnergy(world.device.Render(2205), 1, 0, 0, 2205), 0.0) << "suspended";
    world.Frame(0.2, playable);
    EXPECT_NEAR(ChannelEnergy(world.device.Render(2205), 1, 0, 0, 2205), 0.125, 0.002) << "resumed";
}

// Frames that change nothing leave the source and the listener as they are; a later change of the source's place
// or volume, the listener's volume or its turn is heard in the next frame's mix.
TEST(Al11Mix, ChangesAfterUnchangedFramesAreHeard)
{
    struct Step
    {
        const char* what;
        Float x;              // of the source, the listener at the origin facing -z
        Float volume;         // of the playable
        Float listenerVolume; //
        Float turn;           // cosine of the listener's turn about its up axis
        double left;          // amplitudes heard
        double right;
    };
    const Step steps[] = {{"on the left", -1.0f, 1.0f, 1.0f, 1.0f, 0.5, 0.0},
                          {"unchanged", -1.0f, 1.0f, 1.0f, 1.0f, 0.5, 0.0},
                          {"moved to the right", 1.0f, 1.0f, 1.0f, 1.0f, 0.0, 0.5},
                          {"unchanged again", 1.0f, 1.0f, 1.0f, 1.0f, 0.0, 0.5},
                          {"playable at half", 1.0f, 0.5f, 1.0f, 1.0f, 0.0, 0.25},
                          {"listener at half", 1.0f, 0.5f, 0.5f, 1.0f, 0.0, 0.125},
                          {"listener turned", 1.0f, 0.5f, 0.5f, -1.0f, 0.125, 0.0}};
    Al11World world;
    Al11::Playable* playable = world.MakePlayable({world.MakeTone(1.0, 441, 0.5)});
    size_t frame = 0;
    TestSupport::ForEachCase(
        steps,
        [&](const Step& s)
        {
            playable->SetVolume(s.volume);
            world.listener->SetVolume(s.listenerVolume);
            Matrix turn;
            turn.Set(0, 0, s.turn);
            turn.Set(2, 2, s.turn);
            world.listener->SetTransform(turn);
            world.Frame(static_cast<Double>(frame) / kRate, {{playable, Al11World::At(s.x, 0, 0)}});
            const std::vector<float> mix = world.device.Render(4410);
            frame += 4410;
            // The second half, after OpenAL's fade to the new gains.
            EXPECT_NEAR(ToneAmplitude(mix, 2, 0, 2205, 2205, 441, kRate), s.left, 0.005);
            EXPECT_NEAR(ToneAmplitude(mix, 2, 1, 2205, 2205, 441, kRate), s.right, 0.005);
        });
}

TEST(Al11Mix, AStreamedSoundGoesOnAfterLongerGapsBetweenFrames)
{
    // Between two frames the device plays part of the queue (two of its three stream buffers: both come back at
    // once) or all of it (the source ran dry and stopped); the next frame queues the samples after the last queued
    // ones and the source plays them.
    const auto bytes = PcmStream::Sine(kRate, kRate, 441, 0.7);
    struct Case
    {
        const char* what;
        size_t gap;
        size_t resumesAt;
    };
    const Case cases[] = {{"two portions played", 2 * 4096 + 100, 2 * 4096 + 100},
                          {"the whole queue played", 3 * 4096, 3 * 4096},
                          {"the queue played and silence after it", 3 * 4096 + 5000, 3 * 4096}};
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            Al11World world(false, ALC_MONO_SOFT);
            Al11::Playable* playable = world.MakePlayable(
                {world.MakeBuffer(bytes, IEnums::SampleFormat::MONO_16_BIT, kRate, IEnums::BufferType::STREAM)});
            world.Frame(0.0, playable);
            std::vector<float> mix = world.device.Render(static_cast<int>(c.gap));
            const size_t queued = std::min<size_t>(c.gap, 3 * 4096);
            EXPECT_EQ(ChannelEnergy(mix, 1, 0, static_cast<int>(queued), static_cast<int>(c.gap - queued)), 0.0)
                << "silent after the queue";
            mix.resize(queued);
            EXPECT_EQ(CountDifferences(mix, *bytes, 0), 0);
            size_t played = c.resumesAt;
            for (int step = 0; step < 8; ++step, played += 1024)
            {
                world.Frame(static_cast<Double>(c.gap + step * 1024) / kRate, playable);
                EXPECT_EQ(CountDifferences(world.device.Render(1024), *bytes, played), 0) << "frame " << step;
            }
            EXPECT_TRUE(playable->IsPlaying());
        });
}

TEST(Al11Mix, AStreamedSoundPlaysWholeAtEveryFrameLength)
{
    // Frames shorter and longer than a stream buffer, up to the longest that three buffers cover whatever part of
    // the first one has played: the source never runs dry and every sample arrives.
    const auto bytes = PcmStream::Sine(2 * kRate, kRate, 441, 0.7);
    struct Case
    {
        const char* what;
        size_t length;
    };
    const Case cases[] = {{"256", 256},   {"1000", 1000}, {"2048", 2048}, {"4095", 4095},
                          {"4097", 4097}, {"6000", 6000}, {"8000", 8000}};
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            Al11World world(false, ALC_MONO_SOFT);
            Al11::Playable* playable = world.MakePlayable(
                {world.MakeBuffer(bytes, IEnums::SampleFormat::MONO_16_BIT, kRate, IEnums::BufferType::STREAM)});
            int differences = 0;
            for (size_t frame = 0; frame + c.length <= 3 * kRate / 2; frame += c.length)
            {
                world.Frame(static_cast<Double>(frame) / kRate, playable);
                differences += CountDifferences(world.device.Render(static_cast<int>(c.length)), *bytes, frame);
            }
            EXPECT_EQ(differences, 0);
        });
}
