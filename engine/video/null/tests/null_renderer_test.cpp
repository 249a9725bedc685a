// The null back end: its classes, its empty frame operations, its place in the video factory, and frames that
// leave nothing behind.

#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/video_factory.h"
#include "engine/video/i_vertices.h"
#include "engine/video/null/objects.h"
#include "engine/video/null/renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_TEST_HEAP_BYTES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESK_TEST_HEAP_BYTES 1
#endif
#ifdef VESK_TEST_HEAP_BYTES
#include <sanitizer/allocator_interface.h>
#endif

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

TEST_F(NullRendererTest, BuffersNeverBecomeInitialised)
{
    VertexBuffer vertexBuffer(&mRenderer);
    UInt32 offset = 4;
    EXPECT_EQ(vertexBuffer.AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3,
                                                  offset),
              -1);
    EXPECT_EQ(offset, 16u);
    EXPECT_EQ(vertexBuffer.GetNumberOfAttributes(), 0u);
    EXPECT_EQ(vertexBuffer.GetAttributeType(0), IEnums::AttributeType::FLOAT_VECTOR_4);
    EXPECT_TRUE(vertexBuffer.SetAutomaticallySuspendable(true));
    EXPECT_TRUE(vertexBuffer.Init());
    EXPECT_FALSE(vertexBuffer.IsInitialized());
    EXPECT_EQ(vertexBuffer.GetSignatureId(), 0u);
    IndexBuffer indexBuffer(&mRenderer);
    EXPECT_TRUE(indexBuffer.Init());
    EXPECT_FALSE(indexBuffer.IsInitialized());
    EXPECT_TRUE(indexBuffer.DeInit());
    EXPECT_TRUE(vertexBuffer.DeInit());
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
    EXPECT_TRUE(mRenderer.CaptureScreenshot());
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

// The graph's output pass of a scene of 10,000 nodes, frame after frame: every record of a frame is thrown away at
// its EndSubmission, so the pools and the heap stay as they were after the first frames.
TEST_F(NullRendererTest, ThousandFramesOfTenThousandNodesKeepMemoryConstant)
{
    constexpr UInt32 Nodes = 10000;
    IObject* cameraObject = mRenderer.CreateObject("Camera");
    IObject* viewObject = mRenderer.CreateObject("View");
    IObject* materialObjects[2] = {mRenderer.CreateObject("Material"), mRenderer.CreateObject("Material")};
    auto* camera = dynamic_cast<ICamera*>(cameraObject);
    auto* view = dynamic_cast<IView*>(viewObject);
    ASSERT_TRUE(camera != nullptr && view != nullptr);
    camera->SetView(view);
    IMaterial* materials[2] = {dynamic_cast<IMaterial*>(materialObjects[0]),
                               dynamic_cast<IMaterial*>(materialObjects[1])};
    materials[1]->SetObjectSortMode(IEnums::ObjectSortMode::BY_DEPTH);
    std::vector<Math::Matrix<Float>> transforms(Nodes);
    IObject* verticesObject = mRenderer.CreateObject("Vertices");
    auto* vertices = dynamic_cast<IVertices*>(verticesObject);
    ASSERT_NE(vertices, nullptr);
    int textures[4];
    const auto frame = [&]
    {
        mRenderer.BeginSubmission();
        mRenderer.SetCamera(camera);
        for (UInt32 i = 0; i < Nodes; ++i)
        {
            mRenderer.SetLayer(i % 3);
            mRenderer.SetMaterial(materials[i % 2]);
            mRenderer.SetConstants(nullptr);
            mRenderer.SetTexture(reinterpret_cast<ITexture*>(&textures[i % 4]), 0);
            mRenderer.SetTransform(&transforms[i], static_cast<SInt32>(i));
            mRenderer.PushVertices(vertices, nullptr);
        }
        mRenderer.EndSubmission();
        mRenderer.BeginRendering(false);
        mRenderer.EndRendering();
    };
    for (int i = 0; i < 3; ++i)
    {
        frame();
    }
    const UInt32 records = mRenderer.GetLogicContext().GetNumberOfAllocatedRecords() +
                           mRenderer.GetRenderContext().GetNumberOfAllocatedRecords();
    EXPECT_GE(records, Nodes);
#ifdef VESK_TEST_HEAP_BYTES
    const size_t heap = __sanitizer_get_current_allocated_bytes();
#endif
    for (int i = 3; i < 1000; ++i)
    {
        frame();
    }
#ifdef VESK_TEST_HEAP_BYTES
    EXPECT_EQ(__sanitizer_get_current_allocated_bytes(), heap);
#endif
    EXPECT_EQ(mRenderer.GetLogicContext().GetNumberOfAllocatedRecords() +
                  mRenderer.GetRenderContext().GetNumberOfAllocatedRecords(),
              records);
    for (IObject* object : {cameraObject, viewObject, materialObjects[0], materialObjects[1], verticesObject})
    {
        mRenderer.DestroyObject(object);
    }
}
} // namespace
} // namespace Vesk::Video::Dummy
