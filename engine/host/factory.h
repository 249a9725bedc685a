// Vesk::Factory: the host's entry to the engine. It starts and stops the system layer and creates and destroys the
// linked configurations, the device handler and the engine. The host's order: Init, CreatePlatformConfiguration,
// CreateDeviceHandler, settings, CreateEngine, device handler Init and interfaces, engine Init and Start; at the
// end engine Stop and DeInit, DestroyEngine, DestroyDeviceHandler, DestroyPlatformConfiguration, DeInit.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IDeviceHandler;
class IEngine;
class IPlatformConfiguration;

class Factory
{
public:
    Factory() = default;
    virtual ~Factory() = default;
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // The handle is handed to the device handler and the engine; this host passes null.
    Bool Init(void* platformHandle);
    Bool DeInit();
    // The platform configuration, linked with a new engine and app configuration, which it hands out.
    IPlatformConfiguration* CreatePlatformConfiguration();
    IDeviceHandler* CreateDeviceHandler();
    IEngine* CreateEngine();
    // Each false, changing nothing, for an object of another class; otherwise deletes it and clears the pointer.
    Bool DestroyEngine(IEngine*& engine);
    Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler);
    Bool DestroyPlatformConfiguration(IPlatformConfiguration*& platformConfiguration);

private:
    void* mPlatformHandle = nullptr;
};

// The free forms of the factory's DestroyEngine and DestroyDeviceHandler, for a host that holds only the interface
// (the platform configuration's is DeletePlatformConfiguration): each deletes an object of the engine's own class
// and clears the pointer; false, changing nothing, for an object of another class or null.
Bool DeleteEngine(IEngine*& engine);
Bool DeleteDeviceHandler(IDeviceHandler*& deviceHandler);
} // namespace Vesk
