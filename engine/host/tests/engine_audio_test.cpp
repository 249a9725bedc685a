// The engine's audio renderer: chosen from the engine configuration at Init, driven through the frames of an engine
// started the way a host starts it, and taken down at DeInit. The OpenAL back end plays into OpenAL Soft's loopback
// device, whose mix the tests measure; the device also serves as the host's audio interface.
#include "engine/audio/i_renderer.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/statistics.h"
#include "engine/graph/i_node.h"
#include "engine/host/loader.h"
#include "engine/host/package.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/resource/i_package.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"
#include "testing/vesk/loopback_device.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/vesk/wave_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;
using Vesk::Testing::ChannelEnergy;
using Vesk::Testing::LoopbackDevice;
using Vesk::Testing::ToneAmplitude;

namespace
{
constexpr double kTone = 441.0;
constexpr double kToneAmplitude = 0.5;
// Whole periods of the tone, so that its endless loop joins without a step.
constexpr double kToneSeconds = 1.0;
constexpr double kFrameSeconds = 0.1;
constexpr int kFrameSamples = LoopbackDevice::kRate / 10;

// A listener at the origin that looks along +x at an anchor, so that -z is on its left, and one sequence on its
// left at the reference distance, looping a tone for as long as the timeline runs forward.
const char* const kPackage = R"(<Package id="sound">
  <Resource id="street" fileName="street.xml" type="GRAPH"/>
  <Resource id="tone" fileName="tone.wav"/>
  <Instance graphResourceId="street"/>
</Package>)";
const char* const kGraph = R"(<Graph>
  <View id="view"/>
  <Timeline id="timeline" startTime="0" endTime="1000" startOnActivate="true"/>
  <Transform posX="5"><Anchor id="ahead"/></Transform>
  <AudioSource id="tone" audioResourceId="tone" bufferType="STATIC"/>
  <TimelineState timelineId="timeline">
    <Listener id="ear" viewId="view">
      <AudioSequence id="left" posZ="-2" referenceDistance="2" audioSourceId="tone" endlessLoop="true"/>
    </Listener>
  </TimelineState>
  <ListenerTransform listenerId="ear" anchorId="ahead"/>
</Graph>)";

// OpenAL Soft names its sources and buffers with small numbers from 1 on; none of them may still be a name.
Bool AnyOpenAlNameLeft()
{
    for (ALuint name = 1; name <= 1024; ++name)
    {
        if (alIsSource(name) == AL_TRUE || alIsBuffer(name) == AL_TRUE)
        {
            return true;
        }
    }
    return false;
}

class EngineAudioTest : public EngineFixture
{
protected:
    EngineAudioTest() { mDeviceHandler->SetAudioInterface(&mLoopback); }
    // The engine goes before the device that is its audio interface.
    ~EngineAudioTest() override
    {
        if (mEngine->IsInitialized())
        {
            mEngine->Stop();
            mEngine->DeInit();
        }
    }

    Audio::IRenderer* GetAudioRenderer() const { return mEngine->GetProcessOutputTracker()->GetAudioRenderer(); }

    // The package folder of the scene above, with its tone made here.
    String WriteScenePackage()
    {
        mFolder.MakeFolder("sound.veskres");
        mFolder.WriteFile("sound.veskres/package.xml", kPackage);
        mFolder.WriteFile("sound.veskres/street.xml", kGraph);
        mFolder.WriteFile("sound.veskres/tone.wav",
                          Vesk::Testing::ToneWave(kToneSeconds, kTone, kToneAmplitude, LoopbackDevice::kRate));
        return mFolder.Get("sound.veskres");
    }

    // Engine frames of a tenth of a second each, with the loopback device mixing as much time after each.
    Bool RunAudioFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            if (!RunFrame(kFrameSeconds))
            {
                return false;
            }
            const std::vector<float> samples = mLoopback.Render(kFrameSamples);
            mMix.insert(mMix.end(), samples.begin(), samples.end());
        }
        return true;
    }
    static int Frames(double seconds) { return static_cast<int>(seconds * LoopbackDevice::kRate + 0.5); }

    LoopbackDevice mLoopback;
    Vesk::Testing::TemporaryFolder mFolder;
    std::vector<float> mMix;
};

