// Audio sources and sequences in graphs, heard through the OpenAL back end on OpenAL Soft's loopback device while a
// timeline in unit 0 runs on virtual time (ticks of 0.1 s). A sine of amplitude A at the listener's side and the
// sequence's reference distance is mixed into that channel alone at amplitude A times the sequence's volume.
#include "engine/audio/graph/audio_sequence.h"
#include "engine/audio/graph/audio_source.h"
#include "engine/audio/graph/listener.h"
#include "engine/audio/graph/tests/audio_graph_world.h"
#include "engine/audio/i_buffer.h"
#include "engine/audio/i_playable.h"
#include "engine/audio/object.h"
#include "engine/audio/renderer.h"
#include "engine/base/event.h"
#include "engine/resource/i_audio_stream.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace Vesk::Graph::Testing
{
namespace
{
constexpr double kLow = 441.0;
constexpr double kHigh = 1102.5;
// Amplitudes are measured on whole windows away from the joins, where a buffer starts or ends.
constexpr double kAmplitudeTolerance = 0.01;
constexpr double kSilence = 1e-9;

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
    {
        joined += text + "\n";
    }
    return joined;
}

class AudioSequenceSceneTest : public ::testing::Test
{
protected:
    AudioSequenceSceneTest()
    {
        EXPECT_TRUE(mWorld.mBound);
        // Two 0.4 s tones in a package of their own, for the scenes that the tests describe in code.
        EXPECT_EQ(mWorld.LoadPackage("sounds", {{"package.xml", R"(<Package id="sounds">
  <Resource id="low" fileName="low.wav"/>
  <Resource id="high" fileName="high.wav"/>
</Package>)"},
                                                {"low.wav", ToneWave(0.4, kLow, 0.5)},
                                                {"high.wav", ToneWave(0.4, kHigh, 0.5)}}),
                  "");
    }

    // A scene of a view, the two sources and a listener at the origin over the sequence; the sequence's attributes
    // come from the test.
    Bool BuildSequence(DescribedScene& scene, std::vector<const Char*> sequence)
    {
        sequence.insert(sequence.begin(), {"id", "sequence"});
        return scene.Build(
            Describe("Node", {"id", "world"}, Describe("View", {"id", "view"}),
                     Describe("AudioSource", {"id", "low", "audioResourceId", "sounds:low", "bufferType", "STREAM"}),
                     Describe("AudioSource", {"id", "high", "audioResourceId", "sounds:high", "bufferType", "STATIC"}),
                     Describe("Listener", {"id", "ear", "viewId", "view"}, Describe("AudioSequence", sequence))));
    }

    AudioGraphWorld mWorld;
};

TEST_F(AudioSequenceSceneTest, AListenerAndTwoSequencesWrittenInXmlPlayAsTheTimelineRuns)
{
    // The listener stands at the origin and looks along +x at the anchor, so +z is on its right. The left sequence
    // plays the low and then the high tone; the right one the high tone at half volume. Both stand at their
    // reference distance, where OpenAL leaves the gain alone.
    ASSERT_EQ(mWorld.LoadPackage("scene", {{"package.xml", R"(<Package id="scene">
  <Resource id="street" fileName="street.xml" type="GRAPH"/>
  <Resource id="low" fileName="low.wav"/>
  <Resource id="high" fileName="high.wav"/>
</Package>)"},
                                           {"street.xml", R"(<Graph>
  <View id="view"/>
  <Transform posX="5"><Anchor id="ahead"/></Transform>
  <AudioSource id="low" audioResourceId="low"/>
  <AudioSource id="high" audioResourceId="high" bufferType="STATIC"/>
  <Listener id="ear" viewId="view">
    <AudioSequence id="left" posZ="-2" referenceDistance="2" audioSourceIds="low,high"/>
    <AudioSequence id="right" posZ="2" referenceDistance="2" volume="0.5" audioSourceId="high"/>
  </Listener>
  <ListenerTransform listenerId="ear" anchorId="ahead"/>
</Graph>)"},
                                           {"low.wav", ToneWave(0.4, kLow, 0.5)},
                                           {"high.wav", ToneWave(0.4, kHigh, 0.5)}}),
              "");
    DescribedScene scene(mWorld.mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Instance", {"id", "street", "graphResourceId", "scene:street"})));
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    auto* left = scene.Get<AudioSequence>("left");
    auto* right = scene.Get<AudioSequence>("right");
    ASSERT_TRUE(left != nullptr && right != nullptr);
    EXPECT_DOUBLE_EQ(left->GetDuration(), 0.8);
    EXPECT_DOUBLE_EQ(right->GetDuration(), 0.4);

    ASSERT_TRUE(mWorld.Ticks(10));
    EXPECT_EQ(left->GetNumberOfBuffers(), 2u);
    EXPECT_EQ(right->GetNumberOfBuffers(), 1u);
    EXPECT_EQ(mWorld.mRequests, std::vector<UInt32>(10, 2)) << "both sequences ask to play in every tick";
    struct Case
    {
        const char* what;
        int channel;
        double from;
        double low;
        double high;
    };
    const Case cases[] = {
        {"left, first buffer: the low tone", 0, 0.1, 0.5, 0.0},
        {"left, second buffer: the high tone", 0, 0.5, 0.0, 0.5},
        {"right, its only buffer: the high tone at half volume", 1, 0.1, 0.0, 0.25},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            EXPECT_NEAR(mWorld.Amplitude(c.channel, c.from, 0.2, kLow), c.low, kAmplitudeTolerance);
            EXPECT_NEAR(mWorld.Amplitude(c.channel, c.from, 0.2, kHigh), c.high, kAmplitudeTolerance);
        });
    // Sample counts: the right sequence ends with its 0.4 s, the left one with its 0.8 s.
    EXPECT_LT(mWorld.Energy(1, 0.41, 0.59), kSilence);
    EXPECT_LT(mWorld.Energy(0, 0.81, 0.19), kSilence);
    EXPECT_GT(mWorld.Energy(1, 0.39, 0.01), 0.01);
    EXPECT_GT(mWorld.Energy(0, 0.79, 0.01), 0.01);
}

TEST_F(AudioSequenceSceneTest, OnlyAForwardRunningTimelineThatMovesSendsPlayRequests)
{
    struct Case
    {
        const char* what;
        IEnums::AnimationState state;
        Bool moving;
        std::vector<UInt32> requests;
    };
    const Case cases[] = {
        {"running forward", IEnums::AnimationState::RUNNING_FORWARD, true, {1, 1, 1}},
        {"running forward at a standing time: one request", IEnums::AnimationState::RUNNING_FORWARD, false, {1, 0, 0}},
        {"paused", IEnums::AnimationState::PAUSED, false, {0, 0, 0}},
        {"running backward", IEnums::AnimationState::RUNNING_BACKWARD, true, {0, 0, 0}},
        {"stopped", IEnums::AnimationState::STOPPED, false, {0, 0, 0}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 DescribedScene scene(mWorld.mEnvironment);
                                 ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low", "endlessLoop", "true"}));
                                 ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
                                 mWorld.mTimeline.mState = c.state;
                                 mWorld.mTimeline.mTime = 0.2;
                                 mWorld.mRequests.clear();
                                 for (int tick = 0; tick < 3; ++tick)
                                 {
                                     if (!c.moving)
                                     {
                                         mWorld.mTimeline.mTime = 0.2;
                                     }
                                     ASSERT_TRUE(mWorld.Tick());
                                 }
                                 EXPECT_EQ(mWorld.mRequests, c.requests);
                             });
}

TEST_F(AudioSequenceSceneTest, PausingTheTimelineSilencesTheSequenceAndRunningOnPlaysFromItsTime)
{
    DescribedScene scene(mWorld.mEnvironment);
    ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low,high"}));
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    auto* sequence = scene.Get<AudioSequence>("sequence");
    ASSERT_TRUE(mWorld.Ticks(2));
    EXPECT_EQ(sequence->GetOwnOutputMask() & TraversalMask::kEveryStep, TraversalMask::kEveryStep);
    mWorld.mTimeline.mState = IEnums::AnimationState::PAUSED;
    ASSERT_TRUE(mWorld.Ticks(2));
    // The own output pass ends with the play requests.
    EXPECT_EQ(sequence->GetOwnOutputMask() & TraversalMask::kEveryStep, 0u);
    mWorld.mTimeline.mState = IEnums::AnimationState::RUNNING_FORWARD;
    ASSERT_TRUE(mWorld.Ticks(4));
    EXPECT_EQ(mWorld.mRequests, (std::vector<UInt32>{1, 1, 0, 0, 1, 1, 1, 1}));
    // Heard from the front, a sound is in both channels; the timeline stood at 0.2 s while it was paused.
    for (int channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE(channel);
        EXPECT_GT(mWorld.Amplitude(channel, 0.0, 0.2, kLow), 0.1);
        EXPECT_LT(mWorld.Energy(channel, 0.21, 0.18), kSilence) << "paused";
        EXPECT_GT(mWorld.Amplitude(channel, 0.4, 0.2, kLow), 0.1) << "0.2 s to 0.4 s of the low tone";
        EXPECT_GT(mWorld.Amplitude(channel, 0.6, 0.2, kHigh), 0.1) << "then the high tone";
        EXPECT_LT(mWorld.Amplitude(channel, 0.6, 0.2, kLow), 0.01);
    }
}

TEST_F(AudioSequenceSceneTest, BuffersFollowTheSourcesThatHaveStreams)
{
    struct Case
    {
        const char* what;
        const char* ids;
        std::vector<IEnums::BufferType> types;
        double duration;
    };
    const Case cases[] = {
        {"no sources: an empty playable", "", {}, 0.0},
        {"one source twice: two buffers over the same stream",
         "low,low",
         {IEnums::BufferType::STREAM, IEnums::BufferType::STREAM},
         0.8},
        {"an empty entry is skipped", "high,,low", {IEnums::BufferType::STATIC, IEnums::BufferType::STREAM}, 0.8},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 DescribedScene scene(mWorld.mEnvironment);
                                 ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", c.ids}));
                                 ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
                                 auto* sequence = scene.Get<AudioSequence>("sequence");
                                 EXPECT_DOUBLE_EQ(sequence->GetDuration(), c.duration);
                                 EXPECT_EQ(sequence->GetNumberOfBuffers(), 0u) << "none before the first frame";
                                 ASSERT_TRUE(mWorld.Tick());
                                 ASSERT_EQ(sequence->GetNumberOfBuffers(), c.types.size());
                                 EXPECT_EQ(sequence->GetPlayable()->GetNumberOfBuffers(), c.types.size());
                                 for (UInt32 i = 0; i < c.types.size(); ++i)
                                 {
                                     EXPECT_EQ(sequence->GetBuffer(i)->GetBufferType(), c.types[i]) << i;
                                     EXPECT_EQ(sequence->GetBuffer(i)->GetNumberOfSamples(),
                                               static_cast<UInt32>(0.4 * LoopbackDevice::kRate));
                                 }
                                 if (c.types.size() == 2)
                                 {
                                     const Bool shared =
                                         sequence->GetBuffer(0)->GetStream() == sequence->GetBuffer(1)->GetStream();
                                     EXPECT_EQ(shared, std::string(c.ids) == "low,low");
                                 }
                             });
}

