// The OBJ viewer's application object and logic: the setters' limits and axis conventions on their own, and the
// logic running in the import view's engine host (OpenGL through EGL) with the viewer package the build writes.
#include "app/photogrammetry/obj_resource.h"
#include "app/photogrammetry/vesk_logic.h"
#include "app/photogrammetry/vesk_main.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "engine/core/graph_root.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_loader.h"
#include "engine/core/i_package.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_traversable.h"
#include "engine/host/engine.h"
#include "engine/host/loader.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "platform/basilo/directories.h"
#include "testing/captured_output.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ObjViewer::VeskLogic;
using ObjViewer::VeskMain;

constexpr float kOneDegree = 0.017453292519943295f;

TEST(ObjViewerMain, ConfiguresTheEngineForTheImportView)
{
    Vesk::IPlatformConfiguration* platform = Vesk::Util::LinkedConfigurations::Create();
    Vesk::IEngineConfiguration* configuration = platform->GetEngineConfiguration();
    configuration->SetVerticalSync(false);
    VeskMain main;
    EXPECT_TRUE(main.Configure(configuration, nullptr));
    HostTest::ExpectSceneEngineSettings(configuration);
    EXPECT_EQ(main.GetLogic(), nullptr);
    Vesk::Util::LinkedConfigurations::Destroy(platform);
}

TEST(ObjViewerLogic, CameraSettersKeepTheirLimits)
{
    VeskLogic logic(nullptr);
    struct Row
    {
        const char* what;
        float elevation;
        float expected;
    };
    const Row rows[] = {
        {"level is just below the horizon", 0, -0.01f},
        {"beyond straight down stops there", -120, -90},
        {"inside the range stays", -45, -45},
        {"above the horizon stops below it", 30, -0.01f},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        logic.SetCameraElevation(row.elevation);
        EXPECT_FLOAT_EQ(logic.GetCameraElevation(), row.expected);
    }

    logic.SetVehicleMode(true);
    EXPECT_FLOAT_EQ(logic.GetCameraDistance(), 800) << "0 is below the vehicle minimum: the default";
    logic.SetCameraDistance(300);
    EXPECT_FLOAT_EQ(logic.GetCameraDistance(), 300);
    EXPECT_FLOAT_EQ(logic.GetZoomStep(), 1);
    logic.SetVehicleMode(false);
    EXPECT_FLOAT_EQ(logic.GetCameraDistance(), 2000) << "300 is below the sketch minimum 500";
    EXPECT_FLOAT_EQ(logic.GetZoomStep(), 5);
    logic.SetCameraDistance(90000);
    EXPECT_FLOAT_EQ(logic.GetCameraDistance(), 50000);
    logic.SetVehicleMode(true);
    EXPECT_FLOAT_EQ(logic.GetCameraDistance(), 2000) << "above the vehicle maximum";
}

TEST(ObjViewerLogic, ModelNameKeepsOnlyAsciiLettersAndDigits)
{
    VeskLogic logic(nullptr);
    EXPECT_TRUE(logic.SetModelName(Vesk::String("VW Golf (7) M\xC3\xBCller 2")));
    EXPECT_EQ(std::string(logic.modelName.Begin()), "_Dimensions_VW_Golf__7__M__ller_2")
        << "blanks, brackets and each byte of the umlaut";
    EXPECT_TRUE(logic.SetModelName(Vesk::String()));
    EXPECT_EQ(std::string(logic.modelName.Begin()), "_Dimensions_");
}

// Document axes (x, y, z up) become the engine's (x, z, -y).
TEST(ObjViewerLogic, ModelAndRulerTakeDocumentAxesAsEngineAxes)
{
    VeskLogic logic(nullptr);
    logic.normalizingScale = 2.0f;
    logic.SetModelRotationX(10);
    logic.SetModelRotationY(20);
    logic.SetModelRotationZ(30);
    EXPECT_FLOAT_EQ(logic.modelRotationX, 10 * kOneDegree);
    EXPECT_FLOAT_EQ(logic.modelRotationY, 30 * kOneDegree);
    EXPECT_FLOAT_EQ(logic.modelRotationZ, -20 * kOneDegree);
    logic.SetModelOffsetX(1);
    logic.SetModelOffsetY(2);
    logic.SetModelOffsetZ(3);
    EXPECT_FLOAT_EQ(logic.modelOffsetX, 1);
    EXPECT_FLOAT_EQ(logic.modelOffsetY, 3);
    EXPECT_FLOAT_EQ(logic.modelOffsetZ, -2);
    logic.SetModelScaleX(50);
    logic.SetModelScaleY(100);
    logic.SetModelScaleZ(150);
    EXPECT_FLOAT_EQ(logic.modelScaleX, 1.0f) << "percent of the normalising scale";
    EXPECT_FLOAT_EQ(logic.modelScaleY, 3.0f);
    EXPECT_FLOAT_EQ(logic.modelScaleZ, 2.0f) << "scales swap without a sign";
    logic.SetRulerRotationY(20);
    logic.SetRulerOffsetY(2);
    EXPECT_FLOAT_EQ(logic.rulerRotationZ, -20 * kOneDegree);
    EXPECT_FLOAT_EQ(logic.rulerOffsetZ, -2);
}

TEST(ObjViewerLogic, StartRenderCountsOnlyInSketchMode)
{
    VeskLogic logic(nullptr);
    logic.SetVehicleMode(true);
    logic.StartRender();
    EXPECT_TRUE(logic.IsRenderDone());
    logic.SetVehicleMode(false);
    logic.StartRender();
    EXPECT_FALSE(logic.IsRenderDone());
}

TEST(ObjViewerLogic, PickIndexAndPickedFlag)
{
    VeskLogic logic(nullptr);
    logic.pointPicked = true;
    EXPECT_TRUE(logic.TakePointPicked());
    EXPECT_FALSE(logic.TakePointPicked()) << "taken once";
    logic.pointPicked = true;
    logic.SetPickIndex(2);
    EXPECT_EQ(logic.GetPickIndex(), 2);
    EXPECT_FALSE(logic.TakePointPicked()) << "a new pick index forgets an earlier pick";
}

