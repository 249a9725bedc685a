// The logic device handler's text edit and key codes over a scripted list of typed characters, the facade without
// devices, and its forwards to the devices of a real input device handler fed through their platform interfaces.
#include "engine/core/i_screenshot_control.h"
#include "engine/input/device_handler.h"
#include "engine/input/i_game_controller.h"
#include "engine/input/i_key_devices.h"
#include "engine/input/i_pointer_devices.h"
#include "engine/input/i_sensor_devices.h"
#include "engine/input/output_device_handler.h"
#include "engine/logic/device_handler.h"
#include "engine/resource/raw_image.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
// The characters of one input step, as a keyboard would hand them over; counts how often output control 1 hid.
class TypedCharacters final : public Logic::DeviceHandler
{
public:
    explicit TypedCharacters(std::vector<std::string> typed) : Logic::DeviceHandler(nullptr, nullptr)
    {
        for (const std::string& character : typed)
        {
            mTyped.Add(String(character.c_str()));
        }
    }
    UInt32 GetNumberOfTypedCharacters() const override { return static_cast<UInt32>(mTyped.GetCount()); }
    String GetTypedCharacter(UInt32 index) const override
    {
        return index < GetNumberOfTypedCharacters() ? mTyped[static_cast<SInt32>(index)] : String();
    }
    Array<String> GetTypedCharacters() const override { return mTyped; }
    void HideOutputControl1() override { ++mHidden; }

    Array<String> mTyped;
    int mHidden = 0;
};

// Accepts digits only.
class DigitsOnly final : public Logic::ITextFilter
{
public:
    Bool Accepts(const String& character) const override
    {
        return character.GetLength() == 1 && character.Begin()[0] >= '0' && character.Begin()[0] <= '9';
    }
};

// Every question and request about screenshots answers "none".
void ExpectNoScreenshots(Logic::DeviceHandler& handler)
{
    EXPECT_FALSE(handler.IsScreenshotControlAvailable());
    EXPECT_FALSE(handler.RequestScreenshot());
    EXPECT_FALSE(handler.RequestScreenshotRelease());
    EXPECT_FALSE(handler.IsScreenshotRequestPending());
    EXPECT_FALSE(handler.IsScreenshotAvailable());
    EXPECT_EQ(handler.GetScreenshot(), nullptr);
}

TEST(DeviceHandlerTest, EditTextTable)
{
    const DigitsOnly digits;
    struct Case
    {
        const char* what;
        const char* text;
        std::vector<std::string> typed;
        UInt32 maximumLength;
        Bool closeOnEnter;
        const Logic::ITextFilter* filter;
        const char* replacement;
        const char* expectedText;
        Bool expectedResult;
        int expectedHidden;
    };
    const Case cases[] = {
        {"plain characters are appended", "ab", {"c", "d"}, 0, false, nullptr, "", "abcd", true, 0},
        {"nothing typed: unchanged", "ab", {}, 0, false, nullptr, "", "ab", false, 0},
        {"a two-byte character counts once against the maximum",
         "ab",
         {"\xC3\xA4", "c", "d"},
         3,
         false,
         nullptr,
         "",
         "ab\xC3\xA4",
         true,
         0},
        {"at the maximum, characters are ignored but Backspace works",
         "abc",
         {"d", "\b", "e", "f"},
         3,
         false,
         nullptr,
         "",
         "abe",
         true,
         0},
        {"Backspace removes both bytes of the last character",
         "a\xC3\xA4",
         {"\b"},
         0,
         false,
         nullptr,
         "",
         "a",
         true,
         0},
        {"Backspace on an empty text changes nothing", "", {"\b"}, 0, false, nullptr, "", "", false, 0},
        {"Enter ends the edit: later characters are not looked at",
         "a",
         {"b", "\r", "c"},
         0,
         false,
         nullptr,
         "",
         "ab",
         true,
         0},
        {"Enter alone still answers true", "a", {"\r"}, 0, false, nullptr, "", "a", true, 0},
        {"Enter with close-on-enter hides output control 1", "a", {"\r"}, 0, true, nullptr, "", "a", true, 1},
        {"other control characters are ignored", "a", {"\t", "\x1B"}, 0, false, nullptr, "", "a", false, 0},
        {"the filter refuses: the replacement stands in",
         "1",
         {"2", "x", "3"},
         0,
         false,
         &digits,
         "*",
         "12*3",
         true,
         0},
        {"the filter refuses without a replacement: dropped", "", {"x"}, 0, false, &digits, "", "", false, 0},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            TypedCharacters handler(c.typed);
            String text(c.text);
            EXPECT_EQ(handler.EditText(text, c.maximumLength, c.closeOnEnter, c.filter, String(c.replacement)),
                      c.expectedResult);
            EXPECT_EQ(std::string(text.Begin(), static_cast<size_t>(text.GetLength())), c.expectedText);
            EXPECT_EQ(handler.mHidden, c.expectedHidden);
        });
}