TEST_F(AudioSequenceSceneTest, ParametersReachThePlayableAtInitAndAtTheNextFinishOutput)
{
    DescribedScene scene(mWorld.mEnvironment);
    ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low", "volume", "0.5", "referenceDistance", "3",
                                      "rolloffFactor", "2", "maxDistance", "40", "endlessLoop", "true",
                                      "maxNumberOfStreamBuffers", "5", "sampleFormat", "STEREO_16_BIT"}));
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    auto* sequence = scene.Get<AudioSequence>("sequence");
    Audio::IPlayable* playable = sequence->GetPlayable();
    ASSERT_NE(playable, nullptr);
    // Init sends everything but the volume.
    EXPECT_EQ(playable->GetReferenceDistance(), 3.0f);
    EXPECT_EQ(playable->GetRolloffFactor(), 2.0f);
    EXPECT_EQ(playable->GetMaxDistance(), 40.0f);
    EXPECT_TRUE(playable->IsEndlessLoopEnabled());
    EXPECT_EQ(playable->GetNumberOfStreamBuffers(), 5u);
    EXPECT_EQ(playable->GetSampleFormat(), IEnums::SampleFormat::STEREO_16_BIT);
    EXPECT_EQ(playable->GetVolume(), 1.0f);
    ASSERT_TRUE(mWorld.Tick());
    EXPECT_EQ(playable->GetVolume(), 0.5f);

    // Setters work at any time; the values follow at the next frame.
    sequence->SetVolume(0.25f);
    sequence->SetEndlessLoopEnabled(false);
    sequence->SetRolloffFactor(std::nanf(""));
    EXPECT_EQ(playable->GetVolume(), 0.5f);
    ASSERT_TRUE(mWorld.Tick());
    EXPECT_EQ(playable->GetVolume(), 0.25f);
    EXPECT_FALSE(playable->IsEndlessLoopEnabled());
    EXPECT_TRUE(std::isnan(playable->GetRolloffFactor()));
}

