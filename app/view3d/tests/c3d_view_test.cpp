// The 3D view's life cycle: the engine starts at the first initial update inside the view, takes the document data
// and the stored camera, runs frames on the virtual clock, follows the driving 2D view, and is taken down with the
// view; a missing package is reported and the view stays usable.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/view_program.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"
#include "testing/captured_output.h"
#include "testing/temporary_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using ViewTest::ViewProgram;

class C3dViewTest : public ViewProgram
{
protected:
    VeskLogic* Logic() { return static_cast<VeskLogic*>(mScene.Main.GetLogic()); }
};

TEST_F(C3dViewTest, TheFirstInitialUpdateStartsTheEngineInsideTheView)
{
    Open([](CKesData& data) { data.m3DNeuAufbau[3] = 1; });
    ASSERT_NE(mScene.Host, nullptr);
    EXPECT_EQ(mScene.View, mView);
    EXPECT_TRUE(mView->IsEngineStarted());
    EXPECT_EQ(Data().m3DAnsichtOffen, 1);
    EXPECT_EQ(Data().m3DNeuAufbau[3], 0) << "the start clears the vehicles' rebuild requests";
    EXPECT_EQ(mScene.ViewAngle, 50.0);
    EXPECT_EQ(mScene.EngineIdle, 0);
    EXPECT_EQ(std::string(mView->GetModelRootDirectory().GetString()), ViewTest::StandardProgramFolder());
    EXPECT_EQ(GetParent(mScene.Host->GetWindowHandle()), mView->GetSafeHwnd()) << "the host is the view's child";
    ASSERT_NE(Logic(), nullptr);
    EXPECT_EQ(Logic()->documentData, &Data());
    EXPECT_TRUE(Logic()->AreGraphNodesValid()) << "the program's own scene is loaded";
    EXPECT_EQ(mView->GetViewKind(), 5);
    EXPECT_TRUE(mView->Is3DView());
    EXPECT_EQ(mView->GetMvList()->GetCount(), 0);
    EXPECT_EQ(mScene.AdapterInfoValid, 1) << "the scene build reports the adapter it renders with";
    EXPECT_NE(std::string(mScene.AdapterDriver), "");
}

TEST_F(C3dViewTest, ResettingTheSceneWhileAViewShowsItDropsTheDocumentsPendingVehicleRebuildsAndShutsTheHostDown)
{
    Open();
    Data().m3DNeuAufbau[5] = 1;
    ASSERT_NE(mScene.Host, nullptr);

    mScene.InitDefaults();
    EXPECT_EQ(Data().m3DNeuAufbau[5], 0);
    EXPECT_EQ(mScene.View, nullptr);
    EXPECT_EQ(mScene.Host, nullptr) << "the running host was shut down, not dropped";

    // Without a view there is no document to reach: its requests stay.
    Data().m3DNeuAufbau[5] = 1;
    mScene.InitDefaults();
    EXPECT_EQ(Data().m3DNeuAufbau[5], 1);

    // Give the scene its view back so the view closes as usual.
    mScene.View = mView;
}

