// OpenAL buffers, stream buffers and their pool, and how a playable queues them on its source.
#include "engine/audio/al11_stream_buffer.h"
#include "engine/audio/al11_stream_buffer_pool.h"
#include "engine/audio/tests/al11_world.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Vesk;
using namespace Vesk::Audio;
using namespace Vesk::Audio::Testing;

namespace
{
using Type = IEnums::BufferType;
using Format = IEnums::SampleFormat;

std::shared_ptr<const std::vector<UInt8>> Silence(size_t bytes)
{
    return std::make_shared<const std::vector<UInt8>>(bytes, UInt8(0));
}

ALint SourceValue(const Al11::Playable* playable, ALenum parameter)
{
    ALint value = -1;
    alGetSourcei(playable->GetSource(), parameter, &value);
    return value;
}
} // namespace

TEST(Al11Buffer, DefaultTypeChoosesByTheStreamSize)
{
    Al11World world;
    struct Case
    {
        const char* what;
        Type type;
        size_t bytes;
        Type chosen;
        Bool named;
    };
    const Case cases[] = {{"default at the limit", Type::DEFAULT, 131072, Type::STATIC, true},
                          {"default one byte above", Type::DEFAULT, 131073, Type::STREAM, false},
                          {"static stays static", Type::STATIC, 262144, Type::STATIC, true},
                          {"stream makes no name", Type::STREAM, 1000, Type::STREAM, false}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Al11::Buffer* buffer =
                                     world.MakeBuffer(Silence(c.bytes), Format::MONO_8_BIT, 8000, c.type);
                                 EXPECT_EQ(buffer->GetBufferType(), c.chosen);
                                 EXPECT_EQ(buffer->GetBufferId() != 0, c.named);
                                 EXPECT_EQ(alIsBuffer(buffer->GetBufferId()), AL_TRUE)
                                     << "a real name, or OpenAL's null buffer";
                             });
}

TEST(Al11Buffer, ABufferWithoutSamplesIsRefusedBeforeItIsInitialised)
{
    Al11World world;
    auto* buffer = world.Create<Al11::Buffer>("Buffer");
    buffer->SetSampleRate(44100);
    EXPECT_FALSE(buffer->Init());
    EXPECT_FALSE(buffer->IsInitialized()) << "nothing would ever de-initialise it";
    EXPECT_EQ(buffer->GetDuration(), 0.0);
    buffer->SetSampleRate(0);
    buffer->SetNumberOfSamples(10);
    EXPECT_EQ(buffer->GetDuration(), 0.0) << "no rate: no time, never infinity";
}

TEST(Al11Buffer, IsSetUpAgainUnderANewContext)
{
    Al11World world;
    Al11::Buffer* buffer = world.MakeBuffer(Silence(2000), Format::MONO_16_BIT, 8000, Type::STATIC);
    const ALuint first = buffer->GetBufferId();
    EXPECT_EQ(buffer->GetBufferId(), first);
    int other = 0;
    world.device.SetContextValue(&other);
    const ALuint second = buffer->GetBufferId();
    EXPECT_NE(second, first);
    ALint size = 0;
    alGetBufferi(second, AL_SIZE, &size);
    EXPECT_EQ(size, 2000) << "uploaded again";
    EXPECT_EQ(alIsBuffer(first), AL_TRUE) << "a name of the old context is not deleted";
}

TEST(Al11StreamBufferPool, HandsOutReleasedBuffersOnlyAfterRecycling)
{
    Al11World world;
    Al11::StreamBufferPool pool(&world.renderer, 4096);
    Al11::StreamBuffer* a = pool.GetStreamBuffer(Format::MONO_16_BIT, 44100);
    Al11::StreamBuffer* b = pool.GetStreamBuffer(Format::MONO_16_BIT, 44100);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetNumberOfSamples(), 4096u);
    EXPECT_TRUE(a->Acquire());
    EXPECT_FALSE(a->Acquire());
    EXPECT_TRUE(a->Release());
    EXPECT_FALSE(a->Release());

    pool.ReleaseStreamBuffer(a);
    pool.ReleaseStreamBuffer(b);
    Al11::StreamBuffer* c = pool.GetStreamBuffer(Format::MONO_16_BIT, 22050);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    pool.RecycleStreamBuffers();
    EXPECT_EQ(pool.GetStreamBuffer(Format::MONO_16_BIT, 22050), b) << "the most recently recycled first";
    EXPECT_EQ(b->GetSampleRate(), 22050u);
    Al11::StreamBuffer* stereo = pool.GetStreamBuffer(Format::STEREO_16_BIT, 22050);
    EXPECT_NE(stereo, a) << "per format";
    EXPECT_EQ(pool.GetStreamBuffer(static_cast<Format>(5), 22050), nullptr) << "a format outside the enumeration";
    EXPECT_EQ(pool.GetNumberOfStreamBuffersCreated(), 4u);
    pool.ReleaseStreamBuffer(b);
    pool.ReleaseStreamBuffer(c);
    pool.ReleaseStreamBuffer(stereo);
}