TEST(ObjViewerLogic, DepthIsDecodedFromTheFourBytesOfAPixel)
{
    VeskLogic::ReadBack readBack;
    readBack.width = 2;
    readBack.height = 1;
    readBack.pitch = 8;
    struct Row
    {
        const char* what;
        Vesk::UInt8 blue, green, red, alpha;
        double depth;
    };
    const Row rows[] = {
        {"red 255 is the far plane", 0, 0, 255, 0, 1.0},
        {"red 128 alone", 0, 0, 128, 0, 128.0 / 255.0},
        {"every byte a lower digit", 3, 2, 1, 4, (1 + 2 / 255.0 + 3 / 65025.0 + 4 / 16581375.0) / 255.0},
        {"white lies beyond the far plane", 255, 255, 255, 255, (255 + 1 + 255 / 65025.0 + 255 / 16581375.0) / 255.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(readBack.pixels.SetCount(8));
        const Vesk::UInt8 bytes[8] = {0, 0, 0, 0, row.blue, row.green, row.red, row.alpha};
        std::copy(bytes, bytes + 8, readBack.pixels.GetItems());
        EXPECT_DOUBLE_EQ(VeskLogic::DecodeDepth(readBack, 1, 0), row.depth);
        EXPECT_EQ(VeskLogic::DecodeDepth(readBack, 2, 0), 0.0) << "column outside";
        EXPECT_EQ(VeskLogic::DecodeDepth(readBack, 1, 1), 0.0) << "row outside";
    }
    VeskLogic logic(nullptr);
    EXPECT_EQ(logic.ReadDepth(nullptr, 0, 0), 0.0) << "no target to read";
}

// A 4 x 4 read-back whose pixel in memory row y, column x holds blue x, green y, red 100 + x, alpha 200 + y.
VeskLogic::ReadBack NumberedReadBack()
{
    VeskLogic::ReadBack readBack;
    readBack.width = 4;
    readBack.height = 4;
    readBack.pitch = 16;
    EXPECT_TRUE(readBack.pixels.SetCount(64));
    for (Vesk::UInt8 y = 0; y < 4; ++y)
    {
        for (Vesk::UInt8 x = 0; x < 4; ++x)
        {
            Vesk::UInt8* p = readBack.pixels.GetItems() + y * 16 + x * 4;
            p[0] = x;
            p[1] = y;
            p[2] = static_cast<Vesk::UInt8>(100 + x);
            p[3] = static_cast<Vesk::UInt8>(200 + y);
        }
    }
    return readBack;
}

// Images turn the read-back upright (its last memory row on top) and cut it to the crop fractions.
TEST(ObjViewerLogic, ImagesAreTheCropWindowTurnedUpright)
{
    const VeskLogic::ReadBack readBack = NumberedReadBack();
    struct Row
    {
        const char* what;
        float crop[4];
        bool alpha;
        Vesk::UInt32 width, height;
        int firstX, firstRow; // the read-back pixel that becomes the image's top left
    };
    const Row rows[] = {
        {"whole, red green blue", {0, 0, 0, 0}, false, 4, 4, 0, 3},
        {"left quarter and bottom half cut: the upper half's right three quarters",
         {0.25f, 0, 0, 0.5f},
         false,
         3,
         2,
         1,
         3},
        {"top half cut, with alpha", {0, 0.5f, 0, 0}, true, 4, 2, 0, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::unique_ptr<Vesk::IVideoSurface> image = VeskLogic::MakeImage(readBack, row.crop, row.alpha);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetSizeX(), row.width);
        EXPECT_EQ(image->GetSizeY(), row.height);
        EXPECT_EQ(image->GetPixelFormat(),
                  row.alpha ? Vesk::IEnums::PixelFormat::R8_G8_B8_A8 : Vesk::IEnums::PixelFormat::R8_G8_B8);
        const Vesk::UInt8* topLeft = image->GetPixels().GetData();
        EXPECT_EQ(topLeft[0], 100 + row.firstX) << "red";
        EXPECT_EQ(topLeft[1], row.firstRow) << "green";
        EXPECT_EQ(topLeft[2], row.firstX) << "blue";
        if (row.alpha)
        {
            EXPECT_EQ(topLeft[3], 200 + row.firstRow);
        }
        const Vesk::UInt8* secondRow = topLeft + image->GetBytesPerRow();
        EXPECT_EQ(secondRow[1], row.firstRow - 1) << "the next row down is the memory row below";
    }
    const float crossing[4] = {0.6f, 0, 0.6f, 0};
    EXPECT_EQ(VeskLogic::MakeImage(readBack, crossing, false), nullptr) << "left beyond right: no picture";
    const float outside[4] = {0, 0, -0.5f, 0};
    EXPECT_EQ(VeskLogic::MakeImage(readBack, outside, false), nullptr) << "a window past the edge";
    EXPECT_EQ(VeskLogic::MakeImage(readBack, nullptr, false)->GetSizeX(), 4u) << "no crop: the whole picture";
}

TEST(ObjViewerLogic, InfoFileHoldsTheThirteenPlacementNumbers)
{
    VeskLogic logic(nullptr);
    logic.infoOffsetX = 1.5f;
    logic.infoOffsetY = -2;
    logic.infoScale = 3000;
    logic.infoBoxSize = VeskLogic::Vector(30, 4, 20, 0);
    logic.SetModelOffsetX(5);
    logic.SetModelOffsetY(6);
    logic.SetModelOffsetZ(7);
    logic.SetCrop(0.25f, 0, 0.125f, 0.5f);
    EXPECT_EQ(logic.GetInfoText(), "OX:1.500000\nOY:-2.000000\nOS:3000.000000\nBX:30.000000\nBY:4.000000\n"
                                   "BZ:20.000000\nPX:5.000000\nPY:7.000000\nPZ:-6.000000\nCL:0.250000\n"
                                   "CT:0.000000\nCR:0.125000\nCB:0.500000\n")
        << "the offsets as the engine keeps them: height, then the negated document y";
}

// A box mesh of the given size, written as OBJ and read as the import reads it.
Vesk::Resource::ObjResource* BoxMesh(const TestSupport::TemporaryFolder& folder, float x, float y, float z)
{
    std::string obj;
    for (int corner = 0; corner < 8; ++corner)
    {
        obj += "v " + std::to_string((corner & 1) != 0 ? x : 0.0f) + " " +
               std::to_string((corner & 2) != 0 ? y : 0.0f) + " " + std::to_string((corner & 4) != 0 ? z : 0.0f) + "\n";
    }
    obj += "f 1 2 4\nf 1 4 3\nf 5 6 8\nf 5 8 7\n";
    folder.WriteFile("box.obj", obj);
    return Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(folder.Path("box.obj").c_str()));
}

