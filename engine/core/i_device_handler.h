// Vesk::IDeviceHandler: the host's one door to the engine's input and output devices and the holder of the host's
// video, audio and file interfaces (none of them owned). The host initialises it with the app configuration and
// hands it the three interfaces before engine Init; the engine takes the interfaces and the handlers from it.
#pragma once

#include "engine/base/types.h"
#include "engine/core/i_platform_devices.h"

namespace Vesk
{
class IAppConfiguration;
class String;
class IAudioInterface;
class IFileInterface;
class IScreenshotControl;
class IVideoInterface;

namespace Output
{
class IDevice;
}

// The output device handler's typed lists in the order the host is offered their add and remove operations (its
// tenth pair, list 8's place, is the screenshot controls' pair, which this handler keeps itself).
// clang-format off
#define VESK_CORE_OUTPUT_DEVICE_LISTS(X) \
    X(5) X(1) X(7) X(2) X(3) X(4) X(9) X(10) X(12) X(6) X(11) X(13) X(14)
// clang-format on

class IDeviceHandler
{
public:
    // False, with no text, for a null configuration; otherwise false after one line when a handler of a module that
    // is built in fails to start.
    virtual Bool Init(const IAppConfiguration* appConfiguration) = 0;
    // True, also before Init.
    virtual Bool DeInit() = 0;
    // The host's input devices, made and kept by the input device handler: create (the device's platform interface;
    // null before Init or without an input device handler) and destroy (false, the pointer unchanged, for a device
    // that is not the handler's).
    virtual IAccelerometer* CreateAccelerometer(const String& name) = 0;
    virtual Bool DestroyAccelerometer(IAccelerometer*& device) = 0;
    virtual IGyroscope* CreateGyroscope(const String& name) = 0;
    virtual Bool DestroyGyroscope(IGyroscope*& device) = 0;
    virtual IHeading* CreateHeading(const String& name) = 0;
    virtual Bool DestroyHeading(IHeading*& device) = 0;
    virtual ILocation* CreateLocation(const String& name) = 0;
    virtual Bool DestroyLocation(ILocation*& device) = 0;
    virtual IGameController* CreateGameController(const String& name) = 0;
    virtual Bool DestroyGameController(IGameController*& device) = 0;
    virtual IKeyboard* CreateKeyboard(const String& name) = 0;
    virtual Bool DestroyKeyboard(IKeyboard*& device) = 0;
    virtual IMotion* CreateMotion(const String& name) = 0;
    virtual Bool DestroyMotion(IMotion*& device) = 0;
    virtual IMouse* CreateMouse(const String& name) = 0;
    virtual Bool DestroyMouse(IMouse*& device) = 0;
    virtual IOrientation* CreateOrientation(const String& name) = 0;
    virtual Bool DestroyOrientation(IOrientation*& device) = 0;
    virtual IRawButton* CreateRawButton(const String& name) = 0;
    virtual Bool DestroyRawButton(IRawButton*& device) = 0;
    virtual IRawKeyboard* CreateRawKeyboard(const String& name) = 0;
    virtual Bool DestroyRawKeyboard(IRawKeyboard*& device) = 0;
    virtual IRawMouse* CreateRawMouse(const String& name) = 0;
    virtual Bool DestroyRawMouse(IRawMouse*& device) = 0;
    virtual ITouchScreen* CreateTouchScreen(const String& name) = 0;
    virtual Bool DestroyTouchScreen(ITouchScreen*& device) = 0;
    // The input device handler's virtual mouse; null before Init.
    virtual IVirtualMouse* GetVirtualMouse() = 0;
    // False for a null control or one that is listed already; the control stays the caller's.
    virtual Bool AddScreenshotControl(IScreenshotControl* control) = 0;
    // False when the control is not listed.
    virtual Bool RemoveScreenshotControl(IScreenshotControl* control) = 0;
    // The host's output devices, kept by the output device handler (none of them owned): the add and remove
    // operations of its typed lists and of its named devices, each as the output handler answers, and false, null
    // or 0 before Init or without an output device handler.
#define VESK_CORE_DECLARE_OUTPUT_LIST(N)                                                                               \
    virtual Bool AddOutputDevice##N(Output::IDevice* device) = 0;                                                      \
    virtual Bool RemoveOutputDevice##N(Output::IDevice* device) = 0;
    VESK_CORE_OUTPUT_DEVICE_LISTS(VESK_CORE_DECLARE_OUTPUT_LIST)
#undef VESK_CORE_DECLARE_OUTPUT_LIST
    virtual Bool AddNamedDevice(const String& name, Output::IDevice* device) = 0;
    virtual Bool AddNamedDevice(Output::IDevice* device) = 0;
    virtual Bool RemoveNamedDevice(Output::IDevice* device) = 0;
    virtual Output::IDevice* RemoveNamedDevice(const String& name) = 0;
    virtual Output::IDevice* GetNamedDevice(UInt32 index) const = 0;
    virtual Output::IDevice* GetNamedDevice(const String& name) const = 0;
    virtual UInt32 GetNumberOfNamedDevices() const = 0;
    virtual Bool SetVideoInterface(IVideoInterface* videoInterface) = 0;
    virtual Bool SetAudioInterface(IAudioInterface* audioInterface) = 0;
    virtual Bool SetFileInterface(IFileInterface* fileInterface) = 0;
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk
