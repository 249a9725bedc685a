#include "app/view3d/camera_navigation.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/kes_data.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace CameraNavigationTest
{
constexpr double kDegree = std::numbers::pi / 180.0;

void ExpectNear(const CameraVector& actual, const CameraVector& expected, double tolerance = 1e-9)
{
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
    }
}

CameraVector Position(const C3D_Engine& scene)
{
    return {scene.CameraX, scene.CameraY, scene.CameraZ};
}

CameraVector Plus(const CameraVector& a, const CameraVector& b, double scale = 1.0)
{
    return {a[0] + scale * b[0], a[1] + scale * b[1], a[2] + scale * b[2]};
}

double Dot(const CameraVector& a, const CameraVector& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A point in the camera's own axes (right, forward, up).
CameraVector InCameraAxes(const C3D_Engine& scene, const CameraVector& point)
{
    const CameraAxes axes = GetCameraAxes(scene);
    const CameraVector d = Plus(point, Position(scene), -1.0);
    return {Dot(d, axes.right), Dot(d, axes.forward), Dot(d, axes.up)};
}

class CameraNavigation : public testing::Test
{
protected:
    void Place(CameraVector position, double heading, double tilt, double turn = 0)
    {
        mScene->CameraX = position[0];
        mScene->CameraY = position[1];
        mScene->CameraZ = position[2];
        mScene->CameraRotZ = heading;
        mScene->CameraRotY = tilt;
        mScene->CameraRotX = turn;
    }

    std::unique_ptr<C3D_Engine> mScene = std::make_unique<C3D_Engine>();
};

TEST_F(CameraNavigation, AxesFollowHeadingTiltAndTurn)
{
    struct Case
    {
        const char* what;
        double heading, tilt, turn;
        CameraVector right, forward, up;
    };
    const Case cases[] = {
        {"heading 90 looks along +y", 90, 0, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"heading 0 looks along +x", 0, 0, 0, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {"heading 180 looks along -x", 180, 0, 0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"tilt -90 looks straight down", 90, -90, 0, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"tilt 30 looks up", 90, 30, 0, {1, 0, 0}, {0, std::cos(30 * kDegree), 0.5}, {0, -0.5, std::cos(30 * kDegree)}},
        {"a turn about the forward axis tips up toward +x", 90, 0, 90, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {"angles beyond a turn wrap", 90 + 720, -360, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Place({0, 0, 0}, c.heading, c.tilt, c.turn);
                                 const CameraAxes axes = GetCameraAxes(*mScene);
                                 ExpectNear(axes.right, c.right);
                                 ExpectNear(axes.forward, c.forward);
                                 ExpectNear(axes.up, c.up);
                             });
}

TEST_F(CameraNavigation, MovesGoAlongTheCameraAxes)
{
    Place({1, 2, 3}, 0, 0);
    MoveCamera(*mScene, 1, 2, 3);
    // Right is -y, forward +x, up +z.
    ExpectNear(Position(*mScene), {3, 1, 6});
    Place({0, 0, 10}, 90, -90);
    MoveCamera(*mScene, 0, 4, 0);
    ExpectNear(Position(*mScene), {0, 0, 6});
}

TEST_F(CameraNavigation, TurnsOrbitAboutTheGroundPointOfTheViewLine)
{
    // 20 metres up, looking 60 degrees down: the view line meets the ground within 25 metres.
    Place({0, -50, 20}, 90, -60);
    const double reach = 20.0 / std::sin(60 * kDegree);
    const CameraVector pivot = Plus(Position(*mScene), GetCameraAxes(*mScene).forward, reach);
    EXPECT_NEAR(pivot[2], 0, 1e-9);
    RotateCamera(*mScene, 90, 0);
    EXPECT_EQ(mScene->CameraRotZ, 180);
    // The pivot keeps its place on the screen and in the scene.
    ExpectNear(InCameraAxes(*mScene, pivot), {0, reach, 0});
    ExpectNear(Position(*mScene), {pivot[0] + reach * 0.5, pivot[1], 20});

    // A tilt about the same pivot.
    RotateCamera(*mScene, 0, 10);
    EXPECT_EQ(mScene->CameraRotY, -50);
    ExpectNear(InCameraAxes(*mScene, pivot), {0, reach, 0});
}

TEST_F(CameraNavigation, TurnsAwayFromTheGroundOrbitAboutTheOrigin)
{
    struct Case
    {
        const char* what;
        CameraVector position;
        double tilt;
    };
    const Case cases[] = {
        {"looking level at 2 metres: the view line never reaches the ground", {10, -40, 2}, 0},
        {"looking down but too far up", {10, -40, 50}, -30},
        {"under the ground looking down", {10, -40, -5}, -30},
        {"looking up", {10, -40, 2}, 20},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Place(c.position, 90, c.tilt);
                                 const CameraVector before = InCameraAxes(*mScene, {0, 0, 0});
                                 RotateCamera(*mScene, 35, -5);
                                 ExpectNear(InCameraAxes(*mScene, {0, 0, 0}), before);
                             });
}

TEST_F(CameraNavigation, ZoomStepsGrowWithDistanceAndZoomOutIsCapped)
{
    struct Case
    {
        const char* what;
        CameraVector position;
        double in, out;
    };
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, 2, -2},
        {"36 metres away", {0, -36, 0}, 4, -4},
        {"144 metres away: exactly the cap", {0, 0, 144}, 10, -10},
        {"360 metres away", {216, -288, 0}, 22, -10},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Place(c.position, 90, 0);
                                 EXPECT_NEAR(ZoomInStep(*mScene), c.in, 1e-9);
                                 EXPECT_NEAR(ZoomOutStep(*mScene), c.out, 1e-9);
                             });
}

TEST_F(CameraNavigation, PresetsSetTheViewAndTheDocumentKeepsTheCamera)
{
    struct Case
    {
        const char* what;
        std::array<int, 4> presets;
        CameraVector position;
        double heading, turn, tilt;
    };
    const Case cases[] = {
        {"along y", {1, 0, 0, 0}, {0, -50, 2}, 90, 0, 0},
        {"along x", {0, 1, 0, 0}, {-50, 0, 2}, 0, 0, 0},
        {"top", {0, 0, 1, 0}, {0, 0, 50}, 90, 0, -90},
        {"three-dimensional", {0, 0, 0, 1}, {15, -50, 20}, 105, 0, -20},
        {"a later entry wins", {1, 0, 1, 0}, {0, 0, 50}, 90, 0, -90},
        {"no preset keeps the camera", {0, 0, 0, 0}, {7, 8, 9}, 33, 4, -12},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Place({7, 8, 9}, 33, -12, 4);
                                 mScene->CameraPreset = c.presets;
                                 mScene->CameraVehiclePose = {1, 2, 3, 4, 5, 6};
                                 auto data = std::make_unique<CKesData>(nullptr);
                                 ApplyCameraPreset(*mScene, data.get());
                                 ExpectNear(Position(*mScene), c.position);
                                 EXPECT_EQ(mScene->CameraRotZ, c.heading);
                                 EXPECT_EQ(mScene->CameraRotX, c.turn);
                                 EXPECT_EQ(mScene->CameraRotY, c.tilt);
                                 // The presets stay requested; the free camera rides with no vehicle.
                                 EXPECT_EQ(mScene->CameraPreset, c.presets);
                                 EXPECT_EQ(mScene->CameraVehiclePose, (std::array<double, 6>{}));
                                 EXPECT_NEAR(data->mKameraOffsetX, c.position[0] * 100, 1e-9);
                                 EXPECT_NEAR(data->mKameraOffsetY, c.position[1] * 100, 1e-9);
                                 EXPECT_NEAR(data->mKameraRichtung, c.heading * kDegree, 1e-12);

                                 // Read back, the document's camera gives the same position and heading.
                                 auto other = std::make_unique<C3D_Engine>();
                                 other->CameraPreset = {0, 0, 0, 1};
                                 TakeCameraFromDocument(*other, *data);
                                 EXPECT_EQ(other->CameraPreset, (std::array<int, 4>{}));
                                 EXPECT_NEAR(other->CameraX, c.position[0], 1e-9);
                                 EXPECT_NEAR(other->CameraY, c.position[1], 1e-9);
                                 EXPECT_NEAR(other->CameraRotZ, c.heading, 1e-9);
                             });
}