TEST(DeviceHandlerTest, KeyCodesOfTypedCharacters)
{
    TypedCharacters handler({"\b", "\r", "a", "\xC3\xA4", " ", "\t", "\x1B"});
    const UInt32 expected[] = {8, 13, 0, 0, 32, 9, 27, 0};
    for (UInt32 i = 0; i < 8; ++i)
    {
        EXPECT_EQ(handler.GetTypedKeyCode(i), expected[i]) << i;
    }
}

TEST(DeviceHandlerTest, WithoutDevicesEveryFamilyIsNeutral)
{
    Logic::DeviceHandler handler(nullptr, nullptr);
    EXPECT_FALSE(handler.Init());
    EXPECT_TRUE(handler.DeInit());
    EXPECT_FALSE(handler.IsKeyboardAvailable());
    EXPECT_EQ(handler.GetNumberOfTypedCharacters(), 0u);
    EXPECT_EQ(handler.GetTypedCharacter(0).GetLength(), 0);
    EXPECT_EQ(handler.GetTypedKeyCode(0), 0u);
    String text("x");
    EXPECT_FALSE(handler.EditText(text, 0, true, nullptr, String()));
    EXPECT_FALSE(handler.IsOutputControl1Available());
    ExpectNoScreenshots(handler);
    EXPECT_EQ(handler.GetInputDeviceHandler(), nullptr);
    EXPECT_EQ(handler.GetVirtualMouse(), nullptr);
    Float x = 7.0f;
    Float y = 8.0f;
    EXPECT_FALSE(handler.IsMouseAvailable());
    EXPECT_FALSE(handler.GetMousePosition(x, y));
    EXPECT_FALSE(handler.GetRawMouseDelta(x, y));
    EXPECT_FALSE(handler.GetTouchPosition(0, x, y));
    EXPECT_EQ(x, 7.0f) << "out values untouched";
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(handler.GetGameControllerPlayerIndex(0), -1);
    EXPECT_EQ(handler.GetLocationExtraValue1(), -1.0);
    EXPECT_EQ(handler.GetGeoLocation().GetRadius(), Input::GeoLocation::kEarthRadius);
    EXPECT_EQ(handler.GetAccelerationVector().x, 0.0);
    EXPECT_EQ(handler.GetGameControllerMapping(0).Get(), nullptr);
}

// A screenshot control that behaves as the engine's: requests are recorded and carried out by the next frame, which
// takes the picture into an image the control keeps until it is released.
class FrameScreenshotControl final : public IScreenshotControl
{
public:
    const String& GetName() const override { return mName; }
    Bool ProcessFrame() override
    {
        if (mRelease)
        {
            mImage.reset();
        }
        if (mTake)
        {
            mImage = std::make_unique<Resource::RawImage>(IEnums::PixelFormat::R8_G8_B8_A8, 4, 2);
        }
        mTake = false;
        mRelease = false;
        return true;
    }
    Bool RequestScreenshot() override
    {
        if (IsRequestPending())
        {
            return false;
        }
        mTake = true;
        return true;
    }
    Bool RequestRelease() override
    {
        if (IsRequestPending())
        {
            return false;
        }
        mRelease = true;
        return true;
    }
    Bool IsRequestPending() const override { return mTake || mRelease; }
    Bool IsScreenshotAvailable() const override { return mImage != nullptr; }
    const Resource::IImage* GetScreenshot() const override { return IsRequestPending() ? nullptr : mImage.get(); }

