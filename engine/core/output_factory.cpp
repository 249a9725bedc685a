#include "engine/core/output_factory.h"
#include "engine/core/destroy_as.h"

namespace Vesk::Output
{
IFactory* Factory::Create()
{
    return new (std::nothrow) Factory();
}

Bool Factory::Destroy(IFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}

Core::ModuleClassSlot<IDeviceHandler, void*>& Factory::DeviceHandlerClass()
{
    static Core::ModuleClassSlot<IDeviceHandler, void*> slot("Vesk::Output::DeviceHandler");
    return slot;
}
} // namespace Vesk::Output