TEST_F(CameraNavigation, TheVehicleCameraTakesTheWorkingBlockEveryTime)
{
    WorkCameraX = 0.5;
    WorkCameraY = -0.4;
    WorkCameraZ = 1.2;
    WorkCameraRotX = 1;
    WorkCameraRotY = -3;
    WorkCameraRotZ = 5;
    mScene->CameraOnVehicle = 1;
    mScene->CameraVehicle = 3;
    mScene->VehicleRecords[3].Pos = {100, 200, 30};
    mScene->VehicleRecords[3].Angles = {1, 2, 45};
    Place({20, 20, 20}, 0, 0);
    ApplyCameraPreset(*mScene, nullptr);
    ExpectNear(Position(*mScene), {0.5, -0.4, 1.2});
    EXPECT_EQ(mScene->CameraRotX, 1);
    EXPECT_EQ(mScene->CameraRotY, -3);
    EXPECT_EQ(mScene->CameraRotZ, 5);
    // Memory order x, z, y, heading, roll, pitch.
    EXPECT_EQ(mScene->CameraVehiclePose, (std::array<double, 6>{100, 30, 200, 45, 1, 2}));
    // A move has no lasting effect: the next refresh takes the working block again.
    MoveCamera(*mScene, 10, 10, 10);
    ApplyCameraPreset(*mScene, nullptr);
    ExpectNear(Position(*mScene), {0.5, -0.4, 1.2});
    // No vehicle chosen: the camera still takes the block, the pose is the scene's origin.
    mScene->CameraVehicle = -1;
    ApplyCameraPreset(*mScene, nullptr);
    EXPECT_EQ(mScene->CameraVehiclePose, (std::array<double, 6>{}));
    WorkCameraX = WorkCameraY = WorkCameraZ = WorkCameraRotX = WorkCameraRotY = WorkCameraRotZ = 0;
}

TEST(CameraMouse, DragsTurnAndMoveTheCamera)
{
    using Kind = CameraMouseAction::Kind;
    struct Case
    {
        const char* what;
        UINT message;
        WPARAM keys;
        int x, y;
        CameraMouseAction action;
        BYTE left, middle;
    };
    // One sequence: each row starts from the drag state the row before left.
    const Case cases[] = {
        {"a move without a button is not the camera's", WM_MOUSEMOVE, 0, 10, 10, {Kind::None}, 0, 0},
        {"left press starts a drag", WM_LBUTTONDOWN, MK_LBUTTON, 100, 100, {Kind::Handled}, 1, 0},
        {"left drag turns a quarter degree per pixel", WM_MOUSEMOVE, MK_LBUTTON, 60, 108, {Kind::Rotate, 10, -2}, 1, 0},
        {"with Ctrl it moves a sixteenth of a metre per pixel",
         WM_MOUSEMOVE,
         MK_LBUTTON | MK_CONTROL,
         92,
         92,
         {Kind::Move, -2, 0, -1},
         1,
         0},
        {"left release ends the drag", WM_LBUTTONUP, 0, 92, 92, {Kind::Handled}, 0, 0},
        {"the right button goes to the view", WM_RBUTTONDOWN, MK_RBUTTON, 5, 5, {Kind::PostToView}, 0, 0},
        {"and its release too", WM_RBUTTONUP, 0, 5, 5, {Kind::PostToView}, 0, 0},
        {"middle press starts a drag", WM_MBUTTONDOWN, MK_MBUTTON, -20, 30, {Kind::Handled}, 0, 1},
        {"negative client points count as such", WM_MOUSEMOVE, MK_MBUTTON, -36, 46, {Kind::Move, 1, 0, 1}, 0, 1},
        {"middle release ends it", WM_MBUTTONUP, 0, -36, 46, {Kind::Handled}, 0, 0},
        {"a wheel step is not the camera's", WM_MOUSEWHEEL, 0, 0, 0, {Kind::None}, 0, 0},
        {"neither is a key", WM_KEYDOWN, VK_SPACE, 0, 0, {Kind::None}, 0, 0},
    };
    CameraDrag drag;
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const LPARAM point = MAKELPARAM(static_cast<WORD>(static_cast<short>(c.x)),
                                                                 static_cast<WORD>(static_cast<short>(c.y)));
                                 EXPECT_EQ(TrackCameraMouse(drag, c.message, c.keys, point), c.action);
                                 EXPECT_EQ(drag.LeftDrag, c.left);
                                 EXPECT_EQ(drag.MiddleDrag, c.middle);
                             });
}
} // namespace CameraNavigationTest
