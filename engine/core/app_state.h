// The application state that engine Init makes for the application (see i_app_state.h). It lives from engine
// Init to engine DeInit and owns nothing.
#pragma once

#include "engine/core/i_app_state.h"

namespace Vesk::Core
{
class AppState : public IAppState
{
public:
    // The platform and engine configurations are those linked to the app configuration.
    AppState(IAppConfiguration* appConfiguration, Logic::IDeviceHandler* logicDeviceHandler, ILoader* loader,
             IFileInterface* fileInterface, Logic::IFactory* logicFactory, Net::IFactory* netFactory);

    Logic::IFactory* GetLogicFactory() const override { return mLogicFactory; }
    IPlatformConfiguration* GetPlatformConfiguration() const override { return mPlatformConfiguration; }
    IEngineConfiguration* GetEngineConfiguration() const override { return mEngineConfiguration; }
    IAppConfiguration* GetAppConfiguration() const override { return mAppConfiguration; }
    Logic::IDeviceHandler* GetLogicDeviceHandler() const override { return mLogicDeviceHandler; }
    IFileInterface* GetFileInterface() const override { return mFileInterface; }
    Net::IFactory* GetNetFactory() const override { return mNetFactory; }
    ILoader* GetLoader() const override { return mLoader; }

private:
    IPlatformConfiguration* mPlatformConfiguration;
    IEngineConfiguration* mEngineConfiguration;
    IAppConfiguration* mAppConfiguration;
    Logic::IDeviceHandler* mLogicDeviceHandler;
    ILoader* mLoader;
    IFileInterface* mFileInterface;
    Logic::IFactory* mLogicFactory;
    Net::IFactory* mNetFactory;
};
} // namespace Vesk::Core