TEST_F(AudioSequenceSceneTest, OnlyTheFourSampleFormatsReachThePlayable)
{
    // The setter stores any value, as an animation may; the back end has tables for the four formats only.
    struct Case
    {
        const char* what;
        IEnums::SampleFormat format;
        IEnums::SampleFormat playable;
    };
    const Case cases[] = {
        {"DEFAULT is never sent", IEnums::SampleFormat::DEFAULT, IEnums::SampleFormat::DEFAULT},
        {"a format is sent", IEnums::SampleFormat::MONO_8_BIT, IEnums::SampleFormat::MONO_8_BIT},
        {"the enum's count stays away from the back end", static_cast<IEnums::SampleFormat>(5),
         IEnums::SampleFormat::DEFAULT},
        {"so does any other value", static_cast<IEnums::SampleFormat>(-1), IEnums::SampleFormat::DEFAULT},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 DescribedScene scene(mWorld.mEnvironment);
                                 ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low"}));
                                 auto* sequence = scene.Get<AudioSequence>("sequence");
                                 EXPECT_TRUE(sequence->SetSampleFormat(c.format));
                                 ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
                                 EXPECT_EQ(sequence->GetPlayable()->GetSampleFormat(), c.playable) << "at Init";
                                 ASSERT_TRUE(mWorld.Tick());
                                 EXPECT_EQ(sequence->GetSampleFormat(), c.format);
                                 EXPECT_EQ(sequence->GetPlayable()->GetSampleFormat(), c.playable)
                                     << "with the parameters of the first frame";
                             });
}

