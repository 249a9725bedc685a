#include "engine/core/app_state.h"

#include "engine/core/i_app_configuration.h"

namespace Vesk::Core
{
AppState::AppState(IAppConfiguration* appConfiguration, Logic::IDeviceHandler* logicDeviceHandler, ILoader* loader,
                   IFileInterface* fileInterface, Logic::IFactory* logicFactory, Net::IFactory* netFactory)
    : mPlatformConfiguration(appConfiguration == nullptr ? nullptr : appConfiguration->GetPlatformConfiguration()),
      mEngineConfiguration(appConfiguration == nullptr ? nullptr : appConfiguration->GetEngineConfiguration()),
      mAppConfiguration(appConfiguration), mLogicDeviceHandler(logicDeviceHandler), mLoader(loader),
      mFileInterface(fileInterface), mLogicFactory(logicFactory), mNetFactory(netFactory)
{
}
} // namespace Vesk::Core
