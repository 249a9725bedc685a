// Vesk::Logic::IEngineFactory: the engine's side of the logic factory: the logic device handler and the logic
// state, which the engine owns and hands back here, and the logic code's side of the same factory.
#pragma once

#include "engine/base/types.h"
#include "engine/core/i_logic_factory.h"

namespace Vesk
{
class IAppConfiguration;
class IFileInterface;
class ILoader;
class IScreenshotControlList;
} // namespace Vesk

namespace Vesk::Core
{
class IStatistics;
}

namespace Vesk::Input
{
class IDeviceHandler;
}

namespace Vesk::Output
{
class IDeviceHandler;
}

namespace Vesk::Net
{
class IFactory;
}

namespace Vesk::Resource
{
class IFactory;
}

namespace Vesk::Logic
{
class IEngineFactory
{
public:
    // Both always true.
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    // A new logic state over these and the factory's logic side; null when it cannot be made. Not initialised.
    virtual IEngineState* CreateState(IDeviceHandler* deviceHandler, const IAppConfiguration* appConfiguration,
                                      ILoader* loader, IFileInterface* fileInterface,
                                      Resource::IFactory* resourceFactory, Net::IFactory* netFactory,
                                      Core::IStatistics* statistics) = 0;
    // Deletes a state of the logic layer's class and clears the pointer; false, changing nothing, for any other
    // object, a null pointer included. The same for the device handler.
    virtual Bool DestroyState(IEngineState*& state) = 0;
    // The screenshot controls are the engine's list of them (may be null).
    virtual IDeviceHandler* CreateDeviceHandler(Input::IDeviceHandler* input, Output::IDeviceHandler* output,
                                                const IScreenshotControlList* screenshotControls) = 0;
    virtual Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler) = 0;
    virtual IFactory* GetFactory() = 0;
    virtual ~IEngineFactory() = default;
};
} // namespace Vesk::Logic
