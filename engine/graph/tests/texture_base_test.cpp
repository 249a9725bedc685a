// The texture base, seen through the frame-buffer texture (the texture without a source): range checks at Init, the
// power-of-two rules per feature set, the auto-scaled size, change bits collected in the output pass and applied in
// the finish-output step, the sampler settings handed to the video texture, and the binding of a texture with
// children. Also the frame-buffer texture's own types, layers and prescaled size.
#include "engine/base/i_feature_set.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/frame_buffer_texture.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/video/null/tests/null_video.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::Feature;

// The texture nodes run on the null back end's renderer core; the tests that check the sizes, settings and
// re-creations that reach the video texture watch a recording renderer (RecordingVideo).
struct RecordingVideo
{
    RecordingRenderer renderer;
};

template <class VideoBackEnd> class TextureBaseFixture : public testing::Test
{
protected:
    // A scene of one frame-buffer texture "texture" with the attributes.
    FrameBufferTexture* Build(DescribedScene& scene, const std::vector<const Char*>& attributes)
    {
        EXPECT_TRUE(scene.Build(
            Describe("Namespace", {"id", "scene"}, Describe("FrameBufferTexture", WithId("texture", attributes)))));
        return scene.Get<FrameBufferTexture>("texture");
    }
    // Attaches the scene (what it prints kept from the log): it succeeds for an empty message and otherwise fails
    // with the message first among the results of the init pass.
    static void AttachExpecting(DescribedScene& scene, const std::string& message)
    {
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), message.empty()); });
        if (!message.empty())
        {
            ASSERT_FALSE(scene.mInitResults.empty());
            EXPECT_EQ(scene.mInitResults.front(), message);
        }
    }
    IFeatureSet* Features() { return mEnvironment.mPlatform->GetEngineConfiguration()->GetFeatureSet(); }
    void SetFeatures(Bool limited, Bool full)
    {
        Features()->SetFeatureSupported(Feature::LIMITED_NON_POWER_OF_TWO_TEXTURES, limited);
        Features()->SetFeatureSupported(Feature::FULL_NON_POWER_OF_TWO_TEXTURES, full);
    }

    VideoBackEnd mVideo;
    GraphEnvironment mEnvironment{&mVideo.renderer};
};

using TextureBaseTest = TextureBaseFixture<Video::Testing::NullVideo>;

class RecordedTextureBaseTest : public TextureBaseFixture<RecordingVideo>
{
protected:
    RecordingRenderer& mRenderer = mVideo.renderer;
};

TEST_F(RecordedTextureBaseTest, SlotUnitTypeAndLayersAreCheckedAtInit)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::string message;
    };
    const Case cases[] = {
        {"slot 256", {"slot", "256"}, "Slot index 256 out of range (max. 255)"},
        {"unit 8", {"unit", "8"}, "Unit index 8 out of range (max. 7)"},
        {"a negative slot passes", {"slot", "-1", "unit", "7"}, ""},
        {"cube with six layers",
         {"type", "CUBE", "numberOfLayers", "6"},
         "Number of layers must be 1 for texture type 2"},
        {"flat with no layer", {"numberOfLayers", "0"}, "Number of layers must be 1 for texture type 1"},
        {"flat array with no layer",
         {"type", "FLAT_ARRAY", "numberOfLayers", "0"},
         "Number of layers cannot be 0 for texture type 4"},
        {"a cube array of more layers than the limit, whose faces would overflow the count",
         {"type", "CUBE_ARRAY", "numberOfLayers", "715827883"},
         "Number of layers cannot be above 1024 for texture type 5"},
        {"a flat array of 1025 layers",
         {"type", "FLAT_ARRAY", "numberOfLayers", "1025"},
         "Number of layers cannot be above 1024 for texture type 4"},
        {"volume", {"type", "VOLUME"}, "Texture type 3 not supported"},
        {"a type name the table lacks", {"type", "SPHERE"}, "Texture type 6 not supported"},
    };
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        Build(scene, c.attributes);
        AttachExpecting(scene, c.message);
    }
    EXPECT_TRUE(mRenderer.mLive.empty()) << "failed textures keep no video object";
}

