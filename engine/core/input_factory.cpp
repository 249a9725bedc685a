#include "engine/core/input_factory.h"

namespace Vesk::Input
{
IFactory* Factory::Create()
{
    return new (std::nothrow) Factory();
}

Bool Factory::Destroy(IFactory*& factory)
{
    Factory* own = dynamic_cast<Factory*>(factory);
    if (own == nullptr)
    {
        return false;
    }
    delete own;
    factory = nullptr;
    return true;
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
