#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/standard_scene.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "app/view3d/vesk_main.h"
#include "engine/base/paths.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_loader.h"
#include "engine/core/i_package.h"
#include "engine/core/linked_configurations.h"
#include "engine/graph/light.h"
#include "engine/graph/node.h"
#include "engine/host/engine.h"
#include "engine/host/loader.h"
#include "testing/captured_output.h"
#include "testing/scoped_environment.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
using HostTest::MakeParentWindow;
using HostTest::RecordingView;
using VeskSceneTest::StandardScene;

TEST(VeskMain, ConfiguresTheEngineForTheHost)
{
    TestSupport::TemporaryFolder temp("kes-vesk-config");
    const TestSupport::ScopedEnvironment tmpdir("TMPDIR", temp.Path());
    Vesk::IPlatformConfiguration* platform = Vesk::Util::LinkedConfigurations::Create();
    Vesk::IEngineConfiguration* configuration = platform->GetEngineConfiguration();
    configuration->SetVerticalSync(false); // as the host sets it just before

    VeskMain main;
    EXPECT_TRUE(main.Configure(configuration, nullptr));
    EXPECT_EQ(std::string(configuration->GetEngineFileName().Begin()), "vesk.log");
    // The log goes to the system's temporary folder.
    EXPECT_EQ(std::string(configuration->GetLogFileName().Begin()), temp.Path("vesk.log"));
    HostTest::ExpectSceneEngineSettings(configuration);
    EXPECT_EQ(main.GetLogic(), nullptr);
    Vesk::Util::LinkedConfigurations::Destroy(platform);
}

// A 3D view whose engine did not start still has its vehicles stepped by the driving 2D view.
TEST(VeskMain, WithoutARunningEngineTheTimeGoesNowhere)
{
    VeskMain main;
    main.SetTime(2.0);
    EXPECT_EQ(main.GetLogic(), nullptr);
}

// The application object in the real host: the engine on OpenGL through EGL, the standard scene's packages in a
// program folder of the test's own.
class VeskMainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device";
        }
        mParent = MakeParentWindow();
        ASSERT_NE(mParent, nullptr);
    }

    void TearDown() override
    {
        Close();
        if (mParent != nullptr)
        {
            DestroyWindow(mParent);
        }
    }

    // Opens the host (as the 3D view does) and runs a few frames; false when Init failed.
    bool Open()
    {
        mHost = std::make_unique<C3D_Vesk>(&mView, &mMain);
        if (!mHost->Init(nullptr, mParent) || !mHost->Resize(64, 48))
        {
            return false;
        }
        Frames(3);
        return true;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mClock.AdvanceSeconds(1.0 / 60.0);
            mHost->Redraw();
        }
    }

    void Close()
    {
        if (mHost != nullptr)
        {
            EXPECT_TRUE(mHost->DeInit());
            mHost.reset();
        }
    }

    VeskLogic* Logic() { return static_cast<VeskLogic*>(mMain.GetLogic()); }
    Vesk::Core::Engine* Engine() { return static_cast<Vesk::Core::Engine*>(mHost->GetEngine()); }
    Vesk::Graph::INode* Find(const char* path) { return Engine()->GetGraphRoot()->FindNode(Vesk::String(path)); }

    StandardScene mScene;
    Vesk::Testing::VirtualClock mClock;
    VeskMain mMain;
    RecordingView mView;
    HWND mParent = nullptr;
    std::unique_ptr<C3D_Vesk> mHost;
};

