// Vesk::Core::DeviceHandler: the engine's device handler (see engine/core/i_device_handler.h). Init makes the input
// module's device handler and touchable handler and the output module's device handler through their factories
// and initialises them; a module whose handler classes are not built into the program is left out with a debug
// line, and the engine then runs without its devices. The screenshot controls are listed here, in the order they
// were added. Device creation, configuration changes and per-tick updates are not forwarded to the handlers yet.
#pragma once

#include "engine/core/i_device_handler.h"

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
class DeviceHandler final : public IDeviceHandler
{
public:
    explicit DeviceHandler(void* platformHandle) : mPlatformHandle(platformHandle) {}
    ~DeviceHandler() override;
    DeviceHandler(const DeviceHandler&) = delete;
    DeviceHandler& operator=(const DeviceHandler&) = delete;

    Bool Init(const IAppConfiguration* appConfiguration) override;
    Bool DeInit() override;
    Bool AddScreenshotControl(IScreenshotControl* control) override;
    Bool RemoveScreenshotControl(IScreenshotControl* control) override;
    Bool SetVideoInterface(IVideoInterface* videoInterface) override;
    Bool SetAudioInterface(IAudioInterface* audioInterface) override;
    Bool SetFileInterface(IFileInterface* fileInterface) override;

    Input::IDeviceHandler* GetInputDeviceHandler() const { return mInputDeviceHandler; }
    Input::ITouchableHandler* GetTouchableHandler() const { return mTouchableHandler; }
    Output::IDeviceHandler* GetOutputDeviceHandler() const { return mOutputDeviceHandler; }
    IVideoInterface* GetVideoInterface() const { return mVideoInterface; }
    IAudioInterface* GetAudioInterface() const { return mAudioInterface; }
    IFileInterface* GetFileInterface() const { return mFileInterface; }
    UInt32 GetNumberOfScreenshotControls() const { return static_cast<UInt32>(mScreenshotControls.size()); }
    // Null beyond the count.
    IScreenshotControl* GetScreenshotControl(UInt32 index) const;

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