TEST_F(C3dViewTest, TheSceneOfTheDrivingViewBecomesLiveObjectsWhenTheEngineStarts)
{
    CMvRectangle* box = nullptr;
    Open(
        [&box](CKesData& data)
        {
            // No movie view is open: the document's own movie scene stands in for it.
            box = new CMvRectangle(&data, "Quader");
            box->SetShape(CMvRectangle::ShapeBox, 400, 200);
            box->SetShowIn3D(true);
            box->Set3DType(3);
            data.mListen[CKesData::kListeMovie]->Add(box);
        });
    ASSERT_EQ(mScene.Objects.size(), 1u);
    EXPECT_EQ(mScene.FindObjectFor2D(box), mScene.Objects.front().get());

    // The messages about single objects: without a driving 2D view nothing can be added; a deleted 2D object takes
    // its live object with it; the host logic takes other document data.
    const int id = mScene.Objects.front()->ID;
    EXPECT_EQ(mView->SendMessage(UM_3D_OBJECT_ADDED, 0, id), -1);
    EXPECT_EQ(mView->SendMessage(UM_3D_OBJECT_REFRESH, 0, -1), 0);
    EXPECT_NE(mScene.FindObjectByID(id), nullptr);
    mView->SendMessage(UM_3D_OBJECT_DELETED, 0, id);
    EXPECT_EQ(mScene.FindObjectByID(id), nullptr);
    CKesData other;
    mView->SendMessage(UM_SET_LOGIC_DATA_2, 0, reinterpret_cast<LPARAM>(&other));
    EXPECT_EQ(Logic()->documentData, &other);
    mView->SendMessage(UM_SET_LOGIC_DATA_1, 0, reinterpret_cast<LPARAM>(&Data()));
    EXPECT_EQ(Logic()->documentData, &Data());
    // The sun turned in the 2D scene by 0.5 rad: the azimuth is -90 less the whole degrees of minus that turn.
    Data().mSonnenRotation = 0.5;
    Data().mNordKreuzRotation = 0.25;
    mView->SendMessage(UM_SUN_NORTH_CHANGED, 0, 0);
    EXPECT_EQ(mScene.SunAzimuth, -62);
    EXPECT_DOUBLE_EQ(mScene.NorthRotation, 0.25 * 57.29577951308232);
    // A collision frame closing is no reason for a 3D view that follows the movie to close.
    mView->SendMessage(UM_KOLLI_FRAME_CLOSED, 0, 1);
    mApp->PumpMessages();
    EXPECT_NE(mView->GetSafeHwnd(), nullptr);
}

TEST_F(C3dViewTest, TheHostDrawsAtTheViewsSizeAndFollowsIt)
{
    Open();
    CRect client;
    mView->GetClientRect(&client);
    EXPECT_EQ(mScene.Host->GetWidth(), static_cast<Vesk::UInt32>(client.Width()));
    EXPECT_EQ(mScene.Host->GetHeight(), static_cast<Vesk::UInt32>(client.Height()));
    mFrame->MoveWindow(0, 0, 500, 400);
    mApp->PumpMessages();
    mView->GetClientRect(&client);
    EXPECT_EQ(mView->GetWindowSize(), CSize(client.Width(), client.Height()));
    EXPECT_EQ(mScene.Host->GetWidth(), static_cast<Vesk::UInt32>(client.Width()));
    EXPECT_EQ(mScene.Host->GetHeight(), static_cast<Vesk::UInt32>(client.Height()));
}

// Frames run on the virtual clock. With the camera placed as the camera controls place it (eye height 2 m, looking
// along the y axis) the picture of the program's scene has the sky above the ground.
TEST_F(C3dViewTest, FramesRunOnTheVirtualClockAndShowSkyAndGround)
{
    Open();
    ASSERT_NE(Logic(), nullptr);
    PlaceCamera({.y = -20, .z = 2, .rotZ = 90});
    Frames(5);
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "c3d_view_start.png");
    const Vesk::UInt32 width = mScene.Host->GetCaptureWidth();
    const Vesk::UInt32 height = mScene.Host->GetCaptureHeight();
    ASSERT_GT(width, 100u);
    const auto top = HostTest::PixelAt(mScene.Host->GetCaptureData(), mScene.Host->GetCapturePitch(), width / 2, 2);
    const auto bottom =
        HostTest::PixelAt(mScene.Host->GetCaptureData(), mScene.Host->GetCapturePitch(), width / 2, height - 3);
    EXPECT_NE(top, bottom) << "sky above, ground below";
}

TEST_F(C3dViewTest, ASecondInitialUpdateMakesNoSecondHostAndKeepsTheCamera)
{
    Open();
    C3D_Vesk* host = mScene.Host;
    VeskLogic* logic = Logic();
    mScene.ViewAngle = 30.0;
    mScene.CameraX = 7.0;
    mView->OnInitialUpdate();
    EXPECT_EQ(mScene.Host, host);
    EXPECT_EQ(Logic(), logic);
    EXPECT_EQ(mScene.ViewAngle, 30.0);
    EXPECT_EQ(mScene.CameraX, 7.0);
}

