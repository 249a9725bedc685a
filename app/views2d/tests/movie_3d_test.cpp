// The poses the movie view hands to the 3D scene: the terrain fit of a vehicle on flat and tilted ground, the tilt
// of trailer units from the terrain, and the 3D items of a vehicle that is switched off.
#include "movie_fixture.h"

#include "app/view3d/brake_light_dlg.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/flash_light_dlg.h"
#include "app/views2d/sonder_punkt.h"
#include "app/views2d/view3d_services.h"

#include "platform/kesmv/mv_dxf.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
using namespace MovieTest;

class Recorder : public View3D::IObserver
{
public:
    void Called(const View3D::Call& call) override { calls.push_back(call); }
    void VehiclePose(int n, double, const MovieFzg3D& pose) override
    {
        if (n == 0)
        {
            last = pose;
            ++poses;
        }
    }
    int Count(const char* what, int n) const
    {
        int count = 0;
        for (const View3D::Call& c : calls)
        {
            count += c.what == what && c.vehicle == n ? 1 : 0;
        }
        return count;
    }
    std::vector<View3D::Call> calls;
    MovieFzg3D last;
    int poses = 0;
};

// A plane through the origin whose height grows with y by the given slope angle, over the whole scene.
void TiltedPlane(CGesMesh& mesh, double degrees)
{
    const double k = std::tan(degrees * std::numbers::pi / 180.0);
    const double e = 100000.0;
    mesh.AddTriangle({-e, -e, -e * k}, {e, -e, -e * k}, {e, e, e * k});
    mesh.AddTriangle({-e, -e, -e * k}, {e, e, e * k}, {-e, e, e * k});
}

class Movie3D : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        View3D::SetScene(&mScene);
        View3D::SetSceneActive(true);
        View3D::SetObserver(&mRecorder);
    }
    void TearDown() override
    {
        MovieProgram::TearDown();
        View3D::SetScene(nullptr);
        View3D::SetSceneActive(false);
    }
    // Vehicle 1 on a line along x; the view hands its pose over at t = 1.
    void PoseOn(double slopeDegrees)
    {
        Open(
            [&](CKesData& data)
            {
                GiveStraightRun(data, 0, 36.0, 3.0);
                data.m3DSchalter = 1;
                if (slopeDegrees != 0.0)
                {
                    TiltedPlane(data.mGesMesh, slopeDegrees);
                }
            });
        LayPath(0, {-3000, 0}, {0, 0});
        mRecorder.poses = 0;
        mView->SetMovieTime(1.0, 0);
        ASSERT_GT(mRecorder.poses, 0);
    }

    C3D_Engine mScene;
    Recorder mRecorder;
};

// From the 3D frame (mode 1) the defined point moves the 3D frame's play bar to the movie's new position first; the
// movie's own button (mode 0) leaves it. The movie frame going takes the 3D frame that follows it along.
TEST_F(Movie3D, TheDefinedPointFromThe3DFrameMovesItsPlayBarAndThe3DFrameGoesWithTheMovie)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0, -1.0); });
    Data().mSonderPunkt.mDefiniert = 1;
    Data().mSonderPunkt.mModus = CSonderPunkt::kModusZeit;
    Data().mSonderPunkt.mZeit = 1.0;
    mRecorder.calls.clear();
    mFrame->DefinierterPunkt(0);
    EXPECT_EQ(mRecorder.Count("C3D_Frame::SetPlayTime", -1), 0);
    const double pos = mFrame->GetSliderPos();
    EXPECT_GT(pos, 0.0) << "the movie went to its defined point";
    mFrame->OnBeginn();
    mFrame->DefinierterPunkt(1);
    ASSERT_EQ(mRecorder.Count("C3D_Frame::SetPlayTime", -1), 1);
    const auto setPlayTime = std::find_if(mRecorder.calls.begin(), mRecorder.calls.end(),
                                          [](const View3D::Call& c) { return c.what == "C3D_Frame::SetPlayTime"; });
    EXPECT_EQ(setPlayTime->number, static_cast<int>(pos)) << "the 3D frame goes to the movie's position";
    EXPECT_EQ(mFrame->GetSliderPos(), pos);

    mRecorder.calls.clear();
    mDoc->SetModifiedFlag(FALSE);
    mFrame->DestroyWindow();
    mApp->PumpMessages();
    mDoc = nullptr;
    mFrame = nullptr;
    mView = nullptr;
    EXPECT_EQ(mRecorder.Count("C3D_Frame::DestroyFrameFollowing", -1), 1);
}

