#include "engine/logic/device_handler.h"

#include "engine/base/enum.h"
#include "engine/core/i_screenshot_control.h"
#include "engine/input/i_device_handler.h"
#include "engine/input/i_key_devices.h"
#include "engine/input/i_pointer_devices.h"
#include "engine/input/i_sensor_devices.h"

#include <utility>

namespace Vesk::Logic
{
namespace
{
constexpr UInt8 kBackspace = 8;
constexpr UInt8 kEnter = 13;
constexpr UInt8 kFirstPrintable = 32;
// What a location device answers for its extra values when there is none.
constexpr Double kNoExtraValue = -1.0;

// The device's answer, or the neutral value without a device.
template <class Device, class Result, class... Arguments, class... Values>
Result Ask(const Device* device, Result (Device::*query)(Arguments...) const, Result neutral, Values&&... values)
{
    return device == nullptr ? neutral : (device->*query)(std::forward<Values>(values)...);
}
} // namespace

Bool DeviceHandler::Init()
{
    if (mInput == nullptr)
    {
        return false;
    }
    mAccelerometer = mInput->GetAccelerometer(0);
    mGyroscope = mInput->GetGyroscope(0);
    mHeading = mInput->GetHeading(0);
    mKeyboard = mInput->GetKeyboard(0);
    mLocation = mInput->GetLocation(0);
    mMotion = mInput->GetMotion(0);
    mMouse = mInput->GetMouse(0);
    mMouseButtons = dynamic_cast<const Input::IMouseButtons*>(mMouse);
    mOrientation = mInput->GetOrientation(0);
    mRawButton = mInput->GetRawButton(0);
    mRawKeyboard = mInput->GetRawKeyboard(0);
    mRawMouse = mInput->GetRawMouse(0);
    if (mOutput == nullptr)
    {
        return false;
    }
    mScreenshotControl = mScreenshotControls == nullptr ? nullptr : mScreenshotControls->GetScreenshotControl(0);
    return true;
}

Bool DeviceHandler::RequestScreenshot()
{
    return mScreenshotControl != nullptr && mScreenshotControl->RequestScreenshot();
}

Bool DeviceHandler::RequestScreenshotRelease()
{
    return mScreenshotControl != nullptr && mScreenshotControl->RequestRelease();
}

Bool DeviceHandler::IsScreenshotRequestPending() const
{
    return Ask(mScreenshotControl, &IScreenshotControl::IsRequestPending, false);
}

Bool DeviceHandler::IsScreenshotAvailable() const
{
    return Ask(mScreenshotControl, &IScreenshotControl::IsScreenshotAvailable, false);
}

const Resource::IImage* DeviceHandler::GetScreenshot() const
{
    return Ask(mScreenshotControl, &IScreenshotControl::GetScreenshot, static_cast<const Resource::IImage*>(nullptr));
}

Float DeviceHandler::GetAccelerationX() const
{
    return Ask(mAccelerometer, &Input::IAccelerometerDevice::GetAccelerationX, 0.0f);
}

Float DeviceHandler::GetAccelerationY() const
{
    return Ask(mAccelerometer, &Input::IAccelerometerDevice::GetAccelerationY, 0.0f);
}

Float DeviceHandler::GetAccelerationZ() const
{
    return Ask(mAccelerometer, &Input::IAccelerometerDevice::GetAccelerationZ, 0.0f);
}

Math::Vector<Double> DeviceHandler::GetAccelerationVector() const
{
    Math::Vector<Double> vector(0.0, 0.0, 0.0, 0.0);
    if (mAccelerometer != nullptr)
    {
        mAccelerometer->GetAccelerationVector(vector);
    }
    return vector;
}

Float DeviceHandler::GetRotationRateX() const
{
    return Ask(mGyroscope, &Input::IGyroscopeDevice::GetRotationRateX, 0.0f);
}

Float DeviceHandler::GetRotationRateY() const
{
    return Ask(mGyroscope, &Input::IGyroscopeDevice::GetRotationRateY, 0.0f);
}

Float DeviceHandler::GetRotationRateZ() const
{
    return Ask(mGyroscope, &Input::IGyroscopeDevice::GetRotationRateZ, 0.0f);
}

Math::Vector<Double> DeviceHandler::GetRotationRateVector() const
{
    Math::Vector<Double> vector(0.0, 0.0, 0.0, 0.0);
    if (mGyroscope != nullptr)
    {
        mGyroscope->GetRotationRateVector(vector);
    }
    return vector;
}

Double DeviceHandler::GetHeadingX() const
{
    return Ask(mHeading, &Input::IHeadingDevice::GetHeadingX, 0.0);
}

Double DeviceHandler::GetHeadingY() const
{
    return Ask(mHeading, &Input::IHeadingDevice::GetHeadingY, 0.0);
}

Double DeviceHandler::GetHeadingZ() const
{
    return Ask(mHeading, &Input::IHeadingDevice::GetHeadingZ, 0.0);
}

Math::Vector<Double> DeviceHandler::GetHeadingVector() const
{
    Math::Vector<Double> vector(0.0, 0.0, 0.0, 0.0);
    if (mHeading != nullptr)
    {
        mHeading->GetHeadingVector(vector);
    }
    return vector;
}

Double DeviceHandler::GetHeadingAngle() const
{
    return Ask(mHeading, &Input::IHeadingDevice::GetHeadingAngle, 0.0);
}

Double DeviceHandler::GetSecondHeadingAngle() const
{
    return Ask(mHeading, &Input::IHeadingDevice::GetSecondHeadingAngle, 0.0);
}

Double DeviceHandler::GetLatitude() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetLatitude, 0.0);
}