TEST_F(C3dViewTest, TheStoredCameraPositionReplacesTheScenesCamera)
{
    const struct
    {
        const char* what;
        double storedX, storedY;
        double cameraX, cameraY;
        int preset;
    } rows[] = {
        {"a stored position in centimetres", 250.0, -100.0, 2.5, -1.0, 0},
        {"no stored position: the preset view chosen before is applied", 0.0, 0.0, 0.0, 0.0, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mScene.InitDefaults();
        mScene.CameraPreset[2] = 1;
        Open(
            [&row](CKesData& data)
            {
                data.mKameraOffsetX = row.storedX;
                data.mKameraOffsetY = row.storedY;
            });
        EXPECT_EQ(mScene.CameraX, row.cameraX);
        EXPECT_EQ(mScene.CameraY, row.cameraY);
        EXPECT_EQ(mScene.CameraPreset[2], row.preset);
        EXPECT_EQ(mScene.CameraZ, row.preset != 0 ? 50.0 : 20.0) << "the top view looks down from 50 m";
        CloseDocument();
    }
}

TEST_F(C3dViewTest, ACameraRidingAVehicleOfTheMovieStartsAtThatVehiclesCamera)
{
    const struct
    {
        const char* what;
        int source, onVehicle, vehicle;
        bool fromVehicle;
    } rows[] = {
        {"riding vehicle 1 of the movie", 0, 1, 1, true},
        {"riding a vehicle of the collision view", 1, 1, 1, false},
        {"not riding", 0, 0, 1, false},
        {"riding no vehicle", 0, 1, -1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mScene.InitDefaults();
        mScene.CameraX = 4.0;
        WorkCameraX = 3.0;
        mScene.CameraOnVehicle = row.onVehicle;
        mScene.CameraVehicle = row.vehicle;
        Open(
            [&row](CKesData& data)
            {
                data.m3DQuelle = row.source;
                CSichtLin& cameras = data.mSichtLin;
                cameras.VehicleCameraX[1] = 120.0;
                cameras.VehicleCameraY[1] = -30.0;
                cameras.VehicleCameraZ[1] = 140.0;
                cameras.VehicleCameraRot[1][0] = 5.0;
                cameras.VehicleCameraRot[1][1] = -2.0;
                cameras.VehicleCameraRot[1][2] = 10.0;
                cameras.VehicleCameraViewAngle[1] = 65.0;
            });
        if (row.fromVehicle)
        {
            EXPECT_EQ(mScene.CameraX, 1.2);
            EXPECT_EQ(mScene.CameraY, -0.3);
            EXPECT_EQ(mScene.CameraZ, 1.4);
            EXPECT_EQ(mScene.CameraRotX, 5.0);
            EXPECT_EQ(mScene.CameraRotY, -2.0);
            EXPECT_EQ(mScene.CameraRotZ, 10.0);
            EXPECT_EQ(mScene.ViewAngle, 65.0);
            // Changed path-time data put the working camera, and with it the riding scene camera, at the vehicle
            // camera's place again.
            mView->GetKesData()->mSichtLin.VehicleCameraX[1] = 250.0;
            WorkCameraX = 0.0;
            mView->GlobalWZDatChanged(1);
            EXPECT_EQ(WorkCameraX, 2.5);
            EXPECT_EQ(WorkCameraY, -0.3);
            EXPECT_EQ(mScene.CameraX, 2.5);
        }
        else
        {
            EXPECT_EQ(mScene.CameraX, row.onVehicle != 0 ? 3.0 : 4.0) << "a riding camera is the working camera";
            EXPECT_EQ(mScene.ViewAngle, 50.0);
        }
        CloseDocument();
    }
}

TEST_F(C3dViewTest, ClosingTheViewTakesTheEngineDownAndAnotherViewStartsAfresh)
{
    Open();
    // The document outlives its 3D view, as it does beside its movie view in the program.
    mDoc->m_bAutoDelete = FALSE;
    CloseFrame();
    EXPECT_EQ(mScene.Host, nullptr);
    EXPECT_EQ(mScene.View, nullptr);
    EXPECT_EQ(mScene.Main.GetLogic(), nullptr) << "the engine stopped and deleted its logic";
    EXPECT_EQ(Data().m3DAnsichtOffen, 0);
    Update3DView(); // nothing to draw, nothing to crash
    mDoc->m_bAutoDelete = TRUE;
    CloseDocument();

    Open();
    ASSERT_NE(mScene.Host, nullptr);
    ASSERT_NE(Logic(), nullptr);
    EXPECT_TRUE(Logic()->AreGraphNodesValid());
    Frames(2);
    EXPECT_TRUE(Capture());
}

TEST_F(C3dViewTest, AMissingPackageIsReportedAndTheViewRunsOn)
{
    TestSupport::TemporaryFolder folder("kes-view3d-missing");
    folder.MakeFolder("Standard3D");
    for (const char* name : {"materials", "sky", "sky_night", "sphere"})
    {
        std::filesystem::copy_file(ViewTest::StandardProgramFolder() + "/Standard3D/" + name + ".veskpkg",
                                   folder.Path(std::string("Standard3D/") + name + ".veskpkg"));
    }
    SetProgramFolder(CString(folder.Path().c_str()));
    const std::string printed = TestSupport::PrintedToStderr([&] { Open(); });
    EXPECT_NE(printed.find("File not recognized or not found"), std::string::npos) << printed;
    ASSERT_NE(mScene.Host, nullptr);
    Frames(3);
    EXPECT_TRUE(Capture());
    mFrame->MoveWindow(0, 0, 640, 480);
    mApp->PumpMessages();
    Frames(1);
    EXPECT_TRUE(Capture());
}

// The driving 2D view: the document data names it, the program's source views find it, and the start brings the
// 3D scene to its time.
class RecordingSourceViews final : public ISourceViews
{
public:
    CMvView* GetActiveMovieView() override { return &mMovie; }
    CMvView* GetActiveKolliView() override { return &mKolli; }
    void SetMovieTime(CMvView* view, double time, int fillData) override
    {
        mCalls.push_back(view == &mMovie ? "SetMovieTime movie" : "SetMovieTime other");
        mTime = time;
        mFillData = fillData;
    }
    void ResetSimulation(CMvView* view) override
    {
        mCalls.push_back(view == &mKolli ? "ResetSimulation kolli" : "ResetSimulation other");
    }

    class TimedView final : public CMvView
    {
    public:
        double GetTime() const override { return 2.5; }
    };
    TimedView mMovie;
    TimedView mKolli;
    std::vector<std::string> mCalls;
    double mTime = 0.0;
    int mFillData = 0;
};

TEST_F(C3dViewTest, TheStartFollowsTheDrivingViewThatTheDocumentNames)
{
    const struct
    {
        const char* what;
        int source;
        std::vector<std::string> calls;
        bool found;
    } rows[] = {
        {"the movie view, at its own time", 0, {"SetMovieTime movie"}, true},
        {"the collision view starts its simulation over", 1, {"ResetSimulation kolli"}, true},
        {"any other value: no driving view", 2, {}, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        RecordingSourceViews views;
        SetSourceViews(&views);
        Open([&row](CKesData& data) { data.m3DQuelle = row.source; });
        EXPECT_EQ(views.mCalls, row.calls);
        EXPECT_EQ(mView->GetSourceView() != nullptr, row.found);
        if (row.source == 0)
        {
            EXPECT_EQ(views.mTime, 2.5);
            EXPECT_EQ(views.mFillData, 1);
        }
        CloseDocument();
        SetSourceViews(nullptr);
    }
}
} // namespace
