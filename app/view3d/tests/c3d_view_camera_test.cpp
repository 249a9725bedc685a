// The 3D view's camera in the running view: mouse input of the engine's child window and the tool-bar operations
// move the scene object's camera, and every redraw hands it to the host logic.
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/camera_dlg.h"
#include "app/view3d/light_dlg.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/view_program.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/kes_messages.h"
#include "platform/deskscript/desktop_script.h"
#include "testing/case_table.h"
#include "testing/desktop/questions.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ViewCameraTest
{
using ViewTest::ViewProgram;

struct CameraState
{
    double x, y, z, heading, tilt;
};

class ViewCamera : public ViewProgram
{
protected:
    VeskLogic* Logic() { return static_cast<VeskLogic*>(mScene.Main.GetLogic()); }

    void ExpectCamera(const CameraState& expected)
    {
        EXPECT_NEAR(mScene.CameraX, expected.x, 1e-9);
        EXPECT_NEAR(mScene.CameraY, expected.y, 1e-9);
        EXPECT_NEAR(mScene.CameraZ, expected.z, 1e-9);
        EXPECT_NEAR(mScene.CameraRotZ, expected.heading, 1e-9);
        EXPECT_NEAR(mScene.CameraRotY, expected.tilt, 1e-9);
    }

    // The logic's camera stands where the scene object's camera is (engine axes: x, z up, -y; centimetres).
    void ExpectLogicCameraAtScene()
    {
        ASSERT_NE(Logic(), nullptr);
        const Vesk::Math::Vector<float> eye = Logic()->cameraMatrix * Vesk::Math::Vector<float>(0, 0, 0, 1);
        EXPECT_NEAR(eye.x, mScene.CameraX * 100, 0.05);
        EXPECT_NEAR(eye.y, mScene.CameraZ * 100, 0.05);
        EXPECT_NEAR(eye.z, -mScene.CameraY * 100, 0.05);
    }

    LRESULT Send(UINT message, WPARAM keys, int x, int y)
    {
        return SendMessageA(
            mScene.Host->GetWindowHandle(), message, keys,
            MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y))));
    }
};

TEST_F(ViewCamera, AScriptedMouseSequenceTurnsAndMovesTheCamera)
{
    Open();
    ASSERT_NE(mScene.Host, nullptr);
    // Start from the top view, 50 metres up, looking down with +y at the top of the picture.
    mView->SelectPresetTop();
    ExpectCamera({0, 0, 50, 90, -90});
    ExpectLogicCameraAtScene();
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "view_camera_top.png");

    struct Step
    {
        const char* what;
        UINT message;
        WPARAM keys;
        int x, y;
        CameraState camera;
    };
    // Each row starts where the row before left the camera.
    const Step steps[] = {
        {"a move with no button held does nothing", WM_MOUSEMOVE, 0, 400, 300, {0, 0, 50, 90, -90}},
        {"the left button takes hold", WM_LBUTTONDOWN, MK_LBUTTON, 400, 300, {0, 0, 50, 90, -90}},
        // Looking straight down from 50 metres the view line does not reach the ground within 25 metres: the camera
        // turns about the origin below it, in place.
        {"dragging 40 pixels left turns the heading by 10 degrees",
         WM_MOUSEMOVE,
         MK_LBUTTON,
         360,
         300,
         {0, 0, 50, 100, -90}},
        // Tilting up by 20 degrees about the origin swings the camera back from above it.
        {"dragging 80 pixels up tilts up by 20 degrees",
         WM_MOUSEMOVE,
         MK_LBUTTON,
         360,
         220,
         {50 * std::sin(20 * M_PI / 180) * std::cos(280 * M_PI / 180),
          50 * std::sin(20 * M_PI / 180) * std::sin(280 * M_PI / 180), 50 * std::cos(20 * M_PI / 180), 100, -70}},
        {"letting go ends the drag",
         WM_LBUTTONUP,
         0,
         360,
         220,
         {50 * std::sin(20 * M_PI / 180) * std::cos(280 * M_PI / 180),
          50 * std::sin(20 * M_PI / 180) * std::sin(280 * M_PI / 180), 50 * std::cos(20 * M_PI / 180), 100, -70}},
    };
    TestSupport::ForEachCase(steps,
                             [&](const Step& s)
                             {
                                 Send(s.message, s.keys, s.x, s.y);
                                 ExpectCamera(s.camera);
                                 ExpectLogicCameraAtScene();
                             });
    EXPECT_EQ(mScene.CameraPreset, (std::array<int, 4>{})) << "a turn clears the preset";

    // The middle button moves along the camera's right and up axes, a sixteenth of a metre per pixel.
    const double x = mScene.CameraX;
    const double y = mScene.CameraY;
    const double z = mScene.CameraZ;
    Send(WM_MBUTTONDOWN, MK_MBUTTON, 100, 100);
    Send(WM_MOUSEMOVE, MK_MBUTTON, 84, 100);
    // Right is (cos(heading - 90), sin(heading - 90), 0) = (cos 10, sin 10, 0).
    EXPECT_NEAR(mScene.CameraX, x + std::cos(10 * M_PI / 180), 1e-9);
    EXPECT_NEAR(mScene.CameraY, y + std::sin(10 * M_PI / 180), 1e-9);
    EXPECT_NEAR(mScene.CameraZ, z, 1e-9);
    Send(WM_MBUTTONUP, 0, 84, 100);
    // With Ctrl the left button moves too.
    Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, 0, 0);
    Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 0, 32);
    Send(WM_LBUTTONUP, MK_CONTROL, 0, 32);
    EXPECT_NEAR(mScene.CameraRotZ, 100, 1e-9);
    EXPECT_NEAR(mScene.CameraRotY, -70, 1e-9);
    ExpectLogicCameraAtScene();

    // The right button is the view's own: posted to its window, the camera stays.
    const double before = mScene.CameraX;
    EXPECT_EQ(Send(WM_RBUTTONDOWN, MK_RBUTTON, 10, 10), 0);
    EXPECT_EQ(Send(WM_RBUTTONUP, 0, 10, 10), 0);
    mApp->PumpMessages();
    EXPECT_EQ(mScene.CameraX, before);

    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "view_camera_turned.png");
}

