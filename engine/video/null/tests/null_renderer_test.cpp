// The null back end: its classes, its empty frame operations, its place in the video factory, and frames that
// leave nothing behind.

#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/video_factory.h"
#include "engine/video/null/objects.h"
#include "engine/video/null/renderer.h"
#include "engine/video/null/tests/null_scene.h"
#include "engine/video/null/tests/null_video.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace Vesk::Video::Dummy
{
namespace
{
class NullRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPlatform = Util::LinkedConfigurations::Create();
        IAppConfiguration* app = mPlatform->GetAppConfiguration();
        ASSERT_TRUE(mRenderer.Init(nullptr, app, app->GetEngineConfiguration()->GetFeatureSet(), nullptr, 640, 480));
        ASSERT_TRUE(mRenderer.Start());
    }
    void TearDown() override
    {
        EXPECT_TRUE(mRenderer.Stop());
        EXPECT_TRUE(mRenderer.DeInit());
        EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), 0u);
        Util::LinkedConfigurations::Destroy(mPlatform);
    }

    IPlatformConfiguration* mPlatform = nullptr;
    Renderer mRenderer;
};

TEST_F(NullRendererTest, ObjectsAreTheNullClassesOfTheirKind)
{
    struct Case
    {
        const char* name;
        const char* className;
    };
    const Case cases[] = {{"Camera", "Vesk::Video::Dummy::Camera"},
                          {"View", "Vesk::Video::Dummy::View"},
                          {"Light", "Vesk::Video::Dummy::Light"},
                          {"Material", "Vesk::Video::Dummy::Material"},
                          {"FixedProgram", "Vesk::Video::Dummy::FixedProgram"},
                          {"VertexBuffer", "Vesk::Video::Dummy::VertexBuffer"},
                          {"Vertices", "Vesk::Video::Dummy::Vertices"},
                          {"IndexBuffer", "Vesk::Video::Dummy::IndexBuffer"},
                          {"Indices", "Vesk::Video::Dummy::Indices"},
                          {"Texture", "Vesk::Video::Dummy::Texture"},
                          {"FrameBuffer", "Vesk::Video::Dummy::FrameBuffer"},
                          {"ConstantBuffer", "Vesk::Video::Dummy::ConstantBuffer"},
                          {"Constants", "Vesk::Video::Dummy::Constants"},
                          {"Video::Dummy::Camera", "Vesk::Video::Dummy::Camera"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IObject* object = mRenderer.CreateObject(c.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassInfo().GetClassName(), String(c.className));
        EXPECT_TRUE(object->Init());
        EXPECT_TRUE(object->DeInit());
        EXPECT_TRUE(mRenderer.DestroyObject(object));
    }
    for (const char* name : {"Bone", "Shader", "ShaderProgram"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(mRenderer.CreateObject(name), nullptr);
    }
}

TEST_F(NullRendererTest, ClassesAreRegisteredInTheirFixedOrder)
{
    EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), 4 * Renderer::kNumberOfObjectClasses) << "four names each";
    SInt32 previous = -1;
    for (const Char* name : Renderer::kObjectClassNames)
    {
        SCOPED_TRACE(name);
        const SInt32 index = mRenderer.GetObjectClassIndex(name);
        EXPECT_GT(index, previous);
        previous = index;
    }
}

// Textures, frame buffers and both buffer kinds have no native object to make: Init succeeds, yet they never count
// as initialised, never register as suspendable and never hold a signature.
TEST_F(NullRendererTest, NativeObjectsNeverBecomeInitialised)
{
    for (const char* name : {"Texture", "FrameBuffer", "VertexBuffer", "IndexBuffer"})
    {
        SCOPED_TRACE(name);
        IObject* object = mRenderer.CreateObject(name);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->SetAutomaticallySuspendable(true));
        EXPECT_TRUE(object->SetManuallySuspendable(true));
        EXPECT_TRUE(object->Init());
        EXPECT_FALSE(object->IsInitialized());
        EXPECT_TRUE(object->Update(0.0f));
        EXPECT_TRUE(object->Suspend());
        EXPECT_FALSE(object->IsSuspended());
        EXPECT_EQ(mRenderer.GetNumberOfSuspendedObjects(), 0u);
        EXPECT_TRUE(object->DeInit());
        EXPECT_TRUE(mRenderer.DestroyObject(object));
    }
    VertexBuffer vertexBuffer(&mRenderer);
    UInt32 offset = 4;
    EXPECT_EQ(vertexBuffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3,
                                                  offset),
              -1);
    EXPECT_EQ(offset, 16u);
    EXPECT_EQ(vertexBuffer.GetNumberOfAttributes(), 0u);
    EXPECT_EQ(vertexBuffer.GetAttributeType(0), IEnums::AttributeType::FLOAT_VECTOR_4);
    EXPECT_TRUE(vertexBuffer.Init());
    EXPECT_EQ(vertexBuffer.GetSignatureId(), 0u);
}