TEST_F(VeskMainTest, StartsTheLogicWithTheStandardScene)
{
    mScene.WriteAll();
    EXPECT_EQ(mMain.GetLogic(), nullptr) << "before the first opening";
    const TestSupport::ScopedEnvironment tmpdir("TMPDIR", mScene.Path());
    ASSERT_TRUE(Open());

    VeskLogic* logic = Logic();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->AreGraphNodesValid());
    EXPECT_EQ(logic->camera.GetNode(), dynamic_cast<Vesk::Graph::ICamera*>(Find("/camera")));
    EXPECT_EQ(logic->materialWhite.GetNode(), dynamic_cast<Vesk::Graph::IMaterial*>(Find("/materials/mat_white")));
    EXPECT_EQ(logic->groundPlane.GetNode(), dynamic_cast<Vesk::Graph::IPlaneGeometry*>(Find("/plane_ground")));
    EXPECT_NE(logic->graphRoot, nullptr);
    EXPECT_NE(logic->resourceCollection, nullptr);

    // The packages as the loader was asked for them: the program folder, one backslash, the package's name.
    const Vesk::String prefix = Vesk::String(mScene.Path().c_str()) + "\\";
    Vesk::ILoader* loader = Engine()->GetLoader();
    struct Row
    {
        const char* what;
        Vesk::String id;
        Vesk::IEnums::FileCategory category;
    };
    const Row rows[] = {
        {"debug by its bare name", Vesk::String("debug"), Vesk::IEnums::FileCategory::DEFAULT},
        {"materials", prefix + "\\Standard3D/materials.veskpkg", Vesk::IEnums::FileCategory::ROOT},
        {"day sky", prefix + "\\Standard3D/sky.veskpkg", Vesk::IEnums::FileCategory::ROOT},
        {"night sky", prefix + "\\Standard3D/sky_night.veskpkg", Vesk::IEnums::FileCategory::ROOT},
        {"sphere", prefix + "\\Standard3D/sphere.veskpkg", Vesk::IEnums::FileCategory::ROOT},
        {"main", prefix + "\\Standard3D/main.veskpkg", Vesk::IEnums::FileCategory::ROOT},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const Vesk::IPackage* package = loader->FindPackage(row.id);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->GetFileCategory(), static_cast<Vesk::SInt32>(row.category));
    }
    EXPECT_EQ(loader->FindPackage(logic->GetProcessor()), loader->FindPackage(rows[5].id));

    // The model-file table: 34 models, the packages below the program folder.
    EXPECT_EQ(logic->modelsByName.GetCount(), 34);
    EXPECT_EQ(logic->modelsByPackage.GetCount(), 34);
    VeskLogic::ModelFile* const* wheel = logic->modelsByName.FindValue(Vesk::String("radpkw.mdl"));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(std::string((*wheel)->packagePath.Begin()),
              std::string(Vesk::Util::NormalizePath(Vesk::String(mScene.Path().c_str())).ToLowerUTF8().Begin()) +
                  "/standard3d/rad_pkw.veskpkg");
    EXPECT_EQ((*wheel)->wheelModel, 1);
    VeskLogic::ModelFile* const* trailer = logic->modelsByPackage.FindValue(
        (*wheel)->packagePath.Left((*wheel)->packagePath.GetLength() - 15) + "pkw_anhaenger.veskpkg");
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(std::string((*trailer)->fileName.Begin()), std::string("pkw_anh\xC3\x83\xC2\xA4nger.mdl"))
        << "the bytes as the item tables write them";
    EXPECT_EQ((*trailer)->wheelModel, 0);

    // Init wrote its marker line into the engine's log in the temporary folder.
    EXPECT_NE(TestSupport::ReadWholeFile(mScene.Path("vesk.log")).find("VeskMain::Init"), std::string::npos);

    Close();
    EXPECT_EQ(mMain.GetLogic(), nullptr) << "after closing";
}