// A person's script drives the program that opens a 3D view at its start: pointer steps land in the engine's child
// window that covers the view.
TEST_F(ViewCamera, APersonsScriptTurnsAndMovesTheCameraWithTheMouse)
{
    // The fixture's own program steps aside for the scripted one.
    mApp->m_pMainWnd->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    mApp.reset();

    KesDesktop::CDesktopScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# top view, then turn by dragging with the left button\n"
                             "command 2368\n"
                             "press left 400 300\n"
                             "move 360 300\n"
                             "move 360 220\n"
                             "release left 360 220\n"
                             "# with Ctrl held the left button moves up\n"
                             "keydown ctrl\n"
                             "press left 100 100\n"
                             "move 100 132\n"
                             "release left 100 132\n"
                             "keyup ctrl\n"
                             "# the middle button moves sideways\n"
                             "press middle 100 100\n"
                             "move 84 100\n"
                             "release middle 84 100\n",
                             &error))
        << error;
    ViewTest::CScriptedViewApp app;
    EXPECT_EQ(script.Run(app), 0);

    // Top view (50 m up, heading 90, looking down); the turn by 10 degrees about the origin below it leaves it in
    // place, the tilt up by 20 degrees swings it back about the origin; then 2 m along its up axis and 1 m along its
    // right axis.
    const double d = M_PI / 180;
    const double x =
        50 * std::sin(10 * d) * std::cos(70 * d) - 2 * std::sin(10 * d) * std::sin(70 * d) + std::cos(10 * d);
    const double y =
        -50 * std::cos(10 * d) * std::cos(70 * d) + 2 * std::cos(10 * d) * std::sin(70 * d) + std::sin(10 * d);
    const double z = 50 * std::sin(70 * d) + 2 * std::cos(70 * d);
    ExpectCamera({x, y, z, 100, -70});
    EXPECT_EQ(mScene.CameraPreset, (std::array<int, 4>{}));
    EXPECT_EQ(mScene.View, nullptr) << "the script's end closed the program";
}

// The first row from the top, down the middle column, that shows the ground's colour (that of the bottom row).
int HorizonRow(C3D_Vesk& host)
{
    const Vesk::UInt32 width = host.GetCaptureWidth();
    const Vesk::UInt32 height = host.GetCaptureHeight();
    const auto ground = HostTest::PixelAt(host.GetCaptureData(), host.GetCapturePitch(), width / 2, height - 1);
    for (Vesk::UInt32 y = 0; y < height; ++y)
    {
        const auto pixel = HostTest::PixelAt(host.GetCaptureData(), host.GetCapturePitch(), width / 2, y);
        if (std::abs(pixel[0] - ground[0]) + std::abs(pixel[1] - ground[1]) + std::abs(pixel[2] - ground[2]) < 12)
        {
            return static_cast<int>(y);
        }
    }
    return -1;
}

