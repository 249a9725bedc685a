// Vesk::Core::HeadlessHost: a host of the engine without a window or a sound device, for tools, tests and
// benchmarks: it starts the system layer and makes the linked configurations, the device handler with headless
// video and audio interfaces and the tools' file interface, and the engine; its destructor stops and takes down all
// of them in the host's order. Settings go on the configurations before Init.
//
// With an OpenGL video API (GLES20, GLES30) the engine draws with the GL back end into an off-screen window of the
// display's size on Mesa through the EGL layer (headless_gl_video_interface.h), made at Init on the calling thread,
// which becomes the render thread; otherwise it runs on the null renderer.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/tools_file_interface.h"
#include "engine/host/factory.h"
#include "engine/host/headless_interfaces.h"

#include <memory>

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
class HeadlessGlVideoInterface;

class HeadlessHost
{
public:
    explicit HeadlessHost(IEnums::VideoApi videoApi = IEnums::VideoApi::DEFAULT);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Engine Init with the application (not owned; may be null). With an OpenGL video API it first makes the GL
    // window of the configured display size; false, with an error line, when there is no EGL device.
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
    std::unique_ptr<HeadlessGlVideoInterface> mGlVideo;
    HeadlessAudioInterface mAudio;
    Util::ToolsFileInterface mFiles;
    Engine* mEngine = nullptr;
};
} // namespace Vesk::Core
