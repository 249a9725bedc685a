#include "app/view3d/camera_dlg.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/tests/scene_dialog_fixture.h"
#include "app/view3d/tests/scene_views.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

using namespace DialogTesting;

class CameraDialog : public SceneDialogTest
{
protected:
    void SetUp() override
    {
        RegisterCameraDialogTemplate();
        KesCfg.mDezimalTrennzeichen = '.';
        SceneDialogTest::SetUp();
        mScene.CameraX = 2.0;
        mScene.CameraZ = 1.5;
        mScene.CameraRotZ = 30.0;
        mScene.ViewAngle = 45.0;
        mScene.CameraVehicle = -1;
        mScene.LookAtVehicle = -1;
        mData.mKameraOffsetX = 200.0;
        mScene.CameraPreset = {1, 1, 1, 1};
    }
    INT_PTR Run(const std::function<void(CCameraDlg&)>& script)
    {
        CCameraDlg dialog(mView);
        return RunScripted(dialog, script);
    }
};

TEST_F(CameraDialog, RotationsAndFieldOfViewAreBroughtIntoRange)
{
    struct Case
    {
        const char* what;
        UINT id;
        const char* typed;
        double C3D_Engine::*member;
        double want;
    };
    const Case cases[] = {
        {"-200 degrees about x is 160", CCameraDlg::kRotX, "-200", &C3D_Engine::CameraRotX, 160.0},
        {"-180 degrees about y stays", CCameraDlg::kRotY, "-180", &C3D_Engine::CameraRotY, -180.0},
        {"a field of view of 0 becomes 1", CCameraDlg::kViewAngle, "0", &C3D_Engine::ViewAngle, 1.0},
    };
    // The edits limit typed rotations to one turn; a camera turned further (by the view's navigation) is brought
    // back at the dialog's first refresh.
    mScene.CameraRotZ = 370.0;
    Run(
        [&](CCameraDlg& d)
        {
            EXPECT_EQ(mScene.CameraRotZ, 10.0) << "370 degrees about z is 10";
            TestSupport::ForEachCase(cases,
                                     [&](const Case& c)
                                     {
                                         Type(&d, c.id, c.typed);
                                         EXPECT_EQ(mScene.*c.member, c.want);
                                     });
            EXPECT_EQ(mScene.CameraPreset, (std::array<int, 4>{})) << "a change clears the preset requests";
            Click(&d, CCameraDlg::kOk);
        });
}

