// The pointer devices: the mouse, the touch screen, the raw mouse and the device handler's virtual mouse. Positions
// are floats from -1 (left, bottom) to 1 (right, top). Each device has a logic interface (Vesk::Input::I...Device)
// and a platform interface (Vesk::I...); the mouse and the touch screen also answer the button queries of
// IMouseButtons, through which the touchable handler reads them.
#pragma once

#include "engine/input/i_device.h"

namespace Vesk::Input
{
// Buttons are indexed by IEnums::MouseButton; an index at or above GetNumberOfButtons answers false (the touch
// screen answers for its one touch whatever the index).
class IMouseButtons
{
public:
    virtual UInt32 GetNumberOfButtons() const = 0;
    virtual Bool IsButtonDown(UInt32 button) const = 0;
    virtual Bool WasButtonPressed(UInt32 button) const = 0;
    virtual Bool WasButtonReleased(UInt32 button) const = 0;
    virtual ~IMouseButtons() = default;
};

class IMouseDevice : public IDevice
{
public:
    // The position differs from the one of the step before.
    virtual Bool HasPositionChanged() const = 0;
    virtual Float GetPositionX() const = 0;
    virtual Float GetPositionY() const = 0;
    // The position as the platform gave it lay inside -1..1 on that axis.
    virtual Bool IsPositionInsideX() const = 0;
    virtual Bool IsPositionInsideY() const = 0;
};

class ITouchScreenDevice : public IDevice
{
public:
    virtual Bool IsTouchDown() const = 0;
    virtual Bool IsTouchCancelled() const = 0;
    virtual Bool WasTouchPressed() const = 0;
    virtual Bool WasTouchReleased() const = 0;
    virtual Bool HasPositionChanged() const = 0;
    virtual Float GetPositionX() const = 0;
    virtual Float GetPositionY() const = 0;
};

// Relative motion and wheel notches, summed over the events since the step before.
class IRawMouseDevice : public IDevice
{
public:
    virtual SInt32 GetDeltaX() const = 0;
    virtual SInt32 GetDeltaY() const = 0;
    virtual SInt32 GetWheelDeltaX() const = 0;
    virtual SInt32 GetWheelDeltaY() const = 0;
};
} // namespace Vesk::Input

namespace Vesk
{
class IMouse
{
public:
    // Events: 1 button down, 2 button up, 4 cancel (every button released); any event with any button index sets
    // the pending position.
    static constexpr SInt32 kButtonDown = 1;
    static constexpr SInt32 kButtonUp = 2;
    static constexpr SInt32 kCancel = 4;
    virtual void SetMouseEvent(SInt32 event, SInt32 button, Float x, Float y) = 0;
    virtual ~IMouse() = default;
};

class ITouchScreen
{
public:
    // Events: 1 touch down, 2 touch up, 4 cancel; every event sets the pending position (clamped to -1..1).
    static constexpr SInt32 kTouchDown = 1;
    static constexpr SInt32 kTouchUp = 2;
    static constexpr SInt32 kCancel = 4;
    virtual void SetTouchEvent(SInt32 event, Float x, Float y) = 0;
    virtual ~ITouchScreen() = default;
};

class IRawMouse
{
public:
    // Events: 1 motion (x, y), 2 wheel (x horizontal, y vertical notches).
    static constexpr SInt32 kMotion = 1;
    static constexpr SInt32 kWheel = 2;
    virtual void SetRawMouseEvent(SInt32 event, SInt32 x, SInt32 y) = 0;
    virtual ~IRawMouse() = default;
};

// The virtual mouse's configuration: eleven entries that name a mouse button (5: none) and two scales. Values
// set here become current at the device handler's next Update.
class IVirtualMouse
{
public:
    // False for a button above 4 or an entry above 10.
    virtual Bool SetButtonMapping(SInt32 button, UInt32 entry) = 0;
    // 5 for an entry above 10.
    virtual SInt32 GetButtonMapping(UInt32 entry) const = 0;
    // False unless the scale is greater than 0.
    virtual Bool SetScaleX(Float scale) = 0;
    virtual Float GetScaleX() const = 0;
    virtual Bool SetScaleY(Float scale) = 0;
    virtual Float GetScaleY() const = 0;
    virtual ~IVirtualMouse() = default;
};
} // namespace Vesk
