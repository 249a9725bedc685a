// Vesk::Core::DeviceHandler: the engine's device handler (see engine/core/i_device_handler.h). Init makes the input
// module's device handler and touchable handler and the output module's device handler through their factories
// and initialises them; a module whose handler classes are not built into the program is left out with a debug
// line, and the engine then runs without its devices. The screenshot controls are listed here, in the order they
// were added. The host's input devices are made through it and its output devices listed through it.
#pragma once

#include "engine/core/i_device_handler.h"
#include "engine/core/i_screenshot_control.h"

#include <vector>

namespace Vesk::Input
{
class IDeviceHandler;
class IFactory;
class ITouchableHandler;
} // namespace Vesk::Input

namespace Vesk::Output
{
class IDeviceHandler;
class IFactory;
} // namespace Vesk::Output

namespace Vesk::Core
{
class DeviceHandler final : public IDeviceHandler, public IScreenshotControlList
{
public:
    explicit DeviceHandler(void* platformHandle) : mPlatformHandle(platformHandle) {}
    ~DeviceHandler() override;
    DeviceHandler(const DeviceHandler&) = delete;
    DeviceHandler& operator=(const DeviceHandler&) = delete;

    Bool Init(const IAppConfiguration* appConfiguration) override;
    Bool DeInit() override;
    IAccelerometer* CreateAccelerometer(const String& name) override;
    Bool DestroyAccelerometer(IAccelerometer*& device) override;
    IGyroscope* CreateGyroscope(const String& name) override;
    Bool DestroyGyroscope(IGyroscope*& device) override;
    IHeading* CreateHeading(const String& name) override;
    Bool DestroyHeading(IHeading*& device) override;
    ILocation* CreateLocation(const String& name) override;
    Bool DestroyLocation(ILocation*& device) override;
    IGameController* CreateGameController(const String& name) override;
    Bool DestroyGameController(IGameController*& device) override;
    IKeyboard* CreateKeyboard(const String& name) override;
    Bool DestroyKeyboard(IKeyboard*& device) override;
    IMotion* CreateMotion(const String& name) override;
    Bool DestroyMotion(IMotion*& device) override;
    IMouse* CreateMouse(const String& name) override;
    Bool DestroyMouse(IMouse*& device) override;
    IOrientation* CreateOrientation(const String& name) override;
    Bool DestroyOrientation(IOrientation*& device) override;
    IRawButton* CreateRawButton(const String& name) override;
    Bool DestroyRawButton(IRawButton*& device) override;
    IRawKeyboard* CreateRawKeyboard(const String& name) override;
    Bool DestroyRawKeyboard(IRawKeyboard*& device) override;
    IRawMouse* CreateRawMouse(const String& name) override;
    Bool DestroyRawMouse(IRawMouse*& device) override;
    ITouchScreen* CreateTouchScreen(const String& name) override;
    Bool DestroyTouchScreen(ITouchScreen*& device) override;
    IVirtualMouse* GetVirtualMouse() override;
    Bool AddScreenshotControl(IScreenshotControl* control) override;
    Bool RemoveScreenshotControl(IScreenshotControl* control) override;
#define VESK_CORE_OVERRIDE_OUTPUT_LIST(N)                                                                              \
    Bool AddOutputDevice##N(Output::IDevice* device) override;                                                         \
    Bool RemoveOutputDevice##N(Output::IDevice* device) override;
    VESK_CORE_OUTPUT_DEVICE_LISTS(VESK_CORE_OVERRIDE_OUTPUT_LIST)
#undef VESK_CORE_OVERRIDE_OUTPUT_LIST
    Bool AddNamedDevice(const String& name, Output::IDevice* device) override;
    Bool AddNamedDevice(Output::IDevice* device) override;
    Bool RemoveNamedDevice(Output::IDevice* device) override;
    Output::IDevice* RemoveNamedDevice(const String& name) override;
    Output::IDevice* GetNamedDevice(UInt32 index) const override;
    Output::IDevice* GetNamedDevice(const String& name) const override;
    UInt32 GetNumberOfNamedDevices() const override;
    Bool SetVideoInterface(IVideoInterface* videoInterface) override;
    Bool SetAudioInterface(IAudioInterface* audioInterface) override;
    Bool SetFileInterface(IFileInterface* fileInterface) override;

    // Once per logic tick, after an input pass that runs first: the input devices take their pending state and the
    // pointers go to the touchable handler.
    void UpdateInput();
    // Once per logic tick, after the finish-input pass: the output devices update and the touchable handler lets
    // go of this tick's registrations.
    void FinishInput();
    // The app configuration changed: the input devices, then the output devices are told.
    void ConfigChanged(const IAppConfiguration* appConfiguration);

    Input::IDeviceHandler* GetInputDeviceHandler() const
    {
        return mInputDeviceHandler;
    }
    Input::ITouchableHandler* GetTouchableHandler() const
    {
        return mTouchableHandler;
    }
    Output::IDeviceHandler* GetOutputDeviceHandler() const
    {
        return mOutputDeviceHandler;
    }
    IVideoInterface* GetVideoInterface() const
    {
        return mVideoInterface;
    }
    IAudioInterface* GetAudioInterface() const
    {
        return mAudioInterface;
    }
    IFileInterface* GetFileInterface() const
    {
        return mFileInterface;
    }
    UInt32 GetNumberOfScreenshotControls() const
    {
        return static_cast<UInt32>(mScreenshotControls.size());
    }
    // Null beyond the count.
    IScreenshotControl* GetScreenshotControl(UInt32 index) const override;

private:
    void* mPlatformHandle;
    Input::IFactory* mInputFactory = nullptr;
    Input::IDeviceHandler* mInputDeviceHandler = nullptr;
    Input::ITouchableHandler* mTouchableHandler = nullptr;
    Output::IFactory* mOutputFactory = nullptr;
    Output::IDeviceHandler* mOutputDeviceHandler = nullptr;
    IVideoInterface* mVideoInterface = nullptr;
    IAudioInterface* mAudioInterface = nullptr;
    IFileInterface* mFileInterface = nullptr;
    std::vector<IScreenshotControl*> mScreenshotControls;
};
} // namespace Vesk::Core
