// The image textures and the frame buffer: surfaces of flat and array textures filled from images of several
// sub-images, attached streams, and the frame buffer's checks of its textures, its size per mip level and its
// rebuild when a texture changes.
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/flat_texture.h"
#include "engine/graph/frame_buffer.h"
#include "engine/graph/frame_buffer_texture.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/view.h"
#include "engine/imaging/video_stream.h"
#include "engine/input/i_device_objects.h"
#include "engine/input/i_screen_area.h"
#include "engine/resource/i_image.h"

#include <algorithm>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// An image of a number of sub-images of 4 x 4 pixels, each handing out a stream of its own size and format.
class FakeImage : public Resource::IImage
{
public:
    explicit FakeImage(UInt32 streams, IEnums::PixelFormat format = IEnums::PixelFormat::R8_G8_B8,
                       IEnums::TextureType type = IEnums::TextureType::FLAT)
        : mStreams(streams), mFormat(format), mType(type)
    {
    }
    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    IEnums::TextureType GetTextureType() const override { return mType; }
    UInt32 GetNumberOfStreams() const override { return mStreams; }
    UInt32 GetStreamGridSizeX() const override { return 1; }
    UInt32 GetStreamGridSizeY() const override { return mStreams; }
    UInt32 GetStreamIndex(UInt32, UInt32 y) const override { return y; }
    UInt32 GetNumberOfMipLevels(UInt32) const override { return 1; }
    UInt32 GetPixelSizeX(UInt32) const override { return 4; }
    UInt32 GetPixelSizeY(UInt32) const override { return 4; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return mFormat; }
    IEnums::PixelFormat GetTargetPixelFormat(UInt32) const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::PixelFormat GetRawPixelFormat() const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::VideoStreamFormat GetStreamFormat(UInt32) const override { return IEnums::VideoStreamFormat::DEFAULT; }
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode) const override
    {
        mRequested.push_back(stream);
        if (mFail)
        {
            return nullptr;
        }
        const UInt32 x = (sizeX == 0 ? 4 : sizeX) / (divisor == 0 ? 1 : divisor);
        const UInt32 y = (sizeY == 0 ? 4 : sizeY) / (divisor == 0 ? 1 : divisor);
        return new Util::VideoStream(format, x == 0 ? 1 : x, y == 0 ? 1 : y, IEnums::MipMapGenerationMode::NONE);
    }
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const override
    {
        return CreateVideoStream(stream, mFormat, 0, 0, 1, mode);
    }
    Bool CreateSourceBinary(Data&) const override { return false; }
    Bool CreateBinary(Data&, IEnums::VideoStreamFormat, IEnums::PixelFormat, UInt32, UInt32) const override
    {
        return false;
    }

    UInt32 mStreams;
    IEnums::PixelFormat mFormat;
    IEnums::TextureType mType;
    mutable std::vector<UInt32> mRequested;
    Bool mFail = false;
};

// Images looked up by id, as the packages of the current language give them.
class ImageCollection : public GraphCollection
{
public:
    Resource::IImage* GetImage(const String& resourceId) const override
    {
        const auto found = mImages.find(ToStd(resourceId));
        return found == mImages.end() ? nullptr : found->second;
    }
    std::map<std::string, Resource::IImage*> mImages;
};

using TextureNodesTest = RecordedGraphTest<>;