Double DeviceHandler::GetLongitude() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetLongitude, 0.0);
}

Double DeviceHandler::GetAltitude() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetAltitude, 0.0);
}

Input::GeoLocation DeviceHandler::GetGeoLocation() const
{
    Input::GeoLocation location;
    // The platform marks a location it could not fix with negative second and third extra values.
    if (mLocation != nullptr && mLocation->GetExtraValue2() >= 0.0 && mLocation->GetExtraValue3() >= 0.0)
    {
        mLocation->GetGeoLocation(location);
    }
    return location;
}

Double DeviceHandler::GetLocationExtraValue1() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetExtraValue1, kNoExtraValue);
}

Double DeviceHandler::GetLocationExtraValue2() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetExtraValue2, kNoExtraValue);
}

Double DeviceHandler::GetLocationExtraValue3() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetExtraValue3, kNoExtraValue);
}

SInt32 DeviceHandler::GetLocationExtraNumber() const
{
    return Ask(mLocation, &Input::ILocationDevice::GetExtraNumber, 0);
}

Input::IGameControllerDevice* DeviceHandler::GameController(UInt32 index) const
{
    return mInput == nullptr ? nullptr : mInput->GetGameController(index);
}

UInt32 DeviceHandler::GetNumberOfGameControllers() const
{
    return mInput == nullptr ? 0 : mInput->GetNumberOfGameControllers();
}

Bool DeviceHandler::IsGameControllerConnected(UInt32 index) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::IsConnected, false);
}

SInt32 DeviceHandler::GetGameControllerPlayerIndex(UInt32 index) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetPlayerIndex, -1);
}

Bool DeviceHandler::GetGameControllerInfo(UInt32 index, GameControllerInfo& info) const
{
    const Input::IGameControllerDevice* controller = GameController(index);
    if (controller == nullptr)
    {
        return false;
    }
    info = controller->GetInfo();
    return true;
}

Bool DeviceHandler::IsGameControllerButtonAvailable(UInt32 index, UInt32 button) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::IsButtonAvailable, false, button);
}

Bool DeviceHandler::IsGameControllerButtonDown(UInt32 index, UInt32 button) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::IsButtonDown, false, button);
}

Bool DeviceHandler::WasGameControllerButtonPressed(UInt32 index, UInt32 button) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::WasButtonPressed, false, button);
}

Bool DeviceHandler::WasGameControllerButtonReleased(UInt32 index, UInt32 button) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::WasButtonReleased, false, button);
}

Bool DeviceHandler::IsGameControllerControlAvailable(UInt32 index, UInt32 control) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::IsControlAvailable, false, control);
}

Bool DeviceHandler::GetGameControllerShoulderValue(UInt32 index, Float& value, UInt32 control) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetShoulderValue, false, value, control);
}

Bool DeviceHandler::GetGameControllerStickValues(UInt32 index, Float& x, Float& y, UInt32 control) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetStickValues, false, x, y, control);
}

Bool DeviceHandler::GetGameControllerAcceleration(UInt32 index, Math::Vector<Double>& acceleration) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetAcceleration, false, acceleration);
}

Bool DeviceHandler::GetGameControllerAcceleration2(UInt32 index, Math::Vector<Double>& acceleration) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetAcceleration2, false, acceleration);
}

