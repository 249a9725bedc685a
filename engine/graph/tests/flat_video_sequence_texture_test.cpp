// The video texture: which sources Init accepts, the sampler settings it imposes, how the timeline at unit 0 moves
// the stream, starts and stops it and is held back by it, what is uploaded when, and how the stream goes back to its
// source; last a clip made with the ffmpeg program, decoded by the platform's decoder and shown frame by frame.
//
// The tests keep the recording renderer: they check what the node hands its video texture (the stream of layer 0,
// the layer invalidations, the uploads and re-creations), which the null back end's texture does not keep.
#include "engine/graph/flat_video_sequence_texture.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/tests/test_timeline.h"
#include "engine/graph/video_source.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/video_stream.h"
#include "engine/resource/i_video.h"
#include "platform/video_decoder/decoded_video_stream.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::AnimationState;

// What the streams of one video did, kept apart from the streams, which their source deletes.
struct StreamLog
{
    std::vector<Double> mMoves;
    std::vector<UInt32> mStates;
    int mCloses = 0;
    int mDeletes = 0;
    int mMade = 0;
};

// A stream of our own: frames of 4 x 2 (or another size) at 10 per second, frame n filled with red 16 n. Moving to a
// time shows the frame of that time (the last one beyond the end) and answers whether it changed; playback states
// change nothing.
class PlayedStream final : public Util::VideoStream
{
public:
    static constexpr Double kRate = 10.0;

    PlayedStream(StreamLog& log, UInt32 frames, Bool ready, UInt32 sizeX = 4, UInt32 sizeY = 2)
        : VideoStream(IEnums::PixelFormat::R8_G8_B8_A8, sizeX, sizeY, IEnums::MipMapGenerationMode::NONE), mLog(log),
          mFrames(frames), mReady(ready)
    {
        Show(0);
    }
    ~PlayedStream() override { ++mLog.mDeletes; }

    Bool IsAuxValid() const override { return mReady; }
    Bool SetAuxValue(Double seconds) override
    {
        mLog.mMoves.push_back(seconds);
        const UInt32 frame = std::min(static_cast<UInt32>(std::floor(seconds * kRate)), mFrames - 1);
        if (frame == mFrame)
        {
            return false;
        }
        Show(frame);
        return true;
    }
    Bool SetAuxCount(UInt32 state) override
    {
        mLog.mStates.push_back(state);
        return false;
    }
    Bool Evict() override
    {
        ++mLog.mCloses;
        return true;
    }

    // Red frame x 16 of 255.
    static Color ColorOf(UInt32 frame) { return Color(static_cast<Float>(frame * 16) / 255.0f, 0.0f, 0.0f, 1.0f); }

private:
    void Show(UInt32 frame)
    {
        mFrame = frame;
        GetMutableSurface(0, 0)->Fill(ColorOf(frame));
    }

    StreamLog& mLog;
    UInt32 mFrames;
    Bool mReady;
    UInt32 mFrame = 0;
};

// A video resource whose streams the test chooses: PlayedStreams by default.
class TestVideo : public OneStreamVideo
{
public:
    using OneStreamVideo::CreateVideoStream;
    IVideoStream* CreateVideoStream(UInt32, IEnums::MipMapGenerationMode) override
    {
        ++mLog.mMade;
        return mMake ? mMake() : new PlayedStream(mLog, mFrames, mReady, mSizeX, mSizeY);
    }

    StreamLog mLog;
    UInt32 mFrames = 8;
    UInt32 mSizeX = 4;
    UInt32 mSizeY = 2;
    Bool mReady = true;
    std::function<IVideoStream*()> mMake;
};

// A timeline whose state and time the test sets, and which counts the stalls it is asked for.
class StallableTimeline : public TestTimeline
{
public:
    using TestTimeline::TestTimeline;
    Bool SkipNextTimeStep() override
    {
        ++mStalls;
        return true;
    }
    int mStalls = 0;
};