// A ramp as one quad: 400 long (x), 200 wide (y), rising from height 0 at x = 0 to 100 at x = 400 (file axes).
Vesk::Resource::ObjResource* RampMesh(const TestSupport::TemporaryFolder& folder)
{
    folder.WriteFile("ramp.obj", "v 0 0 0\nv 400 0 100\nv 400 200 100\nv 0 200 0\nf 1 2 3\nf 1 3 4\n");
    return Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(folder.Path("ramp.obj").c_str()));
}

// The depth packed into a picture's red, green, blue and alpha bytes, red the most significant digit.
double PackedDepth(Vesk::UInt8 red, Vesk::UInt8 green, Vesk::UInt8 blue, Vesk::UInt8 alpha)
{
    return (red + green / 255.0 + blue / (255.0 * 255.0) + alpha / (255.0 * 255.0 * 255.0)) / 255.0;
}

// A vehicle's side as a panel: x from -210 to 210 along the length, z from 0 to 150 up (file axes), in squares of
// 10 cm, each two triangles.
Vesk::Resource::ObjResource* SidePanelMesh(const TestSupport::TemporaryFolder& folder)
{
    std::string obj;
    constexpr int kColumns = 42;
    constexpr int kRows = 15;
    for (int row = 0; row <= kRows; ++row)
    {
        for (int column = 0; column <= kColumns; ++column)
        {
            obj += "v " + std::to_string(-210 + 10 * column) + " 0 " + std::to_string(10 * row) + "\n";
        }
    }
    for (int row = 0; row < kRows; ++row)
    {
        for (int column = 0; column < kColumns; ++column)
        {
            const int a = row * (kColumns + 1) + column + 1;
            const int b = a + 1;
            const int c = a + kColumns + 1;
            const int d = c + 1;
            obj += "f " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(d) + "\n";
            obj += "f " + std::to_string(a) + " " + std::to_string(d) + " " + std::to_string(c) + "\n";
        }
    }
    folder.WriteFile("panel.obj", obj);
    return Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(folder.Path("panel.obj").c_str()));
}

TEST(ObjViewerLogic, AMeshIsBroughtToTheStandardSizeOfTheMode)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-mesh");
    struct Row
    {
        const char* what;
        bool vehicle;
        float scale;
    };
    // The file's 200 x 50 x 100 box (z up) is 200 x 100 x 50 in engine axes; its largest side is 200.
    const Row rows[] = {{"a vehicle to 500 cm", true, 2.5f}, {"a sketch to 5000 cm", false, 25.0f}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        VeskLogic logic(nullptr);
        logic.SetVehicleMode(row.vehicle);
        ASSERT_TRUE(logic.SetMesh(BoxMesh(folder, 200, 50, 100)));
        EXPECT_FLOAT_EQ(logic.normalizingScale, row.scale);
        EXPECT_FLOAT_EQ(logic.modelScaleX, row.scale);
        EXPECT_FLOAT_EQ(logic.modelScaleZ, row.scale);
        EXPECT_FLOAT_EQ(logic.boundsSize.x, 200);
        EXPECT_FLOAT_EQ(logic.boundsSize.y, 100);
        EXPECT_FLOAT_EQ(logic.boundsSize.z, 50);
        EXPECT_FLOAT_EQ(logic.negCenterX, -100);
        EXPECT_FLOAT_EQ(logic.negCenterY, -50);
        EXPECT_FLOAT_EQ(logic.negCenterZ, 25) << "file y 0..50 is engine z -50..0";
        EXPECT_FALSE(logic.CutWheelCylinders()) << "no geometry node without an engine";
        EXPECT_TRUE(logic.SetMesh(nullptr));
        EXPECT_EQ(logic.mesh, nullptr);
    }
}

// The viewer in the import view's host: the program folder is the build's, whose "Standard3D" holds the package.
class ObjViewerHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device";
        }
        std::string folder = KES_STANDARD3D_DIR;
        SetProgramFolder(CString(folder.substr(0, folder.rfind('/')).c_str()));
        mParent = HostTest::MakeParentWindow();
        ASSERT_NE(mParent, nullptr);
        mHost = std::make_unique<C3D_Vesk>(&mView, &mMain);
        ASSERT_TRUE(mHost->Init(nullptr, mParent));
        ASSERT_TRUE(mHost->Resize(320, 200));
        Frames(3);
        ASSERT_NE(Logic(), nullptr);
        // Small top-view targets: the default 4096 pixels a side is the export's.
        Logic()->SetRenderSize(64);
    }

    void TearDown() override
    {
        if (mHost != nullptr)
        {
            EXPECT_TRUE(mHost->DeInit());
            EXPECT_EQ(mMain.GetLogic(), nullptr);
        }
        if (mParent != nullptr)
        {
            DestroyWindow(mParent);
        }
        SetProgramFolder(CString());
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mClock.AdvanceSeconds(1.0 / 60.0);
            mHost->Redraw();
        }
    }

    // Draws frames until the logic reports a picked point, at most a second of them.
    bool FramesUntilPicked()
    {
        for (int i = 0; i < 60; ++i)
        {
            Frames(1);
            if (Logic()->TakePointPicked())
            {
                return true;
            }
        }
        return false;
    }

    VeskLogic* Logic() { return mMain.GetLogic(); }
    Vesk::Graph::INode* Find(const char* path)
    {
        return static_cast<Vesk::Core::Engine*>(mHost->GetEngine())->GetGraphRoot()->FindNode(Vesk::String(path));
    }
    bool IsShown(const char* path)
    {
        auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(Find(path));
        return traversable != nullptr && traversable->IsActiveAndVisible();
    }
    Vesk::Graph::ITransform* TransformAt(const char* path)
    {
        return dynamic_cast<Vesk::Graph::ITransform*>(Find(path));
    }

    Vesk::Testing::VirtualClock mClock;
    VeskMain mMain;
    HostTest::RecordingView mView;
    HWND mParent = nullptr;
    std::unique_ptr<C3D_Vesk> mHost;
};

