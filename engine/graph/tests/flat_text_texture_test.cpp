// The text texture: how Init settles the font and refuses what it cannot render, the stream's size and format under
// prescale with a real TrueType font, where the text lands in the stream, and what a change after Init re-renders or
// re-creates.
#include "engine/graph/flat_text_texture.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/imaging/font.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/tests/freetype_font.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using IEnums::PixelFormat;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The text textures of the tests, with the font. The tests run on the null back end's renderer core; those that
// check the stream, the uploads and the re-creations of the video texture watch a recording renderer.
class FlatTextTextures : public testing::Test
{
protected:
    // Builds one text texture from the attributes with the DejaVu font as its font resource.
    FlatTextTexture* Build(DescribedScene& scene, const std::vector<const Char*>& attributes, Bool withFont = true)
    {
        if (!scene.Build(Describe("FlatTextTexture", WithId("text", attributes))))
        {
            return nullptr;
        }
        auto* texture = scene.Get<FlatTextTexture>("text");
        if (withFont)
        {
            GiveFont(texture);
        }
        return texture;
    }
    // The DejaVu font as the texture's font resource.
    void GiveFont(FlatTextTexture* texture)
    {
        texture->GetFontResourceTarget()->SetNumberOfResources(1);
        texture->GetFontResourceTarget()->SetResource(&mFont, 0);
    }
    Vesk::Testing::FreeTypeFont mFont{kFontPath, "HWabcdefghijklmnopqrstuvwxyz "};
};

using FlatTextTextureTest = NullVideoGraphTest<FlatTextTextures>;

class RecordedFlatTextTextureTest : public RecordedGraphTest<FlatTextTextures>
{
protected:
    // The text texture "overlay" drawing its text into the text texture "target", attached and drawn once.
    void AttachDrawnInto(DescribedScene& scene)
    {
        ASSERT_TRUE(scene.Build(
            Describe("Container", {"id", "scene"},
                     Describe("FlatTextTexture", {"id", "target", "sizeX", "64", "sizeY", "32", "text", "ab"}),
                     Describe("FlatTextTexture", {"id", "overlay", "outputTextureId", "target", "text", "cd"}))));
        GiveFont(scene.Get<FlatTextTexture>("target"));
        GiveFont(scene.Get<FlatTextTexture>("overlay"));
        ASSERT_TRUE(scene.Attach()) << (scene.mInitResults.empty() ? "" : scene.mInitResults.front());
        ASSERT_TRUE(mEnvironment.RunFrame());
    }
};

TEST_F(FlatTextTextureTest, InitRefusesWhatItCannotRender)
{
    ASSERT_TRUE(mFont.IsLoaded());
    const struct
    {
        const char* what;
        std::vector<const Char*> attributes;
        Bool withFont;
        std::string message;
    } cases[] = {
        {"no font at all",
         {},
         false,
         "Must set explicit font type when neither system font name nor resource are given."},
        {"a bitmap font",
         {"fontType", "BITMAP"},
         true,
         "Cannot render bitmap fonts with FlatTextTexture. Use TextGeometry instead."},
        {"a system font without a rendering control",
         {"systemFontName", "Sans"},
         false,
         "No font rendering control available"},
        {"mip maps", {"useMipMaps", "true"}, true, "Mip-mapping currently not supported for flat text textures"},
        {"a pixel format no font renders",
         {"pixelFormat", "R5_G6_B5"},
         true,
         "Only pixel formats R8_G8_B8_A8, R8_G8_B8, L8_A8, L8 and A8 supported for outline fonts"},
        {"a size no texture holds",
         {"sizeX", "131072", "sizeY", "131072"},
         true,
         "Text texture size 131072 x 131072 is beyond the largest texture side 16384"},
        {"one side beyond the largest texture",
         {"sizeX", "32768", "sizeY", "8"},
         true,
         "Text texture size 32768 x 8 is beyond the largest texture side 16384"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        ASSERT_NE(Build(scene, row.attributes, row.withFont), nullptr);
        EXPECT_TRUE(scene.AttachFailsFirstWith(row.message));
    }
}

TEST_F(RecordedFlatTextTextureTest, StreamSizeAndFormatFollowPrescaleAndAlpha)
{
    mEnvironment.mPlatform->GetEngineConfiguration()->SetPrescaleFactor(2);
    const struct
    {
        const char* what;
        std::vector<const Char*> attributes;
        UInt32 sizeX, sizeY;
        PixelFormat format;
        Float fontSize;
    } cases[] = {
        {"prescaled by two", {"sizeX", "512", "sizeY", "128", "fontSize", "20"}, 256, 64, PixelFormat::R8_G8_B8_A8, 10},
        {"without prescale",
         {"sizeX", "512", "sizeY", "128", "fontSize", "20", "usePrescale", "false"},
         512,
         128,
         PixelFormat::R8_G8_B8_A8,
         20},
        {"without alpha", {"sizeX", "64", "sizeY", "64", "useAlpha", "false"}, 32, 32, PixelFormat::R8_G8_B8, 5},
        {"luminance", {"sizeX", "64", "sizeY", "64", "pixelFormat", "L8"}, 32, 32, PixelFormat::L8, 5},
        {"no size at all", {}, 1, 1, PixelFormat::R8_G8_B8_A8, 5},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        FlatTextTexture* texture = Build(scene, row.attributes);
        ASSERT_NE(texture, nullptr);
        ASSERT_TRUE(scene.Attach()) << (scene.mInitResults.empty() ? "" : scene.mInitResults.front());
        EXPECT_EQ(texture->GetFontType(), IEnums::FontType::OUTLINE) << "settled from the font resource";
        IVideoStream* stream = texture->GetStream();
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->GetMipSizeX(0), row.sizeX);
        EXPECT_EQ(stream->GetMipSizeY(0), row.sizeY);
        EXPECT_EQ(stream->GetPixelFormat(), row.format);
        EXPECT_EQ(stream->GetNumberOfMipLevels(), 1u);
        ASSERT_NE(texture->GetFont(), nullptr);
        EXPECT_EQ(texture->GetFont()->GetFontSize(), row.fontSize);
        RecordedTexture* video = VideoTexture(texture);
        ASSERT_NE(video, nullptr);
        EXPECT_TRUE(video->mInitialized);
        EXPECT_EQ(video->GetVideoStream(0), stream);
        EXPECT_FALSE(video->AreMipMapsEnabled());
    }
}