TEST_F(Movie3D, FlatGroundSettlesAtOnceWithNoTilt)
{
    PoseOn(0.0);
    const MovieFzg3D& pose = mRecorder.last;
    EXPECT_DOUBLE_EQ(pose.roll, 0.0);
    EXPECT_DOUBLE_EQ(pose.pitch, 0.0);
    EXPECT_NEAR(pose.heading, 0.0, 1e-12);
    EXPECT_NEAR(pose.X, -1000.0, 1e-6);
    EXPECT_NEAR(pose.Y, 0.0, 1e-6);
    // The body's height is the loaded centre of gravity above the ground.
    EXPECT_NEAR(pose.Z, Data().KfzDat(0).mSchwerpunktBeladen[2] * 100.0, 1e-9);
    // 10 m from the data's end: the wheels have 10 m to roll over their radius.
    EXPECT_NEAR(pose.wheelAngles[0], 10.0 / Data().KfzDat(0).mRadRadiusVorn, 1e-9);
    EXPECT_GE(mRecorder.Count("C3D_View::UpdateVehiclePositions", -1), 1);
}

TEST_F(Movie3D, AcrossATwoDegreeSlopeTheBodyRollsAndDoesNotPitch)
{
    PoseOn(2.0);
    const MovieFzg3D& pose = mRecorder.last;
    // The fit keeps the mean of the old and the measured angle to 0.001 rad: it settles within 0.002 of the slope.
    EXPECT_NEAR(pose.roll, 2.0 * std::numbers::pi / 180.0, 0.002);
    EXPECT_NEAR(pose.pitch, 0.0, 1e-9);
    // The left wheels (positive y) stand higher than the right ones.
    EXPECT_GT(mRecorder.last.wheels[1].z, mRecorder.last.wheels[0].z);
}

TEST_F(Movie3D, UpTheSlopeTheBodyPitches)
{
    PoseOn(2.0);
    // Turn the line so that the vehicle drives up the slope (along y).
    mView->GetFahrlinie(0)->SetRotation(std::numbers::pi / 2.0);
    mView->SetMovieTime(1.5, 0);
    EXPECT_NEAR(mRecorder.last.pitch, 2.0 * std::numbers::pi / 180.0, 0.002);
    EXPECT_NEAR(mRecorder.last.roll, 0.0, 1e-9);
}

TEST_F(Movie3D, TrailerTiltFollowsTheTerrain)
{
    PoseOn(2.0);
    double a = 0, b = 0, roll = 0, pitch = 0;
    MovieVec3 A, B, F;
    const MovieVec3 rear{0.0, 0.0, 0.0};
    mView->CalcTiltFromTerrain(4, a, b, 90.0, 600.0, roll, pitch, 0.0, A, B, F, rear);
    EXPECT_NEAR(roll, 2.0 * std::numbers::pi / 180.0, 1e-9);
    EXPECT_NEAR(pitch, 0.0, 1e-9);
    EXPECT_NEAR(A.y, 90.0 * std::cos(roll), 1e-9);
}