TEST_F(ObjViewerHostTest, BindsEveryNodeOfTheViewerPackage)
{
    VeskLogic* logic = Logic();
    ASSERT_TRUE(logic->GetProcessor());
    EXPECT_TRUE(logic->GetProcessor()->AreGraphNodesValid()) << "every node of the table is in the package";
    EXPECT_NE(logic->uNear, nullptr) << "cbDepthRange's uNear";
    EXPECT_NE(logic->uFar, nullptr) << "cbDepthRange's uFar";
    EXPECT_EQ(logic->graphRoot, static_cast<Vesk::Core::Engine*>(mHost->GetEngine())->GetGraphRoot());
    // The package as the loader was asked for it: the program folder, one backslash, the package's path.
    std::string folder = KES_STANDARD3D_DIR;
    const Vesk::String id =
        Vesk::String(folder.substr(0, folder.rfind('/')).c_str()) + "\\" + "\\Standard3D/obj_viewer_main.veskpkg";
    Vesk::ILoader* loader = static_cast<Vesk::Core::Engine*>(mHost->GetEngine())->GetLoader();
    ASSERT_NE(loader->FindPackage(id), nullptr);
    EXPECT_EQ(loader->FindPackage(logic->GetProcessor()), loader->FindPackage(id));
    EXPECT_FALSE(IsShown("/terrain_topview")) << "hidden at Init";
    EXPECT_EQ(dynamic_cast<Vesk::Graph::INode*>(logic->wheelCylinder[0].GetNode()->GetNodeInterface()),
              Find("/front_wheel_cylinder"));
}

TEST_F(ObjViewerHostTest, EveryStepAppliesCameraModelAndFrame)
{
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetCameraElevation(-30);
    logic->SetCameraAzimuth(45);
    logic->SetCameraDistance(900);
    logic->SetOrthographic(true);
    logic->SetAxisMode(true);
    logic->SetModelOffsetX(12);
    logic->SetModelOffsetZ(7);
    logic->SetVehicleLength(400);
    logic->SetVehicleHeight(150);
    logic->SetWheelPosition(0, 80);
    logic->SetWheelRadius(0, 30);
    logic->SetModelScaleX(200);
    Frames(1);

    EXPECT_TRUE(IsShown("/vehicle_nodes"));
    EXPECT_FALSE(IsShown("/terrain_nodes"));
    EXPECT_EQ(dynamic_cast<Vesk::Graph::ISwitch*>(Find("/camera_projection_switch"))->GetIndex(), 1);
    EXPECT_EQ(dynamic_cast<Vesk::Graph::ISwitch*>(Find("/marker_switch"))->GetIndex(), 1);
    EXPECT_FLOAT_EQ(dynamic_cast<Vesk::Graph::ICamera*>(Find("/orthographic_camera"))->GetFieldOfViewX(), 900);
    EXPECT_NEAR(TransformAt("/camera_rot_x")->GetRotationX(), -30 * kOneDegree, 1e-6);
    EXPECT_NEAR(TransformAt("/camera_rot_y")->GetRotationY(), 45 * kOneDegree, 1e-6);
    EXPECT_FLOAT_EQ(TransformAt("/camera_distance")->GetPositionZ(), 900);
    EXPECT_FLOAT_EQ(logic->uNear->GetValue(), 10) << "the orthographic depth camera's near plane";
    EXPECT_FLOAT_EQ(TransformAt("/object_transform")->GetPositionX(), 12);
    EXPECT_FLOAT_EQ(TransformAt("/object_transform")->GetPositionY(), 7 + logic->GetModelLift() - 7)
        << "lift over the floor plus the height offset";
    // The display matrix is the model's transform node times its scale node: x doubled, then moved.
    const VeskLogic::Vector shown = logic->GetModelDisplayMatrix() * VeskLogic::Vector(1, 0, 0, 1);
    EXPECT_FLOAT_EQ(shown.x, 14);
    EXPECT_FLOAT_EQ(shown.y, logic->GetModelLift());
    EXPECT_FLOAT_EQ(shown.z, 0);
    EXPECT_FLOAT_EQ(TransformAt("/vehicle_frame_front")->GetPositionY(), 75);
    EXPECT_FLOAT_EQ(TransformAt("/vehicle_frame_back")->GetPositionY(), 70);
    Vesk::Graph::ITransform* front = TransformAt("/front_wheel_cylinder");
    EXPECT_FLOAT_EQ(front->GetPositionX(), 120) << "half the length less the wheel position";
    EXPECT_FLOAT_EQ(front->GetPositionY(), 30);
    EXPECT_FLOAT_EQ(dynamic_cast<Vesk::Graph::IScale*>(Find("/front_wheel_cylinder"))->GetScaleFactorZ(), 200)
        << "the width and 100";
    EXPECT_EQ(dynamic_cast<Vesk::Graph::ITexture*>(Find("/color_framebuffer/tex"))->GetSizeX(), 64u);
}

TEST_F(ObjViewerHostTest, SketchTopViewShowsForTheStepsOfOneRender)
{
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(false);
    logic->StartRender();
    Frames(1);
    EXPECT_TRUE(IsShown("/terrain_topview")) << "one more step to go";
    EXPECT_FALSE(logic->IsRenderDone());
    Frames(1);
    EXPECT_FALSE(IsShown("/terrain_topview"));
    EXPECT_TRUE(logic->IsRenderDone());
    EXPECT_TRUE(IsShown("/terrain_nodes"));
}

TEST_F(ObjViewerHostTest, SolvedMarkersFollowTheReferencePoint)
{
    VeskLogic* logic = Logic();
    const VeskLogic::Vector points[3] = {{0, 0, 0, 0}, {1000, 0, 0, 0}, {0, 0, 800, 0}};
    for (int i = 0; i < 3; ++i)
    {
        logic->solver.SetPickedPoint(i, points[i]);
        logic->pointSet[i] = true;
    }
    Frames(1);
    EXPECT_FALSE(logic->ArePointsSolved()) << "no reference point";
    for (const char* connector : {"/connector_0", "/connector_1", "/connector_2"})
    {
        EXPECT_FALSE(IsShown(connector)) << connector;
    }
    EXPECT_TRUE(IsShown("/cross_1"));

    logic->SetReferencePoint(1);
    Frames(1);
    EXPECT_TRUE(logic->ArePointsSolved());
    EXPECT_TRUE(IsShown("/connector_0"));
    EXPECT_FALSE(IsShown("/connector_1")) << "the reference's own";
    EXPECT_TRUE(IsShown("/connector_2"));
    // Connector 0 runs from the reference through point 0 to point 0's solved position, as the model is shown.
    auto* geometry = dynamic_cast<Vesk::Graph::GenericGeometry*>(Find("/connector_0/geom"));
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetNumberOfVertices(), 3u);
    EXPECT_EQ(geometry->GetNumberOfIndices(), 6u);
    const auto* corners = static_cast<const float*>(geometry->GetVertexData());
    const VeskLogic::Vector from = logic->GetDisplayPoint(1);
    EXPECT_FLOAT_EQ(corners[0], from.x);
    EXPECT_FLOAT_EQ(corners[1], from.y);
    EXPECT_FLOAT_EQ(corners[2], from.z);
    const auto* indices = static_cast<const Vesk::UInt16*>(geometry->GetIndexData());
    EXPECT_EQ((std::vector<int>(indices, indices + 6)), (std::vector<int>{0, 1, 0, 2, 1, 2}));

    logic->ClearPoint(2);
    Frames(1);
    EXPECT_FALSE(logic->ArePointsSolved());
    EXPECT_FALSE(IsShown("/cross_2"));
    EXPECT_FALSE(IsShown("/connector_0"));
}

