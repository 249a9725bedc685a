// Test support of the graph audio nodes: the engine's trackers and graph root (the scene-graph base's test
// environment) over the OpenAL back end on OpenAL Soft's loopback device, the null video renderer for view nodes, a
// resource collection that loads packages written in XML through the importers, and a timeline in unit 0 that the
// test runs on virtual time. One tick runs a frame the way the engine does (logic step, output pass, submission,
// finish-output step, hand-over, render step) and then mixes the tick's samples out of the loopback device.
#pragma once

#include "engine/audio/graph/audio_classes.h"
#include "engine/audio/tests/al11_world.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/test_timeline.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/video/null/tests/null_video.h"
#include "testing/vesk/wave_file.h"

#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Graph::Testing
{
using Audio::Testing::ChannelEnergy;
using Audio::Testing::LoopbackDevice;
using Audio::Testing::PcmStream;
using Audio::Testing::ToneAmplitude;
using Video::Testing::NullVideo;

// A mono 16-bit sine of the given length, frequency and amplitude (of full scale) as a WAVE file at the device rate.
inline std::string ToneWave(double seconds, double frequency, double amplitude)
{
    return Vesk::Testing::ToneWave(seconds, frequency, amplitude, LoopbackDevice::kRate);
}

// Declared in this order: the renderers and resources outlive the graph environment, which outlives the scenes.
class AudioGraphWorld
{
public:
    static constexpr Double kTickDuration = 0.1;
    static constexpr int kTickFrames = LoopbackDevice::kRate / 10;

    // threadedAudio: the OpenAL back end renders on its own thread, as in the engine; its first EndRendering, the
    // one of the engine's first frame, has been made.
    explicit AudioGraphWorld(Bool threadedAudio = false)
        : mBound(BindAudioClasses()), mAudio(threadedAudio), mClock(kTickDuration),
          mEnvironment(&mVideo.renderer, nullptr, &mClock, mResources.collection, &mAudio.renderer),
          mTimeline(mEnvironment.mFactory)
    {
        if (threadedAudio)
        {
            mAudio.renderer.EndRendering();
        }
    }

    // Loads the package of the id from "<id>.veskres" with its files, given as (name, bytes) pairs, the package
    // description "package.xml" among them; the errors of the load when it fails, otherwise empty.
    std::string LoadPackage(const char* id, std::initializer_list<std::pair<const char*, std::string>> files)
    {
        return mResources.LoadPackage(id, files);
    }

    // One frame at the timeline's time; the timeline then moves on by a tick while it runs forward. The frame's
    // samples are appended to mMix. False when a pass failed.
    Bool Tick()
    {
        ++mClock.mTicks;
        mEnvironment.mLogic->Begin();
        mEnvironment.mInput->Begin();
        mEnvironment.mLogic->BeginTick();
        mEnvironment.mFinishLogic->BeginTick();
        mEnvironment.mInput->BeginTick();
        mEnvironment.mFinishInput->BeginTick();
        mEnvironment.mLogic->SetTimeline(&mTimeline, 0);
        Bool succeeded = mEnvironment.mRoot->ProcessInput(mEnvironment.mInput.get()) &&
                         mEnvironment.mRoot->FinishInput(mEnvironment.mFinishInput.get());
        succeeded = succeeded && mEnvironment.mRoot->ProcessLogic(mEnvironment.mLogic.get()) &&
                    mEnvironment.mRoot->FinishLogic(mEnvironment.mFinishLogic.get());
        mEnvironment.mFinishInput->End();
        mEnvironment.mInput->EndTick();
        mEnvironment.mLogic->EndTick();
        succeeded = mAudio.renderer.BeginSubmission() && succeeded;
        mEnvironment.mOutput->Begin();
        succeeded = succeeded && mEnvironment.mRoot->ProcessOutput(mEnvironment.mOutput.get());
        mEnvironment.mFinishOutput->Begin();
        succeeded = succeeded && mEnvironment.mRoot->FinishOutput(mEnvironment.mFinishOutput.get());
        succeeded = mAudio.renderer.EndSubmission() && succeeded;
        mRequests.push_back(mAudio.renderer.GetNumberOfProcessedObjects());
        succeeded = mAudio.renderer.BeginRendering(false) && succeeded;
        succeeded = mAudio.renderer.EndRendering() && succeeded;
        const std::vector<float> samples = mAudio.device.Render(kTickFrames);
        mMix.insert(mMix.end(), samples.begin(), samples.end());
        if (mTimeline.mState == IEnums::AnimationState::RUNNING_FORWARD)
        {
            mTimeline.mTime += kTickDuration;
        }
        return succeeded;
    }
    Bool Ticks(int count)
    {
        Bool succeeded = true;
        for (int i = 0; i < count; ++i)
        {
            succeeded = Tick() && succeeded;
        }
        return succeeded;
    }

    // The mean square and the amplitude of a tone in one channel of the mix, from a time on for a duration.
    double Energy(int channel, double from, double seconds) const
    {
        return ChannelEnergy(mMix, 2, channel, Frame(from), Frame(seconds));
    }
    double Amplitude(int channel, double from, double seconds, double frequency) const
    {
        return ToneAmplitude(mMix, 2, channel, Frame(from), Frame(seconds), frequency, LoopbackDevice::kRate);
    }
    static int Frame(double seconds) { return static_cast<int>(seconds * LoopbackDevice::kRate + 0.5); }

    Bool mBound;
    Audio::Testing::Al11World mAudio;
    NullVideo mVideo;
    Resource::Testing::ImporterEngine mResources;
    TickClock mClock;
    GraphEnvironment mEnvironment;
    TestTimeline mTimeline;
    // The stereo mix of every tick so far, and the playables handed to the rendering side in each.
    std::vector<float> mMix;
    std::vector<UInt32> mRequests;
};
} // namespace Vesk::Graph::Testing