    std::unique_ptr<Resource::RawImage> mImage;

private:
    const String mName{"Screenshot"};
    Bool mTake = false;
    Bool mRelease = false;
};

class ScreenshotControls final : public IScreenshotControlList
{
public:
    IScreenshotControl* GetScreenshotControl(UInt32 index) const override
    {
        return index < mControls.size() ? mControls[index] : nullptr;
    }
    std::vector<IScreenshotControl*> mControls;
};

// The engine's input and output device handlers with devices made through the host's platform interfaces.
class LogicDeviceForwardsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mInput.Init(nullptr)); }
    void TearDown() override { mInput.DeInit(); }

    Input::DeviceHandler mInput;
    Output::DeviceHandler mOutput{nullptr};
    const String mName{"BuiltIn"};
};

TEST_F(LogicDeviceForwardsTest, TheFirstDeviceOfEachKindAtInitAnswers)
{
    IAccelerometer* accelerometer = mInput.CreateAccelerometer(mName);
    IGyroscope* gyroscope = mInput.CreateGyroscope(mName);
    IHeading* heading = mInput.CreateHeading(mName);
    IKeyboard* keyboard = mInput.CreateKeyboard(mName);
    IMotion* motion = mInput.CreateMotion(mName);
    IMouse* mouse = mInput.CreateMouse(mName);
    IMouse* secondMouse = mInput.CreateMouse(mName);
    IOrientation* orientation = mInput.CreateOrientation(mName);
    IRawButton* buttons = mInput.CreateRawButton(mName);
    IRawKeyboard* keys = mInput.CreateRawKeyboard(mName);
    IRawMouse* rawMouse = mInput.CreateRawMouse(mName);
    Logic::DeviceHandler handler(&mInput, &mOutput);
    ASSERT_TRUE(handler.Init());
    EXPECT_FALSE(handler.IsLocationAvailable()) << "no location device";
    ILocation* lateLocation = mInput.CreateLocation(mName);
    ASSERT_NE(lateLocation, nullptr);
    EXPECT_FALSE(handler.IsLocationAvailable()) << "made after Init";

    accelerometer->SetAcceleration(1.0f, 2.0f, 3.0f);
    gyroscope->SetRotationRate(4.0f, 5.0f, 6.0f);
    heading->SetHeading(7.0, 8.0, 9.0, 90.0, 45.0);
    keyboard->AddKey(String("a"));
    keyboard->AddKey(String("\xC3\xA4"));
    motion->SetMotionEvent(IMotion::kBegan);
    mouse->SetMouseEvent(IMouse::kButtonDown, 1, 0.25f, 1.5f);
    secondMouse->SetMouseEvent(IMouse::kButtonDown, 0, -0.5f, -0.5f);
    orientation->SetOrientationValue(3);
    buttons->SetRawButtonEvent(IRawButton::kButtonDown, 4);
    keys->SetRawKeyEvent(IRawKeyboard::kKeyDown, 30);
    rawMouse->SetRawMouseEvent(IRawMouse::kMotion, 3, -2);
    rawMouse->SetRawMouseEvent(IRawMouse::kWheel, 0, 1);
    mInput.Update();

    EXPECT_TRUE(handler.IsAccelerometerAvailable());
    EXPECT_EQ(handler.GetAccelerationY(), 2.0f);
    EXPECT_EQ(handler.GetAccelerationVector().z, 3.0);
    EXPECT_EQ(handler.GetRotationRateX(), 4.0f);
    EXPECT_EQ(handler.GetRotationRateVector().y, 5.0);
    EXPECT_EQ(handler.GetHeadingZ(), 9.0);
    EXPECT_EQ(handler.GetHeadingAngle(), 90.0);
    EXPECT_EQ(handler.GetSecondHeadingAngle(), 45.0);
    EXPECT_EQ(handler.GetHeadingVector().x, 7.0);
    EXPECT_EQ(handler.GetNumberOfTypedCharacters(), 2u);
    EXPECT_EQ(handler.GetTypedCharacter(1), String("\xC3\xA4"));
    EXPECT_EQ(handler.GetTypedCharacter(2).GetLength(), 0);
    String text("x");
    EXPECT_TRUE(handler.EditText(text, 0, false, nullptr, String()));
    EXPECT_EQ(text, String("xa\xC3\xA4")) << "the text edit reads the real keyboard";
    EXPECT_TRUE(handler.IsMotionActive());
    EXPECT_FALSE(handler.HasMotionEnded());
    Float x = 0.0f;
    Float y = 0.0f;
    ASSERT_TRUE(handler.GetMousePosition(x, y));
    EXPECT_EQ(x, 0.25f) << "the first mouse";
    EXPECT_EQ(y, 1.0f) << "clamped";
    EXPECT_TRUE(handler.IsMousePositionInsideX());
    EXPECT_FALSE(handler.IsMousePositionInsideY());
    EXPECT_FALSE(handler.IsMousePositionInside());
    EXPECT_TRUE(handler.HasMousePositionChanged());
    EXPECT_TRUE(handler.IsMouseButtonDown(1));
    EXPECT_TRUE(handler.WasMouseButtonPressed(1));
    EXPECT_FALSE(handler.IsMouseButtonDown(0)) << "the second mouse's button";
    EXPECT_EQ(handler.GetOrientationValue(), 3);
    EXPECT_TRUE(handler.IsRawButtonDown(4));
    EXPECT_TRUE(handler.WasRawButtonPressed(4));
    EXPECT_FALSE(handler.WasRawButtonReleased(4));
    EXPECT_TRUE(handler.IsRawKeyDown(30));
    EXPECT_TRUE(handler.WasRawKeyPressed(30));
    ASSERT_TRUE(handler.GetRawMouseDelta(x, y));
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(y, -2.0f);
    ASSERT_TRUE(handler.GetRawMouseWheelDelta(x, y));
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(handler.GetVirtualMouse(), mInput.GetVirtualMouse());
    EXPECT_FALSE(handler.IsOutputControl1Available()) << "output controls' operations are unknown here";

    keys->SetRawKeyEvent(IRawKeyboard::kKeyUp, 30);
    mInput.Update();
    EXPECT_FALSE(handler.IsRawKeyDown(30));
    EXPECT_TRUE(handler.WasRawKeyReleased(30));
    EXPECT_EQ(handler.GetNumberOfTypedCharacters(), 0u) << "nothing typed in this step";
}