// The vehicle frame, base plate and wheel cylinders from the side, checked at known pixels and kept as a PNG.
TEST_F(ObjViewerHostTest, DrawsTheVehicleFrameFromTheSide)
{
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetCameraElevation(0);
    logic->SetCameraAzimuth(0);
    logic->SetCameraDistance(1000);
    logic->SetWheelPosition(0, 70);
    logic->SetWheelRadius(0, 33);
    logic->SetWheelPosition(1, 340);
    logic->SetWheelRadius(1, 33);
    logic->SetCylindersVisible(true);
    Frames(2);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "obj_viewer_vehicle.png");
    // The camera looks level at the frame's centre on the floor, 1000 cm away (vertical field 0.8 rad, 320 x 200):
    // the frame spans x 108 .. 212 and y 55 .. 100 on screen. Inside it four translucent faces (alpha 0.25) lie
    // over the background: 237 x 0.75^4 + colour x (1 - 0.75^4).
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"background above the frame", 160, 20, 237, 237, 237},
                                              {"background beside the frame", 60, 80, 237, 237, 237},
                                              {"nothing below the floor", 160, 150, 237, 237, 237},
                                              {"frame between the wheels", 160, 70, 110, 145, 232},
                                          });
    // The wheel boxes at x 140 (front, right on screen) and -130 (rear) from the floor to twice the radius add a red.
    for (const Vesk::UInt32 x : {195u, 125u})
    {
        SCOPED_TRACE(x);
        const std::array<Vesk::UInt8, 4> bgrx =
            HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), x, 92);
        EXPECT_GT(bgrx[2], bgrx[1] + 40) << "red over the frame's blue-green";
    }
    const std::array<Vesk::UInt8, 4> between =
        HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 160, 92);
    EXPECT_LT(between[2], between[0]) << "no wheel box between the axles";
}
TEST_F(ObjViewerHostTest, TheTextureImageGoesToTheMeshTexture)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-texture");
    Vesk::Util::VideoSurface picture(Vesk::IEnums::PixelFormat::R8_G8_B8, 4, 2);
    ASSERT_TRUE(Vesk::Util::WritePngImageToFile(Vesk::String(folder.Path("texture.png").c_str()), &picture,
                                                Vesk::IEnums::CompressionType::DEFAULT));
    folder.WriteFile("broken.png", "not a picture");
    VeskLogic* logic = Logic();
    auto* texture = dynamic_cast<Vesk::Graph::ITexture*>(Find("/texture"));
    ASSERT_NE(texture, nullptr);
    const Vesk::IVideoStream* blank = texture->GetVideoStream(Vesk::IEnums::TextureTarget::FLAT);
    ASSERT_NE(blank, nullptr) << "a white pixel while no image is loaded";
    EXPECT_EQ(blank, logic->blankStream.get());

    EXPECT_TRUE(logic->SetImageFile(Vesk::String(folder.Path("texture.png").c_str())));
    ASSERT_NE(logic->imageStream, nullptr);
    EXPECT_EQ(texture->GetVideoStream(Vesk::IEnums::TextureTarget::FLAT), logic->imageStream);
    EXPECT_EQ(logic->imageStream->GetMipSizeX(0), 4u);
    EXPECT_EQ(logic->imageStream->GetNumberOfMipLevels(), 1u);
    const Vesk::IVideoStream* first = logic->imageStream;
    EXPECT_TRUE(logic->SetImageFile(Vesk::String(folder.Path("texture.png").c_str())));
    EXPECT_EQ(logic->imageStream, first) << "the same file again keeps the loaded texture";
    Frames(1);

    EXPECT_TRUE(logic->SetImageFile(Vesk::String(folder.Path("broken.png").c_str())));
    EXPECT_EQ(logic->imageStream, nullptr) << "an unreadable file leaves the mesh untextured";
    EXPECT_EQ(texture->GetVideoStream(Vesk::IEnums::TextureTarget::FLAT), blank);
    Frames(1);

    EXPECT_TRUE(logic->SetImageFile(Vesk::String(folder.Path("texture.png").c_str())));
    EXPECT_TRUE(logic->SetImageFile(Vesk::String()));
    EXPECT_EQ(logic->imageStream, nullptr);
    EXPECT_EQ(logic->imageSurface, nullptr);
    EXPECT_EQ(logic->imageFile.GetLength(), 0);
    EXPECT_EQ(texture->GetVideoStream(Vesk::IEnums::TextureTarget::FLAT), blank);
}
// The depth render holds no depths yet: it reads as the far plane everywhere, so a right click sets no point.
TEST_F(ObjViewerHostTest, ARightClickOnTheBackgroundSetsNoPoint)
{
    VeskLogic* logic = Logic();
    logic->SetPickIndex(0);
    Frames(1);
    Vesk::Graph::ITexture* depth = logic->depthTexture.GetNode();
    const std::unique_ptr<VeskLogic::ReadBack> readBack = [&]
    {
        EXPECT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());
        return VeskLogic::CreateReadBack(depth);
    }();
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->width, 320u) << "the depth render follows the view's size";
    EXPECT_EQ(readBack->height, 200u);
    EXPECT_GE(VeskLogic::DecodeDepth(*readBack, 160, 100), 1.0);

    SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(160, 100));
    Frames(1);
    SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONUP, 0, MAKELPARAM(160, 100));
    Frames(1);
    EXPECT_FALSE(logic->pointSet[0]);
    EXPECT_FALSE(logic->TakePointPicked());
}

