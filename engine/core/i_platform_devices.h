// The platform sides of the input devices (Vesk::IMouse, Vesk::IKeyboard, ...), declared for the device handlers'
// interfaces: the platform creates a device by kind and name through a handler and feeds it through these. Each is
// defined with its device kind in engine/input.
#pragma once

namespace Vesk
{
class IAccelerometer;
class IGyroscope;
class IHeading;
class ILocation;
class IGameController;
class IKeyboard;
class IMotion;
class IMouse;
class IOrientation;
class IRawButton;
class IRawKeyboard;
class IRawMouse;
class ITouchScreen;
class IVirtualMouse;
} // namespace Vesk