TEST_F(VeskMainTest, EveryTickAppliesCameraSkyAndSunToTheScene)
{
    mScene.WriteAll();
    ASSERT_TRUE(Open());
    VeskLogic* logic = Logic();
    ASSERT_NE(logic, nullptr);
    logic->SetCameraTransform(1, 2, 3, 0, 0, 90);
    logic->SetFieldOfView(45);
    logic->SetSkyVisible(false);
    logic->SetNightSkyVisible(true);
    logic->SetAmbientLight(100);       // half diffuse, half ambient
    logic->SetSunPosition(90, 0, 100); // twice the colours
    Frames(1);

    for (const char* path : {"/camera_transform", "/camera_transform_2d"})
    {
        SCOPED_TRACE(path);
        const auto* transform = dynamic_cast<Vesk::Graph::ITransform*>(Find(path));
        ASSERT_NE(transform, nullptr);
        const Vesk::Math::Vector<float> at = transform->GetTransform() * Vesk::Math::Vector<float>(0, 0, 0, 1);
        EXPECT_FLOAT_EQ(at.x, 100.0f);
        EXPECT_FLOAT_EQ(at.y, 300.0f);
        EXPECT_FLOAT_EQ(at.z, -200.0f);
    }
    const auto* sunTransform = dynamic_cast<Vesk::Graph::ITransform*>(Find("/sun_transform"));
    const Vesk::Math::Vector<float> sunX = sunTransform->GetTransform() * Vesk::Math::Vector<float>(1, 0, 0, 0);
    EXPECT_NEAR(sunX.z, -1.0f, 1e-3f);

    // The whole angle goes into the tangent: 45 degrees give the near-plane distance (2 and 0.5 in the scene).
    EXPECT_NEAR(dynamic_cast<Vesk::Graph::ICamera*>(Find("/camera"))->GetFieldOfViewX(), 2.0f, 1e-5f);
    EXPECT_NEAR(dynamic_cast<Vesk::Graph::ICamera*>(Find("/camera_2d"))->GetFieldOfViewX(), 0.5f, 1e-5f);
    // The camera dialog goes up to 180 degrees: from 89 on the view keeps its widest finite angle.
    const float widest = static_cast<float>(std::tan(89.0 * 0.017453292519943295)) * 2.0f;
    for (double degrees : {90.0, 120.0, 180.0})
    {
        SCOPED_TRACE(degrees);
        logic->SetFieldOfView(degrees);
        Frames(1);
        EXPECT_NEAR(dynamic_cast<Vesk::Graph::ICamera*>(Find("/camera"))->GetFieldOfViewX(), widest, 1e-3f);
    }

    EXPECT_FALSE(dynamic_cast<Vesk::Graph::Node*>(Find("/sky"))->IsActive());
    EXPECT_TRUE(dynamic_cast<Vesk::Graph::Node*>(Find("/sky_night"))->IsActive());

    const auto* sun = dynamic_cast<Vesk::Graph::Light*>(Find("/sun"));
    ASSERT_NE(sun, nullptr);
    struct Row
    {
        const char* what;
        Vesk::IEnums::LightingComponent component;
        Vesk::Color expected;
    };
    const Row rows[] = {
        {"ambient: white x 2 x (1 - 0.5)", Vesk::IEnums::LightingComponent::AMBIENT, {1, 1, 1, 1}},
        {"diffuse: white x 2 x 0.5", Vesk::IEnums::LightingComponent::DIFFUSE, {1, 1, 1, 1}},
        {"specular: (1, 0.8, 0.6, 1) x 2, alpha too", Vesk::IEnums::LightingComponent::SPECULAR, {2, 1.6f, 1.2f, 2}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const Vesk::Color& color = sun->GetColor(row.component);
        EXPECT_FLOAT_EQ(color.red, row.expected.red);
        EXPECT_FLOAT_EQ(color.green, row.expected.green);
        EXPECT_FLOAT_EQ(color.blue, row.expected.blue);
        EXPECT_FLOAT_EQ(color.alpha, row.expected.alpha);
    }
}

TEST_F(VeskMainTest, AMissingSceneNodeFailsTheLogicButTheViewRunsOn)
{
    std::string graph = VeskSceneTest::kMainGraph;
    const std::string ground = "  <PlaneGeometry id=\"plane_ground\"/>\n";
    graph.erase(graph.find(ground), ground.size());
    mScene.WriteAll(graph);

    bool opened = false;
    const std::string printed = TestSupport::PrintedToStderr([&] { opened = Open(); });
    EXPECT_NE(printed.find("Node \"/plane_ground\" not found"), std::string::npos) << printed;
    EXPECT_NE(printed.find("InitSelf() failed"), std::string::npos) << printed;
    ASSERT_TRUE(opened);
    ASSERT_NE(Logic(), nullptr);
    // The engine takes the package whose logic failed out again; its processor's references are given back.
    EXPECT_EQ(Find("/camera"), nullptr);
    EXPECT_FALSE(Logic()->camera.IsValid());
    EXPECT_NE(Find("/materials/mat_white"), nullptr) << "the other packages stay";

    // The failed logic is never ticked (its references are unbound), and the view keeps drawing.
    Logic()->SetCameraTransform(1, 2, 3, 0, 0, 90);
    Frames(3);
    EXPECT_TRUE(mHost->CaptureFrame());
}

// A subtree for the collectors: a transform "wheel" with, below a scale and a namespace of its own, a second
// "wheel"; material and parameters states and a timeline beside it.
const char* const kCollectedGraph = R"(
  <Node id="collect">
    <Transform id="wheel" posX="10">
      <MaterialState materialId="/materials/mat_white">
        <Scale scaleFactor="2">
          <Namespace id="model">
            <Transform id="wheel" posY="5">
              <Material id="mat_inner"/>
            </Transform>
          </Namespace>
        </Scale>
      </MaterialState>
    </Transform>
    <FixedParameters id="params"/>
    <ParametersState parametersId="params"/>
    <MaterialState materialId="/materials/mat_white"/>
    <Timeline id="clock"/>
  </Node>
</Graph>)";