TEST_F(TextureNodesTest, ArrayLayersFollowTheSubImagesOfTheImages)
{
    FakeImage one(1);
    FakeImage three(3);
    FakeImage two(2);
    struct Case
    {
        const char* what;
        SInt32 layers;
        std::vector<SInt32> images;
        std::vector<SInt32> subImages;
    };
    const Case cases[] = {
        {"as many layers as sub-images", -1, {0, 1, 1, 1, 2, 2}, {0, 0, 1, 2, 0, 1}},
        {"two layers", 2, {0, 1}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
        auto* texture = scene.Add<FlatArrayTexture>("", "array");
        texture->SetMipMapsEnabled(false);
        IGenericResourceTarget<Resource::IImage>* images = texture->GetResourceTarget();
        images->SetNumberOfResources(3);
        images->SetResource(&one, 0);
        images->SetResource(&three, 1);
        images->SetResource(&two, 2);
        if (c.layers >= 0)
        {
            texture->SetNumberOfLayers(static_cast<UInt32>(c.layers));
        }
        ASSERT_TRUE(scene.Attach());
        ASSERT_EQ(texture->GetNumberOfLayers(), c.images.size());
        RecordedTexture* video = VideoTexture(texture);
        ASSERT_EQ(video->GetNumberOfTargets(), c.images.size());
        for (UInt32 layer = 0; layer < c.images.size(); ++layer)
        {
            EXPECT_EQ(texture->GetSurfaceImageIndex(layer), c.images[layer]);
            EXPECT_EQ(texture->GetSurfaceSubImageIndex(layer), c.subImages[layer]);
            EXPECT_NE(video->mTargets[layer].mStream, nullptr);
        }
        EXPECT_FALSE(texture->SetNumberOfLayers(1)) << "refused once initialised";
        EXPECT_FALSE(texture->SetVideoStream(IEnums::TextureTarget::FLAT, 1024, nullptr));
    }
}

TEST_F(TextureNodesTest, CubeMapFacesComeFromACubeImageOrOneImageEach)
{
    FakeImage cube(6, IEnums::PixelFormat::R8_G8_B8, IEnums::TextureType::CUBE);
    FakeImage plain(1);
    std::unique_ptr<IVideoStream> attached(
        new Util::VideoStream(IEnums::PixelFormat::R8_G8_B8, 4, 4, IEnums::MipMapGenerationMode::NONE));
    struct Case
    {
        const char* what;
        std::vector<const Resource::IImage*> images;
        Bool attachToFace2;
        std::vector<UInt32> requested;
        std::vector<Bool> streams;
        Bool initialised;
    };
    const Case cases[] = {
        {"a cube image", {&cube}, false, {0, 1, 2, 3, 4, 5}, {true, true, true, true, true, true}, true},
        {"a plain image fills +X only", {&plain}, false, {0}, {true, false, false, false, false, false}, true},
        {"an attached stream beside an image",
         {&plain, &plain, &plain, &plain, &plain, &plain},
         true,
         {0, 0, 0, 0, 0},
         {true, true, false, true, true, true},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        cube.mRequested.clear();
        plain.mRequested.clear();
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
        auto* texture = scene.Add<CubemapTexture>("", "cube");
        texture->SetMipMapsEnabled(false);
        if (c.attachToFace2)
        {
            ASSERT_TRUE(texture->SetVideoStream(IEnums::TextureTarget::CUBE_POS_Y, attached.get()));
        }
        for (UInt32 face = 0; face < c.images.size(); ++face)
        {
            texture->GetResourceTarget()->SetResource(c.images[face], face);
        }
        EXPECT_FALSE(texture->SetVideoStream(IEnums::TextureTarget::FLAT, nullptr));
        EXPECT_FALSE(texture->SetVideoStream(IEnums::TextureTarget::CUBE_POS_X, nullptr)) << "+X has an image";
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), c.initialised); });
        const std::vector<UInt32>& requested = c.images.front() == &cube ? cube.mRequested : plain.mRequested;
        EXPECT_EQ(requested, c.requested);
        RecordedTexture* video = VideoTexture(texture);
        ASSERT_EQ(video->GetNumberOfTargets(), 6u);
        for (UInt32 face = 0; face < 6; ++face)
        {
            EXPECT_EQ(video->mTargets[face].mStream != nullptr, c.streams[face]) << "face " << face;
        }
        if (!c.initialised)
        {
            EXPECT_EQ(scene.mInitResults.front(), "Failed to set texture surface for target 2");
            EXPECT_TRUE(video->mInitialized) << "the video object is initialised all the same";
        }
    }
}