// The first column that the text touches: a left-aligned "H" whose box starts at 100 unprescaled pixels starts at 50
// in a stream of half the size, give or take the glyph's side bearing.
TEST_F(FlatTextTextureTest, TheTextBoxShrinksWithThePrescaleFactor)
{
    mEnvironment.mPlatform->GetEngineConfiguration()->SetPrescaleFactor(2);
    DescribedScene scene(mEnvironment);
    FlatTextTexture* texture =
        Build(scene, {"sizeX", "512", "sizeY", "128", "fontSize", "40", "textPosX", "100", "textSizeX", "400",
                      "textSizeY", "128", "textAlignmentX", "LEFT", "text", "H"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    const IVideoSurface* surface = texture->GetStream()->GetSurface(0, 0);
    ASSERT_NE(surface, nullptr);
    SInt32 first = -1;
    for (SInt32 x = 0; x < 256 && first < 0; ++x)
    {
        for (SInt32 y = 0; y < 64; ++y)
        {
            if (surface->GetPixel(x, y).alpha > 0.5f)
            {
                first = x;
                break;
            }
        }
    }
    EXPECT_GE(first, 50);
    EXPECT_LE(first, 53);
    EXPECT_EQ(surface->GetPixel(10, 32).alpha, 0.0f) << "the background is clear";
}

TEST_F(RecordedFlatTextTextureTest, ChangesRenderAgainOrRecreateTheFont)
{
    DescribedScene scene(mEnvironment);
    FlatTextTexture* texture = Build(scene, {"sizeX", "64", "sizeY", "32", "text", "ab"});
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    ASSERT_NE(video, nullptr);
    const IVideoStream* stream = texture->GetStream();
    const Util::Font* font = texture->GetFont();
    ASSERT_FALSE(video->mTargets.empty());
    const int invalidations = video->mTargets[0].mInvalidations;

    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mTargets[0].mInvalidations, invalidations) << "nothing changed";

    EXPECT_TRUE(texture->SetTextColor(Color(1.0f, 0.0f, 0.0f, 1.0f)));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mTargets[0].mInvalidations, invalidations + 1) << "rendered again";
    EXPECT_EQ(texture->GetStream(), stream) << "the same stream";
    EXPECT_EQ(texture->GetFont(), font) << "the same font";

    // A new font may take the freed font's memory, so it is told apart by its spacing, not by its address.
    ASSERT_NE(font->GetSpacing(), 2.0f);
    EXPECT_TRUE(texture->SetSpacing(2.0f));
    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_NE(texture->GetFont(), nullptr);
    EXPECT_EQ(texture->GetFont()->GetSpacing(), 2.0f);
    EXPECT_NE(texture->GetStream(), nullptr);
    EXPECT_TRUE(video->mInitialized) << "the texture object was made again";
    EXPECT_EQ(video->GetVideoStream(0), texture->GetStream());

    EXPECT_FALSE(texture->SetFontType(IEnums::FontType::BITMAP));
    EXPECT_TRUE(texture->SetText(String("ab"))) << "the same text";
}

