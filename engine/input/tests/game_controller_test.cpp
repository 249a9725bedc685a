// The game controller device and its mapping of raw data: availability, axes, edges, outputs polled by the
// platform, and the mapping table (axes with their ranges, buttons, point-of-view angles).
#include "engine/input/game_controller_device.h"
#include "engine/input/game_controller_mapping.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace Vesk::Input
{
namespace
{
using Button = IEnums::GameControllerButton;
using Control = IEnums::GameControllerControl;

UInt32 B(Button button)
{
    return static_cast<UInt32>(button);
}
UInt32 C(Control control)
{
    return static_cast<UInt32>(control);
}

template <class T> Array<T> ArrayOf(std::initializer_list<T> items)
{
    Array<T> array;
    for (const T& item : items)
    {
        array.Add(item);
    }
    return array;
}

void MakeAvailable(GameControllerDevice& device, std::initializer_list<Button> buttons,
                   std::initializer_list<Control> controls)
{
    Array<SInt32> buttonNumbers;
    for (Button button : buttons)
    {
        buttonNumbers.Add(static_cast<SInt32>(button));
    }
    Array<SInt32> controlNumbers;
    for (Control control : controls)
    {
        controlNumbers.Add(static_cast<SInt32>(control));
    }
    device.SetAvailableButtonsAndControls(buttonNumbers, controlNumbers);
}

TEST(GameControllerDeviceTest, AxesAreClampedPerKind)
{
    GameControllerDevice device(String("pad"), 1);
    MakeAvailable(device, {}, {Control::LEFT_STICK, Control::SHOULDER_R1});
    device.SetAxis(2, -3.0f);
    device.SetAxis(1, 0.5f);
    device.SetAxis(6, -0.5f);
    device.SetAxis(9, 0.5f);
    device.SetAxis(0, 0.5f);
    device.Update();
    Float x = 9.0f;
    Float y = 9.0f;
    ASSERT_TRUE(device.GetStickValues(x, y, C(Control::LEFT_STICK)));
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, -1.0f);
    Float shoulder = 9.0f;
    ASSERT_TRUE(device.GetShoulderValue(shoulder, C(Control::SHOULDER_R1)));
    EXPECT_FLOAT_EQ(shoulder, 0.0f);
    EXPECT_FALSE(device.GetStickValues(x, y, C(Control::RIGHT_STICK)));
    EXPECT_FALSE(device.GetShoulderValue(shoulder, C(Control::SHOULDER_L2)));
    EXPECT_FALSE(device.GetShoulderValue(shoulder, C(Control::DPAD)));
}

TEST(GameControllerDeviceTest, AvailabilityIsImmediateAndDpadFollowsItsDirections)
{
    GameControllerDevice device(String("pad"), 1);
    MakeAvailable(device, {Button::DPAD_UP}, {});
    EXPECT_TRUE(device.IsButtonAvailable(B(Button::DPAD_UP)));
    EXPECT_TRUE(device.IsControlAvailable(C(Control::DPAD)));
    EXPECT_FALSE(device.IsButtonAvailable(B(Button::A)));
    EXPECT_FALSE(device.IsButtonAvailable(32));
    EXPECT_FALSE(device.IsControlAvailable(12));
    Array<SInt32> outOfRange = ArrayOf<SInt32>({-1, 32, 99});
    device.SetAvailableButtonsAndControls(outOfRange, outOfRange);
    EXPECT_FALSE(device.IsButtonAvailable(B(Button::DPAD_UP)));
    EXPECT_FALSE(device.IsControlAvailable(C(Control::DPAD)));
}

TEST(GameControllerDeviceTest, VibrationIsPolledOncePerChange)
{
    GameControllerDevice device(String("pad"), 1);
    Float value = -1.0f;
    EXPECT_FALSE(device.SetVibration(0.5f, C(Control::VIBRATE_LOW)));
    MakeAvailable(device, {}, {Control::VIBRATE_LOW});
    EXPECT_FALSE(device.SetVibration(-0.1f, C(Control::VIBRATE_LOW)));
    EXPECT_FALSE(device.SetVibration(0.5f, C(Control::TOUCH_ABS_REL)));
    EXPECT_TRUE(device.SetVibration(1.7f, C(Control::VIBRATE_LOW)));
    ASSERT_TRUE(device.PollVibration(value, C(Control::VIBRATE_LOW)));
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(device.PollVibration(value, C(Control::VIBRATE_LOW)));
    EXPECT_TRUE(device.SetVibration(0.25f, C(Control::VIBRATE_LOW)));
    ASSERT_TRUE(device.PollVibration(value, C(Control::VIBRATE_LOW)));
    EXPECT_FLOAT_EQ(value, 0.25f);

    // Polling the high vibration makes it available though the platform never declared it.
    EXPECT_FALSE(device.IsControlAvailable(C(Control::VIBRATE_HIGH)));
    EXPECT_FALSE(device.PollVibration(value, C(Control::VIBRATE_HIGH)));
    EXPECT_TRUE(device.IsControlAvailable(C(Control::VIBRATE_HIGH)));
    EXPECT_FALSE(device.PollVibration(value, C(Control::ACCELERATION)));
}

TEST(GameControllerDeviceTest, TouchSwitchesNeedTheirControl)
{
    GameControllerDevice device(String("pad"), 1);
    Bool value = false;
    EXPECT_FALSE(device.SetTouchOrientation(true));
    EXPECT_FALSE(device.PollTouchOrientation(value));
    MakeAvailable(device, {}, {Control::TOUCH_ORIENTATION, Control::TOUCH_ABS_REL});
    EXPECT_TRUE(device.SetTouchOrientation(true));
    ASSERT_TRUE(device.PollTouchOrientation(value));
    EXPECT_TRUE(value);
    EXPECT_FALSE(device.PollTouchOrientation(value));
    EXPECT_FALSE(device.PollTouchAbsRel(value));
    EXPECT_TRUE(device.SetTouchAbsRel(true));
    Bool read = false;
    EXPECT_TRUE(device.GetTouchAbsRel(read));
    EXPECT_TRUE(read);
}

TEST(GameControllerDeviceTest, DisconnectClearsEverything)
{
    GameControllerDevice device(String("pad"), 1);
    EXPECT_TRUE(device.IsConnected());
    EXPECT_EQ(device.GetPlayerIndex(), -1);
    MakeAvailable(device, {Button::A}, {Control::LEFT_STICK, Control::ACCELERATION});
    device.SetPlayerIndex(2);
    device.SetInfo(GameControllerInfo{7, 9, String("Pad"), String("usb-1")});
    device.SetButton(B(Button::A), true);
    device.SetAxis(1, 0.5f);
    device.SetAcceleration(0.0f, 9.81f, 0.0f);
    device.Update();
    EXPECT_EQ(device.GetPlayerIndex(), 2);
    EXPECT_EQ(device.GetInfo().secondNumber, 9);
    EXPECT_EQ(device.GetInfo().firstText, String("Pad"));
    EXPECT_TRUE(device.WasButtonPressed(B(Button::A)));
    Math::Vector<Double> acceleration(0.0, 0.0, 0.0, 0.0);
    EXPECT_TRUE(device.GetAcceleration(acceleration));
    EXPECT_NEAR(acceleration.y, 9.81, 1e-5);

    device.SetConnected(false);
    device.Update();
    EXPECT_FALSE(device.IsConnected());
    EXPECT_FALSE(device.IsButtonDown(B(Button::A)));
    EXPECT_FALSE(device.IsControlAvailable(C(Control::LEFT_STICK)));
    EXPECT_EQ(device.GetInfo().firstNumber, 0);
    // The player index stays as it was until the controller connects again.
    EXPECT_EQ(device.GetPlayerIndex(), 2);
    EXPECT_FALSE(device.GetAcceleration(acceleration));
    EXPECT_EQ(acceleration.y, 0.0);

    // While disconnected, nothing changes.
    device.SetButton(B(Button::A), true);
    device.Update();
    EXPECT_FALSE(device.IsButtonDown(B(Button::A)));
    device.SetConnected(true);
    device.Update();
    EXPECT_EQ(device.GetPlayerIndex(), -1);
    EXPECT_TRUE(device.WasButtonPressed(B(Button::A)));
}

// A controller whose mapping records what it reports to the device, as the device sees it after each step.
class MappingFixture : public testing::Test
{
protected:
    MappingFixture() : device(String("pad"), 1), mapping(device.GetMapping()) {}

    void Map(std::initializer_list<IGameControllerMapping::AxisMapping> axes,
             std::initializer_list<IGameControllerMapping::ButtonMapping> buttons,
             std::initializer_list<IGameControllerMapping::PovMapping> povs)
    {
        IGameControllerMapping::Mappings mappings;
        mappings.axes = SharedPointer<Array<IGameControllerMapping::AxisMapping>>(
            new Array<IGameControllerMapping::AxisMapping>(ArrayOf(axes)));
        mappings.buttons = SharedPointer<Array<IGameControllerMapping::ButtonMapping>>(
            new Array<IGameControllerMapping::ButtonMapping>(ArrayOf(buttons)));
        mappings.povs = SharedPointer<Array<IGameControllerMapping::PovMapping>>(
            new Array<IGameControllerMapping::PovMapping>(ArrayOf(povs)));
        ASSERT_TRUE(mapping->SetMappings(mappings));
    }
    void Raw(std::initializer_list<IGameControllerMapping::AxisRawData> axes, std::initializer_list<Bool> buttons,
             std::initializer_list<Float> angles)
    {
        IGameControllerMapping::RawData raw;
        raw.axes = SharedPointer<Array<IGameControllerMapping::AxisRawData>>(
            new Array<IGameControllerMapping::AxisRawData>(ArrayOf(axes)));
        raw.buttons = SharedPointer<Array<Bool>>(new Array<Bool>(ArrayOf(buttons)));
        raw.povAngles = SharedPointer<Array<Float>>(new Array<Float>(ArrayOf(angles)));
        ASSERT_TRUE(mapping->SetRawData(raw));
        device.Update();
    }

    GameControllerDevice device;
    SharedPointer<IGameControllerMapping> mapping;
};

TEST_F(MappingFixture, PlatformAndLogicShareOneMapping)
{
    EXPECT_EQ(device.GetMapping().Get(), mapping.Get());
    const IGameControllerDevice& logic = device;
    EXPECT_EQ(logic.GetMapping().Get(), mapping.Get());
}

TEST_F(MappingFixture, MappingsDeclareWhatIsAvailable)
{
    Map({{10, -1.0f, 1.0f, 1}, {11, -1.0f, 1.0f, 4}, {12, 0.0f, 1.0f, 7}, {13, 0.0f, 1.0f, 9}},
        {{0, Button::A}, {1, Button::START}}, {{0, 315.0f, 45.0f, Button::DPAD_UP}});
    EXPECT_TRUE(device.IsControlAvailable(C(Control::LEFT_STICK)));
    EXPECT_TRUE(device.IsControlAvailable(C(Control::RIGHT_STICK)));
    EXPECT_TRUE(device.IsControlAvailable(C(Control::SHOULDER_L2)));
    EXPECT_FALSE(device.IsControlAvailable(C(Control::SHOULDER_L1)));
    EXPECT_TRUE(device.IsControlAvailable(C(Control::DPAD)));
    EXPECT_TRUE(device.IsButtonAvailable(B(Button::A)));
    EXPECT_TRUE(device.IsButtonAvailable(B(Button::START)));
    EXPECT_TRUE(device.IsButtonAvailable(B(Button::DPAD_UP)));
    EXPECT_FALSE(device.IsButtonAvailable(B(Button::B)));

    IGameControllerMapping::Mappings copy;
    ASSERT_TRUE(mapping->GetMappings(copy));
    ASSERT_EQ(copy.axes->GetCount(), 4);
    EXPECT_EQ((*copy.povs)[0].button, Button::DPAD_UP);
}

// The mapping table: raw axis 10 is the left stick's x over the raw range 0..255, raw axis 11 its y inverted
// (1 maps to -1), raw axis 12 the right shoulder R2 over 0..255 with a dead zone below 20 (the range starts at 20),
// raw axis 13 a mapping with equal ends (nothing to map); raw button 0 is A; point of view 0 in four 90 degree
// sectors around its directions (up wraps past 0).
TEST_F(MappingFixture, MappingTable)
{
    Map({{10, 0.0f, 255.0f, 1}, {11, 1.0f, -1.0f, 2}, {12, 20.0f, 255.0f, 8}, {13, 5.0f, 5.0f, 3}}, {{0, Button::A}},
        {{0, 315.0f, 45.0f, Button::DPAD_UP},
         {0, 45.0f, 135.0f, Button::DPAD_RIGHT},
         {0, 135.0f, 225.0f, Button::DPAD_DOWN},
         {0, 225.0f, 315.0f, Button::DPAD_LEFT}});
    // The first raw data is the baseline and a second equal one changes nothing: nothing is reported.
    Raw({{10, 0.0f}, {11, 0.0f}, {12, 0.0f}, {13, 0.0f}}, {false}, {-1.0f});
    Raw({{10, 0.0f}, {11, 0.0f}, {12, 0.0f}, {13, 0.0f}}, {false}, {-1.0f});
    EXPECT_FALSE(device.HasChanged());

    struct Step
    {
        const char* what;
        Float rawX, rawY, rawShoulder;
        Bool rawA;
        Float angle;
        Float x, y, shoulder;
        Bool a, up, right, down, left;
    };
    const Step steps[] = {
        {"stick x to the far end", 255.0f, 0.0f, 0.0f, false, -1.0f, 1.0f, 0.0f, 0.0f, false, false, false, false,
         false},
        {"stick x in the middle, y inverted at 1", 127.5f, 1.0f, 0.0f, false, -1.0f, 0.0f, -1.0f, 0.0f, false, false,
         false, false, false},
        {"y beyond its range is clamped", 127.5f, -5.0f, 0.0f, false, -1.0f, 0.0f, 1.0f, 0.0f, false, false, false,
         false, false},
        {"shoulder inside the dead zone reads 0", 127.5f, -5.0f, 10.0f, false, -1.0f, 0.0f, 1.0f, 0.0f, false, false,
         false, false, false},
        {"shoulder half way past the dead zone", 127.5f, -5.0f, 137.5f, false, -1.0f, 0.0f, 1.0f, 0.5f, false, false,
         false, false, false},
        {"raw button 0 presses A", 127.5f, -5.0f, 137.5f, true, -1.0f, 0.0f, 1.0f, 0.5f, true, false, false, false,
         false},
        {"10 degrees is up", 127.5f, -5.0f, 137.5f, true, 10.0f, 0.0f, 1.0f, 0.5f, true, true, false, false, false},
        {"350 degrees is still up", 127.5f, -5.0f, 137.5f, true, 350.0f, 0.0f, 1.0f, 0.5f, true, true, false, false,
         false},
        {"90 degrees leaves up for right", 127.5f, -5.0f, 137.5f, false, 90.0f, 0.0f, 1.0f, 0.5f, false, false, true,
         false, false},
        {"100 degrees is right", 127.5f, -5.0f, 137.5f, false, 100.0f, 0.0f, 1.0f, 0.5f, false, false, true, false,
         false},
        {"centred releases right", 127.5f, -5.0f, 137.5f, false, -1.0f, 0.0f, 1.0f, 0.5f, false, false, false, false,
         false},
        {"270 degrees is left", 127.5f, -5.0f, 137.5f, false, 270.0f, 0.0f, 1.0f, 0.5f, false, false, false, false,
         true},
    };
    TestSupport::ForEachCase(
        steps,
        [&](const Step& s)
        {
            Raw({{10, s.rawX}, {11, s.rawY}, {12, s.rawShoulder}, {13, 9.0f}}, {s.rawA}, {s.angle});
            Float x = 9.0f;
            Float y = 9.0f;
            Float shoulder = 9.0f;
            ASSERT_TRUE(device.GetStickValues(x, y, C(Control::LEFT_STICK)));
            ASSERT_TRUE(device.GetShoulderValue(shoulder, C(Control::SHOULDER_R2)));
            EXPECT_FLOAT_EQ(x, s.x);
            EXPECT_FLOAT_EQ(y, s.y);
            EXPECT_FLOAT_EQ(shoulder, s.shoulder);
            EXPECT_EQ(device.IsButtonDown(B(Button::A)), s.a);
            EXPECT_EQ(device.IsButtonDown(B(Button::DPAD_UP)), s.up);
            EXPECT_EQ(device.IsButtonDown(B(Button::DPAD_RIGHT)), s.right);
            EXPECT_EQ(device.IsButtonDown(B(Button::DPAD_DOWN)), s.down);
            EXPECT_EQ(device.IsButtonDown(B(Button::DPAD_LEFT)), s.left);
            // The mapping with equal ends never reaches the right stick.
            EXPECT_FALSE(device.GetStickValues(x, y, C(Control::RIGHT_STICK)) && x != 0.0f);
        });
}

TEST_F(MappingFixture, AnAngleMovingInsideItsSectorPressesAgain)
{
    Map({}, {}, {{0, 315.0f, 45.0f, Button::DPAD_UP}});
    Raw({}, {}, {-1.0f});
    Raw({}, {}, {10.0f});
    EXPECT_TRUE(device.WasButtonPressed(B(Button::DPAD_UP)));
    Raw({}, {}, {20.0f});
    EXPECT_TRUE(device.WasButtonPressed(B(Button::DPAD_UP)));
    Raw({}, {}, {20.0f});
    EXPECT_FALSE(device.WasButtonPressed(B(Button::DPAD_UP)));
    EXPECT_TRUE(device.IsButtonDown(B(Button::DPAD_UP)));
}

TEST_F(MappingFixture, ChangingOneRawAxisReportsOnlyThatAxis)
{
    Map({{10, -1.0f, 1.0f, 1}, {11, -1.0f, 1.0f, 2}}, {}, {});
    Raw({{10, 0.0f}, {11, 0.0f}}, {}, {});
    device.SetAxis(2, 0.75f);
    Raw({{10, 0.5f}, {11, 0.0f}}, {}, {});
    Float x = 0.0f;
    Float y = 0.0f;
    ASSERT_TRUE(device.GetStickValues(x, y, C(Control::LEFT_STICK)));
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Axis 11 did not change, so the mapping left the value set by hand alone.
    EXPECT_FLOAT_EQ(y, 0.75f);
}

TEST_F(MappingFixture, RawDataThatGrowsCountsNewValuesAsChanged)
{
    Map({{11, -1.0f, 1.0f, 2}}, {{3, Button::B}}, {{1, 45.0f, 135.0f, Button::DPAD_RIGHT}});
    Raw({{10, 0.0f}}, {false}, {-1.0f});
    Raw({{10, 0.0f}, {11, 1.0f}}, {false, false, false, true}, {-1.0f, 90.0f});
    Float x = 0.0f;
    Float y = 0.0f;
    ASSERT_TRUE(device.GetStickValues(x, y, C(Control::LEFT_STICK)));
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_TRUE(device.IsButtonDown(B(Button::B)));
    EXPECT_TRUE(device.IsButtonDown(B(Button::DPAD_RIGHT)));

    IGameControllerMapping::RawData copy;
    ASSERT_TRUE(mapping->GetRawData(copy));
    EXPECT_EQ(copy.buttons->GetCount(), 4);
}

TEST(GameControllerMappingTest, AMappingKeptBeyondItsControllerReportsToNobody)
{
    SharedPointer<IGameControllerMapping> kept;
    {
        GameControllerDevice device(String("pad"), 1);
        kept = device.GetMapping();
    }
    IGameControllerMapping::Mappings mappings;
    mappings.buttons =
        SharedPointer<Array<IGameControllerMapping::ButtonMapping>>(new Array<IGameControllerMapping::ButtonMapping>(
            ArrayOf<IGameControllerMapping::ButtonMapping>({{0, Button::A}})));
    EXPECT_TRUE(kept->SetMappings(mappings));
    IGameControllerMapping::RawData raw;
    raw.buttons = SharedPointer<Array<Bool>>(new Array<Bool>(ArrayOf<Bool>({false})));
    EXPECT_TRUE(kept->SetRawData(raw));
    raw.buttons = SharedPointer<Array<Bool>>(new Array<Bool>(ArrayOf<Bool>({true})));
    EXPECT_TRUE(kept->SetRawData(raw));
}
} // namespace
} // namespace Vesk::Input