TEST_F(TextureBaseTest, PowerOfTwoRulesFollowTheFeatureSet)
{
    struct Case
    {
        const char* what;
        Bool limited;
        Bool full;
        std::vector<const Char*> attributes;
        std::string message;
    };
    const char* const npot = "Non-power-of-two textures not supported.";
    const char* const wrap = "Only IEnums::TEXTURE_WRAP_MODE_CLAMP_TO_EDGE supported for X/Y/Z wrap mode with limited "
                             "NPOT texture support.";
    const char* const mips = "Mip-mapping not available with limited NPOT texture support.";
    const Case cases[] = {
        {"no feature, 300 x 256", false, false, {"sizeX", "300", "sizeY", "256"}, npot},
        {"no feature, 0 x 0", false, false, {}, ""},
        {"no feature, 256 x 1", false, false, {"sizeX", "256", "sizeY", "1"}, ""},
        {"limited, clamped, no mip maps",
         true,
         false,
         {"sizeX", "300", "sizeY", "200", "wrapModeZ", "CLAMP_TO_EDGE"},
         ""},
        {"limited, repeating", true, false, {"sizeX", "300", "sizeY", "200", "wrapModeX", "REPEAT"}, wrap},
        {"limited, mip maps", true, false, {"sizeX", "300", "sizeY", "200", "useMipMaps", "true"}, mips},
        {"full", false, true, {"sizeX", "300", "sizeY", "7", "wrapModeX", "REPEAT", "useMipMaps", "true"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetFeatures(c.limited, c.full);
        DescribedScene scene(mEnvironment);
        Build(scene, c.attributes);
        AttachExpecting(scene, c.message);
    }
}

TEST_F(RecordedTextureBaseTest, AutoScaledSizeRoundsHalfAwayFromZero)
{
    mEnvironment.mPlatform->GetAppConfiguration()->SetDisplaySize(1023, 768);
    DescribedScene scene(mEnvironment);
    FrameBufferTexture* texture = Build(scene, {"autoScaleFactorX", "0.5", "autoScaleFactorY", "0.5"});
    ASSERT_TRUE(scene.Attach());
    EXPECT_EQ(texture->GetSizeX(), 512u);
    EXPECT_EQ(texture->GetSizeY(), 384u);
    EXPECT_EQ(VideoTexture(texture)->mTargets[0].mSizeX, 512u);

    DescribedScene huge(mEnvironment);
    FrameBufferTexture* wide = Build(huge, {"autoScaleFactorX", "1e10", "autoScaleFactorY", "3e38"});
    PrintedToStderr([&] { huge.Attach(); });
    EXPECT_EQ(wide->GetSizeX(), 4294967295u) << "a size beyond the range saturates";
    EXPECT_EQ(wide->GetSizeY(), 4294967295u);
}

TEST_F(RecordedTextureBaseTest, ChangesAreAppliedInTheFinishOutputStepOfTheSameFrame)
{
    DescribedScene scene(mEnvironment);
    FrameBufferTexture* texture = Build(scene, {"sizeX", "64", "sizeY", "32"});
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->mInits, 1);

    EXPECT_TRUE(texture->SetMagFilter(IEnums::TextureFilter::NEAREST));
    EXPECT_TRUE(texture->SetWrapModeZ(IEnums::TextureWrapMode::REPEAT));
    const int settingsBefore = video->mSettingsPassed;
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 1) << "a sampler change does not re-create the texture object";
    EXPECT_EQ(video->mMag, IEnums::TextureFilter::NEAREST);
    EXPECT_EQ(video->mWrapZ, IEnums::TextureWrapMode::REPEAT);
    EXPECT_EQ(video->mSettingsPassed - settingsBefore, 8) << "all eight settings once";
    EXPECT_EQ(texture->GetPendingWord(), 0u);

    EXPECT_TRUE(texture->SetPixelFormat(IEnums::PixelFormat::R8_G8_B8_A8));
    EXPECT_EQ(texture->GetSettingsWord() & Texture::kChangeBits, 0u) << "the current format sets no bit";
    EXPECT_TRUE(texture->SetSize(128, 32));
    EXPECT_TRUE(texture->SetSize(256, 32));
    EXPECT_EQ(texture->GetSettingsWord() & Texture::kChangeBits, Texture::kRecreate);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 2) << "several changes in one frame re-create once";
    EXPECT_EQ(video->mTargets[0].mSizeX, 256u);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 2) << "nothing changed";
}