// A pick at a depth goes back through the depth camera and the model's display placement into model space.
TEST_F(ObjViewerHostTest, APickAtADepthLandsOnTheRayOfTheMouse)
{
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetCameraElevation(0);
    logic->SetCameraDistance(1000);
    logic->SetModelOffsetX(100);
    Frames(1);
    Vesk::Graph::ICamera* camera = logic->depthPerspectiveCamera.GetNode();
    const double atTheCentre = (1000.0 - camera->GetNearPlane()) / (camera->GetFarPlane() - camera->GetNearPlane());
    struct Row
    {
        const char* what;
        float x, y;
        float modelX, modelY, modelZ;
    };
    // The view is 320 x 200 and 0.8 rad high: at 1000 cm it is 845.6 cm high and 1353 cm wide. The model stands
    // 100 cm to the right, so model x is 100 less than world x; the camera looks from 0.01 degrees above level.
    const float halfHeight = 1000.0f * std::tan(0.4f);
    const Row rows[] = {
        {"the centre is the orbit's centre", 0, 0, -100, 0.17f, 0},
        {"the right edge", 1, 0, halfHeight * 1.6f - 100, 0.17f, 0},
        {"the top edge", 0, 1, -100, halfHeight + 0.17f, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const VeskLogic::Vector picked = logic->UnprojectPick(row.x, row.y, atTheCentre, 320, 200);
        EXPECT_NEAR(picked.x, row.modelX, 0.5);
        EXPECT_NEAR(picked.y, row.modelY, 0.5);
        EXPECT_NEAR(picked.z, row.modelZ, 0.5);
    }
}
// A sketch's export writes the top view's pictures and the information file beside the package before it touches
// the package folder; here it then stops because no texture is loaded.
TEST_F(ObjViewerHostTest, ASketchExportWritesTheTopViewBesideThePackage)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-sketch");
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(false);
    logic->SetModelName(Vesk::String("scene"));
    ASSERT_TRUE(logic->SetMesh(BoxMesh(folder, 200, 50, 100)));
    logic->SetCrop(0.25f, 0, 0, 0.5f);
    logic->StartRender();
    Frames(2);
    ASSERT_TRUE(logic->IsRenderDone());
    ASSERT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());

    EXPECT_TRUE(logic->WriteColorImage(folder.Path("whole.veskres"), "color"));
    std::string printed;
    const std::string package = folder.Path("scene.veskres");
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(logic->BuildPackage(package)); });
    EXPECT_NE(printed.find("No image file loaded"), std::string::npos) << printed;
    EXPECT_FALSE(folder.ReadFile("scene.veskres/mesh_0.vesk").empty()) << "the mesh was written before";

    struct Row
    {
        const char* what;
        const char* file;
        Vesk::UInt32 width, height;
    };
    // The top-view targets are 64 pixels a side; the crop keeps the upper half's right three quarters.
    const Row rows[] = {{"the whole colour picture", "whole.color.jpg", 64, 64},
                        {"the cropped colour picture", "scene.color.jpg", 48, 32},
                        {"the cropped depth picture", "scene.depth.png", 48, 32}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string bytes = folder.ReadFile(row.file);
        ASSERT_FALSE(bytes.empty());
        const Vesk::ConstData data(bytes.data(), bytes.size());
        Vesk::Util::ImageInfo info;
        ASSERT_TRUE(Vesk::Util::IsPngFile(data) ? Vesk::Util::GetPngFileInfo(data, info)
                                                : Vesk::Util::GetJpgFileInfo(data, info));
        EXPECT_EQ(info.sizeX, row.width);
        EXPECT_EQ(info.sizeY, row.height);
    }
    // The untextured box shows the mesh colour, grey as in the interactive view: no texture of another view.
    const std::string whole = folder.ReadFile("whole.color.jpg");
    const std::unique_ptr<Vesk::IVideoSurface> color(
        Vesk::Util::DecodeJpgFile(Vesk::ConstData(whole.data(), whole.size()), 0, Vesk::IEnums::PixelFormat::R8_G8_B8));
    ASSERT_NE(color, nullptr);
    const Vesk::UInt8* centre = color->GetPixels().GetData() + 32 * color->GetBytesPerRow() + 32 * 3;
    EXPECT_GT(centre[1], 60) << "lit";
    EXPECT_LT(centre[1], 240) << "not the background";
    EXPECT_NEAR(centre[0], centre[1], 4) << "grey";
    EXPECT_NEAR(centre[2], centre[1], 4) << "grey";
    const std::string infoText = folder.ReadFile("scene.info.txt");
    EXPECT_EQ(infoText.substr(0, 3), "OX:");
    EXPECT_NE(infoText.find("\nOS:50.000000\n"), std::string::npos)
        << "5000 cm, the sketch's size, at the model scale 0.01";
    EXPECT_NE(infoText.find("\nCL:0.250000\n"), std::string::npos) << infoText;
}
// The imported mesh in the viewer: a vehicle's side panel seen from the side, then cut around its wheels.
TEST_F(ObjViewerHostTest, ShowsTheMeshAndCutsTheWheelArchesOutOfIt)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-panel");
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetDimensionsVisible(false);
    logic->SetCameraElevation(0);
    logic->SetCameraDistance(1000);
    ASSERT_TRUE(logic->SetMesh(SidePanelMesh(folder)));
    ASSERT_NE(logic->meshGeometry, nullptr) << "drawn by a mesh geometry below the object container";
    EXPECT_EQ(logic->meshGeometry->GetParent(0), Find("/object_container"));
    // The panel is 420 cm long: brought to 500 cm.
    EXPECT_FLOAT_EQ(logic->normalizingScale, 500.0f / 420.0f);
    Frames(2);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "obj_viewer_panel.png");
    // 500 cm long and 178.6 cm high at 1000 cm: x 101 .. 219, y 58 .. 100 on screen; lit white facing the light.
    const std::array<Vesk::UInt8, 4> onThePanel =
        HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 125, 95);
    EXPECT_GT(onThePanel[2], 150) << "lit, not black";
    EXPECT_EQ(onThePanel[0], onThePanel[2]) << "grey: white under a white light";
    HostTest::ExpectCapturePixels(
        *mHost, {{"beside the panel", 90, 80, 237, 237, 237}, {"below the floor", 160, 120, 237, 237, 237}});

    const Vesk::UInt32 before = logic->mesh->GetNumberOfIndices(0);
    logic->SetVehicleLength(500);
    logic->SetWheelPosition(0, 90);
    logic->SetWheelRadius(0, 40);
    logic->SetWheelPosition(1, 400);
    logic->SetWheelRadius(1, 40);
    EXPECT_TRUE(logic->CutWheelCylinders());
    EXPECT_LT(logic->mesh->GetNumberOfIndices(0), before) << "triangles inside the arches are gone";
    EXPECT_EQ(logic->meshGeometry->GetParent(0), Find("/object_container")) << "initialised again in its place";
    Frames(2);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "obj_viewer_panel_cut.png");
    // The arch of the rear wheel (x -130 cm at the model's 500 cm: screen x 125) from the floor up to the radius.
    HostTest::ExpectCapturePixels(*mHost, {{"inside the rear arch", 125, 95, 237, 237, 237}});
    const std::array<Vesk::UInt8, 4> between =
        HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), 160, 95);
    EXPECT_GT(between[2], 150) << "the panel between the arches stays";

    logic->SetMesh(nullptr);
    EXPECT_EQ(logic->meshGeometry, nullptr);
    EXPECT_EQ(Find("/object_container")->GetNumberOfChildren(), 0u);
    EXPECT_FALSE(logic->CutWheelCylinders()) << "no mesh";
}
// The depth render holds the real surface: a right click finds the point of the mesh under the mouse, in the
// perspective and in the orthographic projection.
TEST_F(ObjViewerHostTest, APickFindsTheSurfacePointUnderTheMouseInBothProjections)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-pick");
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetDimensionsVisible(false);
    ASSERT_TRUE(logic->SetMesh(BoxMesh(folder, 200, 50, 100)));
    logic->SetCameraElevation(-90);
    logic->SetCameraDistance(1000);
    // Document y 40 is engine z -40: the box lies off the view's middle, so that a depth read from the row mirrored
    // about the middle would miss it for the pick above the middle.
    logic->SetModelOffsetY(40);
    // The box's top face is model y 50 over x -100..100, z -25..25. Brought to 500 cm (scale 2.5), lifted by half
    // its 250 cm height and moved, it lies at world y 250 over z -102.5..22.5, 750 cm below the camera, which looks
    // straight down: screen right is world +x, screen up world -z. The perspective view is 0.8 rad high; the
    // orthographic one is the camera distance wide. The view is 320 x 200 pixels.
    const float perspectiveHalfY = 750.0f * std::tan(0.4f);
    struct Row
    {
        const char* what;
        bool orthographic;
        int column, row;
        float halfX, halfY;
    };
    const Row rows[] = {
        {"perspective, the centre", false, 160, 100, perspectiveHalfY * 1.6f, perspectiveHalfY},
        {"perspective, right and up", false, 200, 90, perspectiveHalfY * 1.6f, perspectiveHalfY},
        {"perspective, left and down", false, 100, 103, perspectiveHalfY * 1.6f, perspectiveHalfY},
        {"orthographic, the centre", true, 160, 100, 500, 312.5f},
        {"orthographic, right and up", true, 200, 90, 500, 312.5f},
        {"orthographic, left and down", true, 100, 103, 500, 312.5f},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        logic->SetOrthographic(row.orthographic);
        logic->SetPickIndex(0);
        Frames(2);
        SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(row.column, row.row));
        Frames(1);
        SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONUP, 0, MAKELPARAM(row.column, row.row));
        ASSERT_TRUE(FramesUntilPicked());
        // The mouse position as the host scales it to -1..1.
        const float x = 2.0f * static_cast<float>(row.column) / 319.0f - 1.0f;
        const float y = 1.0f - 2.0f * static_cast<float>(row.row) / 199.0f;
        const VeskLogic::Vector picked = logic->GetPickedPoint(0);
        EXPECT_NEAR(picked.x, x * row.halfX / 2.5f, 0.5f);
        EXPECT_NEAR(picked.y, 50.0f, 0.5f) << "on the top face";
        EXPECT_NEAR(picked.z, (-y * row.halfY + 40.0f) / 2.5f, 0.5f);
    }
}

