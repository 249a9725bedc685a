// Whole scenes written in XML, loaded from packages and built by the graph factory from the engine's node classes:
// the debug overlay of the built-in packages and a small scene with a camera, a light, a material, a cube, a plane
// and a text. Every node is made by its own class, initialises, and the geometry draws: the frames are built by the
// renderer core of the null back end, and the tests read the draw items out of the frame it built. The debug
// overlay is drawn in a view of its own, which the renderer orders after the scene's; the node classes that only
// carry settings (terrains, static groups, cullers) are read from descriptions and let the scene draw.
#include "engine/base/built_in_packages.h"
#include "engine/base/i_feature_set.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/cube_geometry.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_culler.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_material.h"
#include "engine/graph/nine_patch_plane_geometry.h"
#include "engine/graph/nine_patch_plane_sequence_geometry.h"
#include "engine/graph/plane_geometry.h"
#include "engine/graph/plane_sequence_geometry.h"
#include "engine/graph/terrain_billboard_geometry.h"
#include "engine/graph/terrain_geometry.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/text_geometry.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/video/core/frame_context.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/null/tests/null_video.h"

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

// A draw item of the frame the renderer core built, with the camera of the camera item that holds it.
struct BuiltDraw
{
    SInt32 mViewDepthOrder;
    const Video::ICamera* mCamera;
    const Video::IMaterial* mMaterial;
    std::vector<Video::ILight*> mLights;
    Math::Matrix<Float> mWorld;
};

// The draw items of the frame being built, solid before transparent in each light stage, walking the frame's tree
// in its order.
std::vector<BuiltDraw> BuiltDraws(Video::Renderer& renderer)
{
    std::vector<BuiltDraw> draws;
    const Video::Frame::Context& context = renderer.GetLogicContext();
    for (const Video::Frame::FrameBufferItem* frameBuffer : context.mFrameBufferItems)
    {
        for (const Video::Frame::ViewItem* view : frameBuffer->mViewItems)
        {
            for (const Video::Frame::CameraItem* camera : view->mCameraItems)
            {
                for (const Video::Frame::LayerItem* layer : camera->mLayerItems)
                {
                    for (SInt32 i = 0; i < layer->mLightStages.GetCount(); ++i)
                    {
                        const Video::Frame::LightStageItem* stage = layer->mLightStages.GetValue(i);
                        for (const auto* list : {&stage->mSolidItems, &stage->mTransparentItems})
                        {
                            for (const Video::Frame::ItemState* item : *list)
                            {
                                BuiltDraw draw{
                                    view->mDepthOrder, camera->mCamera, item->mMaterial, {}, item->mTransform->mMatrix};
                                if (item->mLightSet != nullptr)
                                {
                                    draw.mLights.assign(item->mLightSet->mEntries,
                                                        item->mLightSet->mEntries + item->mLightSet->mCount);
                                }
                                draws.push_back(draw);
                            }
                        }
                    }
                }
            }
        }
    }
    return draws;
}

