#include "engine/host/factory.h"

#include "engine/base/system.h"
#include "engine/core/destroy_as.h"
#include "engine/core/linked_configurations.h"
#include "engine/host/device_handler.h"
#include "engine/host/engine.h"

#include <new>

namespace Vesk
{
Bool Factory::Init(void* platformHandle)
{
    mPlatformHandle = platformHandle;
    return System::Init();
}

Bool Factory::DeInit()
{
    return System::DeInit();
}

IPlatformConfiguration* Factory::CreatePlatformConfiguration()
{
    return Util::LinkedConfigurations::Create();
}

IDeviceHandler* Factory::CreateDeviceHandler()
{
    return new (std::nothrow) Core::DeviceHandler(mPlatformHandle);
}

IEngine* Factory::CreateEngine()
{
    return new (std::nothrow) Core::Engine(mPlatformHandle);
}

Bool Factory::DestroyEngine(IEngine*& engine)
{
    return DeleteEngine(engine);
}

Bool Factory::DestroyDeviceHandler(IDeviceHandler*& deviceHandler)
{
    return DeleteDeviceHandler(deviceHandler);
}

Bool Factory::DestroyPlatformConfiguration(IPlatformConfiguration*& platformConfiguration)
{
    if (platformConfiguration == nullptr)
    {
        return false;
    }
    return Util::LinkedConfigurations::Destroy(platformConfiguration);
}

Bool DeleteEngine(IEngine*& engine)
{
    return Core::DestroyAs<Core::Engine>(engine);
}

Bool DeleteDeviceHandler(IDeviceHandler*& deviceHandler)
{
    return Core::DestroyAs<Core::DeviceHandler>(deviceHandler);
}
} // namespace Vesk