TEST(Al11StreamBuffer, FillsFromTheStreamAndEmptiesPastItsEnd)
{
    Al11World world;
    PcmStream stream(Silence(10000), Format::MONO_16_BIT, 8000, Format::MONO_16_BIT);
    Al11::StreamBuffer buffer(&world.renderer, Format::MONO_16_BIT, 4096);
    ASSERT_TRUE(buffer.Create());
    EXPECT_EQ(buffer.Fill(stream, 0), 4096u);
    EXPECT_EQ(buffer.Fill(stream, 4096), 904u);
    EXPECT_EQ(buffer.Fill(stream, 6000), 0u);
    ALint size = -1;
    alGetBufferi(buffer.GetBufferId(), AL_SIZE, &size);
    EXPECT_EQ(size, 0) << "an empty upload";
    EXPECT_TRUE(buffer.Destroy());
}

TEST(Al11Playable, StartsInTheBufferThatHoldsTheTime)
{
    struct Case
    {
        const char* what;
        Double time;
        Bool loop;
        ALint queued;
        ALint offset;
        Bool playing;
    };
    // Two static buffers of one second at 8 kHz.
    const Case cases[] = {{"inside the second buffer", 1.5, false, 1, 4000, true},
                          {"past the end", 2.5, false, 0, 0, false},
                          {"past the end, looping", 2.5, true, 2, 4000, true}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Al11World world;
                                 Al11::Buffer* first =
                                     world.MakeBuffer(Silence(8000), Format::MONO_8_BIT, 8000, Type::STATIC);
                                 Al11::Buffer* second =
                                     world.MakeBuffer(Silence(8000), Format::MONO_8_BIT, 8000, Type::STATIC);
                                 auto* playable = world.Create<Al11::Playable>("Playable");
                                 playable->AddBuffer(first);
                                 playable->AddBuffer(second);
                                 playable->SetEndlessLoopEnabled(c.loop);
                                 ASSERT_TRUE(playable->Init());
                                 world.Frame(c.time, playable);
                                 EXPECT_EQ(playable->IsPlaying(), c.playing);
                                 if (c.playing)
                                 {
                                     EXPECT_EQ(SourceValue(playable, AL_BUFFERS_QUEUED), c.queued);
                                     EXPECT_EQ(SourceValue(playable, AL_SAMPLE_OFFSET), c.offset);
                                     EXPECT_EQ(SourceValue(playable, AL_SOURCE_STATE), AL_PLAYING);
                                 }
                             });
}

TEST(Al11Playable, KeepsItsStreamBuffersInFlight)
{
    Al11World world;
    Al11::Buffer* buffer = world.MakeBuffer(Silence(2 * 44100), Format::MONO_16_BIT, 44100, Type::STREAM);
    auto* playable = world.Create<Al11::Playable>("Playable");
    EXPECT_FALSE(playable->SetNumberOfStreamBuffers(0));
    EXPECT_FALSE(playable->SetNumberOfStreamBuffers(65));
    EXPECT_EQ(playable->GetNumberOfStreamBuffers(), 3u);
    playable->AddBuffer(buffer);
    ASSERT_TRUE(playable->Init());
    world.Frame(0.0, playable);
    EXPECT_EQ(SourceValue(playable, AL_BUFFERS_QUEUED), 3);
    world.device.Render(4096 + 100);
    world.Frame(0.1, playable);
    EXPECT_EQ(SourceValue(playable, AL_BUFFERS_QUEUED), 3) << "the played one came back and was queued again";
    EXPECT_EQ(SourceValue(playable, AL_SAMPLE_OFFSET), 100);
}

TEST(Al11Playable, APlayingSourceTakesANewNumberOfStreamBuffers)
{
    struct Case
    {
        const char* what;
        UInt32 count;
        ALint queuedNext;
        ALint queuedLater;
    };
    // More buffers are queued at the next frame; a smaller number takes effect when the source gives its buffers back.
    const Case cases[] = {{"five", 5, 5, 5}, {"three", 3, 3, 3}, {"two", 2, 3, 3}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Al11World world;
                                 Al11::Playable* playable = world.MakePlayable(
                                     {world.MakeBuffer(Silence(2 * 44100), Format::MONO_16_BIT, 44100, Type::STREAM)});
                                 world.Frame(0.0, playable);
                                 ASSERT_EQ(SourceValue(playable, AL_BUFFERS_QUEUED), 3);
                                 playable->SetNumberOfStreamBuffers(c.count);
                                 world.device.Render(100);
                                 world.Frame(0.01, playable);
                                 EXPECT_EQ(SourceValue(playable, AL_BUFFERS_QUEUED), c.queuedNext);
                                 world.device.Render(4096);
                                 world.Frame(0.1, playable);
                                 EXPECT_EQ(SourceValue(playable, AL_BUFFERS_QUEUED), c.queuedLater);
                                 EXPECT_EQ(SourceValue(playable, AL_SOURCE_STATE), AL_PLAYING);
                             });
}