TEST(CubeMapLanguageTest, ALanguageChangeRebuildsTheFacesOfChangedImagesAndKeepsTheTextureInitialised)
{
    FakeImage english(1);
    FakeImage german(1);
    FakeImage broken(1);
    broken.mFail = true;
    FakeImage englishCube(6, IEnums::PixelFormat::R8_G8_B8, IEnums::TextureType::CUBE);
    FakeImage germanCube(6, IEnums::PixelFormat::R8_G8_B8, IEnums::TextureType::CUBE);
    struct Case
    {
        const char* what;
        std::vector<Resource::IImage*> before;
        std::vector<Resource::IImage*> after;
        const FakeImage* asked;
        std::vector<UInt32> requested;
        std::vector<Bool> streams;
        Bool succeeded;
    };
    const Case cases[] = {
        {"one image per face; a face whose new image fails shows nothing",
         {&english, &english, &english, &english, &english, &english},
         {&english, &english, &broken, &english, &german, &english},
         &german,
         {0},
         {true, true, false, true, true, true},
         false},
        {"a cube image fills every face, so every face takes the new one",
         {&englishCube},
         {&germanCube},
         &germanCube,
         {0, 1, 2, 3, 4, 5},
         {true, true, true, true, true, true},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ImageCollection collection;
        RecordingRenderer renderer;
        GraphEnvironment environment(&renderer, nullptr, nullptr, &collection);
        DescribedScene scene(environment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
        auto* texture = new CubemapTexture(environment.mFactory);
        texture->SetId(String("cube"));
        texture->SetMipMapsEnabled(false);
        scene.Find("")->AddChild(texture);
        for (UInt32 face = 0; face < c.before.size(); ++face)
        {
            const std::string id = "face" + std::to_string(face);
            collection.mImages[id] = c.before[face];
            texture->GetResourceTarget()->SetResourceId(String(id.c_str()), face);
        }
        ASSERT_TRUE(scene.Attach());
        auto* video = dynamic_cast<RecordedTexture*>(texture->GetTextureObject(0, 0));
        ASSERT_NE(video, nullptr);
        for (const FakeImage* image : {&english, &german, &broken, &englishCube, &germanCube})
        {
            image->mRequested.clear();
        }
        for (UInt32 face = 0; face < c.after.size(); ++face)
        {
            collection.mImages["face" + std::to_string(face)] = c.after[face];
        }
        environment.mPlatform->GetAppConfiguration()->SetLanguage(IEnums::Language::GERMAN);
        environment.mConfigChanged->Begin();
        PrintedToStderr(
            [&] { EXPECT_EQ(environment.mRoot->ConfigChangedOutput(environment.mConfigChanged.get()), c.succeeded); });
        EXPECT_TRUE(video->mInitialized) << "initialised again, also after a failed face";
        EXPECT_EQ(c.asked->mRequested, c.requested);
        EXPECT_TRUE(english.mRequested.empty() && englishCube.mRequested.empty()) << "unchanged faces stay";
        for (UInt32 face = 0; face < 6; ++face)
        {
            SCOPED_TRACE(face);
            EXPECT_EQ(video->mTargets[face].mStream != nullptr, c.streams[face]);
            if (c.streams[face] && c.before.size() > 1)
            {
                EXPECT_EQ(video->mTargets[face].mStream,
                          texture->GetVideoStream(static_cast<IEnums::TextureTarget>(face + 2)));
            }
        }
    }
}

TEST_F(TextureNodesTest, CubeArraysFillWholeCubes)
{
    FakeImage six(6);
    FakeImage five(5);
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
    auto* texture = scene.Add<CubemapArrayTexture>("", "cubes");
    texture->SetMipMapsEnabled(false);
    texture->GetResourceTarget()->SetNumberOfResources(2);
    texture->GetResourceTarget()->SetResource(&six, 0);
    texture->GetResourceTarget()->SetResource(&five, 1);
    ASSERT_TRUE(scene.Attach());
    EXPECT_EQ(texture->GetType(), IEnums::TextureType::CUBE_ARRAY);
    EXPECT_EQ(texture->GetNumberOfLayers(), 2u);
    RecordedTexture* video = VideoTexture(texture);
    ASSERT_EQ(video->GetNumberOfTargets(), 12u);
    EXPECT_EQ(texture->GetSurfaceImageIndex(10), 1);
    EXPECT_EQ(texture->GetSurfaceSubImageIndex(10), 4);
    EXPECT_EQ(texture->GetSurfaceImageIndex(11), -1) << "layer 1, -Z has no image";
    EXPECT_EQ(video->mTargets[11].mStream, nullptr);
    EXPECT_NE(texture->GetVideoStream(IEnums::TextureTarget::CUBE_NEG_Y, 1), nullptr);
    EXPECT_EQ(texture->GetVideoStream(IEnums::TextureTarget::CUBE_NEG_Y, 2), nullptr) << "the layer count";
    EXPECT_EQ(texture->GetVideoStream(IEnums::TextureTarget::FLAT, 0), nullptr) << "not a cube face";

    // Six faces of 715827883 cubes would wrap round to 2 surfaces; the count is bounded first.
    DescribedScene many(mEnvironment);
    ASSERT_TRUE(many.Build(Describe("Namespace", {"id", "scene"})));
    auto* bounded = many.Add<CubemapArrayTexture>("", "cubes");
    EXPECT_TRUE(bounded->SetNumberOfLayers(715827883));
    EXPECT_EQ(bounded->GetNumberOfLayers(), 1024u);
}

TEST_F(TextureNodesTest, LayersWithoutAnImageTakeAttachedStreams)
{
    FakeImage one(1);
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
    auto* texture = scene.Add<FlatArrayTexture>("", "array");
    texture->SetMipMapsEnabled(false);
    texture->GetResourceTarget()->SetNumberOfResources(1);
    texture->GetResourceTarget()->SetResource(&one, 0);
    ASSERT_TRUE(texture->SetNumberOfLayers(4));
    std::unique_ptr<IVideoStream> attached(
        new Util::VideoStream(IEnums::PixelFormat::R8_G8_B8_A8, 4, 4, IEnums::MipMapGenerationMode::NONE));
    EXPECT_FALSE(texture->SetVideoStream(IEnums::TextureTarget::FLAT, 0, attached.get())) << "layer 0 has an image";
    EXPECT_TRUE(texture->SetVideoStream(IEnums::TextureTarget::FLAT, 2, attached.get()));
    ASSERT_TRUE(scene.Attach());
    RecordedTexture* video = VideoTexture(texture);
    EXPECT_NE(video->mTargets[0].mStream, nullptr);
    EXPECT_EQ(video->mTargets[1].mStream, nullptr);
    EXPECT_EQ(video->mTargets[2].mStream, attached.get());
    EXPECT_EQ(texture->GetVideoStream(IEnums::TextureTarget::FLAT, 2), attached.get());
    EXPECT_EQ(texture->GetVideoStream(IEnums::TextureTarget::FLAT, 4), nullptr);
}

TEST_F(TextureNodesTest, AFlatTextureTakesAnImageOrAStreamButNotBoth)
{
    FakeImage image(1, IEnums::PixelFormat::L8_A8);
    {
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
        auto* texture = scene.Add<FlatTexture>("", "flat");
        texture->SetMipMapsEnabled(false);
        EXPECT_TRUE(texture->SetVideoStream(IEnums::TextureTarget::FLAT, nullptr));
        EXPECT_FALSE(texture->SetVideoStream(IEnums::TextureTarget::CUBE_POS_X, nullptr));
        texture->GetResourceTarget()->SetNumberOfResources(1);
        texture->GetResourceTarget()->SetResource(&image, 0);
        EXPECT_FALSE(texture->SetVideoStream(IEnums::TextureTarget::FLAT, nullptr)) << "an image is set";
        ASSERT_TRUE(scene.Attach());
        EXPECT_EQ(texture->GetPixelFormat(), IEnums::PixelFormat::L8_A8) << "the image's own format";
        EXPECT_NE(VideoTexture(texture)->mTargets[0].mStream, nullptr);
        ASSERT_TRUE(texture->DeInitTextureObject(mEnvironment.mInit->GetTracker()));
        EXPECT_EQ(texture->GetPixelFormat(), IEnums::PixelFormat::UNDEFINED) << "the configured format again";
    }
    {
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"})));
        auto* texture = scene.Add<FlatTexture>("", "empty");
        texture->SetMipMapsEnabled(false);
        ASSERT_TRUE(scene.Attach()) << "neither image nor stream";
        EXPECT_EQ(VideoTexture(texture)->mTargets[0].mStream, nullptr);
    }
}

// The input side's screen areas as far as a frame buffer uses them.
class RecordedScreenArea : public Input::IScreenArea
{
public:
    Bool SetCoords(Float left, Float bottom, Float right, Float top) override
    {
        mCoords = {left, bottom, right, top};
        return true;
    }
    std::vector<Float> mCoords;
};

class RecordingTouchableHandler : public Input::ITouchableHandler
{
public:
    Input::IScreenArea* CreateScreenArea() override
    {
        ++mLive;
        return new RecordedScreenArea();
    }
    Bool DestroyScreenArea(Input::IScreenArea*& area) override
    {
        --mLive;
        delete area;
        area = nullptr;
        return true;
    }
    int mLive = 0;
};

// A frame buffer "target" over a colour texture "color" of the size and mip setting, at the mip level.
FrameBuffer* BuildFrameBufferScene(DescribedScene& scene, const char* sizeX, const char* sizeY, const char* level,
                                   const char* mipMaps)
{
    EXPECT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("FrameBufferTexture", {"id", "color", "sizeX", sizeX, "sizeY", sizeY, "useMipMaps", mipMaps}),
                 Describe("FrameBuffer", {"id", "target", "colorTextureId", "color", "targetMipLevel", level}))));
    return scene.Get<FrameBuffer>("target");
}

