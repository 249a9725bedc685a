// Vesk::Core::HeadlessHost: a host of the engine without a window or a sound device, for tools and benchmarks: it
// starts the system layer and makes the linked configurations, the device handler with headless video and audio
// interfaces and the tools' file interface, and the engine; its destructor stops and takes down all of them in the
// host's order. Settings go on the configurations before Init.
#pragma once

#include "engine/base/tools_file_interface.h"
#include "engine/core/engine/factory.h"
#include "engine/core/engine/headless_interfaces.h"

namespace Vesk
{
class IApp;
class IAppConfiguration;
class IEngineConfiguration;
} // namespace Vesk

namespace Vesk::Core
{
class DeviceHandler;
class Engine;

class HeadlessHost
{
public:
    HeadlessHost();
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Engine Init with the application (not owned; may be null).
    Bool Init(IApp* app);

    Engine* GetEngine() const { return mEngine; }
    IPlatformConfiguration* GetPlatformConfiguration() const { return mPlatform; }
    IEngineConfiguration* GetEngineConfiguration() const;
    IAppConfiguration* GetAppConfiguration() const;

private:
    Factory mFactory;
    IPlatformConfiguration* mPlatform = nullptr;
    DeviceHandler* mDeviceHandler = nullptr;
    HeadlessVideoInterface mVideo;
    HeadlessAudioInterface mAudio;
    Util::ToolsFileInterface mFiles;
    Engine* mEngine = nullptr;
};
} // namespace Vesk::Core
