// Vesk::IDeviceHandler: the host's one door to the engine's input and output devices and the holder of the host's
// video, audio and file interfaces (none of them owned). The host initialises it with the app configuration and
// hands it the three interfaces before engine Init; the engine takes the interfaces and the handlers from it.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAppConfiguration;
class IAudioInterface;
class IFileInterface;
class IScreenshotControl;
class IVideoInterface;

class IDeviceHandler
{
public:
    // False, with no text, for a null configuration; otherwise false after one line when a handler of a module that
    // is built in fails to start.
    virtual Bool Init(const IAppConfiguration* appConfiguration) = 0;
    // True, also before Init.
    virtual Bool DeInit() = 0;
    // False for a null control or one that is listed already; the control stays the caller's.
    virtual Bool AddScreenshotControl(IScreenshotControl* control) = 0;
    // False when the control is not listed.
    virtual Bool RemoveScreenshotControl(IScreenshotControl* control) = 0;
    virtual Bool SetVideoInterface(IVideoInterface* videoInterface) = 0;
    virtual Bool SetAudioInterface(IAudioInterface* audioInterface) = 0;
    virtual Bool SetFileInterface(IFileInterface* fileInterface) = 0;
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk
