#include "engine/core/engine/headless_host.h"

#include "engine/core/engine/device_handler.h"
#include "engine/core/engine/engine.h"
#include "engine/core/i_platform_configuration.h"

namespace Vesk::Core
{
HeadlessHost::HeadlessHost()
{
    mFactory.Init(nullptr);
    mPlatform = mFactory.CreatePlatformConfiguration();
    mDeviceHandler = static_cast<DeviceHandler*>(mFactory.CreateDeviceHandler());
    mDeviceHandler->Init(mPlatform->GetAppConfiguration());
    mDeviceHandler->SetVideoInterface(&mVideo);
    mDeviceHandler->SetAudioInterface(&mAudio);
    mDeviceHandler->SetFileInterface(&mFiles);
    mEngine = static_cast<Engine*>(mFactory.CreateEngine());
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
    mFactory.DeInit();
}

Bool HeadlessHost::Init(IApp* app)
{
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