// Frame buffers on the null back end's renderer core; the tests that check what reaches the video frame buffer and
// texture, or the renderer's format check, watch a recording renderer.
class FrameBufferTest : public NullVideoGraphTest<>
{
protected:
    static FrameBuffer* Build(DescribedScene& scene, const char* sizeX, const char* sizeY, const char* level,
                              const char* mipMaps = "true")
    {
        return BuildFrameBufferScene(scene, sizeX, sizeY, level, mipMaps);
    }
};

class RecordedFrameBufferTest : public TextureNodesTest
{
protected:
    static FrameBuffer* Build(DescribedScene& scene, const char* sizeX, const char* sizeY, const char* level,
                              const char* mipMaps = "true")
    {
        return BuildFrameBufferScene(scene, sizeX, sizeY, level, mipMaps);
    }
};

TEST_F(FrameBufferTest, SizePerMipLevel)
{
    struct Case
    {
        const char* what;
        const char* level;
        UInt32 sizeX;
        UInt32 sizeY;
        std::string message;
    };
    const Case cases[] = {
        {"level 0", "0", 256, 128, ""},
        {"level 3", "3", 32, 16, ""},
        {"level 8 is raised to 1 x 1", "8", 1, 1, ""},
        {"level 9", "9", 0, 0, "MIP level 9 out of range"},
        {"level 40", "40", 0, 0, "MIP level 40 out of range"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        FrameBuffer* frameBuffer = Build(scene, "256", "128", c.level);
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), c.message.empty()); });
        if (c.message.empty())
        {
            EXPECT_EQ(frameBuffer->GetSizeX(), c.sizeX);
            EXPECT_EQ(frameBuffer->GetSizeY(), c.sizeY);
            continue;
        }
        ASSERT_FALSE(scene.mInitResults.empty());
        EXPECT_EQ(scene.mInitResults.back(), c.message);
    }
}