Bool DeviceHandler::SetGameControllerTouchOrientation(UInt32 index, Bool value)
{
    Input::IGameControllerDevice* controller = GameController(index);
    return controller != nullptr && controller->SetTouchOrientation(value);
}

Bool DeviceHandler::GetGameControllerTouchOrientation(UInt32 index, Bool& value) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetTouchOrientation, false, value);
}

Bool DeviceHandler::SetGameControllerTouchAbsRel(UInt32 index, Bool value)
{
    Input::IGameControllerDevice* controller = GameController(index);
    return controller != nullptr && controller->SetTouchAbsRel(value);
}

Bool DeviceHandler::GetGameControllerTouchAbsRel(UInt32 index, Bool& value) const
{
    return Ask(GameController(index), &Input::IGameControllerDevice::GetTouchAbsRel, false, value);
}

Bool DeviceHandler::SetGameControllerVibration(UInt32 index, Float value, UInt32 control)
{
    Input::IGameControllerDevice* controller = GameController(index);
    return controller != nullptr && controller->SetVibration(value, control);
}

SharedPointer<IGameControllerMapping> DeviceHandler::GetGameControllerMapping(UInt32 index) const
{
    const Input::IGameControllerDevice* controller = GameController(index);
    return controller == nullptr ? SharedPointer<IGameControllerMapping>() : controller->GetMapping();
}

UInt32 DeviceHandler::GetNumberOfTypedCharacters() const
{
    return Ask(mKeyboard, &Input::IKeyboardDevice::GetNumberOfKeys, 0u);
}

String DeviceHandler::GetTypedCharacter(UInt32 index) const
{
    return mKeyboard == nullptr ? String() : mKeyboard->GetKey(index);
}

Array<String> DeviceHandler::GetTypedCharacters() const
{
    return mKeyboard == nullptr ? Array<String>() : mKeyboard->GetKeys();
}

Bool DeviceHandler::IsMotionActive() const
{
    return Ask(mMotion, &Input::IMotionDevice::IsActive, false);
}

Bool DeviceHandler::HasMotionEnded() const
{
    return Ask(mMotion, &Input::IMotionDevice::HasEnded, false);
}

Bool DeviceHandler::HasMousePositionChanged() const
{
    return Ask(mMouse, &Input::IMouseDevice::HasPositionChanged, false);
}

Bool DeviceHandler::GetMousePosition(Float& x, Float& y) const
{
    if (mMouse == nullptr)
    {
        return false;
    }
    x = mMouse->GetPositionX();
    y = mMouse->GetPositionY();
    return true;
}

Bool DeviceHandler::IsMousePositionInside() const
{
    return IsMousePositionInsideX() && IsMousePositionInsideY();
}

Bool DeviceHandler::IsMousePositionInsideX() const
{
    return Ask(mMouse, &Input::IMouseDevice::IsPositionInsideX, false);
}

Bool DeviceHandler::IsMousePositionInsideY() const
{
    return Ask(mMouse, &Input::IMouseDevice::IsPositionInsideY, false);
}

Bool DeviceHandler::IsMouseButtonDown(UInt32 button) const
{
    return Ask(mMouseButtons, &Input::IMouseButtons::IsButtonDown, false, button);
}

Bool DeviceHandler::WasMouseButtonPressed(UInt32 button) const
{
    return Ask(mMouseButtons, &Input::IMouseButtons::WasButtonPressed, false, button);
}

Bool DeviceHandler::WasMouseButtonReleased(UInt32 button) const
{
    return Ask(mMouseButtons, &Input::IMouseButtons::WasButtonReleased, false, button);
}

SInt32 DeviceHandler::GetOrientationValue() const
{
    return Ask(mOrientation, &Input::IOrientationDevice::GetOrientationValue, 0);
}

Bool DeviceHandler::IsRawButtonDown(UInt32 index) const
{
    return Ask(mRawButton, &Input::IRawButtonDevice::IsButtonDown, false, index);
}

Bool DeviceHandler::WasRawButtonPressed(UInt32 index) const
{
    return Ask(mRawButton, &Input::IRawButtonDevice::WasButtonPressed, false, index);
}

Bool DeviceHandler::WasRawButtonReleased(UInt32 index) const
{
    return Ask(mRawButton, &Input::IRawButtonDevice::WasButtonReleased, false, index);
}

Bool DeviceHandler::IsRawKeyDown(UInt32 code) const
{
    return Ask(mRawKeyboard, &Input::IRawKeyboardDevice::IsKeyDown, false, code);
}

