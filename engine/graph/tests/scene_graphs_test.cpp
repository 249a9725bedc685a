// Whole scenes written in XML, loaded from packages and built by the graph factory from the engine's node classes:
// the debug overlay of the built-in packages and a small scene with a camera, a light, a material, a cube, a plane
// and a text. Every node is made by its own class, initialises, and the geometry draws.
#include "engine/base/built_in_packages.h"
#include "engine/base/i_feature_set.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/cube_geometry.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_material.h"
#include "engine/graph/plane_geometry.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/text_geometry.h"
#include "engine/importers/tests/importer_engine.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// Every node of the graph with the class name it was made by.
void Collect(const INode* node, std::vector<std::string>& classes)
{
    classes.push_back(node->GetClassInfo().GetClassName().Begin());
    for (const INode* child : node->GetChildren())
    {
        Collect(child, classes);
    }
}

class SceneGraphsTest : public testing::Test
{
protected:
    SceneGraphsTest()
    {
        // The pictures of the packages (the pointer, the font map) have sizes of any kind, as the renderers allow.
        mEnvironment.mPlatform->GetEngineConfiguration()->GetFeatureSet()->SetFeatureSupported(
            IEnums::Feature::FULL_NON_POWER_OF_TWO_TEXTURES, true);
        for (SInt32 i = 0; i < Core::BuiltInPackages::GetCount(); ++i)
        {
            const String& name = Core::BuiltInPackages::GetName(i);
            Result result;
            mResources.collection->RegisterPackageData(name, Core::BuiltInPackages::GetData(i));
            EXPECT_NE(mResources.collection->CreatePackage(String(), nullptr, name, IEnums::FileCategory::ROOT, result),
                      nullptr)
                << result.GetErrorsString().Begin();
        }
    }
    ~SceneGraphsTest() override
    {
        for (SInt32 i = 0; i < Core::BuiltInPackages::GetCount(); ++i)
        {
            mResources.collection->UnregisterPackageData(Core::BuiltInPackages::GetName(i));
        }
    }

    // The graph resource made live by an instance; what was printed while it was built and initialised, which is
    // shown when either fails.
    std::string Load(DescribedScene& scene, const Char* resourceId)
    {
        Bool attached = false;
        const std::string printed = PrintedToStderr(
            [&] {
                attached = scene.Build(Describe("Instance", {"id", "instance", "graphResourceId", resourceId})) &&
                           scene.Attach();
            });
        EXPECT_TRUE(attached) << printed << testing::PrintToString(scene.mInitResults);
        return printed;
    }

    Resource::Testing::ImporterEngine mResources;
    RecordingRenderer mRenderer;
    GraphEnvironment mEnvironment{&mRenderer, nullptr, nullptr, mResources.collection};
};

TEST_F(SceneGraphsTest, TheDebugOverlayIsBuiltFromRealNodesAndDrawsItsText)
{
    DescribedScene scene(mEnvironment);
    const std::string printed = Load(scene, "vesk_debug:debug_graph");
    EXPECT_EQ(printed.find("Failed to deserialize node"), std::string::npos) << printed;
    std::vector<std::string> classes;
    Collect(scene.mGraph, classes);
    for (const char* name : {"Vesk::Graph::Camera", "Vesk::Graph::TextGeometry", "Vesk::Graph::PlaneGeometry",
                             "Vesk::Graph::FlatTexture", "Vesk::Graph::Material", "Vesk::Graph::Scale"})
    {
        EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
    }

    auto* message = scene.Get<TextGeometry>("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetFontType(), IEnums::FontType::BITMAP);
    EXPECT_TRUE(message->SetText(String("FPS 60\nok")));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(message->GetNumberOfCharacters(), 7u) << "the space and the line end draw nothing";
    // Left and top aligned: the text hangs below and to the right of its origin.
    const Math::Box<Float>& box = message->GetBoundingVolume()->GetLocalBox();
    EXPECT_EQ(box.GetMinimum().x, 0.0f);
    EXPECT_EQ(box.GetMaximum().y, 0.0f);
    EXPECT_GT(box.GetMaximum().x, 0.0f);
    EXPECT_LT(box.GetMinimum().y, 0.0f);
    EXPECT_FALSE(mRenderer.mDraws.empty());
}

TEST_F(SceneGraphsTest, ASmallSceneWrittenInXml)
{
    mResources.Add("scene.veskres/package.xml", R"(<Package id="scene">
  <Resource id="graph" fileName="graph.xml" type="GRAPH"/>
</Package>)");
    mResources.Add("scene.veskres/graph.xml", R"(<Graph>
  <Namespace id="scene">
    <Camera id="camera" projectionType="PERSPECTIVE" nearPlane="0.1" farPlane="100"/>
    <Light id="sun"/>
    <FixedProgram id="program" lightingEnabled="true"/>
    <Material id="material" programId="program" lightStageUnit="0"/>
    <CameraState cameraId="camera">
      <LightState lightId="sun">
        <MaterialState materialId="material">
          <Transform posZ="-5">
            <CubeGeometry id="cube" scaleFactor="2"/>
            <PlaneGeometry id="plane" scaleFactorX="4" scaleFactorY="3" hasNormal="true"/>
            <TextGeometry id="text" fontType="BITMAP" fontResourceId="vesk_debug:font" text="Hi"/>
          </Transform>
        </MaterialState>
      </LightState>
    </CameraState>
  </Namespace>
</Graph>)");
    Result result;
    ASSERT_NE(mResources.collection->CreatePackage(String("scene"), nullptr, String("scene.veskres"),
                                                   IEnums::FileCategory::DEFAULT, result),
              nullptr)
        << result.GetErrorsString().Begin();

    DescribedScene scene(mEnvironment);
    const std::string printed = Load(scene, "scene:graph");
    EXPECT_EQ(printed.find("Failed to deserialize node"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Unknown attribute"), std::string::npos) << printed;
    ASSERT_NE(scene.Get<CubeGeometry>("cube"), nullptr);
    ASSERT_NE(scene.Get<PlaneGeometry>("plane"), nullptr);
    ASSERT_NE(scene.Get<TextGeometry>("text"), nullptr);
    EXPECT_EQ(scene.Get<TextGeometry>("text")->GetNumberOfCharacters(), 2u);

    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_EQ(mRenderer.mDraws.size(), 3u) << "the cube, the plane and the text";
    const Video::ICamera* camera = scene.Get<ICamera>("camera")->GetCameraObject(0);
    const Video::ILight* sun = scene.Get<ILight>("sun")->GetLightObject(0);
    for (const RecordingRenderer::DrawState& draw : mRenderer.mDraws)
    {
        EXPECT_EQ(draw.mCamera, camera);
        EXPECT_EQ(draw.mMaterial, scene.Get<IMaterial>("material")->GetMaterialObject(0));
        EXPECT_EQ(draw.mLights, (std::vector<Video::ILight*>{const_cast<Video::ILight*>(sun)}));
        EXPECT_EQ(draw.mWorld.Get(2, 3), -5.0f);
    }
}
} // namespace
} // namespace Vesk::Graph