TEST_F(RecordedFrameBufferTest, WithoutTexturesAndWithoutMipMaps)
{
    {
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("FrameBuffer", {"id", "target"})));
        ASSERT_TRUE(scene.Attach());
        auto* frameBuffer = scene.Get<FrameBuffer>("target");
        EXPECT_EQ(frameBuffer->GetSizeX(), 0u);
        auto* video = dynamic_cast<RecordedFrameBuffer*>(frameBuffer->GetFrameBufferObject(0));
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->mColor, nullptr);
        EXPECT_EQ(video->mDepthFormat, IEnums::DepthBufferFormat::UNDEFINED) << "no format is set";
        EXPECT_EQ(video->mSamples, 1u);
        EXPECT_FALSE(frameBuffer->SetTargetMipLevel(2)) << "refused once initialised";
        EXPECT_TRUE(frameBuffer->SetRendererOrientation(IEnums::Orientation::ROTATE_180));
    }
    {
        DescribedScene scene(mEnvironment);
        Build(scene, "256", "128", "1", "false");
        EXPECT_TRUE(scene.AttachFailsFirstWith(
            "Color texture \"color\" must have MIP mapping enabled in order to render to MIP level 1"));
    }
}

TEST_F(RecordedFrameBufferTest, AColourTextureAloneAsksTheRendererForBufferFormats)
{
    DescribedScene scene(mEnvironment);
    FrameBuffer* frameBuffer = Build(scene, "64", "64", "0");
    ASSERT_TRUE(scene.Attach());
    EXPECT_EQ(mRenderer.mValidations, 1);
    EXPECT_EQ(mRenderer.mValidated.mColor, IEnums::PixelFormat::R8_G8_B8_A8);
    EXPECT_EQ(mRenderer.mValidated.mDepth, IEnums::DepthBufferFormat::D16);
    auto* video = dynamic_cast<RecordedFrameBuffer*>(frameBuffer->GetFrameBufferObject(0));
    EXPECT_EQ(video->mColor, scene.Get<ITexture>("color")->GetTextureObject(0, 0));
    EXPECT_EQ(video->mDepthFormat, IEnums::DepthBufferFormat::D16);
    EXPECT_EQ(video->mStencilFormat, IEnums::StencilBufferFormat::NONE);
}