// Looking level along y from 2 metres the horizon halves the picture; dragging the mouse down tilts the view down,
// and the picture shows more ground.
TEST_F(ViewCamera, DraggingDownTiltsThePictureTowardTheGround)
{
    Open();
    mView->SelectPresetLookAlongY();
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "view_camera_level.png");
    const int level = HorizonRow(*mScene.Host);
    const int height = static_cast<int>(mScene.Host->GetCaptureHeight());
    EXPECT_NEAR(level, height / 2, height / 20) << "the horizon of a level view is in the middle";

    Send(WM_LBUTTONDOWN, MK_LBUTTON, 400, 300);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 400, 340);
    Send(WM_LBUTTONUP, 0, 400, 340);
    EXPECT_NEAR(mScene.CameraRotY, -10, 1e-9);
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "view_camera_tilted.png");
    const int tilted = HorizonRow(*mScene.Host);
    EXPECT_GE(tilted, 0);
    EXPECT_LT(tilted, level - height / 10) << "looking down lifts the horizon";
}

// The frame's tool bar and keys send commands; the view takes them as the frame's active view.
TEST_F(ViewCamera, TheFramesCameraCommandsReachTheView)
{
    Open();
    struct Case
    {
        const char* what;
        UINT command;
        CameraState camera;
        bool orbits; // a turn moves the camera about its pivot: only the angles are checked
        double viewAngle;
    };
    const double back = std::hypot(50.0, 2.0) / 18 + 2;
    const Case cases[] = {
        {"look along y", ID_3D_VIEW_ZX, {0, -50, 2, 90, 0}, false, 50},
        {"pan left moves right", ID_3D_PAN_LEFT, {1, -50, 2, 90, 0}, false, 50},
        {"pan right moves back", ID_3D_PAN_RIGHT, {0, -50, 2, 90, 0}, false, 50},
        {"pan up moves down", ID_3D_PAN_UP, {0, -50, 1, 90, 0}, false, 50},
        {"pan down moves up", ID_3D_PAN_DOWN, {0, -50, 2, 90, 0}, false, 50},
        {"forward is a zoom out", ID_3D_MOVE_FORWARD, {0, -50 - back, 2, 90, 0}, false, 50},
        {"back is a zoom in",
         ID_3D_MOVE_BACK,
         {0, -50 - back + (std::hypot(50 + back, 2.0) / 18 + 2), 2, 90, 0},
         false,
         50},
        {"top view", ID_3D_VIEW_TOP, {0, 0, 50, 90, -90}, false, 50},
        {"look along x", ID_3D_VIEW_ZY, {-50, 0, 2, 0, 0}, false, 50},
        {"three-dimensional view", ID_3D_VIEW_3D, {15, -50, 20, 105, -20}, false, 50},
        {"turn left", ID_3D_TURN_LEFT, {0, 0, 0, 106, -20}, true, 50},
        {"turn right", ID_3D_TURN_RIGHT, {0, 0, 0, 105, -20}, true, 50},
        {"turn up", ID_3D_TURN_UP, {0, 0, 0, 105, -19}, true, 50},
        {"turn down", ID_3D_TURN_DOWN, {0, 0, 0, 105, -20}, true, 50},
        {"the magnifier narrows the view", ID_3D_NARROW_VIEW, {0, 0, 0, 105, -20}, true, 49},
        {"and the other widens it", ID_3D_WIDEN_VIEW, {0, 0, 0, 105, -20}, true, 50},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mFrame->SendMessage(WM_COMMAND, c.command, 0);
                                 if (c.orbits)
                                 {
                                     EXPECT_NEAR(mScene.CameraRotZ, c.camera.heading, 1e-9);
                                     EXPECT_NEAR(mScene.CameraRotY, c.camera.tilt, 1e-9);
                                 }
                                 else
                                 {
                                     ExpectCamera(c.camera);
                                 }
                                 EXPECT_EQ(mScene.ViewAngle, c.viewAngle);
                                 EXPECT_EQ(Logic()->fieldOfView, static_cast<float>(c.viewAngle));
                                 ExpectLogicCameraAtScene();
                             });
}