TEST_F(VeskMainTest, TheCollectorsVisitAParentBeforeItsChildren)
{
    std::string graph = VeskSceneTest::kMainGraph;
    graph.erase(graph.rfind("</Graph>"));
    mScene.WriteAll(graph + kCollectedGraph);
    ASSERT_TRUE(Open());
    Vesk::Graph::INode* collect = Find("/collect");
    ASSERT_NE(collect, nullptr);
    Vesk::Graph::INode* outer = Find("/wheel");
    Vesk::Graph::INode* inner = Find("/model/wheel");
    ASSERT_NE(inner, nullptr);

    VeskLogic::TransformMap transforms;
    VeskLogic::CollectTransforms(collect, transforms);
    ASSERT_EQ(transforms.GetCount(), 2);
    EXPECT_EQ(transforms.GetValue(0)->GetNodeInterface(), outer) << "the outer one first";
    EXPECT_EQ(transforms.GetValue(1)->GetNodeInterface(), inner);
    EXPECT_EQ(VeskLogic::FindTransform(collect, Vesk::String("wheel"))->GetNodeInterface(), outer);
    EXPECT_EQ(VeskLogic::FindTransform(collect, Vesk::String("none")), nullptr);

    VeskLogic::MaterialMap materials;
    VeskLogic::CollectMaterials(collect, materials);
    ASSERT_EQ(materials.GetCount(), 2);
    EXPECT_EQ(std::string(materials.GetKey(0).Begin()), "mat_inner");
    EXPECT_EQ(std::string(materials.GetKey(1).Begin()), "mat_inner__mirrored__") << "the twin made at start, after it";

    Vesk::Array<Vesk::Graph::IMaterialState*> materialStates;
    VeskLogic::CollectMaterialStates(collect, materialStates);
    ASSERT_EQ(materialStates.GetCount(), 2);
    EXPECT_EQ(materialStates[0]->GetNodeInterface()->GetParent(0), outer) << "the deeper one, met first";
    EXPECT_EQ(materialStates[1]->GetNodeInterface()->GetParent(0), collect);
    Vesk::Array<Vesk::Graph::IParametersState*> parametersStates;
    VeskLogic::CollectParametersStates(collect, parametersStates);
    EXPECT_EQ(parametersStates.GetCount(), 1);
    Vesk::Array<Vesk::Graph::ITextureState*> textureStates;
    VeskLogic::CollectTextureStates(collect, textureStates);
    EXPECT_EQ(textureStates.GetCount(), 0);
    Vesk::Array<Vesk::Graph::ITimeline*> timelines;
    VeskLogic::CollectTimelines(collect, timelines);
    ASSERT_EQ(timelines.GetCount(), 1);
    EXPECT_EQ(timelines[0]->GetNodeInterface(), Find("/clock"));

    // The inner wheel relative to the subtree: outer translation . scale . inner translation.
    Vesk::Math::Matrix<float> relative;
    Logic()->GetRelativeTransform(relative, inner, collect);
    const Vesk::Math::Vector<float> x = relative * Vesk::Math::Vector<float>(1, 0, 0, 1);
    EXPECT_FLOAT_EQ(x.x, 12.0f);
    EXPECT_FLOAT_EQ(x.y, 10.0f);
    EXPECT_FLOAT_EQ(x.z, 0.0f);
    Logic()->GetRelativeTransform(relative, inner, inner);
    const Vesk::Math::Vector<float> same = relative * Vesk::Math::Vector<float>(1, 2, 3, 1);
    EXPECT_FLOAT_EQ(same.x, 1.0f) << "itself as the ancestor gives the identity";
    EXPECT_FLOAT_EQ(same.y, 2.0f);
}