TEST_F(RecordedFrameBufferTest, AResizedTextureRebuildsTheFrameBufferInTheSameFrame)
{
    DescribedScene scene(mEnvironment);
    FrameBuffer* frameBuffer = Build(scene, "64", "32", "0");
    ASSERT_TRUE(scene.Attach());
    auto* video = dynamic_cast<RecordedFrameBuffer*>(frameBuffer->GetFrameBufferObject(0));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 1);
    scene.Get<ITexture>("color")->SetSize(128, 32);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 2);
    EXPECT_EQ(frameBuffer->GetSizeX(), 128u);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 2);
}

// A texture node taken down and set up again (the host re-initialises it) has a new video texture of the same size:
// the frame buffer lets go of the destroyed one and attaches the new one in the same frame.
TEST_F(RecordedFrameBufferTest, ATextureInitialisedAgainIsAttachedAgainInTheSameFrame)
{
    DescribedScene scene(mEnvironment);
    FrameBuffer* frameBuffer = Build(scene, "64", "32", "0");
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* video = dynamic_cast<RecordedFrameBuffer*>(frameBuffer->GetFrameBufferObject(0));
    ASSERT_NE(video, nullptr);
    INode* color = scene.Find("color");
    ASSERT_TRUE(mEnvironment.mRoot->DeInitNode(color, false));
    ASSERT_TRUE(mEnvironment.mRoot->InitNode(color, false));
    Video::ITexture* current = scene.Get<ITexture>("color")->GetTextureObject(0, 0);
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mColor, current);
    EXPECT_EQ(video->mInits, 2);
}

// A texture without a size leaves the frame buffer without attachments, built once: it is built again when the
// texture gets a size, not in every frame.
TEST_F(RecordedFrameBufferTest, ATextureWithoutSizeIsAttachedWhenItGetsOne)
{
    DescribedScene scene(mEnvironment);
    FrameBuffer* frameBuffer = Build(scene, "0", "0", "0");
    ASSERT_TRUE(scene.Attach());
    auto* video = dynamic_cast<RecordedFrameBuffer*>(frameBuffer->GetFrameBufferObject(0));
    ASSERT_NE(video, nullptr);
    for (int frame = 0; frame < 4; ++frame)
    {
        ASSERT_TRUE(mEnvironment.RunFrame());
    }
    EXPECT_EQ(video->mInits, 1) << "no build per frame";
    EXPECT_EQ(video->mColor, nullptr);
    scene.Get<ITexture>("color")->SetSize(64, 32);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mInits, 2);
    EXPECT_EQ(video->mColor, scene.Get<ITexture>("color")->GetTextureObject(0, 0));
    EXPECT_EQ(frameBuffer->GetSizeX(), 64u);
}

// A colour target named anew at run time is resolved and attached in the same frame; one that names no texture fails
// the frame once with a message, and is not tried again in every frame.
TEST_F(RecordedFrameBufferTest, AColourTargetNamedAnewIsAttachedOrFailsOnce)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("FrameBufferTexture", {"id", "color", "sizeX", "64", "sizeY", "32"}),
                                     Describe("FrameBufferTexture", {"id", "wide", "sizeX", "128", "sizeY", "64"}),
                                     Describe("FrameBuffer", {"id", "target", "colorTextureId", "color"}))));
    ASSERT_TRUE(scene.Attach());
    auto* frameBuffer = scene.Get<FrameBuffer>("target");
    auto* video = dynamic_cast<RecordedFrameBuffer*>(frameBuffer->GetFrameBufferObject(0));
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(mEnvironment.RunFrame());

    ASSERT_TRUE(frameBuffer->GetColorTextureTarget()->SetNodeId(String("wide"), 0));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(video->mColor, scene.Get<ITexture>("wide")->GetTextureObject(0, 0));
    EXPECT_EQ(frameBuffer->GetSizeX(), 128u);
    EXPECT_EQ(frameBuffer->GetSizeY(), 64u);
    EXPECT_EQ(video->mInits, 2);

    ASSERT_TRUE(frameBuffer->GetColorTextureTarget()->SetNodeId(String("missing"), 0));
    Bool finished = true;
    const std::string printed = PrintedToStderr([&] { finished = mEnvironment.RunFrame(); });
    EXPECT_FALSE(finished) << "the failed build fails the frame";
    EXPECT_NE(printed.find("Failed to get node \"missing\""), std::string::npos) << printed;
    const std::vector<std::string> results = ResultTexts(mEnvironment.mFinishOutput->GetTracker()->GetResults());
    EXPECT_NE(std::find(results.begin(), results.end(), "Failed to resolve color texture \"missing\""), results.end());
    const int inits = video->mInits;
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_EQ(PrintedToStderr([&] { EXPECT_TRUE(mEnvironment.RunFrame()); }), "") << "said once";
    }
    EXPECT_EQ(video->mInits, inits);
}