// The scene camera is stored with the case: a value changed and kept marks the case changed; OK without a change,
// or Cancel that puts the values back, leaves the case as it was.
TEST_F(CameraDialog, OnlyAKeptChangeMarksTheCaseChanged)
{
    // A camera as a stored case has it: the document's place and heading agree with the scene's.
    mData.mKameraRichtung = 30.0 * std::numbers::pi / 180.0;
    mScene.CameraPreset = {};
    const struct
    {
        const char* what;
        const char* typed; // null: nothing typed
        UINT closeWith;
        bool marks;
    } rows[] = {
        {"OK without a change", nullptr, CCameraDlg::kOk, false},
        {"a new height kept with OK", "4", CCameraDlg::kOk, true},
        {"a new height taken back with Cancel", "9", IDCANCEL, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mData.SetModifiedFlag(FALSE);
        Run(
            [&](CCameraDlg& d)
            {
                if (row.typed != nullptr)
                {
                    Type(&d, CCameraDlg::kZ, row.typed);
                }
                Click(&d, row.closeWith);
            });
        EXPECT_EQ(mData.IsModified() != FALSE, row.marks);
    }
    EXPECT_EQ(mScene.CameraZ, 4.0);
}

TEST_F(CameraDialog, SceneCameraGoesToTheDocumentAndCancelPutsTheSceneCameraBack)
{
    const INT_PTR result = Run(
        [&](CCameraDlg& d)
        {
            EXPECT_EQ(Shown(&d, CCameraDlg::kX), "2.00") << "from the scene object";
            Type(&d, CCameraDlg::kX, "-7.5");
            Type(&d, CCameraDlg::kZ, "4");
            EXPECT_EQ(mScene.CameraX, -7.5);
            EXPECT_EQ(mScene.CameraZ, 4.0);
            EXPECT_EQ(mData.mKameraOffsetX, -750.0) << "the document keeps centimetres";
            EXPECT_TRUE(d.GetDlgItem(CCameraDlg::kRotZ)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(CCameraDlg::kLookAt)->IsWindowEnabled()) << "only for a riding camera";
            EXPECT_TRUE(AfxRenderWindowToPng(&d, KES_BINARY_DIR "/kes_3d_camera.png"));
            Click(&d, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(mScene.CameraX, 2.0);
    EXPECT_EQ(mScene.CameraZ, 1.5);
    EXPECT_EQ(mData.mKameraOffsetX, 200.0) << "the document's scene camera is the one put back";
    EXPECT_DOUBLE_EQ(mData.mKameraRichtung, 30.0 * std::numbers::pi / 180.0);
}

// The source 2D view holds sight lines of vehicles 2, 1 and 2 again; vehicle 2's camera is kept in the document.
class RidingCameraDialog : public CameraDialog
{
protected:
    void SetUp() override
    {
        CameraDialog::SetUp();
        mData.m3DQuelle = 0;
        for (int vehicle : {2, 1, 2})
        {
            mLines.push_back(new CMvSichtLin(&mData, "Sichtlinie", vehicle, -1));
            mLines.back()->SetOrigin(MvPoint{10.0, 10.0});
            mViews.List().Add(mLines.back());
        }
        CSichtLin& cameras = mData.mSichtLin;
        cameras.VehicleCameraX[2] = 150.0;
        cameras.VehicleCameraY[2] = -40.0;
        cameras.VehicleCameraZ[2] = 120.0;
        cameras.VehicleCameraRot[2][0] = 1.0;
        cameras.VehicleCameraRot[2][1] = 2.0;
        cameras.VehicleCameraRot[2][2] = 3.0;
        cameras.VehicleCameraViewAngle[2] = 60.0;
        mScene.CameraOnVehicle = 1;
    }

    SceneViewsTest::SceneViews mViews;
    std::vector<CMvSichtLin*> mLines; // owned by the view's list
};

TEST_F(RidingCameraDialog, TheCameraOfTheVehicleIsShownKeptAndMovesItsSightLine)
{
    mScene.CameraVehicle = 2;
    const INT_PTR result = Run(
        [&](CCameraDlg& d)
        {
            EXPECT_EQ(Shown(&d, CCameraDlg::kX), "1.50") << "the vehicle's camera, in metres";
            EXPECT_EQ(mScene.CameraY, -0.4);
            EXPECT_EQ(mScene.CameraZ, 1.2);
            EXPECT_EQ(mScene.CameraRotX, 1.0);
            EXPECT_EQ(mScene.CameraRotY, 2.0);
            EXPECT_EQ(mScene.CameraRotZ, 3.0);
            EXPECT_EQ(mScene.ViewAngle, 60.0);
            Type(&d, CCameraDlg::kX, "3");
            Type(&d, CCameraDlg::kRotZ, "45");
            EXPECT_EQ(mScene.CameraX, 3.0);
            EXPECT_EQ(mData.mSichtLin.VehicleCameraX[2], 300.0);
            EXPECT_EQ(mData.mSichtLin.VehicleCameraY[2], -40.0);
            EXPECT_EQ(mData.mSichtLin.VehicleCameraRot[2][2], 45.0);
            EXPECT_EQ(mData.mKameraOffsetX, 200.0) << "the scene camera's place stays";
            EXPECT_EQ(mLines[0]->GetOrigin(), (MvPoint{300.0, -40.0})) << "the vehicle's first sight line";
            EXPECT_EQ(mLines[1]->GetOrigin(), (MvPoint{10.0, 10.0})) << "another vehicle's";
            EXPECT_EQ(mLines[2]->GetOrigin(), (MvPoint{10.0, 10.0})) << "only the first of the vehicle";
            Click(&d, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(mScene.CameraOnVehicle, 1);
    EXPECT_EQ(mData.mSichtLin.VehicleCameraX[2], 300.0) << "the vehicle's camera keeps what was typed";
    EXPECT_EQ(mScene.CameraX, 3.0) << "the riding camera put back is the vehicle's camera as kept";
}

TEST_F(RidingCameraDialog, WithoutAVehicleTheWorkingValuesStayAndTheSceneCameraIsKept)
{
    mScene.CameraVehicle = -1;
    Run(
        [&](CCameraDlg& d)
        {
            EXPECT_EQ(Shown(&d, CCameraDlg::kX), "2.00") << "the scene object's camera";
            EXPECT_EQ(mScene.ViewAngle, 45.0);
            Type(&d, CCameraDlg::kX, "-1");
            EXPECT_EQ(mData.mKameraOffsetX, -100.0);
            EXPECT_EQ(mData.mSichtLin.VehicleCameraX[2], 150.0);
            EXPECT_EQ(mLines[0]->GetOrigin(), (MvPoint{10.0, 10.0}));
            Click(&d, CCameraDlg::kOk);
        });
}