TEST(Al11Playable, WrapsATimeAsFmodDoes)
{
    // Times whose quotient the division rounds (a third, a tenth), exact multiples, the last value below one,
    // negative, huge and not finite times.
    const Double durations[] = {1.0, 0.1, 1.0 / 3.0, 2.5, 44099.0 / 44100.0};
    const Double times[] = {0.0,
                            0.05,
                            0.1,
                            0.3,
                            1.0 / 3.0,
                            0.9999999999999999,
                            1.0,
                            2.0,
                            2.5,
                            7.5,
                            10.0,
                            1e6 + 0.3,
                            123456.789,
                            1e17,
                            -0.25,
                            -3.0,
                            -1e-300,
                            5e-324,
                            std::numeric_limits<Double>::infinity(),
                            std::nan("")};
    for (const Double duration : durations)
    {
        for (const Double time : times)
        {
            const Double expected = std::fmod(time, duration);
            const Double wrapped = Al11::Playable::WrapTime(time, duration);
            if (std::isnan(expected))
            {
                EXPECT_TRUE(std::isnan(wrapped)) << time << " over " << duration;
            }
            else
            {
                EXPECT_EQ(wrapped, expected) << time << " over " << duration;
                EXPECT_EQ(std::signbit(wrapped), std::signbit(expected)) << time << " over " << duration;
            }
        }
    }
}

TEST(Al11Playable, StreamsAStaticBufferOfAnotherRate)
{
    Al11World world;
    Al11::Buffer* first = world.MakeBuffer(Silence(8000), Format::MONO_8_BIT, 8000, Type::STATIC);
    Al11::Buffer* other = world.MakeBuffer(Silence(16000), Format::MONO_8_BIT, 16000, Type::STATIC);
    Al11::Playable* playable = world.MakePlayable({first, other});
    world.Frame(1.0, playable);
    ALint queued = 0;
    alGetSourcei(playable->GetSource(), AL_BUFFERS_QUEUED, &queued);
    EXPECT_EQ(queued, 3) << "through the three stream buffers, not its own name";
}

TEST(Al11Listener, HandsItsModelAndOrientationToOpenAl)
{
    Al11World world;
    EXPECT_TRUE(world.listener->IsSupported());
    struct Case
    {
        const char* what;
        IEnums::DistanceModel model;
        ALint expected;
    };
    const Case cases[] = {{"inverse", IEnums::DistanceModel::INVERSE, AL_INVERSE_DISTANCE},
                          {"inverse clamped", IEnums::DistanceModel::INVERSE_CLAMPED, AL_INVERSE_DISTANCE_CLAMPED},
                          {"linear", IEnums::DistanceModel::LINEAR, AL_LINEAR_DISTANCE},
                          {"linear clamped", IEnums::DistanceModel::LINEAR_CLAMPED, AL_LINEAR_DISTANCE_CLAMPED},
                          {"exponent", IEnums::DistanceModel::EXPONENT, AL_EXPONENT_DISTANCE},
                          {"exponent clamped", IEnums::DistanceModel::EXPONENT_CLAMPED, AL_EXPONENT_DISTANCE_CLAMPED}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 world.listener->SetDistanceModel(c.model);
                                 ASSERT_TRUE(world.listener->Activate());
                                 EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), c.expected);
                             });
    world.listener->SetVolume(0.5f);
    world.listener->SetTransform(Al11World::At(1, 2, 3));
    world.listener->Activate();
    ALfloat gain = 0;
    ALfloat position[3] = {};
    alGetListenerf(AL_GAIN, &gain);
    alGetListenerfv(AL_POSITION, position);
    EXPECT_EQ(gain, 0.5f);
    EXPECT_EQ(position[0], 1.0f);
    EXPECT_EQ(position[2], 3.0f);
}

// The listener's turn reaches OpenAL: facing along -z a source at +x is heard on the right; turned by 180 degrees
// about its up axis, the same source is heard on the left.
TEST(Al11Listener, ATurnedListenerHearsASourceOnTheOtherSide)
{
    struct Case
    {
        const char* what;
        Float cosine; // of the turn about y
        int louder;   // channel: 0 left, 1 right
    };
    const Case cases[] = {{"facing -z: on the right", 1.0f, 1}, {"turned 180 degrees: on the left", -1.0f, 0}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Al11World world;
                                 Matrix turn;
                                 turn.Set(0, 0, c.cosine);
                                 turn.Set(2, 2, c.cosine);
                                 world.listener->SetTransform(turn);
                                 Al11::Playable* playable = world.MakePlayable({world.MakeTone(0.2, 441, 0.5)});
                                 world.Frame(0.0, {{playable, Al11World::At(1, 0, 0)}});
                                 const std::vector<float> mix = world.device.Render(4410);
                                 const double louder = ChannelEnergy(mix, 2, c.louder, 0, 4410);
                                 const double other = ChannelEnergy(mix, 2, 1 - c.louder, 0, 4410);
                                 EXPECT_GT(louder, 0.01);
                                 EXPECT_LT(other, louder / 10) << louder;
                             });
}