TEST_F(VeskMainTest, AMissingPackageIsReportedByTheLoaderAndTheViewRunsOn)
{
    mScene.WriteAll();
    std::remove(mScene.Path("Standard3D/main.veskpkg").c_str());

    bool opened = false;
    const std::string printed = TestSupport::PrintedToStderr([&] { opened = Open(); });
    EXPECT_NE(printed.find("File not recognized or not found"), std::string::npos) << printed;
    ASSERT_TRUE(opened);
    ASSERT_NE(Logic(), nullptr);
    EXPECT_EQ(Find("/camera"), nullptr);
    EXPECT_NE(Find("/materials/mat_white"), nullptr);
    Frames(3);
    EXPECT_TRUE(mHost->CaptureFrame());
}

// The program's own standard packages, written beside it at build time, hold every node the logic binds.
TEST_F(VeskMainTest, TheLogicBindsTheProgramsOwnStandardScene)
{
    const std::string standard3d = KES_STANDARD3D_DIR;
    SetProgramFolder(CString(standard3d.substr(0, standard3d.rfind('/')).c_str()));
    ASSERT_TRUE(Open());
    ASSERT_NE(Logic(), nullptr);
    EXPECT_TRUE(Logic()->AreGraphNodesValid());
    EXPECT_TRUE(Logic()->groundPlane.IsValid());
    EXPECT_TRUE(Logic()->materialWhite.IsValid());
    Logic()->SetCameraTransform(0, -20, 2, 0, 0, 90);
    Frames(2);
    const auto* transform = dynamic_cast<Vesk::Graph::ITransform*>(Find("/camera_transform"));
    ASSERT_NE(transform, nullptr);
    EXPECT_FLOAT_EQ(transform->GetTransform().Get(2, 3), 2000.0f);
}

TEST_F(VeskMainTest, OpeningAgainMakesANewLogic)
{
    mScene.WriteAll();
    ASSERT_TRUE(Open());
    ASSERT_NE(Logic(), nullptr);
    Close();
    EXPECT_EQ(mMain.GetLogic(), nullptr);
    ASSERT_TRUE(Open());
    ASSERT_NE(Logic(), nullptr);
    EXPECT_TRUE(Logic()->AreGraphNodesValid());
    mMain.SetTime(4.5);
    EXPECT_EQ(Logic()->currentTime, 4.5);
}
} // namespace