// A right click in the frame the model is set, before the depth pass has drawn it, is kept until a depth picture
// shows the model, and then finds the point under the mouse.
TEST_F(ObjViewerHostTest, AClickBeforeTheDepthPassHasDrawnTheModelIsKeptUntilItHas)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-early-pick");
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetDimensionsVisible(false);
    logic->SetCameraElevation(-90);
    logic->SetCameraDistance(1000);
    logic->SetPickIndex(0);
    Frames(2);
    ASSERT_TRUE(logic->SetMesh(BoxMesh(folder, 200, 50, 100)));
    SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(160, 100));
    Frames(1);
    SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONUP, 0, MAKELPARAM(160, 100));
    ASSERT_TRUE(FramesUntilPicked());
    EXPECT_NEAR(logic->GetPickedPoint(0).y, 50.0f, 0.5f) << "on the top face";

    // A click beside the model, once it is drawn, picks nothing.
    logic->SetPickIndex(1);
    SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    Frames(1);
    SendMessageA(mHost->GetWindowHandle(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(FramesUntilPicked());
}

// The sketch's depth picture holds the depths of the top view: a ramp rising from west to east reads from
// 255 / 256 (its low end, on the ground) down to 0 (its top), and 1 beside it.
TEST_F(ObjViewerHostTest, TheSketchDepthPictureHoldsTheDepthsOfTheModel)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-depth");
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(false);
    ASSERT_TRUE(logic->SetMesh(RampMesh(folder)));
    logic->StartRender();
    Frames(2);
    ASSERT_TRUE(logic->IsRenderDone());
    ASSERT_TRUE(mHost->GetVideoInterface()->ActivateRenderContext());
    ASSERT_TRUE(
        logic->WriteImage(folder.Path("ramp.veskres"), "depth", logic->depthFramebufferTexture.GetNode(), true, false));
    ASSERT_TRUE(logic->WriteImage(folder.Path("ramp.veskres"), "color", logic->colorFramebufferTexture.GetNode(), false,
                                  false));
    const std::string bytes = folder.ReadFile("ramp.depth.png");
    ASSERT_FALSE(bytes.empty());
    const std::unique_ptr<Vesk::IVideoSurface> picture(Vesk::Util::DecodePngFile(
        Vesk::ConstData(bytes.data(), bytes.size()), 0, Vesk::IEnums::PixelFormat::R8_G8_B8_A8));
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetSizeX(), 64u);
    ASSERT_EQ(picture->GetSizeY(), 64u);
    TestSupport::WriteWholeFile(testing::TempDir() + "obj_viewer_sketch_depth.png", bytes);
    const std::string colorBytes = folder.ReadFile("ramp.color.jpg");
    const std::unique_ptr<Vesk::IVideoSurface> color(Vesk::Util::DecodeJpgFile(
        Vesk::ConstData(colorBytes.data(), colorBytes.size()), 0, Vesk::IEnums::PixelFormat::R8_G8_B8));
    ASSERT_NE(color, nullptr);
    Vesk::Util::WritePngImageToFile(Vesk::String((testing::TempDir() + "obj_viewer_sketch_color.png").c_str()),
                                    color.get(), Vesk::IEnums::CompressionType::LOSSLESS);
    // The colour picture shows the same square: the lit ramp across the whole width, white beside it (what the
    // export's crop search takes as empty).
    for (const Vesk::UInt32 column : {2u, 32u, 61u})
    {
        const Vesk::UInt8 green = color->GetPixels().GetData()[32 * color->GetBytesPerRow() + column * 3 + 1];
        EXPECT_GT(green, 60) << "the ramp at column " << column;
        EXPECT_LT(green, 240) << "the ramp at column " << column;
    }
    for (int channel = 0; channel < 3; ++channel)
    {
        EXPECT_GE(color->GetPixels().GetData()[4 * color->GetBytesPerRow() + 32 * 3 + channel], 250)
            << "beside the ramp";
    }
    // The ramp's 400 units of length fill the 64 columns; its 200 units of width the rows 16 to 47, north up. The
    // height rises with the column: at column c the ramp is (c + 0.5) / 64 of its height high.
    auto rampDepth = [](int column) { return (255.0 - 255.0 * (column + 0.5) / 64.0) / 256.0; };
    struct Row
    {
        const char* what;
        Vesk::UInt32 column, row;
        double depth;
    };
    const Row rows[] = {
        {"the low end", 2, 32, rampDepth(2)},    {"a quarter up", 16, 20, rampDepth(16)},
        {"the middle", 32, 32, rampDepth(32)},   {"three quarters up", 48, 44, rampDepth(48)},
        {"the high end", 61, 32, rampDepth(61)},
    };
    const Vesk::UInt8* pixels = picture->GetPixels().GetData();
    const Vesk::UInt32 pitch = picture->GetBytesPerRow();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const Vesk::UInt8* pixel = pixels + row.row * pitch + row.column * 4;
        EXPECT_NEAR(PackedDepth(pixel[0], pixel[1], pixel[2], pixel[3]), row.depth, 0.001);
    }
    for (const Vesk::UInt32 row : {4u, 60u})
    {
        const Vesk::UInt8* pixel = pixels + row * pitch + 32 * 4;
        EXPECT_GE(PackedDepth(pixel[0], pixel[1], pixel[2], pixel[3]), 1.0) << "beside the ramp, row " << row;
    }
}