TEST_F(Movie3D, ATwoWheelerLeansIntoItsCurve)
{
    PoseOn(0.0);
    const struct
    {
        const char* what;
        int kind;
        double radius;
        double roll;
    } rows[] = {
        {"a motorcycle at 36 km/h on a radius of 50 m", CKfzDaten::Motorrad, 50.0,
         std::atan2(1296.0 * 0.007865494, 50.0)},
        {"a bicycle the same", CKfzDaten::Fahrrad, 50.0, std::atan2(1296.0 * 0.007865494, 50.0)},
        {"going straight", CKfzDaten::Motorrad, 0.0, 0.0},
        {"a car does not lean", CKfzDaten::Pkw, 50.0, 0.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Data().KfzDat(0).mFzgArt = row.kind;
        Data().mKurvenradius[0] = row.radius;
        mView->SetMovieTime(mView->GetTime() - 0.01, 0);
        EXPECT_NEAR(mRecorder.last.roll, row.roll, 1e-12);
        // A leaning body's centre of gravity comes down.
        const double upright = Data().KfzDat(0).mSchwerpunktBeladen[2] * 100.0;
        EXPECT_LE(mRecorder.last.Z, std::cos(row.roll) * upright + 1e-9);
    }
    EXPECT_NEAR(std::atan2(1296.0 * 0.007865494, 50.0), 0.2, 0.002);
}

// With its second drawing a vehicle lies: a car on its side has its middle half its width above the ground and its
// wheels off the ground, not rolling, and turned away; a two-wheeler lies on the ground; with its first drawing a
// vehicle stands on its wheels.
TEST_F(Movie3D, AVehicleShownLyingHandsItsLieToThe3DScene)
{
    PoseOn(0.0);
    const CString first = "/nonexistent/erste.dxf";
    const CString second = "/nonexistent/zweite.dxf";
    const struct
    {
        const char* what;
        int kind;
        const CString& drawing;
        double e;
    } rows[] = {
        {"a car with its first drawing", CKfzDaten::Pkw, first, 0.0},
        {"a car on its side", CKfzDaten::Pkw, second, 1.0},
        {"a motorcycle on the ground", CKfzDaten::Motorrad, second, 0.8},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKfzDaten& kfz = Data().KfzDat(0);
        kfz.mFzgArt = row.kind;
        kfz.mZeichnungsSchalter = 1;
        kfz.mLiegeSeite = 1;
        kfz.mDxfDatei = first;
        kfz.mDxfDatei2 = second;
        mView->GetFzg(0)->SetDxf(new CMvDxf(&Data(), "Zeichnung", row.drawing));
        mView->SetMovieTime(mView->GetTime() - 0.01, 0);
        const MovieFzg3D& pose = mRecorder.last;
        EXPECT_EQ(pose.e, row.e);
        if (row.e != 1.0)
        {
            EXPECT_GT(pose.wheelAngles[0], 0.0) << "the wheels roll";
            EXPECT_EQ(pose.wheels[0].z, 0.0) << "on the ground";
            continue;
        }
        EXPECT_NEAR(pose.Z, kfz.mBreite * 48.0, 1e-6);
        for (int w = 0; w < 4; ++w)
        {
            EXPECT_EQ(pose.wheelAngles[static_cast<size_t>(w)], 0.0) << w;
            EXPECT_GT(pose.wheels[static_cast<size_t>(w)].z, 1.0) << "wheel " << w << " is off the ground";
        }
        // The wheels of the two sides stand one above the other, about the body's middle.
        EXPECT_NEAR((pose.wheels[0].z + pose.wheels[1].z) / 2.0, pose.Z, 1e-6);
    }
}

TEST_F(Movie3D, AVehicleWithoutPathDoesNotKeepTheLaterOnesOutOfTheScene)
{
    Open(
        [](CKesData& data)
        {
            GiveStraightRun(data, 0, 36.0, 3.0);
            GiveStraightRun(data, 1, 36.0, 3.0);
            data.m3DSchalter = 1;
        });
    mView->GetFahrlinie(0)->GetPath().Clear();
    LayPath(1, {-3000, 0}, {0, 0});
    ASSERT_TRUE(Data().UPa(0).mEin && Data().UPa(0).mSichtbar);
    mRecorder.calls.clear();
    mView->SetMovieTime(1.0, 0);
    EXPECT_EQ(mRecorder.Count("C3D_View::UpdateVehicleAtTime", 0), 0);
    EXPECT_EQ(mRecorder.Count("C3D_View::UpdateVehicleAtTime", 1), 1);
    EXPECT_EQ(mRecorder.Count("C3D_View::UpdateVehiclePositions", -1), 1);
}

TEST_F(Movie3D, ASwitchedOffVehicleLosesItsItems)
{
    PoseOn(0.0);
    View3D::SetItemsCreated(0, true);
    Data().UPa(0).mEin = 0;
    mView->SetMovieTime(0.5, 0);
    EXPECT_EQ(mRecorder.Count("C3D_View::DeleteVehicleItems", 0), 1);
}
// The movie view's lamp dialogs of a vehicle edit the lamp groups of its document's vehicle data.
TEST_F(Movie3D, TheLampDialogsEditTheVehicleDataOfTheMoviesDocument)
{
    Open([](CKesData&) {});
    CAfxQuestions::Get().PushDialogScript(CBrakeLightDlg::kIDD,
                                          [](CDialog& d)
                                          {
                                              AfxUserClick(d.GetDlgItem(static_cast<int>(CBrakeLightDlg::kOn)));
                                              AfxUserClick(d.GetDlgItem(static_cast<int>(CBrakeLightDlg::kOk)));
                                          });
    mView->Open_Bremslichter_Dlg(1);
    EXPECT_EQ(Data().KfzDat(1).BrakeLightGeometry.On, 0);
    EXPECT_EQ(Data().KfzDat(0).BrakeLightGeometry.On, 1) << "only vehicle 2";
    EXPECT_EQ(mRecorder.Count("CBrakeLightDlg", 1), 1);

    CAfxQuestions::Get().PushDialogScript(CFlashLightDlg::kIDD,
                                          [](CDialog& d)
                                          {
                                              AfxUserClick(d.GetDlgItem(static_cast<int>(CFlashLightDlg::kOn)));
                                              AfxUserClick(d.GetDlgItem(IDCANCEL));
                                          });
    mView->Open_Blinker_Dlg(0);
    EXPECT_EQ(Data().KfzDat(0).FrontSignalGeometryA.On, 1) << "cancelled";
    EXPECT_EQ(mRecorder.Count("CFlashLightDlg", 0), 1);
}
} // namespace
