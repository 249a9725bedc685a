// Vesk::Input::Factory: the input module's factory. The device handler and touchable handler classes bind
// themselves into their slots when they land; until then their creations give null.
#pragma once

#include "engine/core/i_input_factory.h"
#include "engine/core/module_class_slot.h"

namespace Vesk::Input
{
class Factory final : public IFactory
{
public:
    // Null when it cannot be allocated.
    static IFactory* Create();
    // False, changing nothing, for null or a factory of another class.
    static Bool Destroy(IFactory*& factory);

    static Core::ModuleClassSlot<IDeviceHandler>& DeviceHandlerClass();
    static Core::ModuleClassSlot<ITouchableHandler>& TouchableHandlerClass();

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    IDeviceHandler* CreateDeviceHandler(void*) override { return DeviceHandlerClass().Create(); }
    Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler) override
    {
        return DeviceHandlerClass().Destroy(deviceHandler);
    }
    ITouchableHandler* CreateTouchableHandler(void*) override { return TouchableHandlerClass().Create(); }
    Bool DestroyTouchableHandler(ITouchableHandler*& touchableHandler) override
    {
        return TouchableHandlerClass().Destroy(touchableHandler);
    }

private:
    Factory() = default;
};
} // namespace Vesk::Input
