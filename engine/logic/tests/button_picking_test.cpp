// A button under an orthographic camera, pressed with the input module's mouse through its device handler and
// touchable handler: the camera's picking projection and the hand-overs of the input pass decide whether the
// pointer is on the button.
#include "engine/graph/camera.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/view.h"
#include "engine/input/device_handler.h"
#include "engine/input/i_pointer_devices.h"
#include "engine/input/touchable_handler.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/button.h"
#include "engine/video/null/tests/null_video.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;

class ButtonPickingTest : public ::testing::Test
{
protected:
    ButtonPickingTest()
    {
        Graph::BindAnimationClasses();
        mHandler.Init();
        mDevices.Init(nullptr);
        mMouse = mDevices.CreateMouse(String("BuiltIn"));
    }
    ~ButtonPickingTest() override
    {
        mDevices.DeInit();
        mHandler.DeInit();
    }

    // One logic tick as the engine runs it: the input pass registers the areas, the devices take the host's events
    // and the pointers go to the touchable handler, which lets go of the registrations afterwards.
    void Tick(SInt32 event, Float x, Float y)
    {
        mMouse->SetMouseEvent(event, 0, x, y);
        ASSERT_TRUE(mEnvironment.RunFrame());
        mDevices.Update();
        mDevices.ProcessTouchables(&mHandler);
        mDevices.ResetTouchables(&mHandler);
    }

    Video::Testing::NullVideo mVideo;
    Input::TouchableHandler mHandler;
    Input::DeviceHandler mDevices;
    IMouse* mMouse = nullptr;
    GraphEnvironment mEnvironment{&mVideo.renderer, nullptr, nullptr, nullptr, nullptr, &mHandler};
};

TEST_F(ButtonPickingTest, APressLandsOnTheButtonOnlyWhereTheCameraSeesIt)
{
    DescribedScene scene(mEnvironment);
    // 800 x 600 pixels, one unit a pixel: the screen spans x -400..400 and y -300..300; the button covers
    // -50..50 on both axes, the screen's middle.
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"}, Describe("View", {"id", "view"}),
        Describe(
            "Camera",
            {"id", "camera", "viewId", "view", "projectionType", "ORTHOGRAPHIC", "nearPlane", "-1", "farPlane", "1"},
            Describe("Button", {"id", "button", "sizeX", "100", "sizeY", "100", "mouseButton", "LEFT"})))));
    scene.Get<Graph::View>("view")->SetTargetSize(800, 600);
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* button = scene.Get<Graph::Button>("button");

    const struct
    {
        const char* what;
        SInt32 event;
        Float x, y;
        IEnums::ButtonState state;
    } steps[] = {
        {"a press beside the button: 200 units right of its middle", IMouse::kButtonDown, 0.5f, 0.0f,
         IEnums::ButtonState::UP},
        {"released there", IMouse::kButtonUp, 0.5f, 0.0f, IEnums::ButtonState::UP},
        {"a press 40 units right of and 30 above the middle", IMouse::kButtonDown, 0.1f, 0.1f,
         IEnums::ButtonState::DOWN},
        {"released on it", IMouse::kButtonUp, 0.1f, 0.1f, IEnums::ButtonState::UP},
        {"a press 60 units right of the middle, past its right edge", IMouse::kButtonDown, 0.15f, 0.0f,
         IEnums::ButtonState::UP},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        Tick(step.event, step.x, step.y);
        EXPECT_EQ(button->GetButtonState(), step.state);
    }
}
} // namespace
} // namespace Vesk::Testing
