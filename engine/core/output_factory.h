// Vesk::Output::Factory: the output module's factory. The device handler class binds itself into its slot when
// it lands (it is constructed with the platform handle); until then creation gives null.
#pragma once

#include "engine/core/i_output_factory.h"
#include "engine/core/module_class_slot.h"

namespace Vesk::Output
{
class Factory final : public IFactory
{
public:
    // Null when it cannot be allocated.
    static IFactory* Create();
    // False, changing nothing, for null or a factory of another class.
    static Bool Destroy(IFactory*& factory);

    static Core::ModuleClassSlot<IDeviceHandler, void*>& DeviceHandlerClass();

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    IDeviceHandler* CreateDeviceHandler(void* platformHandle) override
    {
        return DeviceHandlerClass().Create(platformHandle);
    }
    Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler) override
    {
        return DeviceHandlerClass().Destroy(deviceHandler);
    }

private:
    Factory() = default;
};
} // namespace Vesk::Output
