// The input device handler: ids, lists, destruction, the step's update and the feeding of pointers to the
// touchable handler.
#include "engine/input/device_handler.h"

#include "engine/input/i_game_controller.h"
#include "engine/input/i_key_devices.h"
#include "engine/input/i_sensor_devices.h"
#include "engine/input/i_touchable_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Input
{
namespace
{
const String kName("BuiltIn");

TEST(InputDeviceHandlerTest, IdsCountOverAllKinds)
{
    DeviceHandler handler;
    ASSERT_TRUE(handler.Init(nullptr));
    handler.CreateRawKeyboard(kName);
    handler.CreateMouse(kName);
    handler.CreateGameController(kName);
    handler.CreateLocation(kName);
    EXPECT_EQ(handler.GetRawKeyboard(0)->GetId(), 1);
    EXPECT_EQ(handler.GetMouse(0)->GetId(), 2);
    EXPECT_EQ(handler.GetGameController(0)->GetId(), 3);
    EXPECT_EQ(handler.GetGameControllerDevice(0)->GetId(), 3);
    EXPECT_EQ(handler.GetLocation(0)->GetId(), 4);
    EXPECT_EQ(handler.GetNumberOfGameControllers(), 1u);
    EXPECT_EQ(dynamic_cast<IDevice*>(handler.GetVirtualMouse())->GetId(), 0);

    // Destroyed ids are not given back.
    IMouse* mouse = dynamic_cast<IMouse*>(handler.GetMouse(0));
    ASSERT_TRUE(handler.DestroyMouse(mouse));
    handler.CreateMouse(kName);
    EXPECT_EQ(handler.GetMouse(0)->GetId(), 5);
}

TEST(InputDeviceHandlerTest, GetAnswersNullOutOfRange)
{
    DeviceHandler handler;
    EXPECT_EQ(handler.GetMouse(0), nullptr);
    EXPECT_EQ(handler.GetMouse(static_cast<UInt32>(-1)), nullptr);
    handler.CreateTouchScreen(kName);
    EXPECT_NE(handler.GetTouchScreen(0), nullptr);
    EXPECT_EQ(handler.GetTouchScreen(1), nullptr);
    EXPECT_EQ(handler.GetNumberOfTouchScreens(), 1u);
}

TEST(InputDeviceHandlerTest, DestroyKeepsTheOrderAndRefusesStrangers)
{
    DeviceHandler handler;
    DeviceHandler other;
    handler.CreateMouse(String("first"));
    IMouse* middle = handler.CreateMouse(String("middle"));
    handler.CreateMouse(String("last"));
    IMouse* stranger = other.CreateMouse(String("stranger"));
    IMouse* const strangerBefore = stranger;

    EXPECT_FALSE(handler.DestroyMouse(stranger));
    EXPECT_EQ(stranger, strangerBefore);

    ASSERT_TRUE(handler.DestroyMouse(middle));
    EXPECT_EQ(middle, nullptr);
    EXPECT_FALSE(handler.DestroyMouse(middle));
    EXPECT_EQ(handler.GetMouse(0)->GetName(), String("first"));
    EXPECT_EQ(handler.GetMouse(1)->GetName(), String("last"));
    EXPECT_EQ(handler.GetMouse(2), nullptr);

    IKeyboard* keyboard = handler.CreateKeyboard(kName);
    EXPECT_TRUE(handler.DestroyKeyboard(keyboard));
    IKeyboard* none = nullptr;
    EXPECT_FALSE(handler.DestroyKeyboard(none));
}

TEST(InputDeviceHandlerTest, UpdateAndConfigChangedReachEveryDevice)
{
    DeviceHandler handler;
    IRawKeyboard* keyboard = handler.CreateRawKeyboard(kName);
    IAccelerometer* accelerometer = handler.CreateAccelerometer(kName);
    keyboard->SetRawKeyEvent(IRawKeyboard::kKeyDown, 57);
    accelerometer->SetAcceleration(1.0f, 2.0f, 3.0f);
    ASSERT_TRUE(handler.Update());
    EXPECT_TRUE(handler.GetRawKeyboard(0)->WasKeyPressed(57));
    EXPECT_FLOAT_EQ(handler.GetAccelerometer(0)->GetAccelerationY(), 2.0f);

    handler.ConfigChanged(nullptr);
    handler.Update();
    // The accelerometer reacts to configuration changes; the raw keyboard does not.
    EXPECT_TRUE(handler.GetAccelerometer(0)->HasChanged());
    EXPECT_FALSE(handler.GetRawKeyboard(0)->HasChanged());
}

// Records the calls that reach it, one line each.
class RecordingTouchableHandler : public ITouchableHandler
{
public:
    IScreenArea* CreateScreenArea() override { return nullptr; }
    Bool DestroyScreenArea(IScreenArea*&) override { return true; }
    Bool Reset() override
    {
        calls.push_back("Reset");
        return true;
    }
    Bool BeginProcessing() override
    {
        calls.push_back("Begin");
        return true;
    }
    Bool ProcessPointer(IEnums::InputDeviceType type, SInt32 id, Bool changed, const IMouseButtons* buttons, Float x,
                        Float y, Bool insideX, Bool insideY, Bool moved, Bool cancelled) override
    {
        calls.push_back(std::string(type == IEnums::InputDeviceType::MOUSE ? "Mouse " : "Touch ") + std::to_string(id) +
                        (changed ? " changed" : "") + " buttons " + std::to_string(buttons->GetNumberOfButtons()) +
                        " at " + std::to_string(x) + "," + std::to_string(y) +
                        (insideX && insideY ? " inside" : " outside") + (moved ? " moved" : "") +
                        (cancelled ? " cancelled" : ""));
        return true;
    }
    Bool EndProcessing() override
    {
        calls.push_back("End");
        return true;
    }
    std::vector<std::string> calls;
};

TEST(InputDeviceHandlerTest, ProcessTouchablesFeedsMiceThenTouchScreens)
{
    DeviceHandler handler;
    RecordingTouchableHandler touchables;
    ASSERT_TRUE(handler.ProcessTouchables(&touchables));
    EXPECT_EQ(touchables.calls, (std::vector<std::string>{"Begin", "End"}));

    ITouchScreen* screen = handler.CreateTouchScreen(kName);
    IMouse* mouse = handler.CreateMouse(kName);
    screen->SetTouchEvent(ITouchScreen::kCancel, 0.5f, 0.5f);
    mouse->SetMouseEvent(IMouse::kButtonDown, 0, 1.5f, 0.0f);
    handler.Update();
    touchables.calls.clear();
    ASSERT_TRUE(handler.ProcessTouchables(&touchables));
    ASSERT_TRUE(handler.ResetTouchables(&touchables));
    EXPECT_EQ(
        touchables.calls,
        (std::vector<std::string>{"Begin", "Mouse 2 changed buttons 5 at 1.000000,0.000000 outside moved",
                                  "Touch 1 changed buttons 1 at 0.500000,0.500000 inside cancelled", "End", "Reset"}));
}
} // namespace
} // namespace Vesk::Input