// The orthographic view shows the camera distance across the view's width whatever the depth: the side panel, 500 cm
// long at 1000 cm, is half the view wide, and the floor line stays at the view's middle.
TEST_F(ObjViewerHostTest, TheOrthographicViewIsTheCameraDistanceWide)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-orthographic");
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(true);
    logic->SetDimensionsVisible(false);
    logic->SetCameraElevation(0);
    logic->SetCameraDistance(1000);
    logic->SetOrthographic(true);
    ASSERT_TRUE(logic->SetMesh(SidePanelMesh(folder)));
    Frames(2);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "obj_viewer_orthographic.png");
    // 0.32 pixels a centimetre: the panel spans x 80 .. 240 and y 43 .. 100 on screen (the perspective view of the
    // same placement shows it from x 101 to 219).
    for (const Vesk::UInt32 x : {85u, 160u, 235u})
    {
        const std::array<Vesk::UInt8, 4> onThePanel =
            HostTest::PixelAt(mHost->GetCaptureData(), mHost->GetCapturePitch(), x, 70);
        EXPECT_GT(onThePanel[2], 150) << "lit panel at x " << x;
        EXPECT_NE(onThePanel[2], 237) << "not the background at x " << x;
    }
    HostTest::ExpectCapturePixels(*mHost, {{"left of the panel", 75, 70, 237, 237, 237},
                                           {"right of the panel", 245, 70, 237, 237, 237},
                                           {"above the panel", 160, 38, 237, 237, 237},
                                           {"below the floor", 160, 105, 237, 237, 237}});
}

// The ruler and the axes show their real length in the sketch's centimetres: the dialog hands over metres / 10,
// so 0.3 is a 3 m ruler. Seen from straight above at the orthographic width 1200 cm (0.267 pixels a centimetre),
// it reaches 80 pixels right of the centre; the y axis as far up (north, engine -z).
TEST_F(ObjViewerHostTest, TheRulerAndTheAxesShowTheirRealLength)
{
    struct Row
    {
        const char* what;
        bool axes;
        HostTest::ExpectedPixel along, beyond;
    };
    const Row rows[] = {
        {"the ruler", false, {"on the ruler", 200, 100, 255, 217, 0}, {"past its end", 250, 100, 237, 237, 237}},
        {"the x axis", true, {"on the x axis", 200, 100, 255, 0, 0}, {"past its end", 250, 100, 237, 237, 237}},
        {"the y axis", true, {"on the y axis", 160, 60, 0, 204, 0}, {"past its end", 160, 10, 237, 237, 237}},
    };
    VeskLogic* logic = Logic();
    logic->SetVehicleMode(false);
    logic->SetCameraElevation(-90);
    logic->SetCameraDistance(1200);
    logic->SetOrthographic(true);
    logic->SetRulerLength(0.3f);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        logic->SetAxisMode(row.axes);
        Frames(2);
        ASSERT_TRUE(mHost->CaptureFrame());
        HostTest::WriteCaptureToPng(*mHost, row.axes ? "obj_viewer_axes.png" : "obj_viewer_ruler.png");
        HostTest::ExpectCapturePixels(*mHost, {row.along, row.beyond});
    }
}
// A mesh whose geometry node fails its Init (one without triangles) leaves no node behind: the node is taken down
// again and destroyed, so nothing in the graph names the mesh once the logic lets it go.
TEST_F(ObjViewerHostTest, AMeshTheGraphRefusesLeavesNoNodeBehind)
{
    TestSupport::TemporaryFolder folder("kes-obj-viewer-refused");
    folder.WriteFile("empty.obj", "v 0 0 0\nv 1 0 0\n");
    Vesk::Resource::ObjResource* mesh = nullptr;
    TestSupport::PrintedToStderr(
        [&] { mesh = Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(folder.Path("empty.obj").c_str())); });
    ASSERT_NE(mesh, nullptr);
    Vesk::Graph::INode* container = Find("/object_container");
    ASSERT_NE(container, nullptr);
    const Vesk::UInt32 children = container->GetNumberOfChildren();
    VeskLogic* logic = Logic();
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_TRUE(logic->SetMesh(mesh)); });
    EXPECT_NE(printed.find("No mesh with vertices and indices to draw"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("still attached"), std::string::npos) << printed;
    EXPECT_EQ(logic->meshGeometry, nullptr);
    EXPECT_EQ(container->GetNumberOfChildren(), children);
    EXPECT_TRUE(logic->SetMesh(nullptr));
    Frames(2);
}
} // namespace
