// The video source node: the video resource it requires and the streams it asks the video for.
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/video_source.h"
#include "engine/resource/i_video.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A video that records the stream requests it receives and makes no stream.
class StreamRequestVideo : public OneStreamVideo
{
public:
    using OneStreamVideo::CreateVideoStream;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) override
    {
        mRequests.emplace_back(stream, mode);
        return nullptr;
    }
    std::vector<std::pair<UInt32, IEnums::MipMapGenerationMode>> mRequests;
};

TEST(VideoSourceTest, ASourceNeedsItsVideoAndAsksItForStreamZeroWithoutMipLevels)
{
    GraphEnvironment environment;
    DescribedScene missing(environment);
    ASSERT_TRUE(missing.Build(Describe("VideoSource", {"id", "source"})));
    PrintedToStderr([&] { EXPECT_FALSE(missing.Attach()); });
    EXPECT_EQ(missing.mInitResults, std::vector<std::string>{"Failed to init video resource target"});
    EXPECT_EQ(missing.Get<IVideoSource>("source")->CreateVideoStream(), nullptr) << "no video, no stream";

    StreamRequestVideo video;
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("VideoSource", {"id", "played"})));
    auto* source = scene.Get<VideoSource>("played");
    source->GetResourceTarget()->SetNumberOfResources(1);
    source->GetResourceTarget()->SetResource(&video, 0);
    ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
    EXPECT_EQ(source->CreateVideoStream(), nullptr);
    ASSERT_EQ(video.mRequests.size(), 1u);
    EXPECT_EQ(video.mRequests[0].first, 0u);
    EXPECT_EQ(video.mRequests[0].second, IEnums::MipMapGenerationMode::NONE);
    EXPECT_EQ(source->GetVideoTexture(nullptr), nullptr);
    EXPECT_TRUE(source->ReleaseVideoStream(nullptr));
}
} // namespace
} // namespace Vesk::Graph
