// The game controller device's interfaces: what logic reads and sets (Vesk::Input::IGameControllerDevice), what the
// platform reports and polls (Vesk::IGameController), and the mapping that turns raw, unlabelled axes, buttons and
// point-of-view angles into the controller's axes and buttons (Vesk::IGameControllerMapping).
//
// Axes: 1 left stick x, 2 left stick y, 3 right stick x, 4 right stick y (-1..1), 5 shoulder L1, 6 shoulder R1,
// 7 shoulder L2, 8 shoulder R2 (0..1). Buttons and controls are numbered by IEnums::GameControllerButton and
// IEnums::GameControllerControl.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/vector.h"
#include "engine/input/i_device.h"

namespace Vesk
{
class IGameControllerMapping;

// What the platform tells about a controller, handed back as it came.
struct GameControllerInfo
{
    SInt32 firstNumber = 0;
    SInt32 secondNumber = 0;
    String firstText;
    String secondText;
};
} // namespace Vesk

namespace Vesk::Input
{
class IGameControllerDevice : public IDevice
{
public:
    virtual Bool IsConnected() const = 0;
    // -1 while none is assigned.
    virtual SInt32 GetPlayerIndex() const = 0;
    virtual const GameControllerInfo& GetInfo() const = 0;
    virtual Bool IsButtonAvailable(UInt32 button) const = 0;
    virtual Bool IsButtonDown(UInt32 button) const = 0;
    virtual Bool WasButtonPressed(UInt32 button) const = 0;
    virtual Bool WasButtonReleased(UInt32 button) const = 0;
    virtual Bool IsControlAvailable(UInt32 control) const = 0;
    // The value of a shoulder control (SHOULDER_L1 ... SHOULDER_R2); false when the control is not available.
    virtual Bool GetShoulderValue(Float& value, UInt32 control) const = 0;
    // False, the vector copied all the same, unless ACCELERATION is available.
    virtual Bool GetAcceleration(Math::Vector<Double>& acceleration) const = 0;
    virtual Bool GetAcceleration2(Math::Vector<Double>& acceleration) const = 0;
    // LEFT_STICK or RIGHT_STICK; false when the control is not available.
    virtual Bool GetStickValues(Float& x, Float& y, UInt32 control) const = 0;
    // The outputs below need their control available; false otherwise.
    virtual Bool SetTouchOrientation(Bool value) = 0;
    virtual Bool GetTouchOrientation(Bool& value) const = 0;
    virtual Bool SetTouchAbsRel(Bool value) = 0;
    virtual Bool GetTouchAbsRel(Bool& value) const = 0;
    // VIBRATE_LOW or VIBRATE_HIGH; negative values are refused, values above 1 stored as 1.
    virtual Bool SetVibration(Float value, UInt32 control) = 0;
    // Empty until the platform asked for the mapping.
    virtual SharedPointer<IGameControllerMapping> GetMapping() const = 0;
};
} // namespace Vesk::Input

namespace Vesk
{
class IGameController
{
public:
    virtual void SetConnected(Bool connected) = 0;
    virtual void SetPlayerIndex(SInt32 index) = 0;
    virtual void SetInfo(const GameControllerInfo& info) = 0;
    // Replaces what is available, at once (not at the next Update); numbers out of range are skipped. DPAD becomes
    // available with any of the four directions.
    virtual void SetAvailableButtonsAndControls(const Array<SInt32>& buttons, const Array<SInt32>& controls) = 0;
    // Axes 1 to 4 are clamped to -1..1, 5 to 8 to 0..1; other axis numbers are dropped.
    virtual void SetAxis(SInt32 axis, Float value) = 0;
    virtual void SetButton(UInt32 button, Bool down) = 0;
    virtual void SetAcceleration(Float x, Float y, Float z) = 0;
    virtual void SetAcceleration2(Float x, Float y, Float z) = 0;
    // True, with the value, when logic changed the output since the last poll.
    virtual Bool PollTouchOrientation(Bool& value) = 0;
    virtual Bool PollTouchAbsRel(Bool& value) = 0;
    // Asking for VIBRATE_LOW or VIBRATE_HIGH makes that control available.
    virtual Bool PollVibration(Float& value, UInt32 control) = 0;
    // Made on the first call; later calls share it.
    virtual SharedPointer<IGameControllerMapping> GetMapping() = 0;
    virtual ~IGameController() = default;
};

class IGameControllerMapping
{
public:
    struct AxisRawData
    {
        SInt32 rawAxisId = 0;
        Float value = 0.0f;
    };
    // Raw values from fromValue to toValue map onto the axis's range (toValue to its top end).
    struct AxisMapping
    {
        SInt32 rawAxisId = 0;
        Float fromValue = 0.0f;
        Float toValue = 1.0f;
        SInt32 axis = 0;
    };
    struct ButtonMapping
    {
        SInt32 rawButtonIndex = 0;
        IEnums::GameControllerButton button{};
    };
    // The button is down while the angle (degrees) lies strictly between the two angles; a range whose from angle
    // is not below its to angle wraps past 0. A negative angle means centred.
    struct PovMapping
    {
        SInt32 rawPovIndex = 0;
        Float fromAngle = 0.0f;
        Float toAngle = 0.0f;
        IEnums::GameControllerButton button{};
    };
    struct RawData
    {
        SharedPointer<Array<AxisRawData>> axes;
        SharedPointer<Array<Bool>> buttons;
        SharedPointer<Array<Float>> povAngles;
    };
    struct Mappings
    {
        SharedPointer<Array<AxisMapping>> axes;
        SharedPointer<Array<ButtonMapping>> buttons;
        SharedPointer<Array<PovMapping>> povs;
    };

    // The copies are the caller's; always true.
    virtual Bool GetRawData(RawData& raw) const = 0;
    // The first raw data only sets the baseline; each later one reports to the controller what changed.
    virtual Bool SetRawData(const RawData& raw) = 0;
    virtual Bool GetMappings(Mappings& mappings) const = 0;
    // Also declares the mapped buttons and controls available on the controller.
    virtual Bool SetMappings(const Mappings& mappings) = 0;
    virtual ~IGameControllerMapping() = default;
};
} // namespace Vesk