TEST_F(RecordedTextureBaseTest, AnAnisotropyOfZeroTakesTheConfiguredDefault)
{
    mEnvironment.mPlatform->GetEngineConfiguration()->SetMaxAnisotropy(8.0f);
    DescribedScene scene(mEnvironment);
    FrameBufferTexture* texture = Build(scene, {});
    ASSERT_TRUE(scene.Attach());
    EXPECT_EQ(VideoTexture(texture)->mAnisotropy, 8.0f);
    texture->SetMaxAnisotropy(4.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(VideoTexture(texture)->mAnisotropy, 4.0f);
}

TEST_F(RecordedTextureBaseTest, TextureObjectsAndDefaults)
{
    DescribedScene scene(mEnvironment);
    FrameBufferTexture* texture = Build(scene, {});
    ASSERT_TRUE(scene.Attach());
    EXPECT_EQ(texture->GetTextureObject(0, 1), nullptr);
    EXPECT_EQ(texture->GetTextureObject(5, 0), VideoTexture(texture));
    EXPECT_EQ(texture->GetNumberOfDetailLevels(), 1u);
    EXPECT_FALSE(texture->IsMipMapsEnabled()) << "frame-buffer textures start without mip maps";
    EXPECT_EQ(texture->GetWrapModeX(), IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    EXPECT_EQ(texture->GetPixelFormat(), IEnums::PixelFormat::R8_G8_B8_A8);
    EXPECT_FALSE(texture->SetType(IEnums::TextureType::CUBE)) << "refused once initialised";
    EXPECT_FALSE(texture->SetNumberOfLayers(2));
    FrameBufferTexture fresh(nullptr);
    fresh.ResetToDefaults();
    EXPECT_TRUE(fresh.IsMipMapsEnabled()) << "a reset gives the base defaults";
    EXPECT_EQ(fresh.GetWrapModeX(), IEnums::TextureWrapMode::REPEAT);
    EXPECT_EQ(fresh.GetFlags(), 0x1Au);
}

TEST_F(RecordedTextureBaseTest, FrameBufferTextureLayersAndPrescaledSize)
{
    mEnvironment.mPlatform->GetEngineConfiguration()->SetPrescaleFactor(2);
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        UInt32 targets;
        UInt32 sizeX;
        IEnums::PixelFormat format;
    };
    const Case cases[] = {
        {"flat array of four", {"type", "FLAT_ARRAY", "numberOfLayers", "4"}, 4, 512, IEnums::PixelFormat::R8_G8_B8_A8},
        {"cube array of two", {"type", "CUBE_ARRAY", "numberOfLayers", "2"}, 12, 512, IEnums::PixelFormat::R8_G8_B8_A8},
        {"a cube has one layer", {"type", "CUBE"}, 1, 512, IEnums::PixelFormat::R8_G8_B8_A8},
        {"without alpha", {"useAlpha", "false"}, 1, 512, IEnums::PixelFormat::R8_G8_B8},
        {"without prescale", {"usePrescale", "false"}, 1, 1024, IEnums::PixelFormat::R8_G8_B8_A8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<const Char*> attributes = {"sizeX", "1024", "sizeY", "512"};
        attributes.insert(attributes.end(), c.attributes.begin(), c.attributes.end());
        DescribedScene scene(mEnvironment);
        FrameBufferTexture* texture = Build(scene, attributes);
        ASSERT_TRUE(scene.Attach());
        RecordedTexture* video = VideoTexture(texture);
        ASSERT_EQ(video->GetNumberOfTargets(), c.targets);
        EXPECT_TRUE(video->mRenderTarget);
        for (const RecordedTexture::Target& target : video->mTargets)
        {
            EXPECT_EQ(target.mSizeX, c.sizeX);
            EXPECT_EQ(target.mSizeY, c.sizeX / 2);
            EXPECT_EQ(target.mFormat, c.format);
        }
        EXPECT_EQ(texture->GetSizeX(), 1024u) << "the node keeps its own size";
    }
}

TEST_F(TextureBaseTest, ATextureWithChildrenBindsItselfForThem)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("FrameBufferTexture", {"id", "texture", "slot", "3", "unit", "2"}))));
    Probe* inside = scene.AddProbe("texture", "inside");
    Probe* after = scene.AddProbe("", "after");
    ASSERT_TRUE(scene.Attach());
    auto* texture = scene.Get<ITexture>("texture");
    std::vector<ITexture*> seen;
    inside->mOnOutput = [&](IProcessOutputTracker* tracker) { seen.push_back(tracker->GetTexture(3, 2)); };
    after->mOnOutput = [&](IProcessOutputTracker* tracker) { seen.push_back(tracker->GetTexture(3, 2)); };
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(seen, (std::vector<ITexture*>{texture, nullptr})) << "the slot is empty again after the children";
}
} // namespace
} // namespace Vesk::Graph
