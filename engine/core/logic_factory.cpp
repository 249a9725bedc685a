#include "engine/core/logic_factory.h"
#include "engine/core/destroy_as.h"

namespace Vesk::Logic
{
IEngineFactory* Factory::Create()
{
    return new (std::nothrow) Factory();
}

Bool Factory::Destroy(IEngineFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}

Factory::StateSlot& Factory::StateClass()
{
    static StateSlot slot("Vesk::Logic::State");
    return slot;
}

Factory::DeviceHandlerSlot& Factory::DeviceHandlerClass()
{
    static DeviceHandlerSlot slot("Vesk::Logic::DeviceHandler");
    return slot;
}

#define VESK_LOGIC_DEFINE_SLOT(Name, Interface)                                                                        \
    Core::SharedModuleClassSlot<Interface>& Factory::Name##Class()                                                     \
    {                                                                                                                  \
        static Core::SharedModuleClassSlot<Interface> slot("Vesk::Logic::" #Name);                                     \
        return slot;                                                                                                   \
    }
VESK_LOGIC_SHARED_CLASSES(VESK_LOGIC_DEFINE_SLOT)
#undef VESK_LOGIC_DEFINE_SLOT
} // namespace Vesk::Logic