TEST_F(EngineAudioTest, TheConfigurationChoosesTheRendererThatInitCreates)
{
    struct Case
    {
        const char* what;
        IEnums::AudioApi api;
        const char* className;
        IEnums::AudioApi created;
    };
    const Case cases[] = {
        {"the default API: the null back end", IEnums::AudioApi::DEFAULT, "", IEnums::AudioApi::DUMMY},
        {"the host's choice", IEnums::AudioApi::DUMMY, "", IEnums::AudioApi::DUMMY},
        {"OpenAL by its API", IEnums::AudioApi::AL11, "", IEnums::AudioApi::AL11},
        {"a class name wins over the API", IEnums::AudioApi::DUMMY, "Vesk::Audio::Al11::Renderer",
         IEnums::AudioApi::AL11},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mEngineConfiguration->SetAudioApi(c.api);
                                 mEngineConfiguration->SetAudioRendererClassName(c.className);
                                 ASSERT_TRUE(InitEngine());
                                 ASSERT_NE(GetAudioRenderer(), nullptr);
                                 EXPECT_EQ(GetAudioRenderer()->GetAudioApi(), c.created);
                                 EXPECT_TRUE(mEngine->DeInit());
                             });
}

TEST_F(EngineAudioTest, InitFailsWhenTheConfiguredRendererClassIsUnknown)
{
    mEngineConfiguration->SetAudioRendererClassName("Vesk::Audio::Nobody::Renderer");
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(InitEngine()); });
    EXPECT_NE(printed.find("Failed to initialize audio renderer"), std::string::npos) << printed;
}

TEST_F(EngineAudioTest, TheNullRendererGivesAGraphWithAListenerItsAudioObjects)
{
    ASSERT_TRUE(InitEngine());
    Package* package = static_cast<Package*>(mEngine->GetLoader()->AddPackage(
        WriteScenePackage(), static_cast<SInt32>(IEnums::FileCategory::ROOT), IPackage::STARTUP));
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(package->IsLoaded());
    Graph::INode* ear = mEngine->GetGraphRoot()->FindNode("ear");
    ASSERT_NE(ear, nullptr);
    EXPECT_TRUE(ear->IsInitialized());
    EXPECT_TRUE(RunAudioFrames(3));
    EXPECT_EQ(GetAudioRenderer()->GetAudioApi(), IEnums::AudioApi::DUMMY);
    EXPECT_EQ(ChannelEnergy(mMix, 2, 0, 0, Frames(0.3)), 0.0) << "the null back end makes no sound";
}

TEST_F(EngineAudioTest, AStartedEngineOnOpenAlPlaysTheSequenceOfAPackageAndDeInitLeavesNoOpenAlName)
{
    mEngineConfiguration->SetAudioApi(IEnums::AudioApi::AL11);
    mAppConfiguration->SetStatisticsFlags(static_cast<UInt32>(IEnums::StatisticItem::AUDIO_PROCESSING_OBJECTS));
    ASSERT_TRUE(InitEngine());
    ASSERT_EQ(GetAudioRenderer()->GetAudioApi(), IEnums::AudioApi::AL11);
    Package* package = static_cast<Package*>(mEngine->GetLoader()->AddPackage(
        WriteScenePackage(), static_cast<SInt32>(IEnums::FileCategory::ROOT), IPackage::STARTUP));
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(mEngine->Start());
    ASSERT_TRUE(package->IsLoaded());

    ASSERT_TRUE(RunAudioFrames(10));
    EXPECT_TRUE(AnyOpenAlNameLeft()) << "the sequence's buffer and source are made when it first plays";
    EXPECT_EQ(GetAudioRenderer()->GetNumberOfProcessedObjects(), 1u) << "the sequence plays in every frame";
    EXPECT_NE(std::string(mEngine->GetStatistics()->GetText().Begin()).find("# AObj:      1"), std::string::npos)
        << "the engine's statistics count it";
    // Measured away from the start, where the first frames may still be silent.
    EXPECT_NEAR(ToneAmplitude(mMix, 2, 0, Frames(0.4), Frames(0.5), kTone, LoopbackDevice::kRate), kToneAmplitude, 0.01)
        << "on the listener's left at the reference distance: the tone as it is";
    EXPECT_LT(ChannelEnergy(mMix, 2, 1, Frames(0.4), Frames(0.5)), 1e-6) << "and nothing on its right";

    ASSERT_TRUE(mEngine->Stop());
    ASSERT_TRUE(mEngine->DeInit());
    EXPECT_FALSE(AnyOpenAlNameLeft());
    EXPECT_EQ(ChannelEnergy(mLoopback.Render(kFrameSamples), 2, 0, 0, kFrameSamples), 0.0) << "silent after DeInit";
}
} // namespace
