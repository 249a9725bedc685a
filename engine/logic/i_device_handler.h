// Vesk::Logic::IDeviceHandler: the one object through which logic code reads the input devices and drives the
// output controls (device_handler.h). Every operation answers a neutral value (false, 0, an empty string or list, a
// zero vector) when its device or control does not exist; the exceptions say so. The devices of each kind are the
// first of their kind when Init ran; game controllers and touch screens are looked up by index at every call.
#pragma once

#include "engine/base/array.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"
#include "engine/input/geo_location.h"
#include "engine/input/i_game_controller.h"

namespace Vesk
{
class IVirtualMouse;
}

namespace Vesk::Input
{
class IDeviceHandler;
}

namespace Vesk::Resource
{
class IImage;
}

namespace Vesk::Output
{
class IDeviceHandler;
}

namespace Vesk::Logic
{
// Decides which typed characters a text edit takes (IDeviceHandler::EditText).
class ITextFilter
{
public:
    virtual Bool Accepts(const String& character) const = 0;
    virtual ~ITextFilter() = default;
};

class IDeviceHandler
{
public:
    // Looks up the first device of every kind; false without the input or the output handler.
    virtual Bool Init() = 0;
    // Always true.
    virtual Bool DeInit() = 0;
    virtual void Update() = 0;

    virtual Bool IsAccelerometerAvailable() const = 0;
    virtual Float GetAccelerationX() const = 0;
    virtual Float GetAccelerationY() const = 0;
    virtual Float GetAccelerationZ() const = 0;
    virtual Math::Vector<Double> GetAccelerationVector() const = 0;

    virtual Bool IsGyroscopeAvailable() const = 0;
    virtual Float GetRotationRateX() const = 0;
    virtual Float GetRotationRateY() const = 0;
    virtual Float GetRotationRateZ() const = 0;
    virtual Math::Vector<Double> GetRotationRateVector() const = 0;

    virtual Bool IsHeadingAvailable() const = 0;
    virtual Double GetHeadingX() const = 0;
    virtual Double GetHeadingY() const = 0;
    virtual Double GetHeadingZ() const = 0;
    virtual Math::Vector<Double> GetHeadingVector() const = 0;
    virtual Double GetHeadingAngle() const = 0;
    virtual Double GetSecondHeadingAngle() const = 0;

    virtual Bool IsLocationAvailable() const = 0;
    virtual Double GetLatitude() const = 0;
    virtual Double GetLongitude() const = 0;
    virtual Double GetAltitude() const = 0;
    // The device's location while its second and third extra values are both at least 0; otherwise (and without a
    // device) the default location.
    virtual Input::GeoLocation GetGeoLocation() const = 0;
    // -1 without a device.
    virtual Double GetLocationExtraValue1() const = 0;
    virtual Double GetLocationExtraValue2() const = 0;
    virtual Double GetLocationExtraValue3() const = 0;
    virtual SInt32 GetLocationExtraNumber() const = 0;

    // The game controller of the input handler at the index; its player index is -1 without one.
    virtual UInt32 GetNumberOfGameControllers() const = 0;
    virtual Bool IsGameControllerConnected(UInt32 index) const = 0;
    virtual SInt32 GetGameControllerPlayerIndex(UInt32 index) const = 0;
    // Copies the controller's information; false, the record untouched, without a controller.
    virtual Bool GetGameControllerInfo(UInt32 index, GameControllerInfo& info) const = 0;
    virtual Bool IsGameControllerButtonAvailable(UInt32 index, UInt32 button) const = 0;
    virtual Bool IsGameControllerButtonDown(UInt32 index, UInt32 button) const = 0;
    virtual Bool WasGameControllerButtonPressed(UInt32 index, UInt32 button) const = 0;
    virtual Bool WasGameControllerButtonReleased(UInt32 index, UInt32 button) const = 0;
    virtual Bool IsGameControllerControlAvailable(UInt32 index, UInt32 control) const = 0;
    virtual Bool GetGameControllerShoulderValue(UInt32 index, Float& value, UInt32 control) const = 0;
    virtual Bool GetGameControllerStickValues(UInt32 index, Float& x, Float& y, UInt32 control) const = 0;
    virtual Bool GetGameControllerAcceleration(UInt32 index, Math::Vector<Double>& acceleration) const = 0;
    virtual Bool GetGameControllerAcceleration2(UInt32 index, Math::Vector<Double>& acceleration) const = 0;
    virtual Bool SetGameControllerTouchOrientation(UInt32 index, Bool value) = 0;
    virtual Bool GetGameControllerTouchOrientation(UInt32 index, Bool& value) const = 0;
    virtual Bool SetGameControllerTouchAbsRel(UInt32 index, Bool value) = 0;
    virtual Bool GetGameControllerTouchAbsRel(UInt32 index, Bool& value) const = 0;
    virtual Bool SetGameControllerVibration(UInt32 index, Float value, UInt32 control) = 0;
    virtual SharedPointer<IGameControllerMapping> GetGameControllerMapping(UInt32 index) const = 0;