// The camera dialog confirmed ends the preset view: the camera stays where the dialog left it from then on.
TEST_F(ViewCamera, TheCameraDialogConfirmedEndsThePresetView)
{
    Open();
    mView->SelectPresetTop();
    CAfxQuestions::Get().PushDialogScript(CCameraDlg::kIDD, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    mFrame->SendMessage(WM_COMMAND, ID_3D_CAMERA_DIALOG, 0);
    EXPECT_EQ(mScene.CameraPreset, (std::array<int, 4>{0, 0, 1, 0})) << "cancelled: the preset stays";
    CAfxQuestions::Get().PushDialogScript(CCameraDlg::kIDD, [](CDialog& d)
                                          { AfxUserClick(d.GetDlgItem(static_cast<int>(CCameraDlg::kOk))); });
    mFrame->SendMessage(WM_COMMAND, ID_3D_CAMERA_DIALOG, 0);
    EXPECT_EQ(mScene.CameraPreset, (std::array<int, 4>{}));
    mScene.CameraZ = 30;
    mView->RefreshCamera();
    EXPECT_EQ(mScene.CameraZ, 30);
    ExpectLogicCameraAtScene();

    // The light dialog confirmed hands the sun to the logic and refreshes the camera.
    CAfxQuestions::Get().PushDialogScript(CLightDlg::kIDD, [](CDialog& d)
                                          { AfxUserClick(d.GetDlgItem(static_cast<int>(CLightDlg::kOk))); });
    mScene.CameraZ = 31;
    mFrame->SendMessage(WM_COMMAND, ID_3D_LIGHT_DIALOG, 0);
    ExpectLogicCameraAtScene();
    TestSupport::ResetQuestions();
}

TEST_F(ViewCamera, ToolBarStepsZoomPanTurnAndWiden)
{
    Open();
    mView->SelectPresetLookAlongY();
    ExpectCamera({0, -50, 2, 90, 0});
    // A zoom out goes back at most 10 metres; a zoom in has no cap.
    mView->DoZoomMinus(0);
    ExpectCamera({0, -50 - (std::hypot(50.0, 2.0) / 18 + 2), 2, 90, 0});
    mScene.CameraY = -300;
    mView->DoZoomMinus(0);
    ExpectCamera({0, -310, 2, 90, 0});
    mView->DoZoomPlus(0);
    ExpectCamera({0, -310 + std::hypot(310.0, 2.0) / 18 + 2, 2, 90, 0});
    mView->SelectPresetLookAlongY();
    mView->DoPanS(0);
    mView->DoPanW(0);
    ExpectCamera({1, -50, 3, 90, 0});
    mView->DoPanN(0);
    mView->DoPanE(0);
    ExpectCamera({0, -50, 2, 90, 0});
    mView->TurnCameraUp();
    mView->TurnCameraLeft();
    EXPECT_NEAR(mScene.CameraRotZ, 91, 1e-9);
    EXPECT_NEAR(mScene.CameraRotY, 1, 1e-9);
    mView->TurnCameraRight();
    mView->TurnCameraDown();
    EXPECT_NEAR(mScene.CameraRotZ, 90, 1e-9);
    EXPECT_NEAR(mScene.CameraRotY, 0, 1e-9);
    ExpectLogicCameraAtScene();

    // The field of view stays within 1 to 88 degrees and reaches the logic.
    mScene.ViewAngle = 87;
    mView->WidenFieldOfView();
    mView->WidenFieldOfView();
    EXPECT_EQ(mScene.ViewAngle, 88);
    EXPECT_EQ(Logic()->fieldOfView, 88.0f);
    mScene.ViewAngle = 2;
    mView->NarrowFieldOfView();
    mView->NarrowFieldOfView();
    EXPECT_EQ(mScene.ViewAngle, 1);
    EXPECT_EQ(Logic()->fieldOfView, 1.0f);

    // The display options go with the camera.
    mScene.DrawShadows = 1;
    mScene.DrawSky = 0;
    mScene.AmbientBrightness = 100;
    Update3DView();
    EXPECT_TRUE(Logic()->shadowsVisible);
    EXPECT_FALSE(Logic()->skyVisible);
    EXPECT_FLOAT_EQ(Logic()->diffuseShare, 0.5f);
}

TEST_F(ViewCamera, TheDocumentKeepsTheCameraAndSendsItBack)
{
    Open();
    mView->SelectPreset3D();
    EXPECT_NEAR(Data().mKameraOffsetX, 1500, 1e-9);
    EXPECT_NEAR(Data().mKameraOffsetY, -5000, 1e-9);
    EXPECT_NEAR(Data().mKameraRichtung, 105 * M_PI / 180, 1e-12);

    Data().mKameraOffsetX = 250;
    Data().mKameraOffsetY = -700;
    Data().mKameraRichtung = M_PI / 4;
    EXPECT_EQ(mView->SendMessage(UM_CAMERA_CHANGED, 0, 0), 0);
    EXPECT_EQ(mScene.CameraPreset, (std::array<int, 4>{}));
    EXPECT_NEAR(mScene.CameraX, 2.5, 1e-9);
    EXPECT_NEAR(mScene.CameraY, -7, 1e-9);
    EXPECT_NEAR(mScene.CameraRotZ, 45, 1e-9);
    ExpectLogicCameraAtScene();
}

TEST_F(ViewCamera, ARiddenVehicleCarriesTheCameraUntilAPresetIsChosen)
{
    Open();
    WorkCameraX = 1;
    WorkCameraY = 0;
    WorkCameraZ = 1.5;
    WorkCameraRotZ = 0;
    WorkCameraRotY = 0;
    WorkCameraRotX = 0;
    mScene.CameraOnVehicle = 1;
    mScene.CameraVehicle = 2;
    mScene.VehicleRecords[2].Pos = {1000, 500, 0};
    mScene.VehicleRecords[2].Angles = {0, 0, 90};
    mView->RefreshCamera();
    EXPECT_EQ(Logic()->driverViewVehicle, mScene.BodyItems[2]);
    // The eye: the vehicle's position plus the working offset turned by the vehicle's heading, 1.5 m up.
    const Vesk::Math::Vector<float> eye = Logic()->cameraMatrix * Vesk::Math::Vector<float>(0, 0, 0, 1);
    EXPECT_NEAR(eye.x, 1000, 0.1);
    EXPECT_NEAR(eye.y, 150, 0.1);
    EXPECT_NEAR(eye.z, -600, 0.1);
    // A mouse turn has no lasting effect while the camera rides.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
    Send(WM_MOUSEMOVE, MK_LBUTTON, 60, 100);
    Send(WM_LBUTTONUP, 0, 60, 100);
    EXPECT_EQ(mScene.CameraRotZ, 0);
    mView->SelectPresetTop();
    EXPECT_EQ(mScene.CameraOnVehicle, 0);
    ExpectCamera({0, 0, 50, 90, -90});
    ExpectLogicCameraAtScene();
    WorkCameraX = WorkCameraZ = 0;
}

// Riding with one vehicle and looking at another, the camera turns toward it and tilts down to it from the eye's
// height; looking at its own vehicle it keeps the heading it had.
TEST_F(ViewCamera, ARidingCameraTurnsTowardTheVehicleItLooksAt)
{
    Open();
    WorkCameraX = WorkCameraY = 0;
    WorkCameraZ = 1.5;
    WorkCameraRotX = WorkCameraRotY = WorkCameraRotZ = 0;
    mScene.CameraOnVehicle = 1;
    mScene.CameraLookAtVehicle = 1;
    mScene.CameraVehicle = 0;
    mScene.LookAtVehicle = 1;
    mScene.VehicleRecords[0].Pos = {0, 0, 0};
    mScene.VehicleRecords[0].Angles = {0, 0, 0};
    mScene.VehicleRecords[1].Pos = {0, 1000, 0};
    mScene.VehicleRecords[1].Angles = {0, 0, 30};
    mView->RefreshCamera();
    // The pose's memory order: x, z, y, heading, roll, pitch.
    EXPECT_NEAR(mScene.CameraVehiclePose[3], 90, 1e-9);
    EXPECT_NEAR(mScene.CameraVehiclePose[5], std::atan2(-150.0, 1000.0) * 180 / M_PI, 1e-9);
    const Vesk::Math::Vector<float> eye = Logic()->cameraMatrix * Vesk::Math::Vector<float>(0, 0, 0, 1);
    // The eye 1.5 m above the vehicle, the whole camera tilted toward the target.
    EXPECT_NEAR(eye.y, 150 * std::cos(std::atan2(150.0, 1000.0)), 0.1);

    mScene.LookAtVehicle = 0;
    mScene.VehicleRecords[0].Angles = {0, 0, 45};
    mView->RefreshCamera();
    EXPECT_NEAR(mScene.CameraVehiclePose[3], 45, 1e-9) << "the preset step takes the vehicle's heading";
    WorkCameraZ = 0;
}
} // namespace ViewCameraTest