TEST_F(AudioSequenceSceneTest, MoreStreamBuffersThanThePlayableTakesPassInit)
{
    DescribedScene scene(mWorld.mEnvironment);
    ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low", "maxNumberOfStreamBuffers", "65"}));
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    auto* sequence = scene.Get<AudioSequence>("sequence");
    EXPECT_EQ(sequence->GetMaxNumberOfStreamBuffers(), 65u);
    EXPECT_LE(sequence->GetPlayable()->GetNumberOfStreamBuffers(), 64u);
}

TEST_F(AudioSequenceSceneTest, InitFailuresAreReportedForTheNode)
{
    struct Case
    {
        const char* what;
        std::unique_ptr<DescribedElement> (*node)();
        const char* message;
    };
    const Case cases[] = {
        {"timeline unit above 15",
         [] {
             return Describe("AudioSequence", {"id", "s", "timelineUnit", "16"});
         },
         "Timeline unit index 16 out of range (max. 15)"},
        {"no stream buffers",
         [] {
             return Describe("AudioSequence", {"id", "s", "maxNumberOfStreamBuffers", "0"});
         },
         "Max number of stream buffers cannot be 0."},
        {"a source that is not there",
         [] {
             return Describe("AudioSequence", {"id", "s", "audioSourceIds", "nowhere"});
         },
         "Failed to init sound targets"},
        {"a source without a resource",
         [] {
             return Describe("AudioSource", {"id", "s"});
         },
         "Failed to init audio resource target"},
        {"a source of a resource that is not there",
         [] {
             return Describe("AudioSource", {"id", "s", "audioResourceId", "sounds:missing"});
         },
         "Failed to init audio resource target"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 DescribedScene scene(mWorld.mEnvironment);
                                 ASSERT_TRUE(scene.Build(Describe("Node", {"id", "world"}, c.node())));
                                 EXPECT_FALSE(scene.Attach());
                                 EXPECT_NE(Joined(scene.mInitResults).find(c.message), std::string::npos)
                                     << Joined(scene.mInitResults);
                             });
}

