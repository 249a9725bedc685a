// Vesk::Logic::Factory: the logic factory, with its engine side and its logic side. Each operation makes an
// object of one fixed class of the logic layer; each class binds itself into its slot when it lands
// (StageClass().Bind<Logic::Stage>() and so on; the stage and the scroll processor bind a creation of their own
// that also hands them their weak pointer to themselves), and until then its creations give null.
#pragma once

#include "engine/core/i_logic_engine_factory.h"
#include "engine/core/module_class_slot.h"

namespace Vesk::Logic
{
class Factory final : public IEngineFactory, public IFactory
{
public:
    using StateSlot =
        Core::ModuleClassSlot<IEngineState, const IAppConfiguration*, IDeviceHandler*, ILoader*, IFileInterface*,
                              IFactory*, Resource::IFactory*, Net::IFactory*, Core::IStatistics*>;
    using DeviceHandlerSlot = Core::ModuleClassSlot<IDeviceHandler, Input::IDeviceHandler*, Output::IDeviceHandler*,
                                                    const IScreenshotControlList*>;

    // Null when it cannot be allocated.
    static IEngineFactory* Create();
    // False, changing nothing, for null or a factory of another class.
    static Bool Destroy(IEngineFactory*& factory);

    static StateSlot& StateClass();
    static DeviceHandlerSlot& DeviceHandlerClass();
#define VESK_LOGIC_DECLARE_SLOT(Name, Interface) static Core::SharedModuleClassSlot<Interface>& Name##Class();
    VESK_LOGIC_SHARED_CLASSES(VESK_LOGIC_DECLARE_SLOT)
#undef VESK_LOGIC_DECLARE_SLOT

    // Every processor makes its two observers with these when it is constructed, before any factory exists.
    static SharedPointer<INodeObserver> CreateStaticNodeObserver()
    {
        return NodeObserverClass().Create();
    }
    static SharedPointer<IStepableObserver> CreateStaticStepableObserver()
    {
        return StepableObserverClass().Create();
    }

    Bool Init() override
    {
        return true;
    }
    Bool DeInit() override
    {
        return true;
    }
    IEngineState* CreateState(IDeviceHandler* deviceHandler, const IAppConfiguration* appConfiguration, ILoader* loader,
                              IFileInterface* fileInterface, Resource::IFactory* resourceFactory,
                              Net::IFactory* netFactory, Core::IStatistics* statistics) override
    {
        return StateClass().Create(appConfiguration, deviceHandler, loader, fileInterface, this, resourceFactory,
                                   netFactory, statistics);
    }
    Bool DestroyState(IEngineState*& state) override
    {
        return StateClass().Destroy(state);
    }
    IDeviceHandler* CreateDeviceHandler(Input::IDeviceHandler* input, Output::IDeviceHandler* output,
                                        const IScreenshotControlList* screenshotControls) override
    {
        return DeviceHandlerClass().Create(input, output, screenshotControls);
    }
    Bool DestroyDeviceHandler(IDeviceHandler*& deviceHandler) override
    {
        return DeviceHandlerClass().Destroy(deviceHandler);
    }
    IFactory* GetFactory() override
    {
        return this;
    }

#define VESK_LOGIC_DEFINE_PAIR(Name, Interface)                                                                        \
    SharedPointer<Interface> Create##Name() override                                                                   \
    {                                                                                                                  \
        return Name##Class().Create();                                                                                 \
    }                                                                                                                  \
    Bool Destroy##Name(SharedPointer<Interface>& object) override                                                      \
    {                                                                                                                  \
        return Core::SharedModuleClassSlot<Interface>::Destroy(object);                                                \
    }
    VESK_LOGIC_SHARED_CLASSES(VESK_LOGIC_DEFINE_PAIR)
#undef VESK_LOGIC_DEFINE_PAIR

private:
    Factory() = default;
};
} // namespace Vesk::Logic
