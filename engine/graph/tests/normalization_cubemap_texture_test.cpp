// The normalisation cube map: six faces of unit directions encoded as colours, in the usual cube-map orientation.
#include "engine/graph/normalization_cubemap_texture.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/video/null/tests/null_video.h"

#include <cmath>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

TEST(NormalizationCubemapTextureTest, FacesHoldTheEncodedDirectionsThroughTheirTexels)
{
    RecordingRenderer renderer;
    GraphEnvironment environment(&renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("NormalizationCubemapTexture", {"id", "normals", "sizeX", "2", "sizeY", "2"})));
    auto* texture = scene.Get<NormalizationCubemapTexture>("normals");
    EXPECT_FALSE(texture->IsMipMapsEnabled()) << "made with mip maps off";
    ASSERT_TRUE(scene.Attach()) << ::testing::PrintToString(scene.mInitResults);
    auto* video = renderer.Last<RecordedTexture>();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetType(), IEnums::TextureType::CUBE);

    // Texel centres of a 2x2 face sit at s, t = -0.5 or 0.5; the directions before normalising, by the cube-map
    // face table (+X: (1, -t, -s), -X: (-1, -t, s), +Y: (s, 1, t), -Y: (s, -1, -t), +Z: (s, -t, 1), -Z: (-s, -t, -1)).
    struct Case
    {
        UInt32 face, x, y;
        Float dx, dy, dz;
    };
    const Case cases[] = {{0, 0, 0, 1.0f, 0.5f, 0.5f},    {1, 0, 0, -1.0f, 0.5f, -0.5f}, {2, 1, 0, 0.5f, 1.0f, -0.5f},
                          {3, 0, 1, -0.5f, -1.0f, -0.5f}, {4, 1, 1, 0.5f, -0.5f, 1.0f},  {5, 0, 0, 0.5f, 0.5f, -1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "face " << c.face << " texel " << c.x << "," << c.y);
        const IVideoStream* stream = video->GetVideoStream(c.face);
        ASSERT_NE(stream, nullptr);
        const UInt8* texel = stream->GetPixels(0, 0).GetData() + c.y * stream->GetMipRowSize(0) + c.x * 3;
        const Float length = std::sqrt(c.dx * c.dx + c.dy * c.dy + c.dz * c.dz);
        const Float expected[3] = {c.dx / length, c.dy / length, c.dz / length};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(texel[i] / 255.0f * 2.0f - 1.0f, expected[i], 1.0f / 255.0f) << "component " << i;
        }
    }

    environment.mRoot->DeInitGraph(scene.mGraph, false);
    EXPECT_TRUE(renderer.mLive.empty());
}

TEST(NormalizationCubemapTextureTest, AFaceNeedsASize)
{
    Video::Testing::NullVideo video;
    GraphEnvironment environment(&video.renderer);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("NormalizationCubemapTexture", {"id", "normals"})));
    EXPECT_TRUE(scene.AttachFailsWith("No face size given"));
}
} // namespace
} // namespace Vesk::Graph
