// Vesk::Input::DeviceHandler: the engine's registry of input devices (see engine/input/i_device_handler.h). It owns
// every device it creates, in thirteen lists that Update and ConfigChanged visit in a fixed order (accelerometers,
// gyroscopes, headings, game controllers, keyboards, locations, motions, mice, orientations, raw buttons, raw
// keyboards, raw mice, touch screens), and the built-in virtual mouse. Device ids count up from 1 over all kinds
// and are never given back.
//
// The lists are not locked: the platform creates and destroys devices only while no logic step runs.
#pragma once

#include "engine/base/array.h"
#include "engine/input/i_device_handler.h"
#include "engine/input/virtual_mouse.h"

namespace Vesk::Input
{
class AccelerometerDevice;
class GameControllerDevice;
class GyroscopeDevice;
class HeadingDevice;
class KeyboardDevice;
class LocationDevice;
class MotionDevice;
class MouseDevice;
class OrientationDevice;
class RawButtonDevice;
class RawKeyboardDevice;
class RawMouseDevice;
class TouchScreenDevice;

class DeviceHandler final : public IDeviceHandler
{
public:
    DeviceHandler() = default;
    ~DeviceHandler() override;
    DeviceHandler(const DeviceHandler&) = delete;
    DeviceHandler& operator=(const DeviceHandler&) = delete;

    Bool Init(const IAppConfiguration* appConfiguration) override;
    Bool DeInit() override { return true; }
    Bool Update() override;
    void ConfigChanged(const IAppConfiguration* appConfiguration) override;
    Bool ResetTouchables(ITouchableHandler* touchableHandler) override;
    Bool ProcessTouchables(ITouchableHandler* touchableHandler) override;

    IAccelerometer* CreateAccelerometer(const String& name) override;
    Bool DestroyAccelerometer(IAccelerometer*& device) override;
    IAccelerometerDevice* GetAccelerometer(UInt32 index) const override;
    IGyroscope* CreateGyroscope(const String& name) override;
    Bool DestroyGyroscope(IGyroscope*& device) override;
    IGyroscopeDevice* GetGyroscope(UInt32 index) const override;
    IHeading* CreateHeading(const String& name) override;
    Bool DestroyHeading(IHeading*& device) override;
    IHeadingDevice* GetHeading(UInt32 index) const override;
    ILocation* CreateLocation(const String& name) override;
    Bool DestroyLocation(ILocation*& device) override;
    ILocationDevice* GetLocation(UInt32 index) const override;
    IGameController* CreateGameController(const String& name) override;
    Bool DestroyGameController(IGameController*& device) override;
    UInt32 GetNumberOfGameControllers() const override { return CountOf(mGameControllers); }
    IGameControllerDevice* GetGameController(UInt32 index) const override;
    IGameControllerDevice* GetGameControllerDevice(UInt32 index) const override;
    IKeyboard* CreateKeyboard(const String& name) override;
    Bool DestroyKeyboard(IKeyboard*& device) override;
    IKeyboardDevice* GetKeyboard(UInt32 index) const override;
    IMotion* CreateMotion(const String& name) override;
    Bool DestroyMotion(IMotion*& device) override;
    IMotionDevice* GetMotion(UInt32 index) const override;
    IMouse* CreateMouse(const String& name) override;
    Bool DestroyMouse(IMouse*& device) override;
    IMouseDevice* GetMouse(UInt32 index) const override;
    IOrientation* CreateOrientation(const String& name) override;
    Bool DestroyOrientation(IOrientation*& device) override;
    IOrientationDevice* GetOrientation(UInt32 index) const override;
    IRawButton* CreateRawButton(const String& name) override;
    Bool DestroyRawButton(IRawButton*& device) override;
    IRawButtonDevice* GetRawButton(UInt32 index) const override;
    IRawKeyboard* CreateRawKeyboard(const String& name) override;
    Bool DestroyRawKeyboard(IRawKeyboard*& device) override;
    IRawKeyboardDevice* GetRawKeyboard(UInt32 index) const override;
    IRawMouse* CreateRawMouse(const String& name) override;
    Bool DestroyRawMouse(IRawMouse*& device) override;
    IRawMouseDevice* GetRawMouse(UInt32 index) const override;
    ITouchScreen* CreateTouchScreen(const String& name) override;
    Bool DestroyTouchScreen(ITouchScreen*& device) override;
    UInt32 GetNumberOfTouchScreens() const override { return CountOf(mTouchScreens); }
    ITouchScreenDevice* GetTouchScreen(UInt32 index) const override;

    IVirtualMouse* GetVirtualMouse() override { return &mVirtualMouse; }

private:
    template <class Device> static UInt32 CountOf(const Array<Device*>& list)
    {
        return static_cast<UInt32>(list.GetCount());
    }
    template <class Device> static Device* GetDevice(const Array<Device*>& list, UInt32 index)
    {
        return index < CountOf(list) ? list[static_cast<SInt32>(index)] : nullptr;
    }
    // Makes a device with the next id (and the settings its kind takes after the id) and keeps it in the list;
    // null when out of memory.
    template <class Device, class... Settings>
    Device* AddDevice(Array<Device*>& list, const String& name, const Settings&... settings);
    template <class Device, class Platform> static Bool DestroyDevice(Array<Device*>& list, Platform*& device);
    template <class Visit> void ForEachDevice(Visit&& visit);

    SInt32 mIdCounter = 0;
    const IAppConfiguration* mAppConfiguration = nullptr;
    VirtualMouse mVirtualMouse;
    Array<AccelerometerDevice*> mAccelerometers;
    Array<GyroscopeDevice*> mGyroscopes;
    Array<HeadingDevice*> mHeadings;
    Array<GameControllerDevice*> mGameControllers;
    Array<KeyboardDevice*> mKeyboards;
    Array<LocationDevice*> mLocations;
    Array<MotionDevice*> mMotions;
    Array<MouseDevice*> mMice;
    Array<OrientationDevice*> mOrientations;
    Array<RawButtonDevice*> mRawButtons;
    Array<RawKeyboardDevice*> mRawKeyboards;
    Array<RawMouseDevice*> mRawMice;
    Array<TouchScreenDevice*> mTouchScreens;
};
} // namespace Vesk::Input