class FlatVideoSequenceTextureTest : public testing::Test
{
protected:
    // A namespace with the video sources "source" and "other" of the test's two videos and a video texture "video"
    // with the attributes.
    FlatVideoSequenceTexture* Build(DescribedScene& scene, const std::vector<const Char*>& attributes)
    {
        if (!scene.Build(Describe("Namespace", {"id", "scene"}, Describe("VideoSource", {"id", "source"}),
                                  Describe("VideoSource", {"id", "other"}),
                                  Describe("FlatVideoSequenceTexture", WithId("video", attributes)))))
        {
            return nullptr;
        }
        GiveVideo(scene.Get<VideoSource>("source"), mVideo);
        GiveVideo(scene.Get<VideoSource>("other"), mOtherVideo);
        return scene.Get<FlatVideoSequenceTexture>("video");
    }
    static void GiveVideo(VideoSource* source, Resource::IVideo& video)
    {
        source->GetResourceTarget()->SetNumberOfResources(1);
        source->GetResourceTarget()->SetResource(&video, 0);
    }
    // One logic tick with the timeline (or none) at unit 0, then one output pass with its finish step.
    Bool Frame(TestTimeline* timeline) { return mEnvironment.RunFrame(timeline); }

    // The red byte of the first pixel of the stream that the video texture holds for layer 0; -100 for none.
    static int ShownRed(FlatVideoSequenceTexture* texture)
    {
        const IVideoStream* stream = VideoTexture(texture)->mTargets.at(0).mStream;
        return stream == nullptr || stream->GetPixels(0, 0).GetByteSize() < 4 ? -100
                                                                              : stream->GetPixels(0, 0).GetData()[0];
    }

    TestVideo mVideo;
    TestVideo mOtherVideo;
    RecordingRenderer mRenderer;
    GraphEnvironment mEnvironment{&mRenderer};
    StallableTimeline mTimeline{mEnvironment.mFactory};
};

TEST_F(FlatVideoSequenceTextureTest, InitNeedsExactlyOneSourceThatIsThere)
{
    mEnvironment.SetAction(IEnums::ResultCode::GRAPH_NODE_NOT_FOUND_ERROR, IEnums::ResultAction::IGNORE);
    const struct
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::vector<std::string> results;
    } cases[] = {
        {"no source", {}, {"Currently, only exactly 1 video source is supported."}},
        {"two sources", {"videoSourceIds", "source, other"}, {"Currently, only exactly 1 video source is supported."}},
        {"an indexed entry beyond the first",
         {"videoSourceIds.1", "source"},
         {"Currently, only exactly 1 video source is supported."}},
        {"a source that is not found", {"videoSourceId", "missing"}, {"Video source not defined."}},
        {"the indexed first entry", {"videoSourceIds.0", "source"}, {}},
        {"the single id", {"videoSourceId", "source"}, {}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        FlatVideoSequenceTexture* texture = Build(scene, row.attributes);
        ASSERT_NE(texture, nullptr);
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), row.results.empty()); });
        EXPECT_EQ(scene.mInitResults, row.results);
    }
}