    virtual Bool IsKeyboardAvailable() const = 0;
    // The characters typed in the last input step, each a string of one UTF-8 character.
    virtual UInt32 GetNumberOfTypedCharacters() const = 0;
    // Empty outside the list.
    virtual String GetTypedCharacter(UInt32 index) const = 0;
    virtual Array<String> GetTypedCharacters() const = 0;
    // The key code of a one-byte character that is a value of IEnums::KeyCode (Backspace, Enter...); else 0.
    virtual UInt32 GetTypedKeyCode(UInt32 index) const = 0;
    // Edits the text with the characters typed in the last input step: printable characters are appended while
    // the text holds fewer than maximumLength UTF-8 characters (0: no limit) and the filter, when given, accepts
    // them (a refused one is replaced by the replacement, when that is not empty); Backspace removes the last
    // UTF-8 character; Enter ends the edit, hiding the first output control of list 1 when closeOnEnter is set.
    // True when the text changed or Enter was typed.
    virtual Bool EditText(String& text, UInt32 maximumLength, Bool closeOnEnter, const ITextFilter* filter,
                          const String& replacement) = 0;

    virtual Bool IsMotionAvailable() const = 0;
    virtual Bool IsMotionActive() const = 0;
    virtual Bool HasMotionEnded() const = 0;

    virtual Bool IsMouseAvailable() const = 0;
    virtual Bool HasMousePositionChanged() const = 0;
    // False, the values untouched, without a mouse.
    virtual Bool GetMousePosition(Float& x, Float& y) const = 0;
    // Inside on both axes.
    virtual Bool IsMousePositionInside() const = 0;
    virtual Bool IsMousePositionInsideX() const = 0;
    virtual Bool IsMousePositionInsideY() const = 0;
    virtual Bool IsMouseButtonDown(UInt32 button) const = 0;
    virtual Bool WasMouseButtonPressed(UInt32 button) const = 0;
    virtual Bool WasMouseButtonReleased(UInt32 button) const = 0;

    virtual Bool IsOrientationAvailable() const = 0;
    virtual SInt32 GetOrientationValue() const = 0;

    virtual Bool IsRawButtonAvailable() const = 0;
    virtual Bool IsRawButtonDown(UInt32 index) const = 0;
    virtual Bool WasRawButtonPressed(UInt32 index) const = 0;
    virtual Bool WasRawButtonReleased(UInt32 index) const = 0;

    virtual Bool IsRawKeyboardAvailable() const = 0;
    virtual Bool IsRawKeyDown(UInt32 code) const = 0;
    virtual Bool WasRawKeyPressed(UInt32 code) const = 0;
    virtual Bool WasRawKeyReleased(UInt32 code) const = 0;

    virtual Bool IsRawMouseAvailable() const = 0;
    // False, the values untouched, without a raw mouse.
    virtual Bool GetRawMouseDelta(Float& x, Float& y) const = 0;
    virtual Bool GetRawMouseWheelDelta(Float& x, Float& y) const = 0;

    // The touch screen of the input handler at the index.
    virtual UInt32 GetNumberOfTouchScreens() const = 0;
    virtual Bool IsTouchDown(UInt32 index) const = 0;
    virtual Bool IsTouchCancelled(UInt32 index) const = 0;
    virtual Bool WasTouchPressed(UInt32 index) const = 0;
    virtual Bool WasTouchReleased(UInt32 index) const = 0;
    virtual Bool HasTouchPositionChanged(UInt32 index) const = 0;
    // False, the values untouched, without that touch screen.
    virtual Bool GetTouchPosition(UInt32 index, Float& x, Float& y) const = 0;

    virtual Bool IsOutputControl1Available() const = 0;
    // The first control of output list 1 (its fourth operation): hides it.
    virtual void HideOutputControl1() = 0;

    // The first screenshot control: a request is taken at the end of the next frame.
    virtual Bool IsScreenshotControlAvailable() const = 0;
    // False while a request is pending.
    virtual Bool RequestScreenshot() = 0;
    // Asks that the captured picture be let go.
    virtual Bool RequestScreenshotRelease() = 0;
    virtual Bool IsScreenshotRequestPending() const = 0;
    virtual Bool IsScreenshotAvailable() const = 0;
    // Null while a request is pending or none is ready; the image stays the control's.
    virtual const Resource::IImage* GetScreenshot() const = 0;

    // The input handler's built-in virtual mouse; null without an input handler.
    virtual IVirtualMouse* GetVirtualMouse() const = 0;
    virtual Input::IDeviceHandler* GetInputDeviceHandler() const = 0;
    virtual Output::IDeviceHandler* GetOutputDeviceHandler() const = 0;
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk::Logic
