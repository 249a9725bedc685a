// Vesk::Logic::DeviceHandler: the logic device handler over the engine's input and output device handlers. Init
// keeps the first device of every input kind (devices added later are seen only by the game controllers and touch
// screens, which are looked up by index at every call); each operation forwards to its device or answers its
// neutral value. The screenshot family forwards to the first control of the engine's screenshot control list, given
// at construction. The other output controls' own operations are not known to this system (the host adds no output
// devices), so those families report themselves unavailable. The key codes of typed characters and the text edit
// work on the facade's own keyboard operations, so they serve any derived source of typed characters.
#pragma once

#include "engine/logic/i_device_handler.h"

namespace Vesk::Input
{
class IAccelerometerDevice;
class IGyroscopeDevice;
class IHeadingDevice;
class IKeyboardDevice;
class ILocationDevice;
class IMotionDevice;
class IMouseButtons;
class IMouseDevice;
class IOrientationDevice;
class IRawButtonDevice;
class IRawKeyboardDevice;
class IRawMouseDevice;
class IGameControllerDevice;
class ITouchScreenDevice;
} // namespace Vesk::Input

namespace Vesk
{
class IScreenshotControl;
class IScreenshotControlList;
} // namespace Vesk

namespace Vesk::Logic
{
class DeviceHandler : public IDeviceHandler
{
public:
    // The screenshot control list may be null: the engine then has no screenshot control.
    DeviceHandler(Input::IDeviceHandler* input, Output::IDeviceHandler* output,
                  const IScreenshotControlList* screenshotControls = nullptr)
        : mInput(input), mOutput(output), mScreenshotControls(screenshotControls)
    {
    }
    DeviceHandler(const DeviceHandler&) = delete;
    DeviceHandler& operator=(const DeviceHandler&) = delete;

    Bool Init() override;
    Bool DeInit() override { return true; }
    void Update() override {}

    Bool IsAccelerometerAvailable() const override { return mAccelerometer != nullptr; }
    Float GetAccelerationX() const override;
    Float GetAccelerationY() const override;
    Float GetAccelerationZ() const override;
    Math::Vector<Double> GetAccelerationVector() const override;

    Bool IsGyroscopeAvailable() const override { return mGyroscope != nullptr; }
    Float GetRotationRateX() const override;
    Float GetRotationRateY() const override;
    Float GetRotationRateZ() const override;
    Math::Vector<Double> GetRotationRateVector() const override;

    Bool IsHeadingAvailable() const override { return mHeading != nullptr; }
    Double GetHeadingX() const override;
    Double GetHeadingY() const override;
    Double GetHeadingZ() const override;
    Math::Vector<Double> GetHeadingVector() const override;
    Double GetHeadingAngle() const override;
    Double GetSecondHeadingAngle() const override;

    Bool IsLocationAvailable() const override { return mLocation != nullptr; }
    Double GetLatitude() const override;
    Double GetLongitude() const override;
    Double GetAltitude() const override;
    Input::GeoLocation GetGeoLocation() const override;
    Double GetLocationExtraValue1() const override;
    Double GetLocationExtraValue2() const override;
    Double GetLocationExtraValue3() const override;
    SInt32 GetLocationExtraNumber() const override;

    UInt32 GetNumberOfGameControllers() const override;
    Bool IsGameControllerConnected(UInt32 index) const override;
    SInt32 GetGameControllerPlayerIndex(UInt32 index) const override;
    Bool GetGameControllerInfo(UInt32 index, GameControllerInfo& info) const override;
    Bool IsGameControllerButtonAvailable(UInt32 index, UInt32 button) const override;
    Bool IsGameControllerButtonDown(UInt32 index, UInt32 button) const override;
    Bool WasGameControllerButtonPressed(UInt32 index, UInt32 button) const override;
    Bool WasGameControllerButtonReleased(UInt32 index, UInt32 button) const override;
    Bool IsGameControllerControlAvailable(UInt32 index, UInt32 control) const override;
    Bool GetGameControllerShoulderValue(UInt32 index, Float& value, UInt32 control) const override;
    Bool GetGameControllerStickValues(UInt32 index, Float& x, Float& y, UInt32 control) const override;
    Bool GetGameControllerAcceleration(UInt32 index, Math::Vector<Double>& acceleration) const override;
    Bool GetGameControllerAcceleration2(UInt32 index, Math::Vector<Double>& acceleration) const override;
    Bool SetGameControllerTouchOrientation(UInt32 index, Bool value) override;
    Bool GetGameControllerTouchOrientation(UInt32 index, Bool& value) const override;
    Bool SetGameControllerTouchAbsRel(UInt32 index, Bool value) override;
    Bool GetGameControllerTouchAbsRel(UInt32 index, Bool& value) const override;
    Bool SetGameControllerVibration(UInt32 index, Float value, UInt32 control) override;
    SharedPointer<IGameControllerMapping> GetGameControllerMapping(UInt32 index) const override;

