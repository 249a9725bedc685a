// Vesk::Input::IDeviceHandler: the engine's registry of input devices. The platform creates devices by kind and
// name (getting the device's platform interface, which it feeds) and may destroy them; logic reads them by kind
// and index through their logic interfaces. Once per logic step the engine calls Update (pending state becomes
// current), ProcessTouchables and, after the finish-input pass, ResetTouchables. The handler owns its devices.
//
// Every operation has an answer of its own here (false, 0 or null, as for a handler without devices), so that
// stand-ins which serve only a part of the engine need not spell out the rest; Vesk::Input::DeviceHandler
// overrides them all.
#pragma once

#include "engine/base/types.h"
#include "engine/core/i_platform_devices.h"

namespace Vesk
{
class IAppConfiguration;
class String;
} // namespace Vesk

namespace Vesk::Input
{
class ITouchableHandler;
class IAccelerometerDevice;
class IGyroscopeDevice;
class IHeadingDevice;
class ILocationDevice;
class IGameControllerDevice;
class IKeyboardDevice;
class IMotionDevice;
class IMouseDevice;
class IOrientationDevice;
class IRawButtonDevice;
class IRawKeyboardDevice;
class IRawMouseDevice;
class ITouchScreenDevice;

class IDeviceHandler
{
public:
    // Keeps the configuration (may be null: the devices then take their defaults).
    virtual Bool Init(const IAppConfiguration*) { return false; }
    virtual Bool DeInit() { return false; }
    // Every device's Update, kind by kind, then the virtual mouse's.
    virtual Bool Update() { return false; }
    virtual void ConfigChanged(const IAppConfiguration*) {}
    virtual Bool ResetTouchables(ITouchableHandler*) { return false; }
    // Feeds every mouse, then every touch screen, to the touchable handler.
    virtual Bool ProcessTouchables(ITouchableHandler*) { return false; }

    // Per kind: create (the new device's platform interface; its id is the next of the handler, from 1), destroy
    // (false, the pointer unchanged, when the device is not one of this handler's devices of that kind; otherwise
    // deleted and the pointer cleared) and get (null when the index is not below the count).
    virtual IAccelerometer* CreateAccelerometer(const String&) { return nullptr; }
    virtual Bool DestroyAccelerometer(IAccelerometer*&) { return false; }
    virtual Input::IAccelerometerDevice* GetAccelerometer(UInt32) const { return nullptr; }
    virtual IGyroscope* CreateGyroscope(const String&) { return nullptr; }
    virtual Bool DestroyGyroscope(IGyroscope*&) { return false; }
    virtual Input::IGyroscopeDevice* GetGyroscope(UInt32) const { return nullptr; }
    virtual IHeading* CreateHeading(const String&) { return nullptr; }
    virtual Bool DestroyHeading(IHeading*&) { return false; }
    virtual Input::IHeadingDevice* GetHeading(UInt32) const { return nullptr; }
    virtual ILocation* CreateLocation(const String&) { return nullptr; }
    virtual Bool DestroyLocation(ILocation*&) { return false; }
    virtual Input::ILocationDevice* GetLocation(UInt32) const { return nullptr; }
    virtual IGameController* CreateGameController(const String&) { return nullptr; }
    virtual Bool DestroyGameController(IGameController*&) { return false; }
    virtual UInt32 GetNumberOfGameControllers() const { return 0; }
    virtual Input::IGameControllerDevice* GetGameController(UInt32) const { return nullptr; }
    virtual Input::IGameControllerDevice* GetGameControllerDevice(UInt32) const { return nullptr; }
    virtual IKeyboard* CreateKeyboard(const String&) { return nullptr; }
    virtual Bool DestroyKeyboard(IKeyboard*&) { return false; }
    virtual Input::IKeyboardDevice* GetKeyboard(UInt32) const { return nullptr; }
    virtual IMotion* CreateMotion(const String&) { return nullptr; }
    virtual Bool DestroyMotion(IMotion*&) { return false; }
    virtual Input::IMotionDevice* GetMotion(UInt32) const { return nullptr; }
    virtual IMouse* CreateMouse(const String&) { return nullptr; }
    virtual Bool DestroyMouse(IMouse*&) { return false; }
    virtual Input::IMouseDevice* GetMouse(UInt32) const { return nullptr; }
    virtual IOrientation* CreateOrientation(const String&) { return nullptr; }
    virtual Bool DestroyOrientation(IOrientation*&) { return false; }
    virtual Input::IOrientationDevice* GetOrientation(UInt32) const { return nullptr; }
    virtual IRawButton* CreateRawButton(const String&) { return nullptr; }
    virtual Bool DestroyRawButton(IRawButton*&) { return false; }
    virtual Input::IRawButtonDevice* GetRawButton(UInt32) const { return nullptr; }
    virtual IRawKeyboard* CreateRawKeyboard(const String&) { return nullptr; }
    virtual Bool DestroyRawKeyboard(IRawKeyboard*&) { return false; }
    virtual Input::IRawKeyboardDevice* GetRawKeyboard(UInt32) const { return nullptr; }
    virtual IRawMouse* CreateRawMouse(const String&) { return nullptr; }
    virtual Bool DestroyRawMouse(IRawMouse*&) { return false; }
    virtual Input::IRawMouseDevice* GetRawMouse(UInt32) const { return nullptr; }
    virtual ITouchScreen* CreateTouchScreen(const String&) { return nullptr; }
    virtual Bool DestroyTouchScreen(ITouchScreen*&) { return false; }
    virtual UInt32 GetNumberOfTouchScreens() const { return 0; }
    virtual Input::ITouchScreenDevice* GetTouchScreen(UInt32) const { return nullptr; }

    virtual IVirtualMouse* GetVirtualMouse() { return nullptr; }
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk::Input
