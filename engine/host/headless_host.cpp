#include "engine/host/headless_host.h"

#include "engine/base/error_output.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"
#include "engine/host/headless_gl_video_interface.h"

namespace Vesk::Core
{
namespace
{
Bool IsGlVideoApi(IEnums::VideoApi videoApi)
{
    return videoApi == IEnums::VideoApi::GLES20 || videoApi == IEnums::VideoApi::GLES30;
}
} // namespace

HeadlessHost::HeadlessHost(IEnums::VideoApi videoApi)
{
    mFactory.Init(nullptr);
    mPlatform = mFactory.CreatePlatformConfiguration();
    mDeviceHandler = static_cast<DeviceHandler*>(mFactory.CreateDeviceHandler());
    mDeviceHandler->Init(mPlatform->GetAppConfiguration());
    mDeviceHandler->SetVideoInterface(&mVideo);
    mDeviceHandler->SetAudioInterface(&mAudio);
    mDeviceHandler->SetFileInterface(&mFiles);
    mEngine = static_cast<Engine*>(mFactory.CreateEngine());
    mPlatform->GetEngineConfiguration()->SetVideoApi(videoApi);
    if (IsGlVideoApi(videoApi))
    {
        mGlVideo = std::make_unique<HeadlessGlVideoInterface>();
        mDeviceHandler->SetVideoInterface(mGlVideo.get());
    }
}

HeadlessHost::~HeadlessHost()
{
    if (mEngine->IsInitialized())
    {
        mEngine->Stop();
    }
    mEngine->DeInit();
    IEngine* engine = mEngine;
    mFactory.DestroyEngine(engine);
    mDeviceHandler->DeInit();
    IDeviceHandler* deviceHandler = mDeviceHandler;
    mFactory.DestroyDeviceHandler(deviceHandler);
    mFactory.DestroyPlatformConfiguration(mPlatform);
    mGlVideo.reset();
    mFactory.DeInit();
}

Bool HeadlessHost::Init(IApp* app)
{
    if (mGlVideo != nullptr && !mGlVideo->IsCreated())
    {
        const IAppConfiguration* appConfiguration = mPlatform->GetAppConfiguration();
        if (!mGlVideo->Create(appConfiguration->GetOrientedDisplaySizeX(), appConfiguration->GetOrientedDisplaySizeY()))
        {
            VESK_PRINT_ERROR("No OpenGL window: %s", mGlVideo->GetError().Begin());
            return false;
        }
    }
    return mEngine->Init(app, mPlatform->GetEngineConfiguration(), mDeviceHandler);
}

IEngineConfiguration* HeadlessHost::GetEngineConfiguration() const
{
    return mPlatform->GetEngineConfiguration();
}

IAppConfiguration* HeadlessHost::GetAppConfiguration() const
{
    return mPlatform->GetAppConfiguration();
}
} // namespace Vesk::Core