    Bool IsKeyboardAvailable() const override { return mKeyboard != nullptr; }
    UInt32 GetNumberOfTypedCharacters() const override;
    String GetTypedCharacter(UInt32 index) const override;
    Array<String> GetTypedCharacters() const override;
    UInt32 GetTypedKeyCode(UInt32 index) const override;
    Bool EditText(String& text, UInt32 maximumLength, Bool closeOnEnter, const ITextFilter* filter,
                  const String& replacement) override;

    Bool IsMotionAvailable() const override { return mMotion != nullptr; }
    Bool IsMotionActive() const override;
    Bool HasMotionEnded() const override;

    Bool IsMouseAvailable() const override { return mMouse != nullptr; }
    Bool HasMousePositionChanged() const override;
    Bool GetMousePosition(Float& x, Float& y) const override;
    Bool IsMousePositionInside() const override;
    Bool IsMousePositionInsideX() const override;
    Bool IsMousePositionInsideY() const override;
    Bool IsMouseButtonDown(UInt32 button) const override;
    Bool WasMouseButtonPressed(UInt32 button) const override;
    Bool WasMouseButtonReleased(UInt32 button) const override;

    Bool IsOrientationAvailable() const override { return mOrientation != nullptr; }
    SInt32 GetOrientationValue() const override;

    Bool IsRawButtonAvailable() const override { return mRawButton != nullptr; }
    Bool IsRawButtonDown(UInt32 index) const override;
    Bool WasRawButtonPressed(UInt32 index) const override;
    Bool WasRawButtonReleased(UInt32 index) const override;

    Bool IsRawKeyboardAvailable() const override { return mRawKeyboard != nullptr; }
    Bool IsRawKeyDown(UInt32 code) const override;
    Bool WasRawKeyPressed(UInt32 code) const override;
    Bool WasRawKeyReleased(UInt32 code) const override;

    Bool IsRawMouseAvailable() const override { return mRawMouse != nullptr; }
    Bool GetRawMouseDelta(Float& x, Float& y) const override;
    Bool GetRawMouseWheelDelta(Float& x, Float& y) const override;

    UInt32 GetNumberOfTouchScreens() const override;
    Bool IsTouchDown(UInt32 index) const override;
    Bool IsTouchCancelled(UInt32 index) const override;
    Bool WasTouchPressed(UInt32 index) const override;
    Bool WasTouchReleased(UInt32 index) const override;
    Bool HasTouchPositionChanged(UInt32 index) const override;
    Bool GetTouchPosition(UInt32 index, Float& x, Float& y) const override;

    Bool IsOutputControl1Available() const override { return false; }
    void HideOutputControl1() override {}

    Bool IsScreenshotControlAvailable() const override { return mScreenshotControl != nullptr; }
    Bool RequestScreenshot() override;
    Bool RequestScreenshotRelease() override;
    Bool IsScreenshotRequestPending() const override;
    Bool IsScreenshotAvailable() const override;
    const Resource::IImage* GetScreenshot() const override;

    IVirtualMouse* GetVirtualMouse() const override;
    Input::IDeviceHandler* GetInputDeviceHandler() const override { return mInput; }
    Output::IDeviceHandler* GetOutputDeviceHandler() const override { return mOutput; }

private:
    Input::IGameControllerDevice* GameController(UInt32 index) const;
    Input::ITouchScreenDevice* TouchScreen(UInt32 index) const;

    Input::IDeviceHandler* mInput;
    Output::IDeviceHandler* mOutput;
    Input::IAccelerometerDevice* mAccelerometer = nullptr;
    Input::IGyroscopeDevice* mGyroscope = nullptr;
    Input::IHeadingDevice* mHeading = nullptr;
    Input::IKeyboardDevice* mKeyboard = nullptr;
    Input::ILocationDevice* mLocation = nullptr;
    Input::IMotionDevice* mMotion = nullptr;
    Input::IMouseDevice* mMouse = nullptr;
    // The mouse's button queries; null when the mouse does not answer them.
    const Input::IMouseButtons* mMouseButtons = nullptr;
    Input::IOrientationDevice* mOrientation = nullptr;
    Input::IRawButtonDevice* mRawButton = nullptr;
    Input::IRawKeyboardDevice* mRawKeyboard = nullptr;
    Input::IRawMouseDevice* mRawMouse = nullptr;
    const IScreenshotControlList* mScreenshotControls;
    IScreenshotControl* mScreenshotControl = nullptr;
};
} // namespace Vesk::Logic