class SceneGraphsTest : public testing::Test
{
protected:
    SceneGraphsTest()
    {
        AllowAnyTextureSize(mEnvironment);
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

    // The pictures of the packages (the pointer, the font map) have sizes of any kind, as the renderers allow.
    static void AllowAnyTextureSize(GraphEnvironment& environment)
    {
        environment.mPlatform->GetEngineConfiguration()->GetFeatureSet()->SetFeatureSupported(
            IEnums::Feature::FULL_NON_POWER_OF_TWO_TEXTURES, true);
    }

    // Creates the package name.veskres from the files the resources hold; a failure carries the collection's errors.
    testing::AssertionResult CreatePackage(const std::string& name)
    {
        Result result;
        if (mResources.collection->CreatePackage(String(name.c_str()), nullptr, String((name + ".veskres").c_str()),
                                                 IEnums::FileCategory::DEFAULT, result) == nullptr)
        {
            return testing::AssertionFailure() << result.GetErrorsString().Begin();
        }
        return testing::AssertionSuccess();
    }

    // A package of one graph resource, "graph", whose file is graph; created as CreatePackage does.
    testing::AssertionResult AddGraphPackage(const std::string& name, const char* graph)
    {
        mResources.Add(name + ".veskres/package.xml", "<Package id=\"" + name + R"(">
  <Resource id="graph" fileName="graph.xml" type="GRAPH"/>
</Package>)");
        mResources.Add(name + ".veskres/graph.xml", graph);
        return CreatePackage(name);
    }

    // The graph resource made live by an instance; what was printed while it was built and initialised, which is
    // shown when either fails.
    std::string Load(DescribedScene& scene, const Char* resourceId, const Char* instanceId = "instance")
    {
        Bool attached = false;
        const std::string printed = PrintedToStderr(
            [&] {
                attached = scene.Build(Describe("Instance", {"id", instanceId, "graphResourceId", resourceId})) &&
                           scene.Attach();
            });
        EXPECT_TRUE(attached) << printed << testing::PrintToString(scene.mInitResults);
        return printed;
    }

    // One frame; the draw items of the frame the output pass built.
    std::vector<BuiltDraw> RunFrame()
    {
        EXPECT_TRUE(mEnvironment.BuildFrame());
        std::vector<BuiltDraw> draws = BuiltDraws(mVideo.renderer);
        EXPECT_TRUE(mEnvironment.FinishFrame());
        return draws;
    }

    Resource::Testing::ImporterEngine mResources;
    Video::Testing::NullVideo mVideo;
    GraphEnvironment mEnvironment{&mVideo.renderer, nullptr, nullptr, mResources.collection};
};

TEST_F(SceneGraphsTest, TheDebugOverlayIsBuiltFromRealNodesAndDrawsItsText)
{
    RecordingRenderer recorder;
    GraphEnvironment environment(&recorder, nullptr, nullptr, mResources.collection);
    AllowAnyTextureSize(environment);
    DescribedScene scene(environment);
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
    ASSERT_TRUE(environment.RunFrame());
    EXPECT_EQ(message->GetNumberOfCharacters(), 7u) << "the space and the line end draw nothing";
    // Left and top aligned: the text hangs below and to the right of its origin.
    const Math::Box<Float>& box = message->GetBoundingVolume()->GetLocalBox();
    EXPECT_EQ(box.GetMinimum().x, 0.0f);
    EXPECT_EQ(box.GetMaximum().y, 0.0f);
    EXPECT_GT(box.GetMaximum().x, 0.0f);
    EXPECT_LT(box.GetMinimum().y, 0.0f);
    EXPECT_FALSE(recorder.mDraws.empty());
}

TEST_F(SceneGraphsTest, ASmallSceneWrittenInXml)
{
    ASSERT_TRUE(AddGraphPackage("scene", R"(<Graph>
  <Namespace id="scene">
    <View id="view"/>
    <Camera id="camera" viewId="view" projectionType="PERSPECTIVE" nearPlane="0.1" farPlane="100"/>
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
</Graph>)"));

    DescribedScene scene(mEnvironment);
    const std::string printed = Load(scene, "scene:graph");
    EXPECT_EQ(printed.find("Failed to deserialize node"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Unknown attribute"), std::string::npos) << printed;
    ASSERT_NE(scene.Get<CubeGeometry>("cube"), nullptr);
    ASSERT_NE(scene.Get<PlaneGeometry>("plane"), nullptr);
    ASSERT_NE(scene.Get<TextGeometry>("text"), nullptr);
    EXPECT_EQ(scene.Get<TextGeometry>("text")->GetNumberOfCharacters(), 2u);

    const std::vector<BuiltDraw> draws = RunFrame();
    ASSERT_EQ(draws.size(), 3u) << "the cube, the plane and the text";
    const Video::ICamera* camera = scene.Get<ICamera>("camera")->GetCameraObject(0);
    const Video::ILight* sun = scene.Get<ILight>("sun")->GetLightObject(0);
    for (const BuiltDraw& draw : draws)
    {
        EXPECT_EQ(draw.mCamera, camera);
        EXPECT_EQ(draw.mMaterial, scene.Get<IMaterial>("material")->GetMaterialObject(0));
        EXPECT_EQ(draw.mLights, (std::vector<Video::ILight*>{const_cast<Video::ILight*>(sun)}));
        EXPECT_EQ(draw.mWorld.Get(2, 3), -5.0f);
    }
}
TEST_F(SceneGraphsTest, AGeometryShownThroughReferencesIsDrawnAtEachPlacement)
{
    ASSERT_TRUE(AddGraphPackage("refs", R"(<Graph>
  <Namespace id="scene">
    <View id="view"/>
    <Camera id="camera" viewId="view" projectionType="PERSPECTIVE" nearPlane="0.1" farPlane="100"/>
    <FixedProgram id="program"/>
    <Material id="material" programId="program"/>
    <CameraState cameraId="camera">
      <MaterialState materialId="material">
        <Transform id="shown" posZ="-5">
          <CubeGeometry id="cube"/>
        </Transform>
        <ReferenceTransform targetId="shown" posX="-3"/>
        <ReferenceTransform targetId="shown" posX="3"/>
      </MaterialState>
    </CameraState>
  </Namespace>
</Graph>)"));
    DescribedScene scene(mEnvironment);
    Load(scene, "refs:graph");

    // The cube's node hands the renderer the same matrix member each time it is drawn; each draw keeps its own
    // placement.
    const std::vector<BuiltDraw> draws = RunFrame();
    ASSERT_EQ(draws.size(), 3u);
    std::vector<Float> xs;
    for (const BuiltDraw& draw : draws)
    {
        xs.push_back(draw.mWorld.Get(0, 3));
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<Float>{-3.0f, 0.0f, 3.0f}));
}

TEST_F(SceneGraphsTest, PlaneSequencesShowTheAtlasCellTheirIndexChooses)
{
    mResources.Add("frames.veskres/package.xml", R"(<Package id="frames">
  <Resource id="atlas" fileName="atlas.xml"/>
  <Resource id="graph" fileName="graph.xml"/>
</Package>)");
    // Four cells of 16 by 16 pixels in a texture of 64 by 32, in two rows.
    mResources.Add("frames.veskres/atlas.xml", R"(<Atlas textureSizeX="64" textureSizeY="32">
  <Rectangle texCoordX1="0" texCoordY1="0" texCoordX2="16" texCoordY2="16"/>
  <Rectangle name="walk" texCoordX1="16" texCoordY1="0" texCoordX2="32" texCoordY2="16"/>
  <Rectangle texCoordX1="32" texCoordY1="16" texCoordX2="48" texCoordY2="32"/>
  <Rectangle texCoordX1="48" texCoordY1="16" texCoordX2="64" texCoordY2="32"/>
</Atlas>)");
    mResources.Add("frames.veskres/graph.xml", R"(<Graph>
  <Namespace id="frames">
    <PlaneSequenceGeometry id="third" atlasResourceId="atlas" index="2" scaleFactor="2"/>
    <PlaneSequenceGeometry id="walkSecond" atlasResourceId="atlas" rectangleName="walk" index="1"/>
    <PlaneSequenceGeometry id="walkPastTheEnd" atlasResourceId="atlas" rectangleName="walk" index="9"/>
    <PlaneSequenceGeometry id="beforeTheStart" atlasResourceId="atlas" index="-1"/>
    <PlaneSequenceGeometry id="unknownName" atlasResourceId="atlas" rectangleName="run" texCoordX2="0.5"/>
    <PlaneSequenceGeometry id="noAtlas" index="3" texCoordX2="0.5"/>
    <NinePatchPlaneSequenceGeometry id="framed" atlasResourceId="atlas" index="1" frameSize="3" textureSizes="2,2"
                                    scaleFactor="8" capCoordSizeX1="1" capCoordSizeX2="1" capTexCoordSizeX1="4"
                                    capTexCoordSizesX2="4,1"/>
    <NinePatchPlaneGeometry id="button" frameSize="2" capCoordSizeY1="1" enableCenterPatch="false"/>
  </Namespace>
</Graph>)");
    ASSERT_TRUE(CreatePackage("frames"));
    DescribedScene scene(mEnvironment);
    const std::string printed = Load(scene, "frames:graph");
    EXPECT_EQ(printed.find("Failed to deserialize node"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Unknown attribute"), std::string::npos) << printed;

    struct Case
    {
        const char* what;
        const char* id;
        SInt32 count;
        SInt32 cell;
        // Texture coordinates of the bottom left and the top right vertex.
        std::vector<Float> corners;
    };
    const Case cases[] = {
        {"index from the first rectangle", "third", 4, 2, {0.5f, 1.0f, 0.75f, 0.5f}},
        {"index from the named rectangle", "walkSecond", 3, 2, {0.5f, 1.0f, 0.75f, 0.5f}},
        {"past the end: the last cell", "walkPastTheEnd", 3, 3, {0.75f, 1.0f, 1.0f, 0.5f}},
        {"below 0: the first cell", "beforeTheStart", 4, 0, {0.0f, 0.5f, 0.25f, 0.0f}},
        {"unknown name: the plane's own coordinates", "unknownName", 1, -1, {0.0f, 1.0f, 0.5f, 0.0f}},
        {"no atlas: the plane's own coordinates", "noAtlas", 1, -1, {0.0f, 1.0f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto* plane = scene.Get<PlaneSequenceGeometry>(c.id);
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->GetNumberOfIndices(), c.count);
        EXPECT_EQ(plane->GetCellRectangle(), c.cell);
        const UInt32 floats = plane->GetFloatsPerVertex();
        const Float* data = plane->GetVertexData();
        EXPECT_EQ((std::vector<Float>{data[3], data[4], data[3 * floats + 3], data[3 * floats + 4]}), c.corners);
    }
    const auto* third = scene.Get<PlaneSequenceGeometry>("third");
    EXPECT_EQ(third->GetVertexData()[0], -1.0f) << "the scale factor sizes the plane";
    EXPECT_EQ(third->GetIndex(), 2);

    // The nine-patch sequence splits the chosen cell: rectangle 1, 16 to 32 of 64 pixels, with caps of 4 pixels.
    const auto* framed = scene.Get<NinePatchPlaneSequenceGeometry>("framed");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->GetCellRectangle(), 1);
    ASSERT_EQ(framed->GetNumberOfVertices(), 16u);
    std::vector<Float> u;
    std::vector<Float> x;
    for (UInt32 i = 0; i < 4; ++i)
    {
        x.push_back(framed->GetVertexData()[i * framed->GetFloatsPerVertex()]);
        u.push_back(framed->GetVertexData()[i * framed->GetFloatsPerVertex() + 3]);
    }
    EXPECT_EQ(x, (std::vector<Float>{-4.0f, -3.0f, 3.0f, 4.0f}));
    EXPECT_EQ(u, (std::vector<Float>{0.25f, 0.3125f, 0.4375f, 0.5f}));
    EXPECT_EQ(framed->GetTextureSizeY(1), 2.0f) << "\"textureSizes\" resolves through the sequence's table";
    ASSERT_NE(scene.Get<NinePatchPlaneGeometry>("button"), nullptr);
    EXPECT_EQ(scene.Get<NinePatchPlaneGeometry>("button")->GetNumberOfIndices(), 48u);

    // The index as the animation and the link controllers set it.
    auto* indexed = static_cast<IIndexed*>(scene.Get<PlaneSequenceGeometry>("third"));
    EXPECT_TRUE(indexed->SetIndex(1));
    EXPECT_EQ(indexed->GetIndex(), 1);
    EXPECT_EQ(third->GetCellRectangle(), 1);
    EXPECT_TRUE(third->IsChanged()) << "the vertices are refilled in the next drawn frame";
}

// The overlay's view is ordered after a scene's view, so that its texts are drawn over the scene.
TEST_F(SceneGraphsTest, TheDebugOverlayIsDrawnInAViewOfItsOwnAfterTheScenes)
{
    ASSERT_TRUE(AddGraphPackage("under", R"(<Graph>
  <Namespace id="under">
    <View id="view"/>
    <Camera id="camera" viewId="view" projectionType="PERSPECTIVE" nearPlane="0.1" farPlane="100"/>
    <FixedProgram id="program"/>
    <Material id="material" programId="program"/>
    <CameraState cameraId="camera">
      <MaterialState materialId="material">
        <Transform posZ="-5">
          <CubeGeometry id="cube"/>
        </Transform>
      </MaterialState>
    </CameraState>
  </Namespace>
</Graph>)"));
    DescribedScene scene(mEnvironment);
    Load(scene, "under:graph");
    DescribedScene overlay(mEnvironment);
    Load(overlay, "vesk_debug:debug_graph", "overlay");
    auto* message = overlay.Get<TextGeometry>("message");
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->SetText(String("FPS:60")));

    const std::vector<BuiltDraw> draws = RunFrame();
    const Video::ICamera* sceneCamera = scene.Get<ICamera>("camera")->GetCameraObject(0);
    const Video::ICamera* overlayCamera = overlay.Get<ICamera>("camera")->GetCameraObject(0);
    size_t sceneDraws = 0;
    size_t overlayDraws = 0;
    for (const BuiltDraw& draw : draws)
    {
        ASSERT_TRUE(draw.mCamera == sceneCamera || draw.mCamera == overlayCamera);
        EXPECT_EQ(draw.mViewDepthOrder, draw.mCamera == sceneCamera ? 0 : 1000)
            << "the overlay's view comes after the scene's";
        (draw.mCamera == sceneCamera ? sceneDraws : overlayDraws) += 1;
    }
    EXPECT_EQ(sceneDraws, 1u) << "the cube";
    EXPECT_GE(overlayDraws, 1u) << "the system text";
}

// Terrains and static groups carry their settings and let their children draw; a plain culler lets through what
// its parent culler lets through, and a chain of parents that loops ends instead of asking for ever.
TEST_F(SceneGraphsTest, SettingsNodesAreReadFromDescriptionsAndLetTheSceneDraw)
{
    ASSERT_TRUE(AddGraphPackage("land", R"(<Graph>
  <Namespace id="land">
    <View id="view"/>
    <Camera id="camera" viewId="view" projectionType="PERSPECTIVE" nearPlane="0.1" farPlane="100"/>
    <VolumeCuller id="open" subjectId="camera"/>
    <VolumeCuller id="chained" subjectId="camera" parentCullerId="open"/>
    <VolumeCuller id="loop" subjectId="camera"/>
    <FixedProgram id="program"/>
    <Material id="material" programId="program"/>
    <CameraState cameraId="camera">
      <MaterialState materialId="material">
        <StaticGeometryGroup id="static">
          <VideoCullerState cullerId="open">
            <CubeGeometry id="inOpen" posZ="-5"/>
          </VideoCullerState>
          <VideoCullerState cullerId="chained">
            <CubeGeometry id="inChained" posZ="-5" posX="2"/>
          </VideoCullerState>
          <VideoCullerState cullerId="loop">
            <CubeGeometry id="inLoop" posZ="-5" posX="-2"/>
          </VideoCullerState>
        </StaticGeometryGroup>
        <TerrainGeometry id="terrain" numDetailLevels="5" gridResolution="33" gridSize="1024" detailRange="50.5"
                         maxRange="800" baseHeightmapResourceId="base" detailHeightmapResourceId="detail"
                         detailScalemapResourceId="scale" posY="-1"/>
        <TerrainBillboardGeometry id="trees" mapSize="256" tileSize="16" maxTiles="64" maxObjectsPerTile="12"
                                  minRange="2.5" maxRange="300" lightMapResourceId="light"
                                  objectMapResourceId="objects" objectAtlasResourceId="atlas"
                                  heightFieldId="terrain"/>
      </MaterialState>
    </CameraState>
  </Namespace>
</Graph>)"));
    DescribedScene scene(mEnvironment);
    const std::string printed = Load(scene, "land:graph");
    EXPECT_EQ(printed.find("Unknown attribute"), std::string::npos) << printed;

    const auto* terrain = scene.Get<TerrainGeometry>("terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->GetNumberOfDetailLevels(), 5u);
    EXPECT_EQ(terrain->GetGridResolution(), 33u);
    EXPECT_EQ(terrain->GetGridSize(), 1024u);
    EXPECT_EQ(terrain->GetDetailRange(), 50.5f);
    EXPECT_EQ(terrain->GetMaxRange(), 800.0f);
    EXPECT_STREQ(terrain->GetBaseHeightmapResourceId().Begin(), "base");
    EXPECT_STREQ(terrain->GetDetailHeightmapResourceId().Begin(), "detail");
    EXPECT_STREQ(terrain->GetDetailScalemapResourceId().Begin(), "scale");
    EXPECT_EQ(terrain->GetPositionY(), -1.0f) << "the Transform's attributes still apply";
    const auto* trees = scene.Get<TerrainBillboardGeometry>("trees");
    ASSERT_NE(trees, nullptr);
    EXPECT_EQ(trees->GetMapSize(), 256u);
    EXPECT_EQ(trees->GetTileSize(), 16u);
    EXPECT_EQ(trees->GetMaxTiles(), 64u);
    EXPECT_EQ(trees->GetMaxObjectsPerTile(), 12u);
    EXPECT_EQ(trees->GetMinRange(), 2.5f);
    EXPECT_EQ(trees->GetMaxRange(), 300.0f);
    EXPECT_STREQ(trees->GetLightMapResourceId().Begin(), "light");
    EXPECT_STREQ(trees->GetObjectMapResourceId().Begin(), "objects");
    EXPECT_STREQ(trees->GetObjectAtlasResourceId().Begin(), "atlas");
    EXPECT_STREQ(trees->GetHeightFieldId().Begin(), "terrain");

    // Descriptions can only name parents made before; code can close a loop: "loop" asks itself through "open".
    auto* loop = scene.Get<ICuller>("loop");
    auto* open = scene.Get<ICuller>("open");
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(loop->GetParentCullerNodeTarget()->SetNumberOfNodes(1));
    ASSERT_TRUE(loop->GetParentCullerNodeTarget()->SetNode(open, 0));
    ASSERT_TRUE(open->GetParentCullerNodeTarget()->SetNumberOfNodes(1));
    ASSERT_TRUE(open->GetParentCullerNodeTarget()->SetNode(loop, 0));

    const std::vector<BuiltDraw> draws = RunFrame();
    std::vector<Float> xs;
    for (const BuiltDraw& draw : draws)
    {
        xs.push_back(draw.mWorld.Get(0, 3));
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<Float>{-2.0f, 0.0f, 2.0f}))
        << "every cube is drawn, also behind a chain of parent cullers that comes back to where it began";
}

} // namespace
} // namespace Vesk::Graph