TEST_F(LogicDeviceForwardsTest, WithoutAnOutputHandlerInitFailsButKeepsTheInputDevices)
{
    IRawKeyboard* keys = mInput.CreateRawKeyboard(mName);
    Logic::DeviceHandler handler(&mInput, nullptr);
    EXPECT_FALSE(handler.Init());
    keys->SetRawKeyEvent(IRawKeyboard::kKeyDown, 12);
    mInput.Update();
    EXPECT_TRUE(handler.IsRawKeyDown(12));
}

TEST_F(LogicDeviceForwardsTest, ALocationIsHandedOnlyWhileItsAccuracyValuesAreNotNegative)
{
    ILocation* location = mInput.CreateLocation(mName);
    Logic::DeviceHandler handler(&mInput, &mOutput);
    ASSERT_TRUE(handler.Init());
    struct Case
    {
        const char* what;
        Double extra2, extra3;
        Double latitude;
    };
    const Case cases[] = {
        {"both at least 0", 0.0, 5.0, 48.5},
        {"second negative", -1.0, 5.0, 0.0},
        {"third negative", 3.0, -0.5, 0.0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 location->SetLocation(48.5, 9.25, 300.0, 1.5, c.extra2, c.extra3);
                                 location->SetExtraNumber(4);
                                 mInput.Update();
                                 EXPECT_EQ(handler.GetLatitude(), 48.5);
                                 EXPECT_EQ(handler.GetAltitude(), 300.0);
                                 EXPECT_EQ(handler.GetGeoLocation().GetLatitude(), c.latitude);
                                 EXPECT_EQ(handler.GetGeoLocation().GetRadius(), Input::GeoLocation::kEarthRadius);
                                 EXPECT_EQ(handler.GetLocationExtraValue1(), 1.5);
                                 EXPECT_EQ(handler.GetLocationExtraValue3(), c.extra3);
                                 EXPECT_EQ(handler.GetLocationExtraNumber(), 4);
                             });
}

