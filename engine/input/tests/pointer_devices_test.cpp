// The mouse, touch screen, raw mouse, raw keyboard, raw buttons, text keyboard and virtual mouse: what logic reads
// after the platform's events and one or two steps.
#include "engine/core/app_configuration.h"
#include "engine/input/keyboard_device.h"
#include "engine/input/mouse_device.h"
#include "engine/input/raw_button_device.h"
#include "engine/input/raw_keyboard_device.h"
#include "engine/input/raw_mouse_device.h"
#include "engine/input/touch_screen_device.h"
#include "engine/input/virtual_mouse.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace Vesk::Input
{
namespace
{
const String kPointerName("BuiltIn");

// An app configuration whose combined orientation (the rotation turned back by the screen orientation) is the
// given quarter-turn value.
struct Configuration
{
    explicit Configuration(IEnums::Orientation rotation, Bool unclamped = false)
    {
        app.SetOrientationRotation(rotation);
        app.SetUnclampedMousePosition(unclamped);
    }
    Util::AppConfiguration app;
};

TEST(MouseDeviceTest, PositionMappingTable)
{
    struct Case
    {
        const char* what;
        IEnums::Orientation orientation;
        Bool unclamped;
        Float x, y;
        Float readX, readY;
        Bool insideX, insideY;
    };
    using O = IEnums::Orientation;
    const Case cases[] = {
        {"inside, not turned", O::DEFAULT, false, 0.5f, -0.25f, 0.5f, -0.25f, true, true},
        {"the corners stay inside", O::ROTATE_0, false, -1.0f, 1.0f, -1.0f, 1.0f, true, true},
        {"beyond the right edge is clamped", O::DEFAULT, false, 1.5f, 0.0f, 1.0f, 0.0f, false, true},
        {"below the bottom edge is clamped", O::DEFAULT, false, 0.0f, -3.0f, 0.0f, -1.0f, true, false},
        {"unclamped keeps the position, not the flags", O::DEFAULT, true, 1.5f, 0.0f, 1.5f, 0.0f, false, true},
        {"a quarter turn clockwise", O::ROTATE_90_CW, false, 0.5f, 0.25f, -0.25f, 0.5f, true, true},
        {"half a turn", O::ROTATE_180, false, 0.5f, 0.25f, -0.5f, -0.25f, true, true},
        {"a quarter turn counter-clockwise", O::ROTATE_90_CCW, false, 0.5f, 0.25f, 0.25f, -0.5f, true, true},
        {"clamped before it is turned", O::ROTATE_90_CW, false, 2.0f, 0.0f, 0.0f, 1.0f, false, true},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Configuration configuration(c.orientation, c.unclamped);
                                 MouseDevice mouse(kPointerName, 1, &configuration.app);
                                 mouse.SetMouseEvent(IMouse::kButtonDown, 0, c.x, c.y);
                                 mouse.Update();
                                 EXPECT_FLOAT_EQ(mouse.GetPositionX(), c.readX);
                                 EXPECT_FLOAT_EQ(mouse.GetPositionY(), c.readY);
                                 EXPECT_EQ(mouse.IsPositionInsideX(), c.insideX);
                                 EXPECT_EQ(mouse.IsPositionInsideY(), c.insideY);
                             });
}

TEST(MouseDeviceTest, ButtonsAndMoves)
{
    MouseDevice mouse(kPointerName, 1, nullptr);
    EXPECT_EQ(mouse.GetNumberOfButtons(), 5u);

    // A button index out of range still moves the pointer and marks a change.
    mouse.SetMouseEvent(IMouse::kButtonDown, 5, 0.5f, 0.5f);
    mouse.Update();
    EXPECT_TRUE(mouse.HasChanged());
    EXPECT_TRUE(mouse.HasPositionChanged());
    EXPECT_FLOAT_EQ(mouse.GetPositionX(), 0.5f);
    for (UInt32 button = 0; button < 6; ++button)
    {
        EXPECT_FALSE(mouse.IsButtonDown(button)) << button;
    }

    // No event: nothing changed, the position stays.
    mouse.Update();
    EXPECT_FALSE(mouse.HasChanged());
    EXPECT_FALSE(mouse.HasPositionChanged());
    EXPECT_FLOAT_EQ(mouse.GetPositionX(), 0.5f);

    mouse.SetMouseEvent(IMouse::kButtonDown, 1, 0.5f, 0.5f);
    mouse.SetMouseEvent(IMouse::kButtonDown, 2, 0.5f, 0.5f);
    mouse.Update();
    EXPECT_TRUE(mouse.WasButtonPressed(1));
    EXPECT_TRUE(mouse.WasButtonPressed(2));
    EXPECT_FALSE(mouse.HasPositionChanged());

    // A cancel releases every held button, wherever it is given.
    mouse.SetMouseEvent(IMouse::kCancel, 0, 0.5f, 0.5f);
    mouse.Update();
    EXPECT_TRUE(mouse.WasButtonReleased(1));
    EXPECT_TRUE(mouse.WasButtonReleased(2));
    EXPECT_FALSE(mouse.WasButtonReleased(0));
    EXPECT_FALSE(mouse.IsButtonDown(1));
}

TEST(MouseDeviceTest, ConfigurationChangeTurnsFromTheNextStep)
{
    Configuration configuration(IEnums::Orientation::DEFAULT);
    MouseDevice mouse(kPointerName, 1, &configuration.app);
    mouse.SetMouseEvent(IMouse::kButtonDown, 0, 0.5f, 0.25f);
    mouse.Update();
    configuration.app.SetOrientationRotation(IEnums::Orientation::ROTATE_180);
    mouse.ConfigChanged(&configuration.app);
    mouse.Update();
    EXPECT_TRUE(mouse.HasChanged());
    EXPECT_FALSE(mouse.HasPositionChanged());
    EXPECT_FLOAT_EQ(mouse.GetPositionX(), -0.5f);
    EXPECT_FLOAT_EQ(mouse.GetPositionY(), -0.25f);
}

TEST(TouchScreenDeviceTest, TouchPressMoveReleaseAndCancel)
{
    TouchScreenDevice screen(kPointerName, 1, nullptr);
    EXPECT_EQ(screen.GetNumberOfButtons(), 1u);
    screen.SetTouchEvent(ITouchScreen::kTouchDown, 2.0f, 0.5f);
    screen.Update();
    EXPECT_TRUE(screen.WasTouchPressed());
    // The touch answers for every button index.
    EXPECT_TRUE(screen.WasButtonPressed(3));
    EXPECT_TRUE(screen.HasPositionChanged());
    EXPECT_FLOAT_EQ(screen.GetPositionX(), 1.0f);

    screen.SetTouchEvent(0, 0.0f, 0.5f);
    screen.Update();
    EXPECT_TRUE(screen.IsTouchDown());
    EXPECT_FALSE(screen.WasTouchPressed());
    EXPECT_TRUE(screen.HasPositionChanged());

    // A cancel drops the touch without a release and without a move.
    screen.SetTouchEvent(ITouchScreen::kCancel, -0.5f, 0.5f);
    screen.Update();
    EXPECT_TRUE(screen.IsTouchCancelled());
    EXPECT_FALSE(screen.IsTouchDown());
    EXPECT_FALSE(screen.WasTouchReleased());
    EXPECT_FALSE(screen.HasPositionChanged());
    EXPECT_FLOAT_EQ(screen.GetPositionX(), -0.5f);

    screen.Update();
    EXPECT_FALSE(screen.IsTouchCancelled());
}

TEST(RawMouseDeviceTest, DeltasSumPerStep)
{
    Configuration configuration(IEnums::Orientation::ROTATE_90_CW);
    RawMouseDevice mouse(kPointerName, 1, &configuration.app);
    for (int i = 0; i < 3; ++i)
    {
        mouse.SetRawMouseEvent(IRawMouse::kWheel, 0, 1);
    }
    mouse.SetRawMouseEvent(IRawMouse::kMotion, 4, 0);
    mouse.SetRawMouseEvent(7, 100, 100);
    mouse.Update();
    // Turned a quarter clockwise: (x, y) reads (-y, x).
    EXPECT_EQ(mouse.GetWheelDeltaX(), -3);
    EXPECT_EQ(mouse.GetWheelDeltaY(), 0);
    EXPECT_EQ(mouse.GetDeltaX(), 0);
    EXPECT_EQ(mouse.GetDeltaY(), 4);
    mouse.Update();
    EXPECT_EQ(mouse.GetWheelDeltaX(), 0);
    EXPECT_EQ(mouse.GetDeltaY(), 0);
    EXPECT_FALSE(mouse.HasChanged());
}

TEST(RawMouseDeviceTest, SumsStopWhereATurnCanStillNegateThem)
{
    // Turned half a circle, a sum is negated; the most negative integer has no negation, so sums stop one short
    // of it on both sides.
    constexpr SInt32 kLargest = 0x7FFFFFFF;
    Configuration configuration(IEnums::Orientation::ROTATE_180);
    RawMouseDevice mouse(kPointerName, 1, &configuration.app);
    mouse.SetRawMouseEvent(IRawMouse::kMotion, -kLargest - 1, -kLargest);
    mouse.SetRawMouseEvent(IRawMouse::kMotion, 0, -5);
    mouse.SetRawMouseEvent(IRawMouse::kWheel, kLargest, 3);
    mouse.SetRawMouseEvent(IRawMouse::kWheel, kLargest, -3);
    mouse.Update();
    EXPECT_EQ(mouse.GetDeltaX(), kLargest);
    EXPECT_EQ(mouse.GetDeltaY(), kLargest);
    EXPECT_EQ(mouse.GetWheelDeltaX(), -kLargest);
    EXPECT_EQ(mouse.GetWheelDeltaY(), 0);
}

TEST(RawKeyboardDeviceTest, RepeatsCodesAndReleaseAll)
{
    RawKeyboardDevice keyboard(kPointerName, 1);
    // Two downs in one step are one press; a down while down is a repeat.
    keyboard.SetRawKeyEvent(IRawKeyboard::kKeyDown, 29);
    keyboard.SetRawKeyEvent(IRawKeyboard::kKeyDown, 29);
    keyboard.SetRawKeyEvent(IRawKeyboard::kKeyDown, 237);
    keyboard.Update();
    EXPECT_TRUE(keyboard.WasKeyPressed(29));
    EXPECT_TRUE(keyboard.WasKeyPressed(237));
    keyboard.SetRawKeyEvent(IRawKeyboard::kKeyDown, 29);
    keyboard.Update();
    EXPECT_TRUE(keyboard.IsKeyDown(29));
    EXPECT_FALSE(keyboard.WasKeyPressed(29));

    // Code 238 is beyond the keys: dropped without a change.
    keyboard.SetRawKeyEvent(IRawKeyboard::kKeyDown, 238);
    keyboard.Update();
    EXPECT_FALSE(keyboard.HasChanged());
    EXPECT_FALSE(keyboard.IsKeyDown(238));

    keyboard.SetRawKeyEvent(IRawKeyboard::kReleaseAll, 0);
    keyboard.Update();
    EXPECT_TRUE(keyboard.WasKeyReleased(29));
    EXPECT_TRUE(keyboard.WasKeyReleased(237));
    EXPECT_FALSE(keyboard.WasKeyReleased(57));
}

TEST(RawButtonDeviceTest, ClearAllPutsButtonsUpWithoutRelease)
{
    RawButtonDevice buttons(kPointerName, 1);
    buttons.SetRawButtonEvent(IRawButton::kButtonDown, 10);
    buttons.SetRawButtonEvent(IRawButton::kButtonDown, 11);
    buttons.Update();
    EXPECT_TRUE(buttons.WasButtonPressed(10));
    EXPECT_FALSE(buttons.IsButtonDown(11));
    buttons.SetRawButtonEvent(IRawButton::kClearAll, 0);
    buttons.Update();
    EXPECT_FALSE(buttons.IsButtonDown(10));
    EXPECT_FALSE(buttons.WasButtonReleased(10));
}

TEST(KeyboardDeviceTest, EachStepShowsTheKeysSinceTheStepBefore)
{
    KeyboardDevice keyboard(kPointerName, 1);
    keyboard.AddKey(String("a"));
    keyboard.AddKey(String("\xc3\xa4"));
    keyboard.Update();
    ASSERT_EQ(keyboard.GetNumberOfKeys(), 2u);
    EXPECT_EQ(keyboard.GetKey(0), String("a"));
    EXPECT_EQ(keyboard.GetKey(1), String("\xc3\xa4"));
    EXPECT_TRUE(keyboard.GetKey(2).GetLength() == 0);
    keyboard.Update();
    EXPECT_EQ(keyboard.GetNumberOfKeys(), 0u);
    EXPECT_TRUE(keyboard.GetKey(0xFFFFFFFFu).GetLength() == 0);
}

TEST(VirtualMouseTest, MappingAndScalesBecomeCurrentAtUpdate)
{
    VirtualMouse mouse;
    EXPECT_EQ(mouse.GetId(), 0);
    EXPECT_EQ(mouse.GetName(), kPointerName);
    EXPECT_EQ(mouse.GetButtonMapping(2), 1);
    EXPECT_EQ(mouse.GetButtonMapping(3), 0);
    EXPECT_EQ(mouse.GetButtonMapping(4), 2);
    EXPECT_EQ(mouse.GetButtonMapping(0), 5);
    EXPECT_EQ(mouse.GetButtonMapping(11), 5);

    EXPECT_FALSE(mouse.SetButtonMapping(5, 0));
    EXPECT_FALSE(mouse.SetButtonMapping(0, 11));
    EXPECT_FALSE(mouse.SetScaleX(0.0f));
    EXPECT_FALSE(mouse.SetScaleY(-1.0f));
    EXPECT_TRUE(mouse.SetButtonMapping(4, 10));
    EXPECT_TRUE(mouse.SetScaleX(2.0f));
    EXPECT_EQ(mouse.GetButtonMapping(10), 5);
    EXPECT_FLOAT_EQ(mouse.GetScaleX(), 1.0f);
    mouse.Update();
    EXPECT_EQ(mouse.GetButtonMapping(10), 4);
    EXPECT_FLOAT_EQ(mouse.GetScaleX(), 2.0f);
    EXPECT_FALSE(mouse.HasChanged());
}
} // namespace
} // namespace Vesk::Input