TEST_F(AudioSequenceSceneTest, SettersRefusedOnceInitialised)
{
    DescribedScene scene(mWorld.mEnvironment);
    ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low"}));
    auto* sequence = scene.Get<AudioSequence>("sequence");
    auto* source = scene.Get<AudioSource>("low");
    EXPECT_FALSE(sequence->SetTimelineUnit(16));
    EXPECT_TRUE(sequence->SetTimelineUnit(15));
    EXPECT_TRUE(sequence->SetTimelineUnit(0));
    EXPECT_TRUE(source->SetBufferType(IEnums::BufferType::STREAM));
    EXPECT_EQ(source->GetAudioStream(), nullptr);
    EXPECT_EQ(source->GetDuration(), 0.0);
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    EXPECT_FALSE(sequence->SetTimelineUnit(3));
    EXPECT_EQ(sequence->GetTimelineUnit(), 0u);
    EXPECT_FALSE(source->SetBufferType(IEnums::BufferType::STATIC));
    EXPECT_EQ(source->GetBufferType(), IEnums::BufferType::STREAM);
    ASSERT_NE(source->GetAudioStream(), nullptr);
    EXPECT_DOUBLE_EQ(source->GetDuration(), 0.4);
    EXPECT_FALSE(sequence->IsTimelineStallingEnabled());
    EXPECT_FALSE(sequence->SetTimelineStallingEnabled(true));
}

TEST_F(AudioSequenceSceneTest, SuspendReleasesTheRendererObjectsOnlyWhenTheEngineAllowsIt)
{
    struct Case
    {
        const char* what;
        IEnums::SuspendableResources resources;
        Bool released;
    };
    const Case cases[] = {
        {"audio objects are suspendable", IEnums::SuspendableResources::ALL, true},
        {"audio objects are not", static_cast<IEnums::SuspendableResources>(0), false},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mWorld.mEnvironment.mPlatform->GetEngineConfiguration()->SetSuspendableResources(
                                     c.resources);
                                 DescribedScene scene(mWorld.mEnvironment);
                                 ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low,high"}));
                                 ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
                                 auto* sequence = scene.Get<AudioSequence>("sequence");
                                 ASSERT_TRUE(mWorld.Tick());
                                 ASSERT_EQ(sequence->GetNumberOfBuffers(), 2u);
                                 Audio::IBuffer* before = sequence->GetBuffer(0);
                                 ASSERT_TRUE(mWorld.mEnvironment.mRoot->Suspend(mWorld.mEnvironment.mDeInit.get()));
                                 EXPECT_EQ(sequence->GetPlayable()->GetObjectInterface()->IsInitialized(), !c.released);
                                 EXPECT_EQ(before->GetObjectInterface()->IsInitialized(), !c.released);
                                 ASSERT_TRUE(mWorld.mEnvironment.mRoot->Resume(mWorld.mEnvironment.mInit.get()));
                                 EXPECT_TRUE(sequence->GetPlayable()->GetObjectInterface()->IsInitialized());
                                 ASSERT_TRUE(mWorld.Tick());
                                 EXPECT_EQ(sequence->GetNumberOfBuffers(), 2u);
                                 EXPECT_EQ(sequence->GetPlayable()->GetNumberOfBuffers(), 2u);
                             });
    mWorld.mEnvironment.mPlatform->GetEngineConfiguration()->SetSuspendableResources(IEnums::SuspendableResources::ALL);
}
} // namespace
} // namespace Vesk::Graph::Testing