Bool DeviceHandler::WasRawKeyPressed(UInt32 code) const
{
    return Ask(mRawKeyboard, &Input::IRawKeyboardDevice::WasKeyPressed, false, code);
}

Bool DeviceHandler::WasRawKeyReleased(UInt32 code) const
{
    return Ask(mRawKeyboard, &Input::IRawKeyboardDevice::WasKeyReleased, false, code);
}

Bool DeviceHandler::GetRawMouseDelta(Float& x, Float& y) const
{
    if (mRawMouse == nullptr)
    {
        return false;
    }
    x = static_cast<Float>(mRawMouse->GetDeltaX());
    y = static_cast<Float>(mRawMouse->GetDeltaY());
    return true;
}

Bool DeviceHandler::GetRawMouseWheelDelta(Float& x, Float& y) const
{
    if (mRawMouse == nullptr)
    {
        return false;
    }
    x = static_cast<Float>(mRawMouse->GetWheelDeltaX());
    y = static_cast<Float>(mRawMouse->GetWheelDeltaY());
    return true;
}

Input::ITouchScreenDevice* DeviceHandler::TouchScreen(UInt32 index) const
{
    return mInput == nullptr ? nullptr : mInput->GetTouchScreen(index);
}

UInt32 DeviceHandler::GetNumberOfTouchScreens() const
{
    return mInput == nullptr ? 0 : mInput->GetNumberOfTouchScreens();
}

Bool DeviceHandler::IsTouchDown(UInt32 index) const
{
    return Ask(TouchScreen(index), &Input::ITouchScreenDevice::IsTouchDown, false);
}

Bool DeviceHandler::IsTouchCancelled(UInt32 index) const
{
    return Ask(TouchScreen(index), &Input::ITouchScreenDevice::IsTouchCancelled, false);
}

Bool DeviceHandler::WasTouchPressed(UInt32 index) const
{
    return Ask(TouchScreen(index), &Input::ITouchScreenDevice::WasTouchPressed, false);
}

Bool DeviceHandler::WasTouchReleased(UInt32 index) const
{
    return Ask(TouchScreen(index), &Input::ITouchScreenDevice::WasTouchReleased, false);
}

Bool DeviceHandler::HasTouchPositionChanged(UInt32 index) const
{
    return Ask(TouchScreen(index), &Input::ITouchScreenDevice::HasPositionChanged, false);
}

Bool DeviceHandler::GetTouchPosition(UInt32 index, Float& x, Float& y) const
{
    const Input::ITouchScreenDevice* screen = TouchScreen(index);
    if (screen == nullptr)
    {
        return false;
    }
    x = screen->GetPositionX();
    y = screen->GetPositionY();
    return true;
}

IVirtualMouse* DeviceHandler::GetVirtualMouse() const
{
    return mInput == nullptr ? nullptr : mInput->GetVirtualMouse();
}

UInt32 DeviceHandler::GetTypedKeyCode(UInt32 index) const
{
    const String character = GetTypedCharacter(index);
    if (character.GetLength() != 1)
    {
        return 0;
    }
    const UInt32 value = static_cast<UInt8>(character.Begin()[0]);
    Bool found = false;
    IEnums::GetEnum<IEnums::KeyCode>().GetRawName(value, &found);
    return found ? value : 0;
}

Bool DeviceHandler::EditText(String& text, UInt32 maximumLength, Bool closeOnEnter, const ITextFilter* filter,
                             const String& replacement)
{
    Bool changed = false;
    const Array<String> typed = GetTypedCharacters();
    for (const String& entry : typed)
    {
        const UInt8 c = entry.GetLength() > 0 ? static_cast<UInt8>(entry.Begin()[0]) : 0;
        if (c >= kFirstPrintable)
        {
            if (maximumLength != 0 && static_cast<UInt32>(text.GetLengthUTF8()) >= maximumLength)
            {
                continue;
            }
            if (filter == nullptr || filter->Accepts(entry))
            {
                text.Append(entry);
                changed = true;
            }
            // A refused character stands as the replacement, when there is one.
            else if (replacement.GetLength() > 0)
            {
                text.Append(replacement);
                changed = true;
            }
        }
        else if (c == kEnter)
        {
            if (closeOnEnter)
            {
                HideOutputControl1();
            }
            return true;
        }
        else if (c == kBackspace)
        {
            changed = text.RemoveLastCharUTF8() || changed;
        }
    }
    return changed;
}
} // namespace Vesk::Logic