TEST_F(LogicDeviceForwardsTest, GameControllersAndTouchScreensAreLookedUpByIndexAtEveryCall)
{
    Logic::DeviceHandler handler(&mInput, &mOutput);
    ASSERT_TRUE(handler.Init());
    IGameController* pad = mInput.CreateGameController(mName);
    ITouchScreen* first = mInput.CreateTouchScreen(mName);
    ITouchScreen* second = mInput.CreateTouchScreen(mName);
    using Button = IEnums::GameControllerButton;
    using Control = IEnums::GameControllerControl;
    const auto a = static_cast<UInt32>(Button::A);
    const auto stick = static_cast<UInt32>(Control::LEFT_STICK);
    Array<SInt32> buttonList;
    buttonList.Add(static_cast<SInt32>(Button::A));
    Array<SInt32> controlList;
    controlList.Add(static_cast<SInt32>(Control::LEFT_STICK));
    controlList.Add(static_cast<SInt32>(Control::VIBRATE_LOW));
    pad->SetAvailableButtonsAndControls(buttonList, controlList);
    pad->SetPlayerIndex(1);
    pad->SetInfo(GameControllerInfo{7, 9, String("Pad"), String("usb-1")});
    pad->SetButton(a, true);
    pad->SetAxis(1, 0.5f);
    second->SetTouchEvent(ITouchScreen::kTouchDown, 0.5f, -0.25f);
    mInput.Update();

    EXPECT_EQ(handler.GetNumberOfGameControllers(), 1u);
    EXPECT_TRUE(handler.IsGameControllerConnected(0));
    EXPECT_EQ(handler.GetGameControllerPlayerIndex(0), 1);
    EXPECT_EQ(handler.GetGameControllerPlayerIndex(1), -1) << "no second controller";
    GameControllerInfo info;
    ASSERT_TRUE(handler.GetGameControllerInfo(0, info));
    EXPECT_EQ(info.secondNumber, 9);
    EXPECT_EQ(info.firstText, String("Pad"));
    EXPECT_FALSE(handler.GetGameControllerInfo(1, info));
    EXPECT_TRUE(handler.IsGameControllerButtonAvailable(0, a));
    EXPECT_TRUE(handler.IsGameControllerButtonDown(0, a));
    EXPECT_TRUE(handler.WasGameControllerButtonPressed(0, a));
    EXPECT_TRUE(handler.IsGameControllerControlAvailable(0, stick));
    Float x = 0.0f;
    Float y = 0.0f;
    ASSERT_TRUE(handler.GetGameControllerStickValues(0, x, y, stick));
    EXPECT_EQ(x, 0.5f);
    EXPECT_TRUE(handler.SetGameControllerVibration(0, 0.75f, static_cast<UInt32>(Control::VIBRATE_LOW)));
    Float vibration = 0.0f;
    EXPECT_TRUE(pad->PollVibration(vibration, static_cast<UInt32>(Control::VIBRATE_LOW)));
    EXPECT_EQ(vibration, 0.75f) << "the platform polls what logic set";
    EXPECT_FALSE(handler.SetGameControllerVibration(1, 0.75f, static_cast<UInt32>(Control::VIBRATE_LOW)));
    EXPECT_EQ(handler.GetGameControllerMapping(0).Get(), nullptr) << "until the platform asks for one";
    const SharedPointer<IGameControllerMapping> mapping = pad->GetMapping();
    EXPECT_EQ(handler.GetGameControllerMapping(0).Get(), mapping.Get());

    EXPECT_EQ(handler.GetNumberOfTouchScreens(), 2u);
    EXPECT_FALSE(handler.IsTouchDown(0));
    EXPECT_TRUE(handler.IsTouchDown(1)) << "a touch screen made after Init";
    EXPECT_TRUE(handler.WasTouchPressed(1));
    EXPECT_TRUE(handler.HasTouchPositionChanged(1));
    ASSERT_TRUE(handler.GetTouchPosition(1, x, y));
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, -0.25f);
    EXPECT_FALSE(handler.IsTouchDown(2));
    first->SetTouchEvent(ITouchScreen::kCancel, 0.0f, 0.0f);
    mInput.Update();
    EXPECT_TRUE(handler.IsTouchCancelled(0));
}

