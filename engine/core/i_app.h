// The application object a host plugs into the engine, and the add-ons it may register. The engine calls them at
// fixed points of its life cycle: to register and unregister their classes with the engine's registries and to
// initialise and de-initialise them with the application state. All operations but the destructors report
// success. The engine never deletes the application; add-ons are held by shared pointers.
#pragma once

#include "engine/base/string.h"

namespace Vesk
{
class IAppAddonRegistry;
class IAppFactoryRegistry;
class IAppModuleRegistry;
class IAppState;
class IEngineConfiguration;
class IFileInterface;

class IApp
{
public:
    // Called by the host before engine Init.
    virtual Bool Configure(IEngineConfiguration* engineConfiguration, IFileInterface* fileInterface) = 0;
    // Whether the application offers a user configuration of that name (conditions on "UserConfigurations").
    virtual Bool IsUserConfigurationAvailable(const String& name) const = 0;
    virtual Bool RegisterCustomAddonClasses(IAppAddonRegistry* registry) = 0;
    virtual Bool UnregisterCustomAddonClasses(IAppAddonRegistry* registry) = 0;
    virtual Bool RegisterCustomFactoryClasses(IAppFactoryRegistry* registry) = 0;
    virtual Bool UnregisterCustomFactoryClasses(IAppFactoryRegistry* registry) = 0;
    virtual Bool RegisterCustomModuleClasses(IAppModuleRegistry* registry) = 0;
    virtual Bool UnregisterCustomModuleClasses(IAppModuleRegistry* registry) = 0;
    virtual Bool Init(const IAppState* state) = 0;
    virtual Bool DeInit(const IAppState* state) = 0;
    virtual ~IApp() = default;
};

} // namespace Vesk