TEST_F(NullRendererTest, TextureAndFrameBufferKeepTheirSettingsAndHaveNoPixels)
{
    Texture texture(&mRenderer);
    EXPECT_TRUE(texture.SetType(IEnums::TextureType::CUBE));
    EXPECT_EQ(texture.GetNumberOfTargets(), 6u);
    EXPECT_TRUE(texture.SetTargetFormat(0, 64, 64, IEnums::PixelFormat::UNDEFINED, true));
    EXPECT_EQ(texture.GetSizeX(0), 0u);
    EXPECT_EQ(texture.GetStagingPixels(0), nullptr);
    EXPECT_FALSE(texture.IsUploadPending());
    EXPECT_TRUE(texture.Init());
    EXPECT_TRUE(texture.SetType(IEnums::TextureType::FLAT)) << "still not initialised";

    FrameBuffer frameBuffer(&mRenderer);
    EXPECT_TRUE(frameBuffer.SetColorTexture(&texture, 0));
    EXPECT_TRUE(frameBuffer.SetNumberOfSamples(0));
    EXPECT_EQ(frameBuffer.GetNumberOfSamples(), 1u);
    EXPECT_TRUE(frameBuffer.Init());
    EXPECT_TRUE(texture.AttachToFrameBuffer(&frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0));
    EXPECT_FALSE(texture.IsAttached(&frameBuffer, IEnums::TextureAttachment::COLOR_BUFFER_0, 0, 0, 0))
        << "nothing was attached";
    // Without passes and never valid, the renderer never draws into it.
    EXPECT_FALSE(frameBuffer.IsValid());
    EXPECT_EQ(frameBuffer.GetNumberOfPasses(), 0u);
    EXPECT_EQ(frameBuffer.GetColorTexture(), &texture);
}

TEST_F(NullRendererTest, ConstantBufferKeepsNoItemsButItsBytes)
{
    IObject* bufferObject = mRenderer.CreateObject("ConstantBuffer");
    auto* buffer = dynamic_cast<IConstantBuffer*>(bufferObject);
    ASSERT_NE(buffer, nullptr);
    UInt32 offset = 12;
    EXPECT_EQ(buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_SHININESS, IEnums::UniformType::FLOAT, offset),
              -1);
    EXPECT_EQ(buffer->AddCustomItem(String("tint"), IEnums::UniformType::FLOAT_VECTOR_4, offset), -1);
    EXPECT_EQ(buffer->AddCustomItem(3u, IEnums::UniformType::FLOAT_VECTOR_4, offset), -1);
    EXPECT_EQ(offset, 12u) << "the offset stays where it was";
    EXPECT_EQ(buffer->GetNumberOfItems(), 0u);
    EXPECT_EQ(buffer->GetItemUniformItem(0), IEnums::UniformItem::CUSTOM);
    EXPECT_EQ(buffer->GetItemCustomIndex(0), -1);
    EXPECT_EQ(buffer->GetFloatItem(0), nullptr);
    EXPECT_FALSE(buffer->IsCompatible(buffer)) << "not even with itself";

    // The base still copies the bytes and makes an initialised buffer that constants can hold.
    const UInt8 bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(buffer->SetData(bytes, sizeof(bytes)));
    ASSERT_TRUE(buffer->SetSize(sizeof(bytes)));
    ASSERT_TRUE(bufferObject->Init());
    EXPECT_TRUE(bufferObject->IsInitialized());
    ASSERT_NE(buffer->GetStore(), nullptr);
    EXPECT_EQ(std::memcmp(buffer->GetStore(), bytes, sizeof(bytes)), 0);

    IObject* constantsObject = mRenderer.CreateObject("Constants");
    auto* constants = dynamic_cast<IConstants*>(constantsObject);
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(constants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, buffer), 0);
    EXPECT_EQ(constants->GetConstantBufferIndex(String("cbMaterial")), 0);
    ASSERT_TRUE(constantsObject->Init());
    EXPECT_NE(constants->GetSignatureId(), 0u);
    EXPECT_TRUE(constants->Enable()) << "there is no State to make them current in";
    EXPECT_FALSE(constants->IsCompatible(constants)) << "its buffer is compatible with nothing";
    EXPECT_TRUE(constantsObject->DeInit());
    EXPECT_TRUE(bufferObject->DeInit());
    EXPECT_TRUE(mRenderer.DestroyObject(constantsObject));
    EXPECT_TRUE(mRenderer.DestroyObject(bufferObject));
}