namespace Vesk::Graph::Testing
{
namespace
{
TEST_F(AudioSequenceSceneTest, ALanguageChangeRebuildsTheBuffersWhileTheSourceKeepsTheStreamOfTheSameResource)
{
    DescribedScene scene(mWorld.mEnvironment);
    ASSERT_TRUE(BuildSequence(scene, {"audioSourceIds", "low"}));
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    auto* sequence = scene.Get<AudioSequence>("sequence");
    auto* source = scene.Get<AudioSource>("low");
    ASSERT_TRUE(mWorld.Tick());
    ASSERT_EQ(sequence->GetNumberOfBuffers(), 1u);
    IAudioStream* stream = source->GetAudioStream();
    // A mark that only the old buffer carries: made again, a buffer holds the reserved value 1.
    sequence->GetBuffer(0)->SetReservedValue(7);

    const auto configChanged = [&]
    {
        mWorld.mEnvironment.mConfigChanged->Begin();
        return mWorld.mEnvironment.mRoot->ConfigChangedOutput(mWorld.mEnvironment.mConfigChanged.get());
    };
    ASSERT_TRUE(configChanged());
    ASSERT_TRUE(mWorld.Tick());
    EXPECT_EQ(sequence->GetBuffer(0)->GetReservedValue(), 7) << "without a language change nothing is made again";

    mWorld.mEnvironment.mPlatform->GetAppConfiguration()->SetLanguage(IEnums::Language::GERMAN);
    ASSERT_TRUE(configChanged());
    ASSERT_TRUE(mWorld.Tick());
    ASSERT_EQ(sequence->GetNumberOfBuffers(), 1u);
    EXPECT_EQ(sequence->GetBuffer(0)->GetReservedValue(), 1);
    EXPECT_EQ(source->GetAudioStream(), stream) << "the look-up yields the same resource";
    EXPECT_EQ(sequence->GetBuffer(0)->GetStream(), stream);
}
} // namespace
} // namespace Vesk::Graph::Testing

namespace Vesk::Graph::Testing
{
namespace
{
// An audio resource given to a source by instance: one stream over a short sine at the rate it claims, or none, and
// the counts of whole-sound requests on the streams it made.
class FakeAudio : public Resource::IAudio
{
public:
    class Stream : public PcmStream
    {
    public:
        Stream(FakeAudio& owner, UInt32 rate)
            : PcmStream(PcmStream::Sine(441, LoopbackDevice::kRate, kLow, 0.5), IEnums::SampleFormat::MONO_16_BIT, rate,
                        IEnums::SampleFormat::MONO_16_BIT),
              mOwner(owner)
        {
        }
        Bool AcquireData() override { return ++mOwner.mAcquired > 0; }
        Bool ReleaseData() override { return ++mOwner.mReleased > 0; }

    private:
        FakeAudio& mOwner;
    };

    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    UInt32 GetNumberOfStreams() const override { return 1; }
    UInt32 GetSampleRate(UInt32) const override { return mRate; }
    UInt32 GetNumberOfSamples(UInt32) const override { return 441; }
    IEnums::SampleFormat GetSampleFormat(UInt32) const override { return IEnums::SampleFormat::MONO_16_BIT; }
    IEnums::AudioStreamFormat GetStreamFormat(UInt32) const override { return IEnums::AudioStreamFormat::DEFAULT; }
    IAudioStream* CreateAudioStream(UInt32 stream, IEnums::SampleFormat) const override
    {
        return CreateAudioStream(stream);
    }
    IAudioStream* CreateAudioStream(UInt32) const override
    {
        return mMakesStreams ? new Stream(const_cast<FakeAudio&>(*this), mRate) : nullptr;
    }

    UInt32 mRate = LoopbackDevice::kRate;
    Bool mMakesStreams = true;
    int mAcquired = 0;
    int mReleased = 0;
};

TEST_F(AudioSequenceSceneTest, ASourceMakesItsStreamAtInitAndAStaticOneDecodesItOnce)
{
    struct Case
    {
        const char* what;
        IEnums::BufferType type;
        UInt32 rate;
        Bool makesStreams;
        Bool initialised;
        double duration;
        int wholeSoundRequests;
    };
    const Case cases[] = {
        {"a streamed source", IEnums::BufferType::STREAM, LoopbackDevice::kRate, true, true, 0.01, 0},
        {"a static source asks for the whole sound once", IEnums::BufferType::STATIC, LoopbackDevice::kRate, true, true,
         0.01, 1},
        {"a resource that claims a rate of 0 lasts nothing", IEnums::BufferType::DEFAULT, 0, true, true, 0.0, 0},
        {"a resource that gives no stream", IEnums::BufferType::DEFAULT, LoopbackDevice::kRate, false, false, 0.0, 0},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            FakeAudio audio;
            audio.mRate = c.rate;
            audio.mMakesStreams = c.makesStreams;
            DescribedScene scene(mWorld.mEnvironment);
            ASSERT_TRUE(scene.Build(Describe("Node", {"id", "world"}, Describe("AudioSource", {"id", "source"}))));
            auto* source = scene.Get<AudioSource>("source");
            ASSERT_TRUE(source->SetBufferType(c.type));
            ASSERT_TRUE(source->GetAudioResourceTarget()->SetNumberOfResources(1));
            ASSERT_TRUE(source->GetAudioResourceTarget()->SetResource(&audio, 0));
            EXPECT_EQ(scene.Attach(), c.initialised) << Joined(scene.mInitResults);
            EXPECT_EQ(source->GetAudioStream() != nullptr, c.initialised);
            EXPECT_DOUBLE_EQ(source->GetDuration(), c.duration);
            EXPECT_EQ(audio.mAcquired, c.wholeSoundRequests);
            EXPECT_EQ(audio.mReleased, 0);
            if (!c.initialised)
            {
                EXPECT_NE(Joined(scene.mInitResults).find("Failed to create audio stream"), std::string::npos);
                return;
            }
            ASSERT_TRUE(mWorld.mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
            EXPECT_EQ(source->GetAudioStream(), nullptr);
            EXPECT_EQ(audio.mReleased, c.wholeSoundRequests) << "released with the stream";
        });
}

// An object on the automatic swapping list whose swapping out holds the render step until the test lets it go.
class HeldObject final : public Audio::Object
{
public:
    using Object::Object;
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo info("Test::HeldObject", &Audio::CreateObjectFor<HeldObject>,
                                    &Audio::Object::GetStaticClassInfo(), nullptr, nullptr);
        return info;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool SuspendSelf() override
    {
        mEntered.Signal();
        mRelease.Wait();
        return true;
    }

