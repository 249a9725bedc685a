#include "engine/core/input_factory.h"
#include "engine/core/destroy_as.h"

namespace Vesk::Input
{
IFactory* Factory::Create()
{
    return new (std::nothrow) Factory();
}

Bool Factory::Destroy(IFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}

Core::ModuleClassSlot<IDeviceHandler>& Factory::DeviceHandlerClass()
{
    static Core::ModuleClassSlot<IDeviceHandler> slot("Vesk::Input::DeviceHandler");
    return slot;
}

Core::ModuleClassSlot<ITouchableHandler>& Factory::TouchableHandlerClass()
{
    static Core::ModuleClassSlot<ITouchableHandler> slot("Vesk::Input::TouchableHandler");
    return slot;
}
} // namespace Vesk::Input
