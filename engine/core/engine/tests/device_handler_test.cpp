// The engine's device handler: the host's input devices made through it reach the input device handler, and the
// logic ticks move their events into the state logic reads.
#include "engine/core/engine/tests/engine_fixture.h"
#include "engine/input/i_device_handler.h"
#include "engine/input/i_key_devices.h"
#include "engine/input/i_pointer_devices.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Core;
using namespace Vesk::Core::Testing;

namespace
{
TEST(CoreDeviceHandlerTest, NoDevicesBeforeInit)
{
    DeviceHandler handler(nullptr);
    EXPECT_EQ(handler.CreateMouse(String("BuiltIn")), nullptr);
    EXPECT_EQ(handler.GetVirtualMouse(), nullptr);
    IMouse* mouse = nullptr;
    EXPECT_FALSE(handler.DestroyMouse(mouse));
    handler.UpdateInput();
    handler.FinishInput();
}

using DeviceTicksTest = EngineFixture;

TEST_F(DeviceTicksTest, HostEventsReachLogicThroughTheTicks)
{
    IMouse* mouse = mDeviceHandler->CreateMouse(String("BuiltIn"));
    IRawMouse* wheel = mDeviceHandler->CreateRawMouse(String("BuiltIn"));
    IRawKeyboard* keys = mDeviceHandler->CreateRawKeyboard(String("BuiltIn"));
    ASSERT_NE(mouse, nullptr);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(mDeviceHandler->GetVirtualMouse(), nullptr);
    ASSERT_TRUE(StartEngine());
    mouse->SetMouseEvent(IMouse::kButtonDown, 0, 0.5f, -0.5f);
    keys->SetRawKeyEvent(IRawKeyboard::kKeyDown, 157);
    for (int frame = 0; frame < 4; ++frame)
    {
        ASSERT_TRUE(RunFrame());
    }
    ASSERT_TRUE(mEngine->Stop());
    const Input::IDeviceHandler* input = mDeviceHandler->GetInputDeviceHandler();
    ASSERT_NE(input, nullptr);
    const Input::IMouseDevice* logicMouse = input->GetMouse(0);
    ASSERT_NE(logicMouse, nullptr);
    EXPECT_TRUE(dynamic_cast<const Input::IMouseButtons*>(logicMouse)->IsButtonDown(0));
    EXPECT_FLOAT_EQ(logicMouse->GetPositionX(), 0.5f);
    EXPECT_FLOAT_EQ(logicMouse->GetPositionY(), -0.5f);
    EXPECT_TRUE(input->GetRawKeyboard(0)->IsKeyDown(157));
    EXPECT_EQ(input->GetRawMouse(0)->GetId(), 2);

    EXPECT_TRUE(mDeviceHandler->DestroyRawMouse(wheel));
    EXPECT_EQ(wheel, nullptr);
    EXPECT_EQ(input->GetRawMouse(0), nullptr);
}
} // namespace