TEST_F(FlatVideoSequenceTextureTest, EndlessLoopingIsRefusedAndTheSamplerIsFixed)
{
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_UNKNOWN_ERROR, IEnums::ResultAction::WARN);
    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = nullptr;
    std::string printed = PrintedToStderr(
        [&]
        {
            texture = Build(scene, {"videoSourceId", "source", "endlessLoop", "false", "wrapModeX", "REPEAT",
                                    "mipFilter", "LINEAR", "useMipMaps", "true", "enableTimelineStalling", "true"});
        });
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(printed.find("Endless loop currently not supported"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Unknown attribute 'endlessLoop'"), std::string::npos) << printed;
    EXPECT_TRUE(texture->IsTimelineStallingEnabled());
    printed = PrintedToStderr([&] { EXPECT_FALSE(texture->SetEndlessLoopEnabled(true)); });
    EXPECT_EQ(Messages(printed), std::vector<std::string>{"ID=video, currently not supported"});
    EXPECT_FALSE(texture->IsEndlessLoopEnabled());

    ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
    RecordedTexture* video = VideoTexture(texture);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->mWrapX, IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    EXPECT_EQ(video->mWrapY, IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    EXPECT_EQ(video->mMag, IEnums::TextureFilter::LINEAR);
    EXPECT_EQ(video->mMin, IEnums::TextureFilter::LINEAR);
    EXPECT_EQ(video->mMip, IEnums::TextureFilter::NONE);
    EXPECT_FALSE(video->mMipMaps);
    EXPECT_EQ(video->mType, IEnums::TextureType::FLAT);
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(video->mTargets.at(0).mStream, nullptr) << "no stream before the first logic step";
    EXPECT_EQ(mVideo.mLog.mMade, 0);
    EXPECT_EQ(texture->GetType(), IEnums::TextureType::FLAT);
    EXPECT_FALSE(texture->SetType(IEnums::TextureType::CUBE));
    EXPECT_FALSE(texture->SetNumberOfLayers(2));
    EXPECT_EQ(texture->GetNumberOfLayers(), 1u);
    EXPECT_EQ(texture->GetDuration(), 0.0) << "the video source tells no duration";
}

TEST_F(FlatVideoSequenceTextureTest, WithoutATimelineTheFirstFrameIsShownOnce)
{
    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(scene, {"videoSourceId", "source"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    ASSERT_TRUE(Frame(nullptr));
    EXPECT_EQ(mVideo.mLog.mMade, 1);
    ASSERT_NE(texture->GetStream(), nullptr);
    EXPECT_EQ(video->mTargets.at(0).mStream, texture->GetStream());
    EXPECT_EQ(mVideo.mLog.mMoves, std::vector<Double>{0.0});
    EXPECT_EQ(video->mInits, 2) << "the stream's size differs from 0 x 0: the object is re-created";
    EXPECT_EQ(video->mDeInits, 1);
    EXPECT_EQ(texture->GetTimelineState(), 0u);
    EXPECT_EQ(texture->GetTime(), 0.0f);

    // The re-created object uploads its stream in the next frame; then the stream is not moved again, and nothing
    // more is uploaded or re-created.
    ASSERT_TRUE(Frame(nullptr));
    const int updates = video->mUpdates;
    EXPECT_EQ(updates, 1);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(Frame(nullptr));
    }
    EXPECT_EQ(mVideo.mLog.mMoves, std::vector<Double>{0.0});
    EXPECT_EQ(video->mUpdates, updates);
    EXPECT_EQ(video->mInits, 2);
    EXPECT_EQ(mVideo.mLog.mMade, 1);
    EXPECT_TRUE(mVideo.mLog.mStates.empty());
}

// Frames follow the timeline's time: a new frame re-sets the stream, invalidates layer 0 and is uploaded; a time
// within the same frame moves the stream but uploads nothing. Starting and stopping the timeline set the playback
// state once each; pausing gives nothing. Past the end the last frame stays.
TEST_F(FlatVideoSequenceTextureTest, FramesFollowTheTimelineAndItsStartsAndStops)
{
    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(scene, {"videoSourceId", "source"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    mTimeline.mState = AnimationState::STOPPED;
    mTimeline.mTime = 0.0;
    // The first frame takes the stream and re-creates the texture object, which uploads it in the second.
    ASSERT_TRUE(Frame(&mTimeline));
    ASSERT_TRUE(Frame(&mTimeline));

    const struct
    {
        const char* what;
        AnimationState state;
        Double time;
        Bool moved;
        Bool uploaded;
        std::vector<UInt32> states;
        UInt32 shownFrame;
    } steps[] = {
        {"still stopped at 0", AnimationState::STOPPED, 0.0, false, false, {}, 0},
        {"started", AnimationState::RUNNING_FORWARD, 0.05, true, false, {2}, 0},
        {"the next frame", AnimationState::RUNNING_FORWARD, 0.12, true, true, {}, 1},
        {"within that frame", AnimationState::RUNNING_FORWARD, 0.18, true, false, {}, 1},
        {"two frames on", AnimationState::RUNNING_FORWARD, 0.31, true, true, {}, 3},
        {"paused", AnimationState::PAUSED, 0.31, false, false, {}, 3},
        {"running again", AnimationState::RUNNING_FORWARD, 0.45, true, true, {}, 4},
        {"stopped", AnimationState::STOPPED, 0.45, false, false, {1}, 4},
        {"restarted past the end", AnimationState::RUNNING_FORWARD, 5.0, true, true, {2}, 7},
        {"further past the end", AnimationState::RUNNING_FORWARD, 6.0, true, false, {}, 7},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        const size_t moves = mVideo.mLog.mMoves.size();
        const size_t states = mVideo.mLog.mStates.size();
        const int updates = video->mUpdates;
        const int invalidations = video->mTargets.at(0).mInvalidations;
        mTimeline.mState = step.state;
        mTimeline.mTime = step.time;
        ASSERT_TRUE(Frame(&mTimeline));
        EXPECT_EQ(texture->GetTimelineState(), static_cast<UInt32>(step.state));
        EXPECT_EQ(mVideo.mLog.mMoves.size(), moves + (step.moved ? 1 : 0));
        if (step.moved)
        {
            EXPECT_DOUBLE_EQ(mVideo.mLog.mMoves.back(), static_cast<Double>(static_cast<Float>(step.time)));
        }
        EXPECT_EQ(
            std::vector<UInt32>(mVideo.mLog.mStates.begin() + static_cast<long>(states), mVideo.mLog.mStates.end()),
            step.states);
        EXPECT_EQ(video->mUpdates, updates + (step.uploaded ? 1 : 0));
        EXPECT_EQ(video->mTargets.at(0).mInvalidations, invalidations + (step.uploaded ? 1 : 0));
        EXPECT_NEAR(ShownRed(texture), step.shownFrame * 16, 1);
    }
    EXPECT_EQ(mTimeline.mStalls, 0) << "stalling is off";
    EXPECT_EQ(video->mInits, 2) << "one re-creation, for the first frame's size";
}

TEST_F(FlatVideoSequenceTextureTest, AStreamWithoutAReadyFrameStallsTheTimelineForGood)
{
    mVideo.mReady = false;
    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(scene, {"videoSourceId", "source", "enableTimelineStalling", "true"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    ASSERT_TRUE(Frame(&mTimeline));
    EXPECT_EQ(mTimeline.mStalls, 1);
    EXPECT_TRUE(texture->IsStalled());
    // Every later output step re-sets the stream and uploads it, whether or not the time moved.
    for (int i = 0; i < 3; ++i)
    {
        const int updates = video->mUpdates;
        const int invalidations = video->mTargets.at(0).mInvalidations;
        ASSERT_TRUE(Frame(&mTimeline));
        EXPECT_EQ(video->mUpdates, updates + 1);
        EXPECT_EQ(video->mTargets.at(0).mInvalidations, invalidations + 1);
    }
    EXPECT_EQ(mTimeline.mStalls, 4);
}

// A replaced source gives a new stream in the next logic step; the old one is closed and handed back, and a new frame
// size re-creates the texture object in the same frame. DeInit closes and hands back the stream, and destroys the
// video texture.
TEST_F(FlatVideoSequenceTextureTest, StreamsAreClosedAndHandedBackToTheirSource)
{
    // The sources are given as instances: the target counts no references on those, so replacing one leaves none.
    auto scene = std::make_unique<DescribedScene>(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(*scene, {});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->GetVideoSourceTarget()->SetNumberOfNodes(1));
    ASSERT_TRUE(texture->GetVideoSourceTarget()->SetNode(scene->Get<VideoSource>("source"), 0));
    ASSERT_TRUE(scene->Attach());
    ASSERT_TRUE(Frame(&mTimeline));
    EXPECT_EQ(mVideo.mLog.mMade, 1);
    const int inits = VideoTexture(texture)->mInits;

    mOtherVideo.mSizeX = 8;
    mOtherVideo.mSizeY = 6;
    ASSERT_TRUE(texture->GetVideoSourceTarget()->SetNode(scene->Get<VideoSource>("other"), 0));
    mTimeline.mTime = 0.25;
    ASSERT_TRUE(Frame(&mTimeline));
    EXPECT_EQ(VideoTexture(texture)->mInits, inits + 1) << "re-created for 8 x 6 frames";
    EXPECT_EQ(mVideo.mLog.mCloses, 1);
    EXPECT_EQ(mVideo.mLog.mDeletes, 1);
    EXPECT_EQ(mOtherVideo.mLog.mMade, 1);
    EXPECT_EQ(mOtherVideo.mLog.mMoves, std::vector<Double>{0.25}) << "the new stream starts at the timeline's time";
    EXPECT_EQ(VideoTexture(texture)->mTargets.at(0).mStream, texture->GetStream());
    EXPECT_NEAR(ShownRed(texture), 2 * 16, 1);

    const size_t live = mRenderer.mLive.size();
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene->mGraph, false));
    EXPECT_EQ(mOtherVideo.mLog.mCloses, 1);
    EXPECT_EQ(mOtherVideo.mLog.mDeletes, 1);
    EXPECT_EQ(texture->GetStream(), nullptr);
    EXPECT_EQ(texture->GetTextureObject(0, 0), nullptr);
    EXPECT_EQ(mRenderer.mLive.size(), live - 1) << "the video texture is destroyed";
    scene.reset();
    EXPECT_EQ(mVideo.mLog.mDeletes + mOtherVideo.mLog.mDeletes, 2) << "no stream is left behind";
}

// A replaced source that gives no stream: the old stream is deleted, so the video texture must not hold it any more.
TEST_F(FlatVideoSequenceTextureTest, AReleasedStreamLeavesTheVideoTexture)
{
    // Sources given as instances, as above.
    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(scene, {});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->GetVideoSourceTarget()->SetNumberOfNodes(1));
    ASSERT_TRUE(texture->GetVideoSourceTarget()->SetNode(scene.Get<VideoSource>("source"), 0));
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(Frame(&mTimeline));
    ASSERT_NE(VideoTexture(texture)->mTargets.at(0).mStream, nullptr);

    mOtherVideo.mMake = [] { return nullptr; };
    ASSERT_TRUE(texture->GetVideoSourceTarget()->SetNode(scene.Get<VideoSource>("other"), 0));
    ASSERT_TRUE(Frame(&mTimeline));
    EXPECT_EQ(mVideo.mLog.mDeletes, 1);
    EXPECT_EQ(texture->GetStream(), nullptr);
    EXPECT_EQ(VideoTexture(texture)->mTargets.at(0).mStream, nullptr);
    ASSERT_TRUE(mEnvironment.mRoot->DeInitGraph(scene.mGraph, false));
}

// Suspending de-initialises the video texture and resuming initialises it again; the stream stays.
TEST_F(FlatVideoSequenceTextureTest, SuspendAndResumeKeepTheStream)
{
    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(scene, {"videoSourceId", "source"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(Frame(&mTimeline));
    RecordedTexture* video = VideoTexture(texture);
    IVideoStream* stream = texture->GetStream();
    ASSERT_TRUE(mEnvironment.mRoot->Suspend(mEnvironment.mDeInit.get()));
    EXPECT_FALSE(video->mInitialized);
    ASSERT_TRUE(mEnvironment.mRoot->Resume(mEnvironment.mInit.get()));
    EXPECT_TRUE(video->mInitialized);
    EXPECT_EQ(texture->GetTextureObject(0, 0), video);
    EXPECT_EQ(texture->GetStream(), stream);
    EXPECT_EQ(mVideo.mLog.mCloses, 0);
}

// A clip made with the ffmpeg program and decoded by the platform's decoder: the texture shows the frame of the
// timeline's time, as ffmpeg itself decodes it, and keeps the last frame past the end.
TEST_F(FlatVideoSequenceTextureTest, ADecodedClipIsShownFrameByFrame)
{
    constexpr UInt32 kWidth = 32;
    constexpr UInt32 kHeight = 16;
    constexpr UInt32 kFrames = 6;
    TestSupport::TemporaryFolder folder("vesk-video-texture");
    const std::string clip = folder.Path("clip.mp4");
    ASSERT_EQ(
        TestSupport::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=32x16:rate=10",
                                 "-frames:v", std::to_string(kFrames), "-c:v", "mpeg4", "-pix_fmt", "yuv420p", clip}),
        0)
        << "the ffmpeg program makes the clip";
    ASSERT_EQ(TestSupport::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", clip, "-f", "rawvideo", "-pix_fmt",
                                       "rgba", clip + ".rgba"}),
              0);
    const std::string bytes = TestSupport::ReadWholeFile(clip);
    const std::string reference = TestSupport::ReadWholeFile(clip + ".rgba");
    const size_t frameSize = kWidth * kHeight * 4;
    ASSERT_EQ(reference.size(), kFrames * frameSize);
    mVideo.mMake = [&]() -> IVideoStream*
    {
        return Platform::DecodedVideoStream::Open(ConstData(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size()),
                                                  IEnums::PixelFormat::R8_G8_B8_A8, 0, 0)
            .release();
    };

    DescribedScene scene(mEnvironment);
    FlatVideoSequenceTexture* texture = Build(scene, {"videoSourceId", "source", "enableTimelineStalling", "true"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    const auto shows = [&](UInt32 frame)
    {
        const IVideoStream* stream = video->mTargets.at(0).mStream;
        return stream != nullptr && stream->GetMipSizeX(0) == kWidth && stream->GetMipSizeY(0) == kHeight &&
               std::string(reinterpret_cast<const char*>(stream->GetPixels(0, 0).GetData()),
                           stream->GetPixels(0, 0).GetByteSize()) == reference.substr(frame * frameSize, frameSize);
    };
    const struct
    {
        Double time;
        UInt32 frame;
    } steps[] = {{0.0, 0}, {0.1, 1}, {0.15, 1}, {0.32, 3}, {0.55, 5}, {2.0, 5}, {0.2, 2}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.time);
        mTimeline.mTime = step.time;
        ASSERT_TRUE(Frame(&mTimeline));
        EXPECT_TRUE(shows(step.frame));
    }
    EXPECT_EQ(mTimeline.mStalls, 0) << "every decoded frame is ready";
    EXPECT_EQ(video->mInits, 2) << "re-created once, for the clip's size";
}
} // namespace
} // namespace Vesk::Graph