    System::Event mEntered;
    System::Event mRelease;
};

TEST(AudioSequenceThreads, TakingTheNodeDownLeavesItsPlayableAloneUntilTheRendererHasLetGoOfIt)
{
    // The loader thread de-initialises the nodes of a package that left the scene while the renderer's thread may be
    // in a render step that stops or plays their playables.
    AudioGraphWorld world(true);
    ASSERT_TRUE(world.mBound);
    ASSERT_EQ(world.LoadPackage("sounds", {{"package.xml", R"(<Package id="sounds">
  <Resource id="low" fileName="low.wav"/>
</Package>)"},
                                           {"low.wav", ToneWave(1.0, kLow, 0.5)}}),
              "");
    DescribedScene scene(world.mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Node", {"id", "world"}, Describe("View", {"id", "view"}),
                 Describe("AudioSource", {"id", "low", "audioResourceId", "sounds:low", "bufferType", "STREAM"}),
                 // Last, so that the sequence is the first node taken down.
                 Describe("Listener", {"id", "ear", "viewId", "view"},
                          Describe("AudioSequence", {"id", "sequence", "audioSourceId", "low"})))));
    ASSERT_TRUE(scene.Attach()) << Joined(scene.mInitResults);
    ASSERT_TRUE(world.Ticks(2));
    auto* playable = dynamic_cast<Audio::Al11::Playable*>(scene.Get<AudioSequence>("sequence")->GetPlayable());
    ASSERT_TRUE(playable != nullptr && playable->IsPlaying());

    Audio::Al11::Renderer& renderer = world.mAudio.renderer;
    ASSERT_TRUE(renderer.RegisterObjectClass(HeldObject::GetStaticClassInfo()));
    Audio::IObject* object = renderer.CreateObject(String("HeldObject"));
    auto* held = dynamic_cast<HeldObject*>(object);
    ASSERT_TRUE(held->SetAutomaticSwappingEnabled(true));
    ASSERT_TRUE(held->Init());
    EXPECT_TRUE(renderer.BeginRendering(false));
    held->mEntered.Wait();
    Bool deInitialised = false;
    std::thread loader([&] { deInitialised = world.mEnvironment.mRoot->DeInitGraph(scene.mGraph, false); });
    // Nothing to wait for when the node does it right: it is blocked until the step ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(playable->IsPlaying()) << "stopped by the loader thread in the middle of a render step";
    EXPECT_EQ(playable->GetNumberOfBuffers(), 1u);
    held->mRelease.Signal();
    loader.join();
    EXPECT_TRUE(deInitialised);
    EXPECT_TRUE(renderer.EndRendering());
    EXPECT_TRUE(object->DeInit());
    EXPECT_TRUE(renderer.DestroyObject(object));
    EXPECT_TRUE(renderer.UnregisterObjectClass(HeldObject::GetStaticClassInfo()));
}
} // namespace
} // namespace Vesk::Graph::Testing