// A text drawn into another text texture's stream is recorded there with its font, so that an evicted stream can be
// drawn again. When the font is made anew, the stream must not replay the drawing with the font that is gone.
TEST_F(RecordedFlatTextTextureTest, AStreamDrawnIntoNeverReplaysAFontThatIsGone)
{
    DescribedScene scene(mEnvironment);
    ASSERT_NO_FATAL_FAILURE(AttachDrawnInto(scene));
    auto* overlay = scene.Get<FlatTextTexture>("overlay");
    IVideoStream* stream = scene.Get<FlatTextTexture>("target")->GetStream();
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(overlay->GetStream(), stream);

    for (const Float spacing : {2.0f, 3.0f})
    {
        ASSERT_TRUE(overlay->SetSpacing(spacing)) << "a new font";
        ASSERT_TRUE(mEnvironment.RunFrame());
        ASSERT_EQ(overlay->GetFont()->GetSpacing(), spacing);
        const std::vector<UInt8> before(stream->GetPixels(0, 0).GetData(),
                                        stream->GetPixels(0, 0).GetData() + stream->GetPixels(0, 0).GetByteSize());
        ASSERT_TRUE(stream->Evict());
        IVideoSurface* surface = stream->GetMutableSurface(0, 0);
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(surface->Restore());
        const std::vector<UInt8> after(stream->GetPixels(0, 0).GetData(),
                                       stream->GetPixels(0, 0).GetData() + stream->GetPixels(0, 0).GetByteSize());
        EXPECT_EQ(after, before) << "the stream shows what was drawn, spacing " << spacing;
    }
}

// The texture drawn into is taken down alone (the host de-initialises that node) while the text goes on: the text
// texture lets go of the video texture that went with it, and a new font in the next frame touches nothing of it.
TEST_F(RecordedFlatTextTextureTest, ATextureDrawnIntoThatIsTakenDownIsLetGo)
{
    DescribedScene scene(mEnvironment);
    ASSERT_NO_FATAL_FAILURE(AttachDrawnInto(scene));
    auto* overlay = scene.Get<FlatTextTexture>("overlay");
    ASSERT_NE(overlay->GetStream(), nullptr);

    ASSERT_TRUE(mEnvironment.mRoot->DeInitNode(scene.Find("target"), false));
    ASSERT_TRUE(overlay->SetSpacing(2.0f)) << "a new font";
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(overlay->GetStream(), nullptr);
    EXPECT_EQ(overlay->GetTextureObject(0, 0), nullptr);
}

TEST_F(FlatTextTextureTest, AParentTextFeedsTheTextAndRefusesOthers)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "scene"},
                                     Describe("FlatTextTexture", {"id", "parent", "text", "from the parent"}),
                                     Describe("FlatTextTexture", {"id", "child", "parentTextId", "parent"}))));
    GiveFont(scene.Get<FlatTextTexture>("parent"));
    GiveFont(scene.Get<FlatTextTexture>("child"));
    ASSERT_TRUE(scene.Attach());
    auto* child = scene.Get<FlatTextTexture>("child");
    EXPECT_EQ(ToStd(child->GetText()), "from the parent");
    EXPECT_FALSE(child->SetText(String("other")));
    scene.Get<FlatTextTexture>("parent")->SetText(String("changed"));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(ToStd(child->GetText()), "changed");
}

TEST_F(FlatTextTextureTest, AResetNodeInitialisesAgain)
{
    DescribedScene scene(mEnvironment);
    FlatTextTexture* texture = Build(scene, {"useMipMaps", "true", "wrapModeX", "REPEAT"});
    ASSERT_NE(texture, nullptr);
    texture->ResetToDefaults();
    EXPECT_FALSE(texture->IsMipMapsEnabled());
    EXPECT_EQ(texture->GetWrapModeX(), IEnums::TextureWrapMode::CLAMP_TO_EDGE);
    GiveFont(texture);
    EXPECT_TRUE(scene.Attach()) << (scene.mInitResults.empty() ? "" : scene.mInitResults.front());
}
} // namespace
} // namespace Vesk::Graph