TEST_F(NullRendererTest, FixedProgramAnswersWithConstants)
{
    FixedProgram program(&mRenderer);
    EXPECT_TRUE(program.IsFixed());
    EXPECT_EQ(program.GetProgramInterface(nullptr), &program);
    EXPECT_EQ(program.GetNumberOfTextureUnits(), 2u);
    EXPECT_EQ(program.GetNumberOfLights(), 2u);
    EXPECT_EQ(program.GetNumberOfBones(), 0u);
    EXPECT_EQ(program.GetLightUnitIndex(0), -1);
    EXPECT_EQ(program.GetTextureSemantic(0, 0), IEnums::TextureSemantic::UNKNOWN);
    EXPECT_TRUE(program.SetLightingEnabled(false));
    EXPECT_TRUE(program.IsLightingEnabled());
    EXPECT_EQ(program.GetLightModel(), IEnums::LightModel::ONE_SIDED);
}

TEST_F(NullRendererTest, FrameOperationsSucceedWithoutAState)
{
    EXPECT_EQ(mRenderer.GetState(), nullptr);
    EXPECT_EQ(mRenderer.GetVideoApi(), IEnums::VideoApi::DUMMY);
    EXPECT_EQ(mRenderer.GetNumberOfShaderLanguages(), 0u);
    EXPECT_EQ(mRenderer.GetShaderLanguage(0), IEnums::ShaderLanguage::UNDEFINED);
    EXPECT_EQ(mRenderer.GetDefaultLight(), nullptr);
    EXPECT_TRUE(mRenderer.BeginSubmission());
    EXPECT_TRUE(mRenderer.EndSubmission());
    EXPECT_TRUE(mRenderer.BeginRendering(true));
    EXPECT_TRUE(mRenderer.EndRendering());
    EXPECT_TRUE(mRenderer.Validate());
    EXPECT_TRUE(mRenderer.CaptureScreenshot(nullptr, IEnums::ScreenOrientation::PORTRAIT_1));
}

// The frame is thrown away, yet its items were submitted: the statistic the engine reads after BeginRendering is
// the number of items of the frame last ended, frame after frame.
TEST_F(NullRendererTest, SubmittedItemsCountTheFrameLastEnded)
{
    Testing::NullScene large(mRenderer, 1000);
    Testing::NullScene small(mRenderer, 7);
    Testing::NullScene empty(mRenderer, 0);
    ASSERT_TRUE(large.IsComplete() && small.IsComplete() && empty.IsComplete());
    struct Case
    {
        Testing::NullScene* scene;
        UInt32 items;
    };
    const Case cases[] = {{&large, 1000}, {&small, 7}, {&large, 1000}, {&empty, 0}, {&small, 7}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.items);
        c.scene->RunFrame();
        EXPECT_EQ(mRenderer.GetNumberOfSubmittedItems(), c.items);
    }
}

TEST(NullRendererFactory, TheVideoFactoryMakesItForTheDummyApi)
{
    ASSERT_TRUE(Renderer::BindBuiltInClass());
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    IAppConfiguration* app = platform->GetAppConfiguration();
    app->GetEngineConfiguration()->SetVideoApi(IEnums::VideoApi::DUMMY);
    IFactory* factory = CreateFactory(app);
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->Init());
    IRenderer* renderer = factory->CreateRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetVideoApi(), IEnums::VideoApi::DUMMY);
    EXPECT_TRUE(factory->DestroyRenderer(renderer));
    // The short name is the dummy renderer's too.
    renderer = factory->CreateRenderer("Renderer");
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetClassInfo().GetClassName(), String("Vesk::Video::Dummy::Renderer"));
    EXPECT_TRUE(factory->DestroyRenderer(renderer));
    EXPECT_TRUE(factory->DeInit());
    EXPECT_TRUE(Renderer::UnregisterRendererClass(*factory) == false);
    EXPECT_TRUE(Renderer::RegisterRendererClass(*factory));
    EXPECT_TRUE(Renderer::UnregisterRendererClass(*factory));
    EXPECT_TRUE(DestroyFactory(factory));
    Util::LinkedConfigurations::Destroy(platform);
}

// Frame after frame, every record of a frame is thrown away at its EndSubmission, so the pools and the heap stay as
// they were after the first frames. (bench/video_null_frames runs the same for 1,000 frames of 10,000 nodes.)
TEST_F(NullRendererTest, FramesLeaveNothingBehind)
{
    Testing::NullScene scene(mRenderer, 1000);
    ASSERT_TRUE(scene.IsComplete());
    for (int i = 0; i < 3; ++i)
    {
        scene.RunFrame();
    }
    const UInt32 recordsBefore = Testing::AllocatedFrameRecords(mRenderer);
    EXPECT_GE(recordsBefore, 1000u);
    const UInt64 heapBefore = Testing::NullScene::GetHeapBytes();
    for (int i = 0; i < 200; ++i)
    {
        scene.RunFrame();
    }
    EXPECT_EQ(Testing::NullScene::GetHeapBytes(), heapBefore);
    EXPECT_EQ(Testing::AllocatedFrameRecords(mRenderer), recordsBefore);
}
} // namespace
} // namespace Vesk::Video::Dummy