// A view drawn into a frame buffer whose texture grew takes the new size in the same step: its items are drawn
// after the rebuild, into the grown target, and would otherwise fill only the old size's corner of it.
TEST_F(FrameBufferTest, AViewIntoAResizedFrameBufferTakesTheNewSizeInTheSameFrame)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("FrameBufferTexture", {"id", "color", "sizeX", "64", "sizeY", "32"}),
                                     Describe("FrameBuffer", {"id", "target", "colorTextureId", "color"}),
                                     Describe("View", {"id", "view", "frameBufferId", "target"}))));
    ASSERT_TRUE(scene.Attach());
    auto* view = scene.Get<View>("view");
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(view->GetScreenRectRight(), 64);
    EXPECT_EQ(view->GetScreenRectTop(), 32);
    scene.Get<ITexture>("color")->SetSize(256, 128);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(view->GetScreenRectRight(), 256);
    EXPECT_EQ(view->GetScreenRectTop(), 128);
    EXPECT_EQ(scene.Get<FrameBuffer>("target")->GetSizeX(), 256u);
}

TEST_F(RecordedFrameBufferTest, TheScreenAreaFollowsTheInputCoordinates)
{
    RecordingTouchableHandler handler;
    Core::GraphTrackerServices services;
    services.mFactory = mEnvironment.mFactory;
    services.mVideoRenderer = &mRenderer;
    services.mTouchableHandler = &handler;
    const IAppConfiguration* app = mEnvironment.mPlatform->GetAppConfiguration();
    Core::GraphInitTracker init(nullptr, app, services);
    Core::GraphDeInitTracker deInit(nullptr, app, services);
    init.Init();
    deInit.Init();
    init.SetGraphRoot(mEnvironment.mRoot.get());
    deInit.SetGraphRoot(mEnvironment.mRoot.get());
    FrameBuffer frameBuffer(mEnvironment.mFactory);
    frameBuffer.SetInCoordSize(2.0f, 4.0f);
    init.SetCurrentNamespace(mEnvironment.mRoot->GetRootNode()->GetNamespace());
    ASSERT_TRUE(frameBuffer.Init(&init));
    auto* area = dynamic_cast<RecordedScreenArea*>(frameBuffer.GetScreenArea());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->mCoords, (std::vector<Float>{-0.5f, -0.25f, 0.5f, 0.25f})) << "left, bottom, right, top";
    EXPECT_TRUE(frameBuffer.SetInCoordX2(3.0f));
    EXPECT_EQ(area->mCoords[2], 1.5f);
    ASSERT_TRUE(frameBuffer.DeInit(&deInit));
    EXPECT_EQ(handler.mLive, 0);
    EXPECT_EQ(frameBuffer.GetScreenArea(), nullptr);
}

TEST_F(FrameBufferTest, CombinedDepthAndStencilNeedsD24S8)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("FrameBufferTexture", {"id", "ds", "sizeX", "64", "sizeY", "64", "pixelFormat", "DF32_S8"}),
                 Describe("FrameBuffer", {"id", "target", "depthTextureId", "ds", "stencilTextureId", "ds"}))));
    EXPECT_TRUE(scene.AttachFailsFirstWith("Texture \"ds\" has invalid pixel format 40 for combined depth/stencil "
                                           "output, must be IEnums::PIXEL_FORMAT_D24_S8."));
}
} // namespace
} // namespace Vesk::Graph