TEST_F(LogicDeviceForwardsTest, TheFirstScreenshotControlAtInitTakesAndReleasesPictures)
{
    FrameScreenshotControl first;
    FrameScreenshotControl second;
    ScreenshotControls list;
    list.mControls = {&first, &second};
    Logic::DeviceHandler handler(&mInput, &mOutput, &list);
    EXPECT_FALSE(handler.IsScreenshotControlAvailable()) << "before Init";
    ASSERT_TRUE(handler.Init());
    ASSERT_TRUE(handler.IsScreenshotControlAvailable());
    EXPECT_FALSE(handler.IsScreenshotAvailable());
    EXPECT_EQ(handler.GetScreenshot(), nullptr) << "none taken yet";

    ASSERT_TRUE(handler.RequestScreenshot());
    EXPECT_TRUE(handler.IsScreenshotRequestPending());
    EXPECT_FALSE(second.IsRequestPending()) << "only the first control is driven";
    EXPECT_FALSE(handler.RequestScreenshot()) << "one is pending";
    EXPECT_EQ(handler.GetScreenshot(), nullptr) << "pending";
    first.ProcessFrame();
    EXPECT_FALSE(handler.IsScreenshotRequestPending());
    ASSERT_TRUE(handler.IsScreenshotAvailable());
    EXPECT_EQ(handler.GetScreenshot(), first.mImage.get());

    ASSERT_TRUE(handler.RequestScreenshot());
    EXPECT_EQ(handler.GetScreenshot(), nullptr) << "a picture is ready but the next one is pending";
    first.ProcessFrame();
    EXPECT_NE(handler.GetScreenshot(), nullptr);

    ASSERT_TRUE(handler.RequestScreenshotRelease());
    EXPECT_TRUE(handler.IsScreenshotRequestPending());
    first.ProcessFrame();
    EXPECT_FALSE(handler.IsScreenshotAvailable());
    EXPECT_EQ(handler.GetScreenshot(), nullptr) << "released";
}

TEST_F(LogicDeviceForwardsTest, WithoutAScreenshotControlAtInitTheScreenshotFamilyIsNeutral)
{
    FrameScreenshotControl late;
    ScreenshotControls empty;
    ScreenshotControls filledLater;
    struct Case
    {
        const char* what;
        ScreenshotControls* list;
    };
    const Case cases[] = {
        {"no list", nullptr},
        {"an empty list", &empty},
        {"a control added after Init", &filledLater},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Logic::DeviceHandler handler(&mInput, &mOutput, c.list);
                                 EXPECT_TRUE(handler.Init());
                                 filledLater.mControls = {&late};
                                 ExpectNoScreenshots(handler);
                                 EXPECT_FALSE(late.IsRequestPending()) << "the late control is not driven";
                                 filledLater.mControls.clear();
                             });
}

TEST_F(LogicDeviceForwardsTest, WithoutAnOutputHandlerNoScreenshotControlIsTaken)
{
    FrameScreenshotControl control;
    ScreenshotControls list;
    list.mControls = {&control};
    Logic::DeviceHandler handler(&mInput, nullptr, &list);
    EXPECT_FALSE(handler.Init());
    EXPECT_FALSE(handler.IsScreenshotControlAvailable());
}
} // namespace
} // namespace Vesk::Testing
