#include "engine/core/output_factory.h"

namespace Vesk::Output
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

Core::ModuleClassSlot<IDeviceHandler, void*>& Factory::DeviceHandlerClass()
{
    static Core::ModuleClassSlot<IDeviceHandler, void*> slot("Vesk::Output::DeviceHandler");
    return slot;
}
} // namespace Vesk::Output
