// An add-on of the application: registered by the application with the engine's add-on registry and called,
// in registration order (reverse order when taking down), at the same points of the engine's life cycle as the
// application itself. Held by shared pointers.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAppFactoryRegistry;
class IAppModuleRegistry;
class IAppState;
class IEngineConfiguration;
class IFileInterface;

class IAddon
{
public:
    virtual ~IAddon() = default;
    virtual Bool Configure(IEngineConfiguration* engineConfiguration, IFileInterface* fileInterface) = 0;
    virtual Bool RegisterCustomFactoryClasses(IAppFactoryRegistry* registry) = 0;
    virtual Bool UnregisterCustomFactoryClasses(IAppFactoryRegistry* registry) = 0;
    virtual Bool RegisterCustomModuleClasses(IAppModuleRegistry* registry) = 0;
    virtual Bool UnregisterCustomModuleClasses(IAppModuleRegistry* registry) = 0;
    virtual Bool Init(const IAppState* state) = 0;
    virtual Bool DeInit(const IAppState* state) = 0;
};
} // namespace Vesk
